// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli: develop a part from the command line.
#include <clocale>
#include <iostream>

#include "CliRun.h"

int main(int argc, char** argv)
{
    // Numbers in files and on stdout never follow the user's locale.
    std::setlocale(LC_ALL, "C");
    return frustik::RunCli(argc, argv, std::cout, std::cerr);
}
