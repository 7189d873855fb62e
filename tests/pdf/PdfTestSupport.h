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

// The strokes of a content stream ("x y m", "x y l", "S"), in page points, told apart by where
// they are: inside a q ... Q pair (the printout's marks) or outside (border and pattern), with
// the dash pattern in force for each.
struct PdfStroke {
    double x1, y1, x2, y2;
    std::string dash; // "[] 0 d" when none was set
};
struct PdfPageStrokes {
    std::vector<PdfStroke> plain;  // outside q ... Q, in stream order
    std::vector<PdfStroke> marked; // inside q ... Q
    std::vector<std::string> texts; // the strings of every Tj
};
PdfPageStrokes ParseStrokes(const std::string& content);

} // namespace frustik::test
