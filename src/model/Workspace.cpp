// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the workspace.
#include "model/Workspace.h"

namespace frustik {

Workspace::Workspace(Ui& ui_) : ui(ui_)
{
}

} // namespace frustik
