// A workspace whose data folder is a fresh temporary folder, for the application shell's tests.
#pragma once

#include <string>

#include "TestSupport.h"
#include "util/Ui.h"
#include "app/Workspace.h"

namespace frustik::test {

struct AppFixture {
    AppFixture() { ws.State.DataFolder = dir.Path().string() + "/"; }
    std::string InData(const std::string& name) const { return ws.State.DataFolder + name; }

    TempDir dir;
    ScriptedUi ui;
    Workspace ws{ui};
};

// Writes text to a file as it is.
void WriteText(const std::string& path, const std::string& text);

} // namespace frustik::test
