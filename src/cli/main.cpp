// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli: develop a part from the command line.
#include <clocale>
#include <cstring>
#include <iostream>
#include <memory>

#include "CliRun.h"

#ifdef FRUSTIK_CLI_DATASHEET
#include <QGuiApplication>

#include "DataSheetPdf.h"
#endif

int main(int argc, char** argv)
{
    frustik::DataSheetPdfWriter dataSheet = nullptr;
#ifdef FRUSTIK_CLI_DATASHEET
    // Qt's PDF writer needs an application for its fonts; it is started, without a screen,
    // only when a data sheet is asked for.
    std::unique_ptr<QGuiApplication> qt;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--datasheet", 11) == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qt = std::make_unique<QGuiApplication>(argc, argv);
            break;
        }
    dataSheet = &frustik::WriteDataSheetPdf;
#endif
    // Numbers in files and on stdout never follow the user's locale.
    std::setlocale(LC_ALL, "C");
    return frustik::RunCli(argc, argv, std::cout, std::cerr, dataSheet);
}
