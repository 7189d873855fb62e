// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a definition file: load, calculate as the Calculate command does, and the model
// stays finite.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "app/DefinitionFile.h"
#include "util/Ui.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Status.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace frustik;
    // One scratch folder per process id, so parallel fuzzing jobs do not share the definition
    // file.
    static const std::string folder = "/tmp/frustik-fuzz-" + std::to_string(::getpid()) + "/";
    // Being static, the folder is made once per process; the comma expression makes the flag true
    // whatever mkdir returns.
    static const bool made = (std::system(("mkdir -p " + folder).c_str()), true);
    (void)made;
    const std::string path = folder + "part.cone";
    // Each input truncates and overwrites the previous input's file.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    ScriptedUi ui;
    Workspace ws(ui);
    ws.State.DataFolder = folder;
    AssignFieldTags(ws);
    ClearData(ws);
    LoadDefinition(ws, path);
    fuzz::CheckModelFinite(ws);
    ClearStatus(ws);
    // Status and the Updating flag are cleared as before a Calculate command.
    ws.State.Updating = 0;
    Calculate(ws);
    fuzz::CheckModelFinite(ws);
    return 0;
}
