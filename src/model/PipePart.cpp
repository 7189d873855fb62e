// SPDX-License-Identifier: GPL-3.0-or-later
// Which pipe part the third input tab holds.
#include "model/PipePart.h"

#include "model/PartJob.h"

namespace frustik {

bool IsPipeTab(const PartJob& ws) { return ws.Form.TabControl2.index == kPipeTabIndex; }

PipePartKind CurrentPipePart(const PartJob& ws)
{
    return ws.Form.PipePart.index == static_cast<int>(PipePartKind::BranchPipe)
               ? PipePartKind::BranchPipe
               : PipePartKind::SegmentedElbow;
}

} // namespace frustik
