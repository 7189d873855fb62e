// SPDX-License-Identifier: GPL-3.0-or-later
// Default names of the part's files.
#include "model/OutputPath.h"

#include "model/PartJob.h"

namespace frustik {

std::string OutputStem(const PartJob& ws)
{
    // An empty name would make ".cone" or ".pdf": hidden files, and then ".cone.cone".
    return ws.State.PartName.empty() ? std::string("untitled") : ws.State.PartName;
}

std::string DefaultOutputPath(const PartJob& ws, const std::string& extension)
{
    std::string path = ws.State.DataFolder + OutputStem(ws);
    if (!extension.empty())
        path += "." + extension;
    return path;
}

} // namespace frustik
