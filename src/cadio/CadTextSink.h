// SPDX-License-Identifier: GPL-3.0-or-later
// Line buffer of the CAD writers: lines gather in one string that goes to the stream in
// large blocks, never one line at a time.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "drawing/CadDraw.h"

namespace frustik {

class CadTextSink {
public:
    explicit CadTextSink(std::ostream& out) : FOut(out) { FText.reserve(kBlock + 4096); }
    CadTextSink(const CadTextSink&) = delete;
    CadTextSink& operator=(const CadTextSink&) = delete;

    // The line being built; finish it with EndLine.
    std::string& Text() { return FText; }
    void EndLine()
    {
        FText += "\r\n";
        if (FText.size() >= kBlock)
            Flush();
    }
    void Line(std::string_view s)
    {
        FText += s;
        EndLine();
    }
    void Flush()
    {
        FOut.write(FText.data(), static_cast<std::streamsize>(FText.size()));
        FText.clear();
    }

private:
    static constexpr size_t kBlock = 1 << 18;
    std::ostream& FOut;
    std::string FText;
};

// Whether an element goes into a CAD file: not deleted and not on a hidden layer. A layer
// number outside the visibility table cannot be hidden, so such an element is written.
inline bool IsOnShownLayer(const TElement& e, const TSettings& settings)
{
    if (e.Layer < 0 || e.Layer >= static_cast<int>(settings.visible_layer.size()))
        return true;
    return settings.visible_layer[static_cast<size_t>(e.Layer)];
}

inline bool IsWrittenElement(const TElement& e, const TSettings& settings)
{
    return !e.Deleted && IsOnShownLayer(e, settings);
}

} // namespace frustik
