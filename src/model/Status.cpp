// SPDX-License-Identifier: GPL-3.0-or-later
// The status line of the main window.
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
    ws.Form.StatusIsInfo = false;
}

void SetStatusInfo(Workspace& ws, const std::string& text)
{
    SetStatus(ws, text);
    ws.Form.StatusIsInfo = ws.Form.StatusLabel.text == text;
}

void ClearStatus(Workspace& ws)
{
    ws.State.Updating = 0;
    ws.Form.StatusLabel.text.clear();
    ws.Form.StatusIsInfo = false;
}

} // namespace frustik
