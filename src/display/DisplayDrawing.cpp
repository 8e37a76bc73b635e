// The drawing pass of the display object: the pattern view (develop, turn, move, draw,
// annotate, print frames) and the projected model view, the line types of a surface's
// rulings and outlines, and the text size of the annotations.

#include <algorithm>
#include <cmath>
#include <exception>

#include "display/DrawingCodes.h"
#include "display/ObjectDisplay.h"
#include "display/ViewCommands.h"
#include "kernel/Checked.h"
#include "kernel/Records.h"
#include "settings/PatternSettings.h"

namespace tessaro {

namespace {

using namespace drawing;

constexpr std::int16_t kCross = kDimensionLine;  // the reference-point cross

// The largest coordinate or size the display draws. The pens and texts take single
// precision, whose range ends near 3.4e38; the margin leaves room for the window the
// view shows around the drawing and for the scale's factors.
constexpr double kLargestDrawn = 1e30;
// A drawing smaller than this part of its distance from the origin cannot be placed to a
// pixel in single precision (some 7 digits) on a box of a few thousand pixels.
constexpr double kSmallestForItsPlace = 1e-4;
// The world window a first view shows (see PrepareSurfaces).
constexpr double kFirstWorldExtents = 200;

// The extents of a drawing's points; false once a point is not finite.
struct PointExtents {
    bool any = false;
    bool finite = true;
    double low[3] = {0, 0, 0};
    double high[3] = {0, 0, 0};
    double farthest = 0;  // the largest distance from the origin along an axis

    void Take(const C3DPoint& p, bool withZ) {
        const double v[3] = {p.x, p.y, withZ ? p.z : 0.0};
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(v[k])) {
                finite = false;
                return;
            }
            if (!any || v[k] < low[k]) low[k] = v[k];
            if (!any || v[k] > high[k]) high[k] = v[k];
            farthest = std::max(farthest, std::fabs(v[k]));
        }
        any = true;
    }
    void Take(const PointsPtr& list, bool withZ) {
        if (!list) return;
        for (const C3DPoint& p : *list) Take(p, withZ);
    }
    // The longest side of the box round the points.
    double Size() const { return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]}); }
};

