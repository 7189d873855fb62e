// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder until the full-size PDF printout lands.
#include "pdf/PatternPrint.h"

namespace frustik {

void MenuPrintToPDFClick(Workspace&) {}

} // namespace frustik
