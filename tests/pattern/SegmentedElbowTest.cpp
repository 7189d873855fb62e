// Segmented elbow geometry checked against the solid it comes from: developed heights against
// the cutting planes, the pieces rebuilt in 3D against the bend angle, the strip against overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pattern/ElbowGeometry.h"
#include "view3d/ElbowModel.h"

namespace frustik {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180;

struct Case {
    const char* name;
    double angle;
    int pieces;
    double d, R, T;
    double seam;
};

// Shop sizes in inches and in millimetres (the geometry has no unit of its own, but the
// millimetre sizes are large numbers where a float slip would show).
const Case kCases[] = {
    {"90 in 3", 90, 3, 10, 15, 0, 0},
    {"90 in 4", 90, 4, 10, 15, 2, 0},
    {"90 in 5", 90, 5, 12, 18, 0, 180},
    {"90 in 7", 90, 7, 10, 15, 1, 90},
    {"45 in 3", 45, 3, 8, 12, 0, 0},
    {"180 return bend", 180, 5, 6, 9, 3, 0},
    {"radius of half the diameter", 90, 4, 10, 5, 0, 0},
    {"90 in 5, mm", 90, 5, 508, 762, 100, 30},
};

ElbowInputs Inputs(const Case& c)
{
    ElbowInputs in;
    in.diameter = c.d;
    in.radius = c.R;
    in.angle = c.angle;
    in.pieces = c.pieces;
    in.tangent = c.T;
    in.seamAngle = c.seam;
    return in;
}

// Least-squares plane z = a + b x + c y through points sampled evenly round a circle; returns
// its unit normal and the largest distance of a point from it.
struct Plane {
    double nx, ny, nz;
    double worst;
};
Plane FitPlane(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z)
{
    double sz = 0, sxz = 0, syz = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sz += z[i];
        sxz += x[i] * z[i];
        syz += y[i] * z[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
    }
    const double a = sz / static_cast<double>(x.size()), b = sxz / sxx, c = syz / syy;
    double worst = 0;
    for (size_t i = 0; i < x.size(); ++i)
        worst = std::max(worst, std::fabs(a + b * x[i] + c * y[i] - z[i]));
    const double len = std::sqrt(b * b + c * c + 1);
    return {-b / len, -c / len, 1 / len, worst};
}

double AngleBetween(const Plane& p, const Plane& q)
{
    const double dot = p.nx * q.nx + p.ny * q.ny + p.nz * q.nz;
    return std::acos(std::clamp(std::fabs(dot), 0.0, 1.0)) / kRad;
}

TEST(SegmentedElbow, DevelopedHeightsAreTheCutPlanesOnTheCylinder)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ElbowInputs in = Inputs(c);
        const ElbowDevelopment d = DevelopElbowOrdinates(in, 24);
        ASSERT_TRUE(d.ok);
        const double t = std::tan(c.angle / (2.0 * (c.pieces - 1)) * kRad);
        const double r = c.d / 2;
        ASSERT_EQ(d.ordinates.size(), 25u);
        EXPECT_NEAR(d.width, kPi * c.d, 1e-9 * c.d);
        for (const ElbowOrdinate& o : d.ordinates) {
            // Developed x is the arc from the seam; the plan angle from the throat follows.
            const double phi = c.seam + o.x / r / kRad;
            const double full = 2 * (c.R - r * std::cos(phi * kRad)) * t;
            EXPECT_NEAR(o.gore, full, 1e-9 * c.d) << o.number;
            EXPECT_NEAR(o.end, full / 2 + c.T, 1e-9 * c.d) << o.number;
        }
        EXPECT_NEAR(d.throat, 2 * (c.R - r) * t, 1e-9 * c.d);
        EXPECT_NEAR(d.heel, 2 * (c.R + r) * t, 1e-9 * c.d);
        EXPECT_NEAR(d.endHeel, (c.R + r) * t + c.T, 1e-9 * c.d);
    }
}

// Each developed piece rolled back onto its cylinder: the ordinates become points of the cut
// ends, and the angles between a piece's two ends add up to the bend.
TEST(SegmentedElbow, PiecesRolledUpFromTheirPatternsCloseTheBend)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ElbowDevelopment d = DevelopElbowOrdinates(Inputs(c), 72);
        ASSERT_TRUE(d.ok);
        const double r = c.d / 2;
        std::vector<double> x, y, goreTop, goreBottom, endTop, endBottom;
        for (size_t i = 0; i + 1 < d.ordinates.size(); ++i) { // the last repeats the first
            const ElbowOrdinate& o = d.ordinates[i];
            const double a = o.x / r; // rolled up: the arc from the seam is the angle round
            x.push_back(r * std::cos(a));
            y.push_back(r * std::sin(a));
            goreTop.push_back(o.gore / 2);
            goreBottom.push_back(-o.gore / 2);
            endTop.push_back(o.end);
            endBottom.push_back(0);
        }
        const Plane gt = FitPlane(x, y, goreTop), gb = FitPlane(x, y, goreBottom);
        const Plane et = FitPlane(x, y, endTop), eb = FitPlane(x, y, endBottom);
        // The developed edges are plane cuts, not just curves of the right heights somewhere.
        EXPECT_LT(gt.worst, 1e-9 * c.d);
        EXPECT_LT(et.worst, 1e-9 * c.d);
        const double bend = 2 * AngleBetween(et, eb) + (c.pieces - 2) * AngleBetween(gt, gb);
        EXPECT_NEAR(bend, c.angle, 0.01);
    }
}

