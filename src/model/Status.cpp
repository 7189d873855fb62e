// SPDX-License-Identifier: GPL-3.0-or-later
// The red status line of the main window.
#include "model/Status.h"

#include "model/Workspace.h"

namespace frustik {

void SetStatus(Workspace& ws, const std::string& text)
{
    if (ws.State.SuppressNextStatus) {
        ws.State.SuppressNextStatus = 0;
        return;
    }
    ws.Form.StatusLabel.text = text;
}

void ClearStatus(Workspace& ws)
{
    ws.State.Updating = 0;
    ws.Form.StatusLabel.text.clear();
}

} // namespace frustik
