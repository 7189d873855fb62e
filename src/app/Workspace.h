// SPDX-License-Identifier: GPL-3.0-or-later
// The one model of the process as an object, which the commands and front ends hold.
#pragma once

#include "model/PartJob.h"

namespace frustik {

// The layers below the application take the PartJob they work on; the commands, the
// definition files and the front ends take the Workspace.
class Workspace : public PartJob {
public:
    using PartJob::PartJob;
};

} // namespace frustik
