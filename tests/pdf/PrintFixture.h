// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of every kind calculated and printed through the program's own path, for the tests of
// the printout.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "app/Workspace.h"
#include "pdf/PatternPrint.h"

namespace frustik::test {

struct Part {
    const char* name;
    std::vector<std::pair<const char*, const char*>> edits;
    bool square = false;
    bool bends = false;
};

// Regular cones (one long and narrow), cylinders with and without bend lines, a modified cone,
// a modified cylinder and a square-to-round.
extern const Part kParts[7];

struct Printed {
    ScriptedUi ui;
    Workspace ws{ui};
    PageTileTable table;
    int pages = -1;     // PreparePatternPrint's answer
    std::string bytes;  // the document, when there is one
};

// Calculates the part, prepares the printout on the page size with the aids and writes it.
void Print(Printed& p, const Part& part, int pageSize, int aids, int units = 0);

} // namespace frustik::test
