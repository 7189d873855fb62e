// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version texts, compiled in when it is built.
#include "app/VersionInfo.h"

#include "FrustikVersion.h"

namespace frustik {

void TEPInfoExe::Execute()
{
    CompanyName = FRUSTIK_COMPANY_NAME;
    FileDescription = FRUSTIK_PRODUCT_NAME;
    FileVersion = FRUSTIK_FILE_VERSION;
    InternalName = FRUSTIK_PRODUCT_NAME;
    LegalCopyright.clear();
    LegalTradeMarks.clear();
    ProductName = FRUSTIK_PRODUCT_NAME;
    Comments = FRUSTIK_COMMENTS;
    LastCompiledTime = FRUSTIK_BUILD_TIME;
}

// Empty product or company names fall back to fixed texts; version, comments and build time are
// copied even when empty.
VersionTexts VersionTextsFrom(const TEPInfoExe& info)
{
    VersionTexts v;
    v.FileVersion = info.FileVersion;
    v.ProductName = info.ProductName.empty() ? "Frustik" : info.ProductName;
    v.CompanyName = info.CompanyName.empty() ? "Ostrel Software" : info.CompanyName;
    v.Comments = info.Comments;
    v.BuildTime = info.LastCompiledTime;
    return v;
}

VersionTexts ReadVersionTexts()
{
    TEPInfoExe info;
    info.ExeName = "frustik";
    // Execute must run before VersionTextsFrom, or every field is empty and only the fallbacks
    // appear.
    info.Execute();
    return VersionTextsFrom(info);
}

} // namespace frustik
