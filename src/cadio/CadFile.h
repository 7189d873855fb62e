// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a drawing as a CAD file: the format rule, the dispatch and safe file replacement.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "drawing/CadDraw.h"

namespace frustik {

// cad_type values.
inline constexpr int kCadTypeCdl = 1;
inline constexpr int kCadTypeDxf = 2;
inline constexpr int kCadTypeIges = 3;

// The format a file name asks for, by its extension without regard to case: ".CDL" CDL,
// ".IGS" and ".IGES" IGES, ".DXF", any other extension and none DXF.
int CadTypeForFileName(const std::string& fileName);

// Writes the drawing by its cad_type (2 DXF, 3 IGES, anything else CDL) and keeps the name
// in cdl_filename. The file is replaced only by a complete new one: on failure the previous
// file, if any, is untouched, false is returned and error (when given) says why.
bool SaveToFile(TCadDraw& draw, const std::string& fileName, std::string* error = nullptr);

// The writers on a file name, with the same guarantees as SaveToFile.
bool WriteDXF(TCadDraw& draw, const std::string& fileName, std::string* error = nullptr);
bool WriteCDL(TCadDraw& draw, const std::string& fileName, std::string* error = nullptr);
bool WriteIGES(TCadDraw& draw, const std::string& fileName, std::string* error = nullptr);

// Runs write and replaces path with what it wrote once that is complete and on disk. Any
// failure, an exception from write included, leaves path as it was and returns false with a
// reason in error.
bool ReplaceFileWith(const std::string& path, const std::function<void(std::ostream&)>& write,
                     std::string* error = nullptr);

} // namespace frustik