// Runs one step of a pass whose failures are passed over.
template <typename F>
void Tolerant(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

int DrawingProblemMessage(DrawingProblem problem) {
    switch (problem) {
    case DrawingProblem::TooLarge: return 158;
    case DrawingProblem::TooSmall: return 159;
    case DrawingProblem::NotFinite: return 160;
    case DrawingProblem::NotBuilt: return 161;
    case DrawingProblem::None: break;
    }
    return 0;
}

void CObjectDisplay::DisplayObject() {
    // Any failure ends the pass here, without a message: what is drawn stays. A drawing
    // that cannot be shown at all ends it before anything is drawn, with Problem saying why.
    DimensionsRemoved = 0;
    Problem = DrawingProblem::None;
    // What a pass draws replaces what the last one drew: a pass that draws nothing (an
    // item without a pattern, a failure) leaves nothing behind to pick, zoom to or export.
    Surface = nullptr;
    Surfaces = std::make_shared<CRuleSurfs>();
    DisplaySurfaces = std::make_shared<CRuleSurfs>();
    textScale_.valid = false;
    try {
        Need(DisplayDevice).Clear();
        SelectDevice();
        const CViewPoint& view = Need(ViewList).Item(ViewList->Count());
        if (view.Patternview) {
            // With the frame or the grid the pattern is developed and drawn once more at the
            // end of the annotations, over everything the first drawing would show: the first
            // development is drawn only should the pass end before that drawing is done.
            const bool drawnAgain = FrameRequested || CoordGridRequested;
            skipPatternDrawing_ = drawnAgain;
            try {
                DisplayPattern();
            } catch (...) {
                skipPatternDrawing_ = false;
                throw;
            }
            skipPatternDrawing_ = false;
            const SurfsPtr firstDrawing = DisplaySurfaces;
            try {
                RemoveMovedDimensions();
                DisplayAnnotations();
            } catch (...) {
                if (drawnAgain)
                    for (const CRuleSurf& s : *firstDrawing) Tolerant([&] { DrawSurface(s); });
                throw;
            }
            if (PrintFrameDisplayRequested) DisplayPrintFrames();
        } else {
            DisplayModel();
        }
        if (LabelPoint) AddLabel();
    } catch (const std::exception&) {
    }
    // The status bar shows the settings of this pass even when the pass failed (a count
    // of fold lines the item could not build leaves the view empty, not the summary old).
    Tolerant([this] { Need(PatternSettings).UpdateSettings(); });
}

void CObjectDisplay::DisplayPattern() {
    CItem& item = Need(NewObject);
    try {
        item.DevelopModel();
    } catch (const std::exception&) {
        Problem = DrawingProblem::NotBuilt;
        throw;
    }
    // The turn centre and the move points are needed only where a surface is turned
    // and moved: a pattern list without surfaces passes without them.
    auto turnThenMove = [this](CRuleSurf& s) {
        s.Rotate(3, Need(RotationPoint), RotationAngle);
        s.Move(Need(MovePoint1), Need(MovePoint2));
    };
    if (!Multiple) {
        Surface = item.PatternSurface();
        turnThenMove(Need(Surface));
    } else {
        Surfaces = item.PatternSurfaceList();
        for (CRuleSurf& s : Need(Surfaces)) turnThenMove(s);
    }
    ViewPoint = Need(ViewList).ItemPtr(ViewList->Count());
    PrepareSurfaces();
    RequireDrawable(*Surfaces, false);
    DisplaySurfaces = std::make_shared<CRuleSurfs>();
    for (const CRuleSurf& s : *Surfaces) {
        if (!skipPatternDrawing_) DrawSurface(s);
        DisplaySurfaces->Add(s);
    }
}

void CObjectDisplay::DisplayModel() {
    CItem& item = Need(NewObject);
    try {
        item.ConstructModel();
    } catch (const std::exception&) {
        Problem = DrawingProblem::NotBuilt;
        throw;
    }
    if (!Multiple)
        Surface = item.ModelSurface();
    else
        Surfaces = item.ModelSurfaceList();
    ViewPoint = Need(ViewList).ItemPtr(ViewList->Count());
    PrepareSurfaces();
    RequireDrawable(Need(Surfaces), true);
    DisplaySurfaces = std::make_shared<CRuleSurfs>();

    // From here a failing step is passed over: a broken surface is drawn as far as it
    // goes and the next one follows.
    Tolerant([&] {
        for (const CRuleSurf& S : Need(Surfaces)) {
            CRuleSurf P;  // projected: no laps, no reference point
            Tolerant([&] { P.List1 = ProjectList(Need(S.List1)); });
            Tolerant([&] { P.List2 = ProjectList(Need(S.List2)); });
            Tolerant([&] {
                if (S.List3 && S.List3->Count() > 1) P.List3 = ProjectList(*S.List3);
            });
            Tolerant([&] { DrawSurface(P); });
            Tolerant([&] { DisplaySurfaces->Add(P); });
        }
    });
}

void CObjectDisplay::PrepareSurfaces() {
    if (!Multiple) {
        Surfaces = std::make_shared<CRuleSurfs>();
        Surfaces->Add(Surface);
    }
    // The first view sets the world window; so does the first pass that gets here when the
    // passes before it drew nothing (a first pattern view of an item without a pattern).
    if (Need(ViewList).Count() == 1 || WorldExtents == 0) InitWorldWindow(kFirstWorldExtents, 150);
    SetScale();
}

void CObjectDisplay::RequireDrawable(const CRuleSurfs& surfaces, bool model) {
    // Every point counts for the scale. The size that must reach a pixel at the largest
    // zoom is that of the edge lists with the hole outlines, which the zoom to the extents
    // shows; the edge lists must be large enough for their distance from the origin.
    PointExtents e, edges, outlines;
    for (const CRuleSurf& s : surfaces) {
        edges.Take(s.List1, model);
        edges.Take(s.List2, model);
        outlines.Take(s.List1, model);
        outlines.Take(s.List2, model);
        outlines.Take(s.List3, model);
        e.Take(s.List1, model);
        e.Take(s.List2, model);
        e.Take(s.List3, model);
        if (!model) {
            e.Take(s.LapList1, false);
            e.Take(s.LapList2, false);
            if (s.RefPointDisplay && s.RefPoint) e.Take(*s.RefPoint, false);
        }
        if (!e.finite) break;
    }
    DrawingProblem problem = DrawingProblem::None;
    if (!e.finite) {
        problem = DrawingProblem::NotFinite;
    } else if (e.any) {
        // One pixel at the largest zoom: the box's shorter side then shows the world
        // window over the zoom limit.
        double shorter = 1;
        if (DisplayDevice) shorter = std::max(1.0, std::min(DisplayDevice->PixelWidth(), DisplayDevice->PixelHeight()));
        const double world = WorldExtents > 0 ? WorldExtents : kFirstWorldExtents;
        const double pixel = world / static_cast<double>(kZoomMaximum) / shorter;
        if (e.farthest > kLargestDrawn || e.Size() > kLargestDrawn)
            problem = DrawingProblem::TooLarge;
        else if (outlines.Size() < pixel || edges.Size() < edges.farthest * kSmallestForItsPlace)
            problem = DrawingProblem::TooSmall;
    }
    if (problem == DrawingProblem::None) return;
    // Nothing of it is drawn, and nothing is left to pick or zoom to.
    Problem = problem;
    Surface = nullptr;
    Surfaces = std::make_shared<CRuleSurfs>();
    DisplaySurfaces = std::make_shared<CRuleSurfs>();
    throw TessaroError(ErrorKind::Overflow, "The drawing cannot be shown");
}

void CObjectDisplay::DrawSurface(const CRuleSurf& S) {
    const C3DPoints& L1 = Need(S.List1);
    const std::int32_t n = L1.Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        const C3DPoint& A = L1.Item(i);
        const C3DPoint& B = Need(S.List2).Item(i);
        if (i == 1 || i == n)
            DrawLine(A, B, kOutline);
        else if (IsFoldFlag(A.Flag))
            DrawLine(A, B, kFold);
    }
    DrawList(L1, kOutline);
    DrawList(Need(S.List2), kOutline);
    if (S.List3 && S.List3->Count() > 1) DrawList(*S.List3, kOutline);
    if (S.LapList1 && S.LapList1->Count() > 1) DrawList(*S.LapList1, kFold);
    if (S.LapList2 && S.LapList2->Count() > 1) DrawList(*S.LapList2, kFold);
    if (S.RefPointDisplay) DrawPointMarker(Need(S.RefPoint), kCross);
}

