// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings, default definitions and help.
#include "app/DataFolder.h"

#include "util/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace frustik {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Creates the folder if needed; "" when it exists afterwards, else the reason.
std::string Create(const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (fs::is_directory(folder))
        return {};
    return ec ? ec.message() : "it is not a folder";
}

} // namespace

AppEnvironment SystemEnvironment()
{
    AppEnvironment env;
    env.XdgDataHome = Env("XDG_DATA_HOME");
    env.Home = Env("HOME");
    std::error_code ec;
    env.TempFolder = fs::temp_directory_path(ec).string();
    if (ec)
        env.TempFolder = "/tmp";
    env.DecimalSeparator = SystemDecimalSeparator();
    return env;
}

std::string DetermineDataFolder(const AppEnvironment& env)
{
    std::string base;
    if (!env.XdgDataHome.empty() && env.XdgDataHome.front() == '/')
        base = env.XdgDataHome;
    else if (!env.Home.empty())
        base = WithSlash(env.Home) + ".local/share";
    else
        return {};
    return WithSlash(base) + "Ostrel/Frustik/";
}

DataFolderChoice PrepareDataFolder(const AppEnvironment& env)
{
    DataFolderChoice choice;
    const std::string usual = DetermineDataFolder(env);
    std::string why = usual.empty() ? "neither XDG_DATA_HOME nor HOME is set" : Create(usual);
    if (why.empty()) {
        choice.Folder = usual;
        return choice;
    }
    // A temporary folder keeps the program usable for this session; the message tells the
    // user that what is saved there may not last.
    std::string fallback = WithSlash(env.TempFolder.empty() ? "/tmp" : env.TempFolder) + "Ostrel-Frustik/";
    if (!Create(fallback).empty()) {
        std::error_code ec;
        fallback = WithSlash(fs::current_path(ec).string());
        if (ec)
            fallback = "./";
    }
    choice.Folder = fallback;
    choice.Problem = "The data folder " + (usual.empty() ? std::string("") : usual + " ") +
                     "cannot be used (" + why + ").\nSettings and files are kept in " + fallback +
                     " for now.";
    return choice;
}

} // namespace frustik
