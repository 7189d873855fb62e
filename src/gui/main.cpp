// SPDX-License-Identifier: GPL-3.0-or-later
// frustik: the desktop program.
#include <clocale>

#include <QApplication>

#include "MainForm.h"
#include "QtUi.h"
#include "model/Workspace.h"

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
    form.StartUp();
    form.show();
    return app.exec();
}