// The 3D model's pieces meet: each piece's top cut is the next piece's bottom cut, and the
// last piece's far end faces the requested bend angle.
TEST(SegmentedElbow, ThreeDPiecesShareTheirCutsAndEndAtTheBendAngle)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto pieces = ElbowPieces3D(Inputs(c), 36);
        ASSERT_EQ(pieces.size(), static_cast<size_t>(c.pieces));
        for (size_t k = 0; k + 1 < pieces.size(); ++k)
            for (size_t i = 0; i < 36; ++i) {
                const TPoint3D a = pieces[k].top[i], b = pieces[k + 1].bottom[i];
                EXPECT_NEAR(a.x, b.x, 1e-4 * c.d);
                EXPECT_NEAR(a.y, b.y, 1e-4 * c.d);
                EXPECT_NEAR(a.z, b.z, 1e-4 * c.d);
            }
        // The far end's axis is turned from the start's (straight up, -y in the scene) by
        // the bend angle, and its square end lies across that axis.
        const ElbowPieceRims& last = pieces.back();
        const double ax = last.axisTop.x - last.axisBottom.x, ay = last.axisTop.y - last.axisBottom.y,
                     az = last.axisTop.z - last.axisBottom.z;
        const double len = std::sqrt(ax * ax + ay * ay + az * az);
        EXPECT_NEAR(std::acos(std::clamp(-ay / len, -1.0, 1.0)) / kRad, c.angle, 0.01);
        for (const TPoint3D& p : last.top) {
            const double along = ((p.x - last.axisTop.x) * ax + (p.y - last.axisTop.y) * ay +
                                  (p.z - last.axisTop.z) * az) / len;
            EXPECT_NEAR(along, 0, 1e-4 * c.d);
        }
    }
}

TEST(SegmentedElbow, StripPiecesFollowEachOtherWithoutOverlapOrWaste)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ElbowInputs in = Inputs(c);
        const ElbowStrip s = LayElbowStrip(in, 48);
        ASSERT_TRUE(s.ok);
        ASSERT_EQ(s.cuts.size(), static_cast<size_t>(c.pieces) + 1);
        const ElbowDevelopment d = DevelopElbowOrdinates(in, 48);
        const double r = c.d / 2;
        for (size_t k = 0; k < static_cast<size_t>(c.pieces); ++k) {
            const bool end = k == 0 || k + 1 == static_cast<size_t>(c.pieces);
            for (size_t i = 0; i < s.cuts[k].y.size(); ++i) {
                const double height = s.cuts[k + 1].y[i] - s.cuts[k].y[i];
                // No overlap: the next cut never comes below this one.
                EXPECT_GE(height, -1e-9 * c.d) << k << " " << i;
                // The band between two cuts is exactly one developed piece, turned half a
                // turn when the strip says so: shared cuts waste nothing.
                const double phi = c.seam + s.cuts[k].x[i] / r / kRad + (s.turned[k] ? 180 : 0);
                const double h = ElbowHalfHeight(in, phi);
                const double want = end ? h + c.T : 2 * h;
                EXPECT_NEAR(height, want, 1e-9 * c.d) << k << " " << i;
            }
        }
        EXPECT_EQ(s.cuts.front().y.front(), 0);
        EXPECT_NEAR(s.width, d.width, 1e-12);
        const double t = std::tan(c.angle / (2.0 * (c.pieces - 1)) * kRad);
        EXPECT_NEAR(s.length, 2 * c.T + 2 * (c.pieces - 1) * c.R * t, 1e-9 * c.d);
    }
}

