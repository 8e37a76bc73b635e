// Arc fitting of pattern outlines: which pieces become ARCs or LINEs, their centres and
// their counter-clockwise start and end directions.

#include <cmath>

#include "DxfTestFile.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro::dxftest {
namespace {

// Converts the angle from degrees to radians and places the point counter-clockwise from the +x
// axis, with z = 0 and the given flag. For example, OnCircle(0, 0, 10, 90) is about (0, 10).
C3DPoint OnCircle(double cx, double cy, double r, double degrees, std::int16_t flag = 0) {
    const double a = degrees * PI / 180;
    return C3DPoint(cx + r * std::cos(a), cy + r * std::sin(a), 0, flag);
}

// Degrees in [0, 360).
double Norm(double deg) {
    // std::fmod keeps the sign of its first argument, so -30 stays -30 here and the next line
    // lifts it to 330; 725 becomes 5.
    deg = std::fmod(deg, 360.0);
    return deg < 0 ? deg + 360 : deg;
}

// Gives the smaller gap between two directions, in [0, 180], so wrap-around does not count as a
// large error. For example, 359 and 1 give d = 358 and a result of 2.
double AngleDiff(double a, double b) {
    double d = std::fabs(Norm(a) - Norm(b));
    return std::min(d, 360 - d);
}

// One expected output entity of a case, compared in order against the entities written after the
// first three.
struct Piece {
    bool arc;
    int from;  // 1-based points: for an ARC its counter-clockwise start and end
    int to;
    // Only ARC pieces use the centre; Ln leaves it at 0.
    double cx = 0, cy = 0;
};

Piece Arc(int from, int to, double cx, double cy) { return Piece{true, from, to, cx, cy}; }
Piece Ln(int from, int to) { return Piece{false, from, to}; }

// A named outline and the pieces it must produce, in the order they are written.
struct FitCase {
    const char* name;
    std::vector<C3DPoint> points;
    std::vector<Piece> pieces;
};

// Gives one point per listed angle, in list order; that order sets the direction of the outline.
std::vector<C3DPoint> Circle(double cx, double cy, double r, std::initializer_list<double> degrees) {
    std::vector<C3DPoint> out;
    for (double d : degrees) out.push_back(OnCircle(cx, cy, r, d));
    return out;
}

// Appends the extra points after the given ones, for example a trailing lap point.
std::vector<C3DPoint> With(std::vector<C3DPoint> pts, std::initializer_list<C3DPoint> more) {
    pts.insert(pts.end(), more);
    return pts;
}

// Shifts only x, so it makes a point a tiny distance off an existing one.
C3DPoint Moved(C3DPoint p, double dx) {
    p.x += dx;
    return p;
}

// The angle is in radians and d is the distance from p; the result has z = 0.
C3DPoint Polar(const C3DPoint& p, double angle, double d) {
    return C3DPoint(p.x + d * std::cos(angle), p.y + d * std::sin(angle), 0);
}

// The index is 1-based, like Piece, so index 3 flags the third point.
std::vector<C3DPoint> Flagged(std::vector<C3DPoint> pts, int index, std::int16_t flag) {
    pts[static_cast<std::size_t>(index - 1)].Flag = flag;
    return pts;
}

class DxfArcFitTest : public DxfFixture {
protected:
    // Writes the points as the hole outline of a one-ruling pattern and returns the pieces
    // written for it (the ruling and the two one-point polylines come first).
    std::vector<Entity> Fit(const std::vector<C3DPoint>& points, const std::string& file) {
        // The single ruling sits at (-500, -500)-(-500, -499), away from every case's points, so
        // its LINE does not overlap the outline pieces.
        auto S = Surface(List({Pt(-500, -500)}), List({Pt(-500, -499)}));
        S->List3 = NewPoints();
        for (const C3DPoint& p : points) S->List3->Add(p);
        auto w = NewWriter(Surfaces({S}));
        w->Pattern = true;
        w->OutlinesRequested = true;
        Write(*w, file);
        EXPECT_GE(entities_.size(), 3u);
        // Drops the ruling and the two polylines of the one-point List1 and List2, leaving only
        // the pieces fitted from List3.
        return std::vector<Entity>(entities_.begin() + 3, entities_.end());
    }
};

TEST_F(DxfArcFitTest, PiecesOfTheWalk) {
    // The centre is off the origin, so a fit that assumed a centre at (0, 0) would fail the centre
    // checks.
    const double cx = 3, cy = -2, r = 10;
    // B lies on the radius-10 circle about the origin, and it is also 5 from B/2. The second
    // circle, of radius 5 about B/2, therefore also passes through B.
    const auto B = OnCircle(0, 0, 10, 40);  // corner shared by two circles
    // The expectations show the walk: the first and last chords each form an arc alone, and the
    // chords between them are taken two at a time. Seven points give 1-2, 2-4, 4-6, 6-7. For a
    // clockwise outline, from and to are swapped, because from is always the counter-clockwise
    // start.
    const FitCase cases[] = {
        {"three counter-clockwise", Circle(cx, cy, r, {10, 40, 70}), {Arc(1, 2, cx, cy), Arc(2, 3, cx, cy)}},
        {"three clockwise", Circle(cx, cy, r, {70, 40, 10}), {Arc(2, 1, cx, cy), Arc(3, 2, cx, cy)}},
        {"four", Circle(cx, cy, r, {10, 40, 70, 100}), {Arc(1, 2, cx, cy), Arc(2, 4, cx, cy)}},
        {"five", Circle(cx, cy, r, {10, 40, 70, 100, 130}),
         {Arc(1, 2, cx, cy), Arc(2, 4, cx, cy), Arc(4, 5, cx, cy)}},
        {"seven", Circle(cx, cy, r, {-30, 0, 30, 60, 90, 120, 150}),
         {Arc(1, 2, cx, cy), Arc(2, 4, cx, cy), Arc(4, 6, cx, cy), Arc(6, 7, cx, cy)}},
        {"seven clockwise", Circle(cx, cy, r, {150, 120, 90, 60, 30, 0, -30}),
         {Arc(2, 1, cx, cy), Arc(4, 2, cx, cy), Arc(6, 4, cx, cy), Arc(7, 6, cx, cy)}},
        {"collinear", {Pt(0, 0), Pt(1, 0), Pt(2, 0)}, {Ln(1, 2), Ln(2, 3)}},
        {"out and back", {Pt(0, 0), Pt(1, 0), Pt(0, 0)}, {Ln(1, 2), Ln(2, 3)}},
        {"corner flag 5 between two circles",
         Flagged({OnCircle(0, 0, 10, 0), OnCircle(0, 0, 10, 20), B, OnCircle(B.x / 2, B.y / 2, 5, 70),
                  OnCircle(B.x / 2, B.y / 2, 5, 100)},
                 3, 5),
         {Arc(1, 2, 0, 0), Arc(2, 3, 0, 0), Arc(3, 4, B.x / 2, B.y / 2), Arc(4, 5, B.x / 2, B.y / 2)}},
        {"corner flag 4 between two circles",
         Flagged({OnCircle(0, 0, 10, 0), OnCircle(0, 0, 10, 20), B, OnCircle(B.x / 2, B.y / 2, 5, 70),
                  OnCircle(B.x / 2, B.y / 2, 5, 100)},
                 3, 4),
         {Arc(1, 2, 0, 0), Arc(2, 3, 0, 0), Arc(3, 4, B.x / 2, B.y / 2), Arc(4, 5, B.x / 2, B.y / 2)}},
        {"lap point after four", With(Circle(cx, cy, r, {10, 40, 70, 100}), {C3DPoint(30, 30, 0, 8)}),
         {Arc(1, 2, cx, cy), Arc(2, 4, cx, cy), Ln(4, 5)}},
        {"lap point after five", With(Circle(cx, cy, r, {10, 40, 70, 100, 130}), {C3DPoint(30, 30, 0, 8)}),
         {Arc(1, 2, cx, cy), Arc(2, 4, cx, cy), Arc(4, 5, cx, cy), Ln(5, 6)}},
        {"repeated point", Circle(cx, cy, r, {10, 40, 70, 70, 100}),
         {Arc(1, 2, cx, cy), Arc(2, 3, cx, cy), Ln(4, 5)}},
        // points whose distance rounds to 0 at 6 places are the same point
        {"points 0.0000003 apart",
         With(Circle(cx, cy, r, {10, 40, 70}), {Moved(OnCircle(cx, cy, r, 70), 0.0000003), OnCircle(cx, cy, r, 100)}),
         {Arc(1, 2, cx, cy), Arc(2, 3, cx, cy), Ln(4, 5)}},
        // the zero-length segment 2-3 is left out; the arc resumes at the point after it
        {"repeated second point", Circle(cx, cy, r, {10, 40, 40, 70, 100, 130}),
         {Ln(1, 2), Arc(3, 4, cx, cy), Arc(4, 6, cx, cy)}},
        // directions 0.0000001 and 6.2831852 lie either side of the zero direction: no turn
        {"turn across the zero direction",
         {Pt(0, 0), Polar(Pt(0, 0), 0.0000001, 1e9), Polar(Polar(Pt(0, 0), 0.0000001, 1e9), 6.2831852, 1e9)},
         {Ln(1, 2), Ln(2, 3)}},
        // a true turn of 0.001 between chords of 10: an arc of radius 10000
        {"turn of 0.001", {Pt(0, 0), Pt(10, 0), Polar(Pt(10, 0), 0.001, 10)},
         {Arc(1, 2, 5, 5 / std::tan(0.0005)), Arc(2, 3, 5, 5 / std::tan(0.0005))}},
    };
    // Numbers the output files, so each case writes its own file.
    int n = 0;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = Fit(c.points, "case" + std::to_string(++n) + ".dxf");
        // ASSERT_EQ returns from the whole test body, so a count mismatch stops the remaining
        // cases as well.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            SCOPED_TRACE("piece " + std::to_string(k + 1));
            const Entity& e = pieces[k];
            const Piece& want = c.pieces[k];
            // Looks up the expected start and end points by their 1-based numbers in the case's
            // own point list.
            const C3DPoint& from = c.points[static_cast<std::size_t>(want.from - 1)];
            const C3DPoint& to = c.points[static_cast<std::size_t>(want.to - 1)];
            EXPECT_EQ(e.layer, "CutLayer");
            if (!want.arc) {
                ASSERT_EQ(e.name, "LINE");
                // 6 places, or the 15 significant digits of a large coordinate
                auto tol = [](double v) { return 1e-6 + 1e-14 * std::fabs(v); };
                EXPECT_NEAR(e.Num("10"), from.x, tol(from.x));
                EXPECT_NEAR(e.Num("20"), from.y, tol(from.x));
                EXPECT_NEAR(e.Num("11"), to.x, tol(to.x));
                EXPECT_NEAR(e.Num("21"), to.y, tol(to.x));
                continue;
            }
            ASSERT_EQ(e.name, "ARC");
            // The radius is checked as the distance from the expected centre to the start point.
            // Each angle is checked as the plan angle from the centre, in degrees, with
            // wrap-around allowed by AngleDiff.
            const C3DPoint centre(want.cx, want.cy, 0);
            EXPECT_NEAR(e.Num("10"), want.cx, 1e-6);
            EXPECT_NEAR(e.Num("20"), want.cy, 1e-6);
            EXPECT_NEAR(e.Num("40"), Distance3D(centre, from), 1e-6);
            EXPECT_LT(AngleDiff(e.Num("50"), RadToDeg(PlanAngle(centre, from))), 1e-5);
            EXPECT_LT(AngleDiff(e.Num("51"), RadToDeg(PlanAngle(centre, to))), 1e-5);
        }
    }
}

