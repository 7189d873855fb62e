// SPDX-License-Identifier: GPL-3.0-or-later
// The full-size 1:1 flat-pattern PDF, tiled over pages.
#pragma once

namespace frustik {

class Workspace;

// "Save Flat Pattern PDF": sets PrintMode, asks for a file, writes it, clears PrintMode.
void MenuPrintToPDFClick(Workspace& ws);

} // namespace frustik