double CObjectDisplay::TextScaleFactor() {
    DrawingDevice& d = CurrentDevice();
    d.SetFont("Arial", 9.75, false);
    const double h = std::fabs(d.TextHeight("1"));
    const double k = 9.75 / 72 * 25.4;
    // The last factor is the single-precision constant 4.5454545.
    return Div(static_cast<double>(TextSize) * k, h) * static_cast<double>(4.5454545f);
}

double CObjectDisplay::PassTextScale() {
    const DrawingDevice& d = CurrentDevice();
    TextScale& c = textScale_;
    if (!c.valid || c.device != &d || c.scaleHeight != d.ScaleHeight() || c.pixelHeight != d.PixelHeight() ||
        c.dotsPerInch != d.DotsPerInchY() || c.textSize != TextSize) {
        c.valid = false;
        c.factor = TextScaleFactor();
        c.device = &d;
        c.scaleHeight = d.ScaleHeight();
        c.pixelHeight = d.PixelHeight();
        c.dotsPerInch = d.DotsPerInchY();
        c.textSize = TextSize;
        c.valid = true;
    }
    return c.factor;
}

void CObjectDisplay::WriteText(const C3DPoint& point, const std::string& text, std::int16_t code, std::int16_t mode,
                               const C3DPoint& endPoint) {
    // TextScaleFactor leaves the device's font at "Arial" 9.75, and a text that is not
    // written (or fails) leaves it so; a written text leaves its own font: "Arial" of the
    // text's size, at least 1 and at most 10000 points. The label block spaces its lines by
    // it. The texts of a pass share one size, so the font does not change from text to text.
    const double size = PassTextScale();
    bool written = false;
    try {
        written = mode >= 1 && mode <= 3 && !(PrintPageRequested && PrinterPage && !IsWithinPage(point, *PrinterPage));
        if (written) DrawText(point, size, text, PrintRequested, Decimals, code, mode, endPoint);
    } catch (...) {
        CurrentDevice().SetFont("Arial", 9.75, false);
        throw;
    }
    if (!written) {
        // Nothing written: DrawText would fail only on a print page without an outline.
        CurrentDevice().SetFont("Arial", 9.75, false);
        DrawText(point, size, text, PrintRequested, Decimals, code, mode, endPoint);
        return;
    }
    double points = std::fabs(static_cast<double>(static_cast<float>(size)));
    if (points < 1) points = 1;
    if (points > 10000) points = 10000;
    CurrentDevice().SetFont("Arial", points, false);
}

} // namespace tessaro
