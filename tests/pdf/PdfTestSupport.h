// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the PDF tests: a fixed creation time, the independent checker, a stream reader.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace frustik::test {

// 17 May 2024 13:45:30 local time, so that the written date reads 20240517134530 in any zone.
std::chrono::system_clock::time_point FixedPdfTime();

struct PdfCheckResult {
    bool available = false; // the checker and qpdf are installed
    int exitCode = -1;
    std::string json;       // its one line of output
};
// Runs the strict independent checker on a file.
PdfCheckResult RunPdfCheck(const std::string& path);
// The text of a number field ("pages":3) in the checker's JSON, "" when missing.
std::string JsonField(const std::string& json, const std::string& key);

// The content streams of a document in page order, found through the page objects.
std::vector<std::string> PageContents(const std::string& pdf);

} // namespace frustik::test
