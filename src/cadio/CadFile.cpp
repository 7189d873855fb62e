// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a drawing as a CAD file through a temporary file.
#include "cadio/CadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cadio/CadNumber.h"
#include "cadio/CdlWriter.h"
#include "cadio/DxfWriter.h"
#include "cadio/IgesWriter.h"

namespace frustik {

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

namespace {

// number_unit arrived late in the settings record; these read and write it when present.
template <class S> int NumberUnitOf(const S& s)
{
    if constexpr (requires { s.number_unit; })
        return s.number_unit;
    else
        return 0;
}

template <class S> void StoreNumberUnit(S& s, int unit)
{
    if constexpr (requires { s.number_unit; })
        s.number_unit = unit;
    else
        (void)s, (void)unit;
}

} // namespace

int GetNumberUnit(const TSettings& settings) { return NumberUnitOf(settings); }
void SetNumberUnit(TSettings& settings, int unit) { StoreNumberUnit(settings, unit); }

namespace {

std::string Reason(const char* what, const std::string& name, int err)
{
    return std::string(what) + " " + name + ": " + std::strerror(err);
}

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

mode_t NewFileMode(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool ReplaceFileWith(const std::string& path, const std::function<void(std::ostream&)>& write,
                     std::string* error)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (path.empty() || target.filename().empty()) {
        SetError(error, "No file name was given.");
        return false;
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string tempName(1, '.');
    tempName += target.filename().string();
    tempName += ".XXXXXX";
    std::string temp = (folder / tempName).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, Reason("Cannot create a file in", folder.string(), errno));
        return false;
    }
    ::close(fd);
    bool ok = false;
    try {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) {
            write(out);
            out.close();
        }
        if (!out) {
            SetError(error, Reason("Cannot write", path, errno ? errno : EIO));
        } else {
            const int sync = ::open(temp.c_str(), O_RDONLY);
            const bool synced = sync >= 0 && ::fsync(sync) == 0;
            const int syncErr = errno;
            if (sync >= 0)
                ::close(sync);
            if (!synced)
                SetError(error, Reason("Cannot write", path, syncErr));
            else if (::chmod(temp.c_str(), NewFileMode(path)) != 0 ||
                     std::rename(temp.c_str(), path.c_str()) != 0)
                SetError(error, Reason("Cannot replace", path, errno));
            else
                ok = true;
        }
    } catch (const std::exception& e) {
        SetError(error, "Cannot write " + path + ": " + e.what());
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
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
    const int unit = GetNumberUnit(draw.CadSettings);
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
