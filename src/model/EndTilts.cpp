// SPDX-License-Identifier: GPL-3.0-or-later
// Refusing end tilts that describe no real part.
#include "model/EndTilts.h"

#include <cmath>
#include <string>

#include "model/PartJob.h"
#include "model/PartModel3D.h"

namespace frustik {

namespace {

// One rim point per plan degree: fine enough that no crossing of the two ends slips
// between neighbouring generators unnoticed.
constexpr int kCheckPoints = 360;

bool Refuse(PartJob& ws, const std::string& caption, const std::string& why)
{
    ws.ui.ShowMessageBox(caption + " is too steep", why, MessageKind::WarningOk);
    return false;
}

// The tilted end (or ends) to name when the ends meet.
std::string TiltedEnds(const ConeDefinition& c)
{
    if (c.TopAngle != 0 && c.BottomAngle != 0)
        return "Top Angle or Bottom Angle";
    return c.TopAngle != 0 ? "Top Angle" : "Bottom Angle";
}

} // namespace

bool EndTiltsFitPart(PartJob& ws)
{
    const ConeDefinition& c = ws.Cone;
    const std::string level = "A tilt must stay at least one degree away from 90 degrees.";
    if (!(std::fabs(c.TopAngle) < kSteepestEndTilt))
        return Refuse(ws, "Top Angle", level);
    if (!(std::fabs(c.BottomAngle) < kSteepestEndTilt))
        return Refuse(ws, "Bottom Angle", level);
    if (c.TopAngle == 0 && c.BottomAngle == 0)
        return true;

    const ConeRimInputs in = ConeRimInputsOf(c, kCheckPoints, ws.Solution.IsCylinder != 0);
    const RimPair rims = in.isCylinder ? ModifiedCylinderModelRims(in) : ConeModelRims(in);
    // Height of a cone's apex; a cylinder has none.
    double apexHeight = HUGE_VAL;
    if (!in.isCylinder)
        if (const auto apex = ConeApex(in.H, in.sx, in.d, in.D))
            apexHeight = -double(apex->y);
    // Heights along each generator (y points down in the model); the ends must keep a
    // positive distance on every generator.
    const double minimum = 1e-6 * std::fabs(double(in.H));
    for (size_t i = 0; i < rims.top.size() && i < rims.bottom.size(); ++i) {
        const double top = -double(rims.top[i].y), bottom = -double(rims.bottom[i].y);
        const bool apart = std::isfinite(top) && std::isfinite(bottom) && top - bottom > minimum;
        const bool belowApex = top < apexHeight && bottom < apexHeight;
        if (!apart || !belowApex)
            return Refuse(ws, TiltedEnds(c),
                          "At this tilt the ends of the part would meet inside it. Use a "
                          "smaller angle or a longer part.");
    }
    return true;
}

} // namespace frustik
