// The annotations of a pattern written after the surfaces: user dimensions, true lengths,
// diagonals, the label block, the ordinates of the fold points and the extents frame with
// its sizes and area. Lines go on the dimension layer, texts on the text layer.

#include "io/DXF.h"

#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"

namespace tessaro {

namespace {

const C3DPoints& Need(const PointsPtr& L) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *L;
}

// The fold points of List3 when it is a real outline (2 points or more), else none.
PointsPtr HoleFoldPoints(const CRuleSurf& S) {
    if (S.List3 && S.List3->Count() >= 2) return SelectOddFlagPoints(S.List3);
    return nullptr;
}

// Runs one step of the user dimensions: a failed step is passed over, but a file that
// cannot be written ends the export.
template <typename F>
void PassOver(F&& step) {
    try {
        step();
    } catch (const TessaroError& e) {
        if (e.kind() == ErrorKind::Io) throw;
    }
}

} // namespace

void CDXF::WriteDimensionText(const C3DPoint& P1, const C3DPoint& P2, const std::string& layer) {
    const double D = Distance3D(P1, P2);
    const double a = PlanAngle(P1, P2);
    const C3DPoint M = PolarPoint(P1, a, D / 2);
    WriteTextEntity(DecimalsText(D), M, a, layer, 1);
}

// ---------------------------------------------------------------------------------------
// User dimensions

const C3DPoint* CDXF::ResolveDimensionPoint(std::int16_t surfaceNo, std::int16_t listNo, std::int16_t pointNo) {
    auto pointOf = [pointNo](const PointsPtr& L) -> const C3DPoint* {
        if (!L || pointNo < 1 || pointNo > L->Count()) return nullptr;
        return &L->Item(pointNo);
    };
    if (listNo == ListCode::ExtentsCorners) {
        if (!frameCorners_) {
            try {
                PatternExtents();
            } catch (const TessaroError& e) {
                if (e.kind() == ErrorKind::Io) throw;
                return nullptr;
            }
        }
        return pointOf(frameCorners_);
    }
    if (!SurfaceList || surfaceNo < 1 || surfaceNo > SurfaceList->Count()) return nullptr;
    const CRuleSurf& S = SurfaceList->Item(surfaceNo);
    switch (listNo) {
        case ListCode::RefPoint: return pointNo == 0 ? S.RefPoint.get() : nullptr;
        case ListCode::List1: return pointOf(S.List1);
        case ListCode::List2: return pointOf(S.List2);
        case ListCode::List3: return pointOf(S.List3);
        default: return nullptr;  // the display's own list is never filled
    }
}

const C3DPoint* CDXF::ResolveDimensionPoint1(const CDimension& d) {
    return ResolveDimensionPoint(d.SurfaceNo1, d.ListNo1, d.PointNo1);
}

const C3DPoint* CDXF::ResolveDimensionPoint2(const CDimension& d) {
    return ResolveDimensionPoint(d.SurfaceNo2, d.ListNo2, d.PointNo2);
}

void CDXF::WriteDimensions() {
    if (!DimensionList) return;
    for (const CDimension& d : *DimensionList) {
        const C3DPoint* P1 = ResolveDimensionPoint1(d);
        const C3DPoint* P2 = ResolveDimensionPoint2(d);
        // An end that cannot be resolved ends the dimensions: later ones are not written.
        if (!P1 || !P2) return;
        PassOver([&] { WriteLineEntity(*P1, *P2, DimensionLayer); });
        PassOver([&] { WriteDimensionText(*P1, *P2, TextLayer); });
    }
}

// ---------------------------------------------------------------------------------------
// True lengths and diagonals

void CDXF::WriteTrueLengths() {
    for (const CRuleSurf& S : Surfaces()) {
        const PointsPtr A = SelectOddFlagPoints(S.List1);
        const PointsPtr B = SelectOddFlagPoints(S.List2);
        const std::int32_t k = A->Count();
        for (std::int32_t i = 1; i <= k - 1; ++i) {
            WriteDimensionText(A->Item(i), A->Item(i + 1), TextLayer);
            WriteDimensionText(B->Item(i), B->Item(i + 1), TextLayer);
            WriteDimensionText(A->Item(i), B->Item(i), TextLayer);
        }
        // The last fold line; a surface without fold points has none.
        if (k >= 1) WriteDimensionText(A->Item(k), B->Item(k), TextLayer);

        if (const PointsPtr C = HoleFoldPoints(S)) {
            for (std::int32_t i = 1; i <= C->Count() - 1; ++i)
                WriteDimensionText(C->Item(i), C->Item(i + 1), TextLayer);
        }
    }
}

