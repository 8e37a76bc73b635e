// The two-piece reducing breech: the flags of the cut, the moved pipe points on the plane
// and on their rulings, the lengths kept by the development of piece A, half pieces, the
// flush side, laps, the counts and cuts it refuses, and constructions one after another
// (every changed dimension taken up, new lists every time).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <memory>
#include <utility>
#include <vector>

#include "io/DXF.h"
#include "items/breeches/BreechReducing2Prt.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "support/SameSurfaces.h"

using namespace tessaro;

namespace {

double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Angle top as the window builds it: pipe 200, cone 100, length 300, included angle.
CBreechReducing2Prt AngleTop(double includedDeg = 60, int segs = 24) {
    CBreechReducing2Prt b;
    const double a = includedDeg * PI / 180;
    b.PipeRad = 100;
    b.ConeRadA = b.ConeRadB = 50;
    b.ConeLengthA = b.ConeLengthB = 300;
    b.CLAngleA = a / 2;
    b.CLAngleB = -a / 2;
    b.ConeFaceAngleA = -a / 2;
    b.ConeFaceAngleB = a / 2;
    b.segs = segs;
    return b;
}

// Parallel top: height 300, centre distance 400.
CBreechReducing2Prt ParallelTop(int segs = 24) {
    CBreechReducing2Prt b;
    b.PipeRad = 100;
    b.ConeRadA = b.ConeRadB = 50;
    b.CLAngleA = std::atan(200.0 / 300.0);
    b.CLAngleB = -b.CLAngleA;
    b.ConeLengthA = b.ConeLengthB = std::hypot(200.0, 300.0);
    b.segs = segs;
    return b;
}

// The pipe point of ruling i before the cut (piece A starts at pi, piece B at 0).
C3DPoint PipePointBeforeCut(const CBreechReducing2Prt& b, bool pieceA, int i) {
    const double a = (pieceA ? PI : 0) + (i - 1) * PI / b.segs;
    return C3DPoint(b.PipeRad * std::cos(a), b.PipeRad * std::sin(a), 0);
}

TEST(BreechReducing2Prt, TwoModelSurfacesOnePattern) {
    CBreechReducing2Prt b = AngleTop();
    b.ConstructModel();
    ASSERT_TRUE(b.ModelSurfaceList());
    EXPECT_EQ(b.ModelSurfaceList()->Count(), 2);
    EXPECT_FALSE(b.PatternSurfaceList());
    b.DevelopModel();
    ASSERT_TRUE(b.PatternSurfaceList());
    EXPECT_EQ(b.PatternSurfaceList()->Count(), 1);
    EXPECT_FALSE(b.ModelSurface());
    EXPECT_FALSE(b.PatternSurface());
    for (const CRuleSurf& s : *b.ModelSurfaceList()) {
        EXPECT_EQ(s.List1->Count(), 49);
        EXPECT_EQ(s.List2->Count(), 49);
    }
}

// segs 24, JoinAngle 0: points 1-12 and 38-49 moved (5 or 4), 13 and 37 on the plane
// unmoved (5), 14-36 kept with i mod 2; piece B the mirror image.
TEST(BreechReducing2Prt, FlagTableOfTheCut) {
    for (bool parallel : {false, true}) {
        CBreechReducing2Prt b = parallel ? ParallelTop() : AngleTop();
        b.ConstructModel();
        for (int piece = 1; piece <= 2; ++piece) {
            const bool pieceA = piece == 1;
            const CRuleSurf& s = b.ModelSurfaceList()->Item(piece);
            for (int i = 1; i <= 49; ++i) {
                SCOPED_TRACE(testing::Message() << "parallel " << parallel << " piece " << piece << " point " << i);
                const C3DPoint& P = s.List2->Item(i);
                const C3DPoint before = PipePointBeforeCut(b, pieceA, i);
                EXPECT_EQ(s.List1->Item(i).Flag, i % 2);
                if (i <= 12 || i >= 38) {
                    EXPECT_EQ(P.Flag, i % 2 + 4);
                    EXPECT_EQ(P.x, 0);
                    EXPECT_GT(P.z, 0);
                } else if (i == 13 || i == 37) {
                    EXPECT_EQ(P.Flag, 5);
                    EXPECT_NEAR(P.x, 0, 1e-12);
                    EXPECT_EQ(P.y, before.y);
                    EXPECT_EQ(P.z, 0);
                } else {
                    EXPECT_EQ(P.Flag, i % 2);
                    EXPECT_NEAR(P.x, before.x, 1e-12);
                    EXPECT_NEAR(P.y, before.y, 1e-12);
                    EXPECT_EQ(P.z, 0);
                    EXPECT_TRUE(pieceA ? P.x > 0 : P.x < 0);
                }
            }
        }
    }
}

// Every moved pipe point lies on the line through its top point and its old place.
TEST(BreechReducing2Prt, MovedPointsStayOnTheirRulings) {
    CBreechReducing2Prt wide = AngleTop(20);
    wide.ConeRadA = wide.ConeRadB = 90;  // top circles cross the plane: tops beyond it
    for (CBreechReducing2Prt b : {AngleTop(), ParallelTop(), AngleTop(180, 7), wide}) {
        b.ConstructModel();
        int moved = 0;
        for (int piece = 1; piece <= 2; ++piece) {
            const CRuleSurf& s = b.ModelSurfaceList()->Item(piece);
            for (int i = 1; i <= s.List2->Count(); ++i) {
                const C3DPoint old = PipePointBeforeCut(b, piece == 1, i);
                const C3DPoint& P = s.List2->Item(i);
                const C3DPoint& T = s.List1->Item(i);
                if (Dist(P, old) < 1e-12) continue;
                ++moved;
                EXPECT_EQ(P.x, 0);
                // P = old + t (T - old) for one t.
                const double t = (P.x - old.x) / (T.x - old.x);
                EXPECT_NEAR(P.y, old.y + t * (T.y - old.y), 1e-9);
                EXPECT_NEAR(P.z, old.z + t * (T.z - old.z), 1e-9);
                EXPECT_GT(t, 0);
            }
        }
        EXPECT_GT(moved, 0);
    }
    // Some top point of the wide case lies beyond the plane, and its pipe point still
    // meets the plane (beyond the top: t > 1).
    CBreechReducing2Prt b = wide;
    b.ConstructModel();
    const CRuleSurf& a = b.ModelSurfaceList()->Item(1);
    EXPECT_LT(a.List1->Item(1).x, 0);
    EXPECT_EQ(a.List2->Item(1).x, 0);
    EXPECT_GT(a.List2->Item(1).z, a.List1->Item(1).z);
}

// An odd segs puts no pipe point on the plane before the cut; every point on it was moved.
TEST(BreechReducing2Prt, OddSegsHasNoPointOnThePlaneUnmoved) {
    CBreechReducing2Prt b = AngleTop(60, 7);
    b.ConstructModel();
    const C3DPoints& pipe = *b.ModelSurfaceList()->Item(1).List2;
    ASSERT_EQ(pipe.Count(), 15);
    for (int i = 1; i <= 15; ++i) {
        const C3DPoint& P = pipe.Item(i);
        if (P.z > 0) EXPECT_EQ(P.Flag, i % 2 + 4) << i;
        else EXPECT_EQ(P.Flag, i % 2) << i;
    }
}

// The development keeps every ruling and every List1 chord (pattern index k is model
// index N + 1 - k), and the flags.
TEST(BreechReducing2Prt, PatternKeepsTheLengths) {
    for (CBreechReducing2Prt b : {AngleTop(), ParallelTop(), AngleTop(120, 13)}) {
        b.DevelopModel();
        const CRuleSurf& m = b.ModelSurfaceList()->Item(1);
        const CRuleSurf& p = b.PatternSurfaceList()->Item(1);
        const int n = m.List1->Count();
        ASSERT_EQ(p.List1->Count(), n);
        ASSERT_EQ(p.List2->Count(), n);
        auto P1 = [&](int i) { return p.List1->Item(n + 1 - i); };
        auto P2 = [&](int i) { return p.List2->Item(n + 1 - i); };
        for (int i = 1; i <= n; ++i) {
            const double ruling = Dist(m.List1->Item(i), m.List2->Item(i));
            EXPECT_NEAR(Dist(P1(i), P2(i)), ruling, 1e-9 * ruling) << i;
            EXPECT_EQ(P1(i).z, 0);
            EXPECT_EQ(P1(i).Flag, m.List1->Item(i).Flag);
            EXPECT_EQ(P2(i).Flag, m.List2->Item(i).Flag);
            if (i == n) continue;
            const double c1 = Dist(m.List1->Item(i), m.List1->Item(i + 1));
            EXPECT_NEAR(Dist(P1(i), P1(i + 1)), c1, 1e-9 * c1) << i;
        }
        // The development starts at the origin.
        EXPECT_NEAR(p.List1->Item(n).x, 0, 1e-12);
        EXPECT_NEAR(p.List1->Item(n).y, 0, 1e-12);
    }
}

TEST(BreechReducing2Prt, HalfPatternKeepsTheFirstHalf) {
    CBreechReducing2Prt full = AngleTop();
    full.ConstructModel();
    CBreechReducing2Prt half = AngleTop();
    half.HalfPattern = true;
    half.DevelopModel();
    for (int piece = 1; piece <= 2; ++piece) {
        const CRuleSurf& h = half.ModelSurfaceList()->Item(piece);
        const CRuleSurf& f = full.ModelSurfaceList()->Item(piece);
        ASSERT_EQ(h.List1->Count(), 25);
        ASSERT_EQ(h.List2->Count(), 25);
        for (int i = 1; i <= 25; ++i) {
            EXPECT_EQ(Dist(h.List2->Item(i), f.List2->Item(i)), 0);
            EXPECT_EQ(h.List2->Item(i).Flag, f.List2->Item(i).Flag);
        }
        // Piece A keeps its -y half, piece B its +y half.
        for (const C3DPoint& q : *h.List2) EXPECT_LE(piece == 1 ? q.y : -q.y, 1e-9);
        EXPECT_NEAR(h.List2->Item(13).y, piece == 1 ? -100 : 100, 1e-9);
    }
    EXPECT_EQ(half.PatternSurfaceList()->Item(1).List1->Count(), 25);
}

// Offset = ConeRadA - PipeRad lines the top circles up with the -y side of the pipe circle.
TEST(BreechReducing2Prt, FlushSideAndCentreLine) {
    for (CBreechReducing2Prt b : {AngleTop(), ParallelTop()}) {
        b.ConstructModel();
        double lowest = 1e9;
        for (const C3DPoint& p : *b.ModelSurfaceList()->Item(1).List1) lowest = std::min(lowest, p.y);
        EXPECT_NEAR(lowest, -b.ConeRadA, 1e-9);
        b.Offset = b.ConeRadA - b.PipeRad;
        b.ConstructModel();
        for (int piece = 1; piece <= 2; ++piece) {
            lowest = 1e9;
            for (const C3DPoint& p : *b.ModelSurfaceList()->Item(piece).List1) lowest = std::min(lowest, p.y);
            EXPECT_NEAR(lowest, -b.PipeRad, 1e-9);
        }
        EXPECT_EQ(CBreechReducing2Prt::TopCentre(b.ConeLengthA, b.CLAngleA, b.Offset).y, -50);
    }
}

// Square top: every top point of the angle top lies in the plane square to the centre line.
TEST(BreechReducing2Prt, AngleTopIsSquareToTheCentreLine) {
    CBreechReducing2Prt b = AngleTop(90);
    b.ConstructModel();
    const C3DPoint c = CBreechReducing2Prt::TopCentre(300, PI / 4, 0);
    const double ux = std::sin(PI / 4), uz = std::cos(PI / 4);
    for (const C3DPoint& p : *b.ModelSurfaceList()->Item(1).List1) {
        EXPECT_NEAR((p.x - c.x) * ux + (p.z - c.z) * uz, 0, 1e-9);
        EXPECT_NEAR(Dist(p, c), 50, 1e-9);
    }
}

TEST(BreechReducing2Prt, LapsAndRebuildOnDevelop) {
    CBreechReducing2Prt b = ParallelTop();
    b.DevelopModel();
    EXPECT_FALSE(b.PatternSurfaceList()->Item(1).LapList1);
    const auto firstModel = b.ModelSurfaceList();
    b.JoinType = 1;
    b.LapSize1 = 8;
    b.PipeRad = 110;  // takes effect without a separate ConstructModel
    b.DevelopModel();
    EXPECT_NE(b.ModelSurfaceList(), firstModel);
    EXPECT_NEAR(b.ModelSurfaceList()->Item(1).List2->Item(25).x, 110, 1e-9);
    const CRuleSurf& p = b.PatternSurfaceList()->Item(1);
    EXPECT_TRUE(p.LapList1);
    EXPECT_GT(p.List1->Count(), 49);
}

// A seam tab makes the last ruling a corner once: its pipe end, already a corner on the
// cut plane, keeps flag 5 like its top end, so the fold lines of both edges pair up and
// the DXF file takes its true lengths and diagonals (three texts a fold line and one a
// diagonal, the last fold line one text).
TEST(BreechReducing2Prt, ASeamTabKeepsTheFoldLinesPairedForTrueLengthsAndDiagonals) {
    for (bool half : {false, true}) {
        SCOPED_TRACE(half ? "half pattern" : "whole pattern");
        CBreechReducing2Prt b = ParallelTop();
        b.HalfPattern = half;
        b.JoinType = 1;
        b.LapSize1 = 8;
        b.DevelopModel();
        const SurfsPtr patterns = b.PatternSurfaceList();
        const CRuleSurf& p = patterns->Item(1);
        const std::int32_t n = p.List1->Count();
        EXPECT_EQ(p.List1->Item(n - 1).Flag, 5);
        EXPECT_EQ(p.List2->Item(n - 1).Flag, 5);
        const std::int32_t k = SelectOddFlagPoints(p.List1)->Count();
        ASSERT_EQ(SelectOddFlagPoints(p.List2)->Count(), k);
        EXPECT_EQ(k, half ? 13 : 25);  // every other ruling, the last among them

        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("breech-2prt-" + std::to_string(::getpid()) + ".dxf");
        CDXF writer;
        writer.FileName = path.string();
        writer.CutLayer = "Cut";
        writer.FoldLayer = "Fold";
        writer.TextLayer = "Text";
        writer.DimensionLayer = "Dim";
        writer.OutlinesRequested = writer.BendLinesRequested = true;
        writer.TrueLengthsRequested = writer.DiagonalsRequested = true;
        writer.Decimals = 1;
        writer.TextSize = 5;
        writer.SurfaceList = patterns;
        ASSERT_NO_THROW(writer.WriteDXF());
        std::ifstream in(path);
        int texts = 0;
        for (std::string line; std::getline(in, line);) texts += line == "TEXT" || line == "TEXT\r";
        std::filesystem::remove(path);
        EXPECT_EQ(texts, 4 * k - 3);
    }
}

// A development after any one dimension has changed gives what a new object with those
// dimensions gives: nothing of the earlier construction is taken over.
TEST(BreechReducing2Prt, EveryChangedDimensionTakesEffect) {
    using Change = std::function<void(CBreechReducing2Prt&)>;
    const std::vector<std::pair<const char*, Change>> changes = {
        {"ConeLengthA", [](CBreechReducing2Prt& b) { b.ConeLengthA = 310; }},
        {"ConeLengthB", [](CBreechReducing2Prt& b) { b.ConeLengthB = 290; }},
        {"CLAngleA", [](CBreechReducing2Prt& b) { b.CLAngleA += 0.01; }},
        {"CLAngleB", [](CBreechReducing2Prt& b) { b.CLAngleB -= 0.01; }},
        {"Offset", [](CBreechReducing2Prt& b) { b.Offset = -20; }},
        {"ConeRadA", [](CBreechReducing2Prt& b) { b.ConeRadA = 45; }},
        {"ConeRadB", [](CBreechReducing2Prt& b) { b.ConeRadB = 55; }},
        {"PipeRad", [](CBreechReducing2Prt& b) { b.PipeRad = 105; }},
        {"ConeFaceAngleA", [](CBreechReducing2Prt& b) { b.ConeFaceAngleA = 0; }},
        {"ConeFaceAngleB", [](CBreechReducing2Prt& b) { b.ConeFaceAngleB = 0; }},
        {"JoinAngle", [](CBreechReducing2Prt& b) { b.JoinAngle = 0.2; }},
        {"segs", [](CBreechReducing2Prt& b) { b.segs = 25; }},
        {"HalfPattern", [](CBreechReducing2Prt& b) { b.HalfPattern = true; }},
        {"the last bit of PipeRad", [](CBreechReducing2Prt& b) { b.PipeRad = std::nextafter(b.PipeRad, 200.0); }},
    };
    for (const auto& [member, change] : changes) {
        SCOPED_TRACE(member);
        CBreechReducing2Prt b = AngleTop();
        b.DevelopModel();
        b.DevelopModel();  // the same dimensions twice: their points are kept
        change(b);
        b.DevelopModel();
        CBreechReducing2Prt fresh = AngleTop();
        change(fresh);
        fresh.DevelopModel();
        testsupport::ExpectSameSurfaces(b.ModelSurfaceList(), fresh.ModelSurfaceList());
        testsupport::ExpectSameSurfaces(b.PatternSurfaceList(), fresh.PatternSurfaceList());
    }
}

// Every construction hands out lists of its own, also from unchanged dimensions: what a
// caller does to the lists it was given reaches no later construction. The rounds take the
// first construction, the repeat that keeps its points and the later ones that copy them.
TEST(BreechReducing2Prt, EveryConstructionHandsOutNewLists) {
    CBreechReducing2Prt b = AngleTop();
    CBreechReducing2Prt fresh = AngleTop();
    fresh.DevelopModel();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        b.ConstructModel();
        const SurfsPtr first = b.ModelSurfaceList();
        for (CRuleSurf& s : *first)
            for (C3DPoint& p : *s.List2) p.y = 1e6;
        first->Item(1).Rotate(3, C3DPoint(0, 0, 0), 1.0);
        b.DevelopModel();
        EXPECT_NE(b.ModelSurfaceList(), first);
        for (int s = 1; s <= 2; ++s) {
            EXPECT_NE(b.ModelSurfaceList()->Item(s).List1, first->Item(s).List1);
            EXPECT_NE(b.ModelSurfaceList()->Item(s).List2, first->Item(s).List2);
        }
        testsupport::ExpectSameSurfaces(b.ModelSurfaceList(), fresh.ModelSurfaceList());
        testsupport::ExpectSameSurfaces(b.PatternSurfaceList(), fresh.PatternSurfaceList());
        // What the development handed out is changed too before the next round.
        for (CRuleSurf& s : *b.ModelSurfaceList())
            for (C3DPoint& p : *s.List1) p.x = -1e6;
    }
}

TEST(BreechReducing2Prt, RefusedCountsAndCutsKeepThePreviousLists) {
    CBreechReducing2Prt b = AngleTop();
    b.DevelopModel();
    const auto model = b.ModelSurfaceList();
    const auto pattern = b.PatternSurfaceList();
    for (int segs : {0, -3, 16384}) {
        b.segs = segs;
        EXPECT_THROW(b.ConstructModel(), TessaroError) << segs;
        EXPECT_THROW(b.DevelopModel(), TessaroError) << segs;
    }
    EXPECT_EQ(b.ModelSurfaceList(), model);
    EXPECT_EQ(b.PatternSurfaceList(), pattern);
    b.segs = 16383;  // 32767 points: the largest count
    b.HalfPattern = true;
    EXPECT_NO_THROW(b.ConstructModel());
    EXPECT_EQ(b.ModelSurfaceList()->Item(1).List1->Count(), 16384);

    // A generator parallel to the plane (top straight above the pipe circle) raises.
    CBreechReducing2Prt upright = AngleTop(0, 6);
    upright.ConeRadA = upright.ConeRadB = 100;
    EXPECT_THROW(upright.ConstructModel(), TessaroError);
    EXPECT_FALSE(upright.ModelSurfaceList());
}

} // namespace
