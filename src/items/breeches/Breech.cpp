/*
 * Builds the breech's pipes in place and as flat patterns from a single CRightCylinder that is set
 * up again for each pipe. Both operations first call ClosingAngle. They then give pipe k its two
 * mitre tilts from the angle before it and the angle after it. Model pieces are turned about the
 * junction by the running sum of angles, and pattern pieces are moved by an offset taken from the
 * piece before.
 */
#include "items/breeches/Breech.h"

#include "items/common/Composite.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"

namespace tessaro {

// Dtype 1 gives 4 pipes, Dtype 2 gives 5, and any other value gives 3.
int CBreech::PipeCount() const { return Dtype == 1 ? 4 : Dtype == 2 ? 5 : 3; }

double CBreech::Angle(int k) const {
    switch (k) {
        case 1: return PipeAngle1;
        case 2: return PipeAngle2;
        case 3: return PipeAngle3;
        case 4: return PipeAngle4;
        default: return PipeAngle5;
    }
}

void CBreech::ClosingAngle() {
    const int n = PipeCount();
    double sum = 0;
    for (int k = 1; k < n; ++k) sum += Angle(k);
    // Example: three pipes with angles of 120 and 100 degrees leave 140 degrees, in radians, for
    // the turn from pipe 3 back to pipe 1.
    const double closing = TWO_PI - sum;
    if (n == 3) PipeAngle3 = closing;
    else if (n == 4) PipeAngle4 = closing;
    else PipeAngle5 = closing;
}

double CBreech::PatternMaxY(const CRuleSurf& surface) {
    double top = 0;
    if (surface.List1)
        for (const C3DPoint& p : *surface.List1)
            if (p.y > top) top = p.y;
    return top;
}

void CBreech::ConstructModel() {
    auto list = std::make_shared<CRuleSurfs>();
    CRightCylinder pipe;
    const C3DPoint junction(0, 0, PipeLength1);
    pipe.Dtype = 3;
    pipe.segs = segs;
    pipe.HalfPattern = HalfPattern;
    pipe.BaseRad = BaseRad;
    pipe.CPHeight1 = PipeLength1;

    ClosingAngle();
    const int n = PipeCount();
    double turn = 0;
    for (int k = 1; k <= n; ++k) {
        // Each plane bisects the angle between neighbouring pipes, so the tilt is 90 degrees minus
        // half that angle: 120 degrees gives 30. Pipe 1's previous angle is the closing one.
        pipe.CPAngle1 = HALF_PI - Angle(k == 1 ? n : k - 1) / 2;
        pipe.CPAngle3 = HALF_PI - Angle(k) / 2;
        SurfPtr s = BuildPiece(pipe, "pipe");
        TurnPiece(*s, 2, junction, turn);
        list->Add(s);
        turn += Angle(k);
    }
    modelSurfaceList_ = list;
}

void CBreech::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    CRightCylinder pipe;
    const C3DPoint origin(0, 0, 0);
    C3DPoint offset(0, 0, 0);
    pipe.Dtype = 3;
    pipe.segs = segs;
    pipe.HalfPattern = HalfPattern;
    pipe.LapSize0 = LapSize0;
    pipe.LapSize1 = LapSize1;
    pipe.LapSize2 = LapSize2;
    pipe.JoinType = JoinType;
    pipe.TemplateType = TemplateType;
    pipe.Thickness = Thickness;
    pipe.BaseRad = BaseRad;
    pipe.CPHeight1 = PipeLength1;

    ClosingAngle();
    const int n = PipeCount();
    std::int32_t lastPoint = 0;
    for (int k = 1; k <= n; ++k) {
        pipe.CPAngle1 = HALF_PI - Angle(k == 1 ? n : k - 1) / 2;
        pipe.CPAngle3 = HALF_PI - Angle(k) / 2;
        SurfPtr s = DevelopPiece(pipe, "pipe");
        // Pipe 1 stays at the origin, and each later pipe is moved by the offset left by the pipe
        // before it. That pipe was already moved, so its extent includes the earlier offsets and
        // the pieces advance one after another.
        if (k >= 2) MovePiece(*s, origin, offset);
        list->Add(s);
        if (k == 1) lastPoint = s->List1->Count();
        if (Miscellaneous == 1) offset.x = Finite(s->List1->Item(lastPoint).x + KerfSpacing, "pattern offset");
        else if (Miscellaneous == 2) offset.y = Finite(PatternMaxY(*s) + KerfSpacing, "pattern offset");
    }
    patternSurfaceList_ = list;
}

} // namespace tessaro