void CDXF::WriteDiagonals() {
    for (const CRuleSurf& S : Surfaces()) {
        const PointsPtr A = SelectOddFlagPoints(S.List1);
        const PointsPtr B = SelectOddFlagPoints(S.List2);
        for (std::int32_t i = 1; i <= A->Count() - 1; ++i) {
            WriteLineEntity(A->Item(i), B->Item(i + 1), DimensionLayer);
            WriteDimensionText(A->Item(i), B->Item(i + 1), TextLayer);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Label block

void CDXF::WriteLabels() {
    if (!LabelPoint || !LabelList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    C3DPoint T(LabelPoint->x, LabelPoint->y, LabelPoint->z);
    for (const CLabel& label : *LabelList) {
        WriteTextEntity(label.LabelString, T, 0, TextLayer, 1);
        T.y = T.y - 2 * TextSize;
    }
}

// ---------------------------------------------------------------------------------------
// Extents frame and ordinates

PointsPtr CDXF::PatternExtents() {
    frameCorners_ = NewPoints();
    const C3DPoint& first = Need(Surfaces().Item(1).List1).Item(1);
    double xmin = first.x, xmax = first.x, ymin = first.y, ymax = first.y;

    // A point that cannot be read is left out of the scan.
    auto take = [&](const C3DPoint& P) {
        if (P.x < xmin) xmin = P.x;
        if (P.y < ymin) ymin = P.y;
        if (P.x > xmax) xmax = P.x;
        if (P.y > ymax) ymax = P.y;
    };
    for (const CRuleSurf& S : Surfaces()) {
        if (!S.List1) continue;
        for (std::int32_t i = 1; i <= S.List1->Count(); ++i) {
            take(S.List1->Item(i));
            if (S.List2 && i <= S.List2->Count()) take(S.List2->Item(i));
        }
    }

    frameCorners_->Add(xmin, ymin, 0);
    frameCorners_->Add(xmax, ymin, 0);
    frameCorners_->Add(xmax, ymax, 0);
    frameCorners_->Add(xmin, ymax, 0);
    frameCorners_->Add(frameCorners_->Item(1));
    return frameCorners_;
}

void CDXF::WriteFrame(bool withSizes) {
    const PointsPtr C = PatternExtents();
    const C3DPoint& C1 = C->Item(1);
    const C3DPoint& C2 = C->Item(2);
    const C3DPoint& C3 = C->Item(3);
    const C3DPoint& C4 = C->Item(4);
    WriteLineEntity(C1, C2, DimensionLayer);
    WriteLineEntity(C2, C3, DimensionLayer);
    WriteLineEntity(C3, C4, DimensionLayer);
    WriteLineEntity(C4, C1, DimensionLayer);
    if (!withSizes) return;
    WriteDimensionText(C4, C3, TextLayer);  // the width, on the top edge
    WriteDimensionText(C1, C4, TextLayer);  // the height, on the left edge
    const double W = Distance3D(C1, C2);
    const double H = Distance3D(C1, C4);
    WriteTextEntity("Area = " + DecimalsText(W * H), C3, 0, TextLayer, 2);
}

void CDXF::WriteFrameWithSizes() { WriteFrame(true); }

void CDXF::WriteCoordinates() {
    WriteFrame(false);
    for (const CRuleSurf& S : Surfaces()) {
        WriteCoordinateList(*SelectOddFlagPoints(S.List1));
        WriteCoordinateList(*SelectOddFlagPoints(S.List2));
        if (const PointsPtr C = HoleFoldPoints(S)) WriteCoordinateList(*C);
    }
}

void CDXF::WriteCoordinateList(const C3DPoints& L) {
    const C3DPoints& corners = Need(frameCorners_);
    const double x1 = corners.Item(1).x, y1 = corners.Item(1).y;
    const double x3 = corners.Item(3).x, y3 = corners.Item(3).y;
    for (const C3DPoint& P : L) {
        // To the nearer vertical frame edge (a tie goes right).
        C3DPoint Q((x3 - P.x) > (P.x - x1) ? x1 : x3, P.y, 0);
        WriteLineEntity(P, Q, DimensionLayer);
        WriteCoordinateText(P, Q);
        // To the nearer horizontal frame edge (a tie goes to the top).
        Q = C3DPoint(P.x, (y3 - P.y) > (P.y - y1) ? y1 : y3, 0);
        WriteLineEntity(P, Q, DimensionLayer);
        WriteCoordinateText(P, Q);
    }
}

void CDXF::WriteCoordinateText(const C3DPoint& P, const C3DPoint& Q) {
    const C3DPoint& C1 = Need(frameCorners_).Item(1);
    const std::string X = Trim(DecimalsText(P.x - C1.x));
    const std::string Y = Trim(DecimalsText(P.y - C1.y));
    const double a = RoundHalfEven(PlanAngle(P, Q), 1);
    if (a == RoundHalfEven(0, 1)) WriteTextEntity(Y, Q, 0, TextLayer, 0);
    if (a == RoundHalfEven(PI, 1)) WriteTextEntity(Y, Q, 0, TextLayer, 2);
    if (a == RoundHalfEven(HALF_PI, 1)) WriteTextEntity(X, Q, HALF_PI, TextLayer, 0);
    if (a == RoundHalfEven(THREE_HALF_PI, 1)) WriteTextEntity(X, Q, HALF_PI, TextLayer, 2);
}

} // namespace tessaro
