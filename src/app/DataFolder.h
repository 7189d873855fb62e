// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings, default definitions and help.
#pragma once

#include <string>

namespace frustik {

// What start-up takes from the system; tests build their own.
struct AppEnvironment {
    std::string XdgDataHome;  // $XDG_DATA_HOME, may be empty
    std::string Home;         // $HOME, may be empty
    std::string TempFolder;   // the system's temporary folder
    char DecimalSeparator = '.';
};

// The environment of this process.
AppEnvironment SystemEnvironment();

// The data folder the environment names: $XDG_DATA_HOME (only an absolute path counts), else
// $HOME/.local/share, followed by "Ostrel/Frustik/". Empty when neither is known.
std::string DetermineDataFolder(const AppEnvironment& env);

struct DataFolderChoice {
    std::string Folder;  // ends in '/'
    std::string Problem; // empty, or why the usual folder could not be used
};
// The data folder, created when missing. When it cannot be created, a folder below the
// temporary folder is used for this session (and failing that the current folder), and
// Problem says so.
DataFolderChoice PrepareDataFolder(const AppEnvironment& env);

} // namespace frustik
