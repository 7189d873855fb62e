// SPDX-License-Identifier: GPL-3.0-or-later
// frustik: the desktop program.
#include <clocale>

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "MainForm.h"
#include "QtUi.h"
#include "app/Workspace.h"

namespace {

// With FRUSTIK_QUIT_AFTER_FIRST_PAINT set the program ends once its window has been painted
// the first time: bench/gui/startup_time.py times the start-up with it.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FQuitting) {
            FQuitting = true;
            // Queued: the children paint in the same pass, before the loop runs this.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool FQuitting = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Frustik");
    QApplication::setOrganizationName("Ostrel Software");
    // Qt sets the C locale from the environment; numbers in files must never follow it.
    std::setlocale(LC_NUMERIC, "C");

    frustik::QtUi ui;
    frustik::Workspace ws(ui);
    frustik::TMainForm form(ws);
    ui.SetParent(&form);
    // "frustik FILE.cone", as the desktop entry starts it for a double-clicked part file; Qt
    // has taken its own options out of the arguments by now.
    const QStringList args = QApplication::arguments();
    form.StartUp(args.size() > 1 ? QFileInfo(args[1]).absoluteFilePath() : QString());
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("FRUSTIK_QUIT_AFTER_FIRST_PAINT"))
        form.installEventFilter(&quitter);
    form.show();
    return app.exec();
}
