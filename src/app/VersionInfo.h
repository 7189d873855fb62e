// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version texts, compiled in when it is built.
#pragma once

#include <string>

namespace frustik {

// Reads the version texts of an executable. On this platform the texts of our own program
// are compiled in, so Execute fills them whatever ExeName says.
class TEPInfoExe {
public:
    std::string ExeName;
    std::string LangId = "0409";

    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyright;
    std::string LegalTradeMarks;
    std::string OriginalFilename; // never filled
    std::string ProductName;
    std::string ProductVersion;   // never filled
    std::string Comments;
    std::string LastCompiledTime;

    void Execute();
};

// The version texts the program keeps from start-up.
struct VersionTexts {
    std::string FileVersion;
    std::string ProductName; // "Frustik" when the version block has none
    std::string CompanyName; // "Ostrel Software" when the version block has none
    std::string Comments;
    std::string BuildTime;
};

VersionTexts VersionTextsFrom(const TEPInfoExe& info);
// Execute for the program itself, then VersionTextsFrom.
VersionTexts ReadVersionTexts();

} // namespace frustik
