// SPDX-License-Identifier: GPL-3.0-or-later
// The status line of the main window: problems in red, information in the text colour.
#include "model/Status.h"

#include <filesystem>

#include "model/PartJob.h"

namespace frustik {

void SetStatus(PartJob& ws, const std::string& text)
{
    // Suppression swallows only this one call; the flag is spent here, so the next SetStatus shows
    // its text again.
    if (ws.State.SuppressNextStatus) {
        ws.State.SuppressNextStatus = 0;
        return;
    }
    ws.Form.StatusLabel.text = text;
    ws.Form.StatusLabel.information = false;
}

void SetInfoStatus(PartJob& ws, const std::string& text)
{
    // Dropping a pending suppression here keeps it from swallowing the next SetStatus instead.
    ws.State.SuppressNextStatus = 0;
    ws.Form.StatusLabel.text = text;
    ws.Form.StatusLabel.information = true;
}

void ReportSaved(PartJob& ws, const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    // An empty or informational line is replaced; a problem stays in red with the report appended,
    // e.g. "E" becomes "E; saved a.dxf".
    if (ws.Form.StatusLabel.text.empty() || ws.Form.StatusLabel.information)
        SetInfoStatus(ws, "Saved " + name);
    else
        ws.Form.StatusLabel.text += "; saved " + name;
}

void ClearStatus(PartJob& ws)
{
    ws.State.Updating = 0;
    ws.Form.StatusLabel.text.clear();
    ws.Form.StatusLabel.information = false;
}

} // namespace frustik