TEST_F(DxfArcFitTest, ArcEntityLineOrder) {
    // The three points lie at 90, 180 and 270 degrees on the radius-10 circle about the origin, so
    // they give arcs 90-180 and 180-270.
    const auto pieces = Fit({Pt(0, 10), Pt(-10, 0), Pt(0, -10)}, "arc.dxf");
    ASSERT_EQ(pieces.size(), 2u);
    // Pins the group order (layer, centre 10/20/30, radius 40, start 50, end 51) and the printed
    // form of each number: a leading space when non-negative and a trailing space.
    EXPECT_EQ(pieces[0].Lines(), (std::vector<std::string>{"0", "ARC", "8", "CutLayer", "10", " 0 ", "20", " 0 ", "30",
                                                            " 0 ", "40", " 10 ", "50", " 90 ", "51", " 180 "}));
    EXPECT_EQ(pieces[1].Text("50"), " 180 ");
    EXPECT_EQ(pieces[1].Text("51"), " 270 ");
}

// A large circle stored as 48 chords, both ways round: every arc lies on the true circle
// and the arcs of each outline go round it exactly once.
TEST_F(DxfArcFitTest, LargeRadiusArcsKeepTheirTrueCentre) {
    const double cx = 250, cy = -120;
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto L1 = NewPoints(), L2 = NewPoints();
        // The loop makes 49 points in 7.5-degree steps, which is 360 degrees. The last point
        // coincides with the first, giving 48 chords.
        for (int k = 0; k <= 48; ++k) {
            const double deg = (clockwise ? -7.5 : 7.5) * k;
            const std::int16_t flag = k % 2 == 0 ? 1 : 0;  // odd point numbers are fold points
            L1->Add(OnCircle(cx, cy, 10000, deg, flag));
            L2->Add(OnCircle(cx, cy, 9000, deg, flag));
        }
        auto w = NewWriter(Surfaces({Surface(L1, L2)}));
        w->Pattern = true;
        w->OutlinesRequested = true;
        Write(*w, clockwise ? "cw.dxf" : "ccw.dxf");
        EXPECT_EQ(readBack_.Count("LINE"), 2);  // the first and last ruling
        // Each outline has 49 points. Following the walk above, that gives 1-2, then 23 two-chord
        // arcs from 2-4 to 46-48, then 48-49, which is 25 arcs.
        EXPECT_EQ(readBack_.Count("ARC"), 2 * 25);
        std::map<long, double> sweep;  // by radius
        for (const Entity& e : OfType(entities_, "ARC")) {
            EXPECT_NEAR(e.Num("10"), cx, 1e-5);
            EXPECT_NEAR(e.Num("20"), cy, 1e-5);
            const double r = e.Num("40");
            EXPECT_TRUE(std::fabs(r - 10000) < 1e-5 || std::fabs(r - 9000) < 1e-5) << r;
            // Norm of end minus start gives each arc's counter-clockwise sweep even across zero.
            // For example, 352.5 to 7.5 gives -345, which becomes 15. Summing per rounded radius
            // must come to one full turn.
            sweep[std::lround(r)] += Norm(e.Num("51") - e.Num("50"));
        }
        EXPECT_NEAR(sweep[10000], 360, 1e-4);
        EXPECT_NEAR(sweep[9000], 360, 1e-4);
    }
}

} // namespace
} // namespace tessaro::dxftest
