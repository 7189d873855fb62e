// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a drawing as a CAD file, replacing the old file only when the new one is complete.
#include "cadio/CadFile.h"

#include <cctype>
#include <ostream>
#include <streambuf>

#include "util/ReplaceFile.h"

#include "cadio/CadNumber.h"
#include "cadio/CdlWriter.h"
#include "cadio/DxfWriter.h"
#include "cadio/IgesWriter.h"

namespace frustik {

namespace {

// A stream buffer that grows one string, which the caller then reads in place (not every
// standard library has std::ostringstream::view, and str() would copy a large file once more).
class StringOutBuf : public std::streambuf {
public:
    const std::string& Text() const { return FText; }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            FText += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        FText.append(s, static_cast<size_t>(n));
        return n;
    }

private:
    std::string FText;
};

} // namespace

int CadTypeForFileName(const std::string& fileName)
{
    const size_t slash = fileName.find_last_of('/');
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return kCadTypeDxf;
    std::string ext = fileName.substr(dot);
    for (char& c : ext)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".CDL")
        return kCadTypeCdl;
    if (ext == ".IGS" || ext == ".IGES")
        return kCadTypeIges;
    return kCadTypeDxf;
}

bool ReplaceFileWith(const std::string& path, const std::function<void(std::ostream&)>& write,
                     std::string* error)
{
    // The file is written whole, in memory first: a writer that stops half way (a number
    // that is not finite, say) then leaves nothing on disk at all.
    StringOutBuf text;
    std::ostream out(&text);
    try {
        write(out);
    } catch (const std::exception& e) {
        if (error)
            *error = "Cannot write " + path + ": " + e.what();
        return false;
    }
    const std::string problem = ReplaceFileContents(path, text.Text());
    if (!problem.empty() && error)
        *error = "Cannot write " + path + ": " + problem;
    return problem.empty();
}

bool WriteDXF(TCadDraw& draw, const std::string& fileName, std::string* error)
{
    draw.CadSettings.cdl_filename = fileName;
    return ReplaceFileWith(fileName, [&](std::ostream& out) { WriteDXF(out, draw); }, error);
}

bool WriteCDL(TCadDraw& draw, const std::string& fileName, std::string* error)
{
    draw.CadSettings.cdl_filename = fileName;
    return ReplaceFileWith(fileName, [&](std::ostream& out) { WriteCDL(out, draw); }, error);
}

bool WriteIGES(TCadDraw& draw, const std::string& fileName, std::string* error)
{
    draw.CadSettings.cdl_filename = fileName;
    const int unit = draw.CadSettings.number_unit;
    return ReplaceFileWith(
        fileName, [&](std::ostream& out) { WriteIGES(out, draw, fileName, unit); }, error);
}

bool SaveToFile(TCadDraw& draw, const std::string& fileName, std::string* error)
{
    switch (draw.CadSettings.cad_type) {
    case kCadTypeDxf: return WriteDXF(draw, fileName, error);
    case kCadTypeIges: return WriteIGES(draw, fileName, error);
    default: return WriteCDL(draw, fileName, error);
    }
}

} // namespace frustik
