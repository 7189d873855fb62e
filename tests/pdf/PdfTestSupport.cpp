// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the PDF tests.
#include "pdf/PdfTestSupport.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

#include "TestSupport.h"

namespace frustik::test {

// Builds the time from local calendar fields through mktime, so the clock value differs from zone
// to zone, but formatting it back in local time always gives the same fields.
std::chrono::system_clock::time_point FixedPdfTime()
{
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields mean 2024 and May.
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 4;
    tm.tm_mday = 17;
    tm.tm_hour = 13;
    tm.tm_min = 45;
    tm.tm_sec = 30;
    // A value of -1 lets mktime decide whether daylight saving applies on that date, so the hour
    // is not shifted by one in zones that observe it.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

PdfCheckResult RunPdfCheck(const std::string& path)
{
    PdfCheckResult r;
    const std::filesystem::path script = std::filesystem::path(ReadersDir()) / "pdf_check.sh";
    // Without the readers, the result stays unavailable with exitCode -1 and the script is never
    // run.
    if (!HavePdfReaders())
        return r;
    r.available = true;
    const std::string out = path + ".check.json";
    // Each path is wrapped in single quotes so that spaces survive the shell; stdout goes to a
    // sibling .check.json file and stderr is dropped.
    std::string cmd = "'";
    cmd.append(script.string()).append("' '").append(path).append("' --strict > '");
    cmd.append(out).append("' 2>/dev/null");
    const int status = std::system(cmd.c_str());
    // A process that did not exit normally reports -1, the same value as when no checker is
    // installed.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.json = ReadFileBytes(out);
    // The output file is deleted after reading, so a later run cannot read stale output.
    std::filesystem::remove(out);
    return r;
}

std::string JsonField(const std::string& json, const std::string& key)
{
    // Matches "key": with no space after the colon, then either a bracketed array up to its first
    // ']' or everything up to the next comma or brace; {"pages":3,"ok":true} with key pages gives
    // 3.
    const std::regex re("\"" + key + "\":(\\[[^\\]]*\\]|[^,}]*)");
    std::smatch m;
    return std::regex_search(json, m, re) ? m[1].str() : "";
}

std::vector<std::string> PageContents(const std::string& pdf)
{
    std::vector<std::string> pages;
    // Needs the writer's exact layout: CRLF line ends, a Parent line, exactly one more line, then
    // Contents. Group 1 is the content object number, and pages come in the order their page
    // objects appear in the file.
    const std::regex pageRe("<< /Type /Page\r\n/Parent \\d+ 0 R\r\n[^\r]*\r\n/Contents (\\d+) 0 R");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), pageRe);
         it != std::sregex_iterator(); ++it) {
        const std::string head = (*it)[1].str() + " 0 obj\r\n";
        // The CRLF before "N 0 obj" stops "1 0 obj" from matching inside "11 0 obj"; the +2 steps
        // past that CRLF.
        const size_t obj = pdf.find("\r\n" + head) + 2;
        // The +8 skips "stream\r\n" itself.
        const size_t begin = pdf.find("stream\r\n", obj) + 8;
        const size_t end = pdf.find("endstream\r\n", begin);
        pages.push_back(pdf.substr(begin, end - begin));
    }
    return pages;
}

PdfPageStrokes ParseStrokes(const std::string& content)
{
    PdfPageStrokes r;
    int depth = 0;
    // A stack of dash patterns that mirrors q/Q save and restore; the bottom entry is the solid
    // default.
    std::vector<std::string> dashes = {"[] 0 d"};
    double mx = 0, my = 0;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find("\r\n", pos);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = content.substr(pos, end - pos);
        // Adding 2 skips the CRLF, so the stream is read as one operator per CRLF-terminated line.
        pos = end + 2;
        if (line == "q") {
            ++depth;
            dashes.push_back(dashes.back());
        } else if (line == "Q") {
            --depth;
            dashes.pop_back();
        } else if (line.ends_with(" d")) {
            // Only the innermost saved level changes, so the next Q brings back the outer pattern.
            dashes.back() = line;
        } else if (line.ends_with(" m") || line.ends_with(" l")) {
            double x = 0, y = 0;
            // Only m sets mx/my, so each l stroke is recorded from the last move point to its own
            // end.
            std::sscanf(line.c_str(), "%lf %lf", &x, &y);
            if (line.ends_with(" m")) {
                mx = x;
                my = y;
            } else {
                (depth > 0 ? r.marked : r.plain).push_back({mx, my, x, y, dashes.back()});
            }
        } else if (line.ends_with(") Tj")) {
            // Drops the opening parenthesis and the 4-character ") Tj"; for "(p2) Tj" (size 7)
            // this gives substr(1, 2) = "p2". Escapes are kept as written.
            r.texts.push_back(line.substr(1, line.size() - 5));
        }
    }
    return r;
}

} // namespace frustik::test