TEST(SegmentedElbow, InputsThatCannotMakeAnElbowAreRefusedByField)
{
    const struct {
        const char* name;
        double d, R, angle;
        int pieces;
        double T;
        bool ok;
        bool degenerate;
        const char* field;
    } rows[] = {
        {"radius below half the diameter", 10, 4.99, 90, 4, 0, false, false, "ElbowRadius"},
        {"radius of exactly half", 10, 5, 90, 4, 0, true, true, "ElbowRadius"},
        {"radius of half, in mm through float", 254.0f, 127.0f, 90, 4, 0, true, true, "ElbowRadius"},
        {"no diameter", 0, 15, 90, 4, 0, false, false, "ElbowDiameter"},
        {"angle below 1", 10, 15, 0.5, 4, 0, false, false, "ElbowAngle"},
        {"angle above 180", 10, 15, 181, 4, 0, false, false, "ElbowAngle"},
        {"one piece", 10, 15, 90, 1, 0, false, false, "ElbowPieces"},
        {"180 in two pieces", 10, 15, 180, 2, 0, false, false, "ElbowPieces"},
        {"90 in two pieces (a mitre)", 10, 15, 90, 2, 0, true, false, ""},
        {"negative tangent", 10, 15, 90, 4, -1, false, false, "ElbowTangent"},
        {"non-finite radius", 10, NAN, 90, 4, 0, false, false, "ElbowRadius"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ElbowInputs in;
        in.diameter = r.d;
        in.radius = r.R;
        in.angle = r.angle;
        in.pieces = r.pieces;
        in.tangent = r.T;
        const ElbowCheck c = CheckElbowInputs(in);
        EXPECT_EQ(c.ok, r.ok);
        EXPECT_EQ(c.degenerate, r.degenerate);
        EXPECT_EQ(c.field, r.field);
        EXPECT_EQ(c.message.empty(), std::string(r.field).empty());
        EXPECT_EQ(DevelopElbowOrdinates(in, 12).ok, r.ok);
        EXPECT_EQ(LayElbowStrip(in, 12).ok, r.ok);
    }
}

TEST(SegmentedElbow, StripsCountOnTheSheetInTheBetterOrientation)
{
    // Clearances only between strips: three 31.4 x 24.1 strips down a 96 sheet need 73.3.
    EXPECT_EQ(StripsOnSheet(31.4, 24.1, 48, 96, 0.5, 0.5), 3);
    EXPECT_EQ(StripsOnSheet(31.4, 24.1, 48, 73.2, 0.5, 0.5), 2);
    // A long strip fits only turned.
    EXPECT_EQ(StripsOnSheet(10, 30, 30, 10, 0, 0), 1);
    EXPECT_EQ(StripsOnSheet(10, 10, 30, 10, 0, 0), 3);
    EXPECT_EQ(StripsOnSheet(10, 10, 29.9, 10, 0, 0), 2);
    EXPECT_EQ(StripsOnSheet(10, 10, 0, 10, 0, 0), 0);
    EXPECT_EQ(StripsOnSheet(10, 10, 5, 5, 0, 0), 0);
}

// With a chord tolerance the ordinates are the fewest (a multiple of 4, 12 at least) whose
// straight chords stay within it of the true cut, measured on a fine development.
TEST(SegmentedElbow, ChordToleranceChoosesTheFewestOrdinatesThatMeetIt)
{
    auto measured = [](const ElbowInputs& in, int n) {
        const ElbowDevelopment coarse = DevelopElbowOrdinates(in, n);
        const ElbowDevelopment fine = DevelopElbowOrdinates(in, 3600);
        double worst = 0;
        size_t k = 0;
        for (const ElbowOrdinate& p : fine.ordinates) {
            while (k + 2 < coarse.ordinates.size() && coarse.ordinates[k + 1].x < p.x)
                ++k;
            const ElbowOrdinate& a = coarse.ordinates[k];
            const ElbowOrdinate& b = coarse.ordinates[k + 1];
            const double t = (p.x - a.x) / (b.x - a.x);
            worst = std::max(worst, std::fabs(a.gore + t * (b.gore - a.gore) - p.gore));
        }
        return worst;
    };
    const struct { const char* name; double tolerance; int expected; } rows[] = {
        {"no tolerance", 0, 12},
        {"loose", 1, 12},
        {"tight", 0.01, 0},
        {"tighter than the finest count meets", 1e-9, kElbowMaxDivisions},
    };
    const ElbowInputs in = Inputs(kCases[3]); // 90 in 7
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const int n = ElbowDivisionsForTolerance(in, r.tolerance);
        if (r.expected) {
            EXPECT_EQ(n, r.expected);
        }
        EXPECT_EQ(n % 4, 0);
        if (r.tolerance > 0 && n < kElbowMaxDivisions) {
            EXPECT_LE(measured(in, n), r.tolerance * (1 + 1e-6));
            // The reported error is the real one: some step's middle lies near the throat or
            // the heel, where the cosine bends most.
            EXPECT_GE(measured(in, n), 0.95 * ElbowChordError(in, n));
            if (n > kElbowMinDivisions) {
                EXPECT_GT(ElbowChordError(in, n - 4), r.tolerance);
            }
        }
    }
}

} // namespace
} // namespace frustik
