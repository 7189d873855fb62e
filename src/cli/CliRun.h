// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli as a function: a scripted user of the core.
#pragma once

#include <iosfwd>
#include <string>

namespace frustik {

class Workspace;

// Writes the data sheet of the calculated part as a PDF file; false when it was not written.
// frustik-cli offers --datasheet only when it is built with one.
using DataSheetPdfWriter = bool (*)(Workspace& ws, const std::string& path);

// Exit status: 0 the calculation ran with code 0 and showed no message; 1 it reported a
// problem or an output could not be written; 2 a usage error or an unreadable FILE.
int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
           DataSheetPdfWriter dataSheet = nullptr);

} // namespace frustik
