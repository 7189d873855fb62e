// SPDX-License-Identifier: GPL-3.0-or-later
// frustik: the desktop program.
#include <clocale>

#include <QApplication>
#include <QFileInfo>

#include "MainForm.h"
#include "QtUi.h"
#include "app/Workspace.h"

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
    form.show();
    return app.exec();
}
