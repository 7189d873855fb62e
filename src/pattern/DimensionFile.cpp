// SPDX-License-Identifier: GPL-3.0-or-later
// The dimension file: a plain-text listing of a developed pattern's coordinates.
#include "pattern/DimensionFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "util/ReplaceFile.h"

#include "model/Status.h"
#include "model/Plate.h"
#include "pattern/PatternAccuracy.h"
#include "model/Units.h"
#include "model/PartJob.h"

namespace frustik {

// Keeps a reference to the job, so the listing must not outlive it.
DimensionListing::DimensionListing(const PartJob& ws) : FWs(ws) {}

void DimensionListing::Header()
{
    Line(FWs.State.PartName);
    Line("Flat Pattern Coordinates");
    Line(UnitName(FWs));
    // Plate and accuracy lines only with a thickness or a chord tolerance, so listings of
    // classic parts read as they always did.
    for (std::string text : {ThicknessSummary(FWs), MeanSizesSummary(FWs), MeanRuleText(FWs)})
        if (!text.empty())
            Line(std::move(text));
    // The chord-error line appears only when accuracy is on and either a plate thickness or a
    // chord tolerance is above zero.
    if (FWs.Plate.HasAccuracy && (FWs.Plate.Thickness > 0 || ChordToleranceInches(FWs) > 0))
        Line(fmt::format("Chord error: {} ({} divisions)", AccuracyText(FWs), FWs.Plate.Divisions));
    Line("***************");
}

std::string DimensionListing::Plain(float value) const
{
    char buf[64];
    double v = value;
    // A NaN or infinite value is written as 0.00 rather than as "nan" or "inf".
    if (!std::isfinite(v))
        v = 0;
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // A value that rounds to zero is written without a sign; "-0.00" only confuses a reader.
    if (s == "-0.00")
        s = "0.00";
    // With a comma separator, 3.14159 is written as "3,14"; only the one decimal point is swapped.
    if (FWs.State.DecimalSeparator != '.')
        for (char& c : s)
            if (c == '.')
                c = FWs.State.DecimalSeparator;
    return s;
}

std::string DimensionListing::Length(float inches) const
{
    return Plain(FromInches(FWs, inches));
}

void DimensionListing::GeneratorLengths(const std::vector<float>& inches)
{
    Line("****************");
    Line("True length of each generator - bottom rim to top rim");
    // Numbered from 0, so each length lines up with the rim point of the same index.
    for (size_t i = 0; i < inches.size(); ++i)
        Line(fmt::format("({}) L={}", i, Length(inches[i])));
}

SaveResult WriteDimensionFile(PartJob& ws, const std::vector<std::string>& lines)
{
    namespace fs = std::filesystem;
    // The path is copied first because the request and the path are cleared next, before any
    // write, so a failed write still leaves no pending request.
    const fs::path target = ws.State.DimensionFilePath;
    ws.State.DimensionFileRequested = false;
    ws.State.DimensionFilePath.clear();

    std::string reason;
    if (target.empty()) {
        reason = "no file name was given";
    } else {
        std::string text;
        // Every line, the last one included, ends with CR LF.
        for (const auto& l : lines)
            text.append(l).append("\r\n");
        reason = ReplaceFileContents(target.string(), text);
    }
    // An empty reason means the write succeeded; a missing file name gives its own reason and
    // takes the same failure path.
    if (reason.empty()) {
        ReportSaved(ws, target.string());
        return ws.State.DimensionFileResult = SaveResult::Written(target.string());
    }
    ws.ui.ShowMessageBox("Dimension File Not Written",
                         fmt::format("Could not write {}: {}", target.string(), reason),
                         MessageKind::WarningOk);
    return ws.State.DimensionFileResult = SaveResult::Failed(target.string(), reason);
}

} // namespace frustik
