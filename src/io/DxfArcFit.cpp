// Arc fitting of pattern outlines: circles and curves are stored as short chords; the
// writer fits circular arcs through consecutive point triples and writes ARCs, with LINEs
// where the points run straight, double back, coincide or meet at a marked corner.

#include "io/DXF.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"

namespace tessaro {

namespace {

// Triple codes.
constexpr std::int16_t kArc = 0;          // an arc candidate
constexpr std::int16_t kAllSame = 1;      // the three points coincide
constexpr std::int16_t kFirstSame = 2;    // P1 = P2
constexpr std::int16_t kLastSame = 3;     // P2 = P3
constexpr std::int16_t kStraight = 4;     // P2 on the straight line P1-P3
constexpr std::int16_t kTurnsBack = 5;    // P1 and P3 in the same direction from P2
constexpr std::int16_t kCorner = 6;       // P2 is a marked corner

constexpr std::int16_t kLapPointFlag = 8;

double R6(double v) { return RoundHalfEven(v, 6); }

} // namespace

void CDXF::ClassifyTriple(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, std::int16_t& code) {
    const double d12 = R6(Distance3D(P1, P2));
    const double d23 = R6(Distance3D(P2, P3));
    const double d13 = R6(Distance3D(P1, P3));
    const double a21 = R6(PlanAngle(P2, P1));
    const double a23 = R6(PlanAngle(P2, P3));
    if (d12 + d23 + d13 == 0) code = kAllSame;
    else if (d12 == 0) code = kFirstSame;
    else if (d23 == 0) code = kLastSame;
    else if (d23 + d12 == d13) code = kStraight;
    else if (a21 == a23) code = kTurnsBack;
    else if (P2.Flag == 4 || P2.Flag == 5) code = kCorner;
    else code = kArc;
}

std::int16_t CDXF::Classify(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3) {
    std::int16_t code = 0;
    ClassifyTriple(P1, P2, P3, code);
    return code;
}

C3DPoint CDXF::CircleThrough3Points(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3) {
    double a = Distance3D(P1, P3);  // the chord
    double b = Distance3D(P1, P2);
    double c = Distance3D(P2, P3);
    const double A = AngleFromSides(a, b, c);  // the angle at P2; may zero a tiny side
    double t = (PI - A) * 2;                   // central angle over the chord
    if (t == 0) t = 0.00001;
    const double R = RoundHalfEven(Div(a / 2, std::sin(t / 2)), 10);
    const double psi = RoundHalfEven(ArcCos(Div(a / 2, R)) + PlanAngle(P1, P3), 10);

    C3DPoint C1 = PolarPoint(P1, psi, R);
    const double miss1 = AbsValue(Distance3D(C1, P1) - Distance3D(C1, P2));
    if (miss1 <= 0.00000001) return C1;

    // The centre on the left of the chord does not fit: the mirror image across the chord.
    // At large radii the rounded radius and direction leave even the right centre a little
    // off equidistant, so the mirror is taken only when it fits better.
    C3DPoint C2 = PolarPoint(P3, psi + PI, R);
    const double miss2 = AbsValue(Distance3D(C2, P1) - Distance3D(C2, P2));
    return miss2 < miss1 ? C2 : C1;
}

void CDXF::WriteSegmentOrArc(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, const std::string& layer,
                             int piece) {
    double turn = AbsValue(PlanAngle(P1, P2) - PlanAngle(P2, P3));
    if (R6(turn) == R6(TWO_PI)) turn = 0;  // directions either side of zero count as one
    if (turn <= 0.00000001) {
        switch (piece) {
            case 1: WriteLineEntity(P1, P2, layer); break;
            case 2: WriteLineEntity(P1, P3, layer); break;
            default: WriteLineEntity(P2, P3, layer); break;
        }
        return;
    }

    const C3DPoint C = CircleThrough3Points(P1, P2, P3);
    const double s = PlanAngle(C, P2) - PlanAngle(C, P1);
    const bool counterClockwise = (s > 0 && s < PI) || s <= -PI;
    // A DXF arc always runs counter-clockwise; the direction between P1 and P2 decides
    // every piece.
    if (counterClockwise) {
        switch (piece) {
            case 1: WriteArcEntity(P1, P2, C, layer); break;
            case 2: WriteArcEntity(P1, P3, C, layer); break;
            default: WriteArcEntity(P2, P3, C, layer); break;
        }
    } else {
        switch (piece) {
            case 1: WriteArcEntity(P2, P1, C, layer); break;
            case 2: WriteArcEntity(P3, P1, C, layer); break;
            default: WriteArcEntity(P3, P2, C, layer); break;
        }
    }
}

void CDXF::WriteArcPolyline(const C3DPoints& L, const std::string& layer) {
    const std::int32_t m = L.Count();
    const bool lapEnd = L.Item(m).Flag == kLapPointFlag;
    const std::int32_t n = lapEnd ? m - 1 : m;
    auto P = [&L](std::int32_t k) -> const C3DPoint& { return L.Item(k); };

    // The first triple covers the segment 1-2.
    switch (Classify(P(1), P(2), P(3))) {
        case kArc: WriteSegmentOrArc(P(1), P(2), P(3), layer, 1); break;
        case kLastSame:
        case kStraight:
        case kTurnsBack:
        case kCorner: WriteLineEntity(P(1), P(2), layer); break;
        default: break;  // the segment has no length
    }

    // Every second triple covers the two segments around its middle point.
    for (std::int32_t i = 3; i <= n - 1; i += 2) {
        const C3DPoint& P1 = P(i - 1);
        const C3DPoint& P2 = P(i);
        const C3DPoint& P3 = P(i + 1);
        auto previousIsArc = [&] { return Classify(P(i - 2), P(i - 1), P(i)) == kArc; };
        auto nextIsArc = [&] { return i + 2 <= n && Classify(P(i), P(i + 1), P(i + 2)) == kArc; };
        switch (Classify(P1, P2, P3)) {
            case kArc: WriteSegmentOrArc(P1, P2, P3, layer, 2); break;
            case kAllSame: break;
            case kFirstSame:
                if (nextIsArc()) WriteSegmentOrArc(P(i), P(i + 1), P(i + 2), layer, 1);
                else WriteLineEntity(P1, P3, layer);
                break;
            case kLastSame:
                if (previousIsArc()) WriteSegmentOrArc(P(i - 2), P(i - 1), P(i), layer, 3);
                else WriteLineEntity(P1, P3, layer);
                break;
            case kStraight: WriteLineEntity(P1, P3, layer); break;
            case kTurnsBack:
                WriteLineEntity(P1, P2, layer);
                WriteLineEntity(P2, P3, layer);
                break;
            case kCorner:
                if (previousIsArc()) WriteSegmentOrArc(P(i - 2), P(i - 1), P(i), layer, 3);
                else WriteLineEntity(P1, P2, layer);
                if (nextIsArc()) WriteSegmentOrArc(P(i), P(i + 1), P(i + 2), layer, 1);
                else WriteLineEntity(P2, P3, layer);
                break;
            default: break;
        }
    }

    // With an odd count the last segment is still open.
    if (n % 2 == 1) {
        switch (Classify(P(n - 2), P(n - 1), P(n))) {
            case kArc: WriteSegmentOrArc(P(n - 2), P(n - 1), P(n), layer, 3); break;
            case kFirstSame:
            case kStraight:
            case kTurnsBack:
            case kCorner: WriteLineEntity(P(n - 1), P(n), layer); break;
            default: break;  // the segment has no length
        }
    }

    // The straight closing edge to a lap point.
    if (lapEnd) WriteLineEntity(P(n), P(m), layer);
}

} // namespace tessaro
