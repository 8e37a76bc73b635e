// Projection, world window and scales, zoom and extents, and the output primitives of
// the display object.

#include "display/ObjectDisplay.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "display/DrawingCodes.h"
#include "display/ViewCommands.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"

namespace tessaro {

namespace {

using drawing::Absent;

// A world value in the single precision the pens and texts take; raises Overflow
// where the value does not fit.
float ToSingle(double v) {
    Finite(v, "drawing coordinate");
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) throw TessaroError(ErrorKind::Overflow, "Overflow");
    return static_cast<float>(v);
}

// Lines are cut, and texts left out, this many device pixels beyond the middle of what
// the device shows: so far out that nothing cut is ever seen, and near enough that every
// point drawn stays within the 32-bit pixel range (a drawing far larger than its view,
// such as a first view before the zoom to the extents, draws the part that shows).
constexpr double kGuardPixels = 536870912;  // 2^29

// The world rectangle within the guard of the device's current scale.
struct GuardRect {
    double left = 0, right = 0, bottom = 0, top = 0;
    bool Holds(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

GuardRect GuardOf(const DrawingDevice& d) {
    const double cx = d.ScaleLeft() + d.ScaleWidth() / 2, cy = d.ScaleTop() + d.ScaleHeight() / 2;
    const double hx = kGuardPixels / std::fabs(d.PixelsPerUnitX());
    const double hy = kGuardPixels / std::fabs(d.PixelsPerUnitY());
    return {cx - hx, cx + hx, cy - hy, cy + hy};
}

// The part of the segment a-b within the rectangle, as the parameters t0 <= t1 of its ends
// along a-b (Liang and Barsky); false when none of it is.
bool CutToGuard(const GuardRect& g, double ax, double ay, double bx, double by, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - g.left, g.right - ax, ay - g.bottom, g.top - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    return true;
}

// The zoom-fit factor: the rectangle fills 99 % of the binding side.
constexpr double kZoomFit = 0.99;

// The margin of the frame's origin corner from the printable area's lower-left corner.
constexpr double kPrintMarginMm = 5;
constexpr double kPrintMarginInches = 0.1968503937007874;  // 5 / 25.4

} // namespace

DrawingDevice& CObjectDisplay::CurrentDevice() const {
    if (!Device) Absent();
    return *Device;
}

const CViewPoint& CObjectDisplay::CurrentView() const {
    if (!ViewPoint) Absent();
    return *ViewPoint;
}

// ---- projection ------------------------------------------------------------------------

PointsPtr CObjectDisplay::ProjectList(const C3DPoints& list) const {
    const CViewPoint& view = CurrentView();
    const double e = view.FromXY;
    // The view from straight above is not turned; the comparison is exact on purpose.
    const double phi = (e == HALF_PI) ? 0.0 : view.AroundZ + HALF_PI;

    C3DPoints turned;
    turned.Reserve(static_cast<std::size_t>(list.Count()));
    for (const C3DPoint& p : list) {
        C3DPoint O(0, 0, p.z);
        double r = Distance3D(O, p);
        double theta = PlanAngle(O, p);
        C3DPoint q = PolarPoint(O, theta + phi, r);
        q.Flag = p.Flag;
        turned.Add(q);
    }
    auto result = NewPoints();
    result->Reserve(static_cast<std::size_t>(turned.Count()));
    const double ce = std::cos(e), se = std::sin(e);
    for (const C3DPoint& q : turned) result->Add(q.x, q.z * ce - q.y * se, 0, q.Flag);
    return result;
}

// ---- world window and scales -----------------------------------------------------------

void CObjectDisplay::InitWorldWindow(double width, double height) { WorldExtents = width >= height ? width : height; }

void CObjectDisplay::SelectDevice() {
    if (PrintRequested) {
        Device = PrintDevice;
        CurrentDevice().PrintLine(" ");
    } else {
        Device = DisplayDevice;
    }
}

void CObjectDisplay::SetScale() {
    if (PrintRequested && PrintScale != 0)
        SetPrintScale();
    else
        SetDisplayScale();
}

void CObjectDisplay::SetDisplayScale() {
    DrawingDevice& d = CurrentDevice();
    const CViewPoint& view = CurrentView();
    const double z = view.ZoomFactor == 0 ? 1.0 : Div(1.0, view.ZoomFactor);
    const double E = WorldExtents;
    // The view's window on a device of the ratio r (height over width): the shorter side
    // shows E / ZoomFactor drawing units.
    auto viewWindow = [&](double r, double& width, double& height) {
        if (r < 1) {
            width = Div(E, r) * z;
            height = E * z;
        } else {
            width = E * z;
            height = E * r * z;
        }
    };
    const double r = Div(d.Height(), d.Width());
    double width = 0, height = 0;
    viewWindow(r, width, height);
    // The window's centre is (PanX + TextSize, PanY + TextSize).
    double centreX = view.PanX + TextSize, centreY = view.PanY + TextSize;

    const bool fittedPrint = PrintRequested && DisplayDevice && &d != DisplayDevice.get();
    if (fittedPrint) {
        // Fitted to the page: the page shows the rectangle whole, at the largest scale at
        // which both its width and its height fit, centred on the page. The rectangle is
        // the drawing as far as the graphics box shows it, with the zoom's margin, or
        // else all that the box shows. (Taken as it stands, the page's own shorter side
        // would show the view's length, and a wide view on an upright page would lose
        // its sides.)
        double fitWidth = 0, fitHeight = 0;
        if (PrintWindow && (PrintWindow->Width() > 0 || PrintWindow->Height() > 0)) {
            fitWidth = Div(PrintWindow->Width(), kZoomFit);
            fitHeight = Div(PrintWindow->Height(), kZoomFit);
            centreX = (PrintWindow->left + PrintWindow->right) / 2;
            centreY = (PrintWindow->bottom + PrintWindow->top) / 2;
        } else if (DisplayDevice->Width() > 0 && DisplayDevice->Height() > 0) {
            viewWindow(Div(DisplayDevice->Height(), DisplayDevice->Width()), fitWidth, fitHeight);
        }
        if (fitWidth > 0 || fitHeight > 0) {
            if (fitWidth * r < fitHeight) {
                height = fitHeight;
                width = Div(fitHeight, r);
            } else {
                width = fitWidth;
                height = fitWidth * r;
            }
        }
    }
    d.setScaleWidth(width);
    d.setScaleHeight(-height);
    d.setScaleTop(-d.ScaleHeight() / 2 + centreY);
    d.setScaleLeft(-d.ScaleWidth() / 2 + centreX);
}

void CObjectDisplay::SetPrintScale() {
    DrawingDevice& d = CurrentDevice();
    double m;
    if (PrintUnits == 6) {
        d.setScaleMode(ScaleModes::Millimetres);
        m = kPrintMarginMm;
    } else {
        d.setScaleMode(ScaleModes::Inches);
        m = kPrintMarginInches;
    }
    d.setScaleHeight(-d.ScaleHeight());
    d.setScaleHeight(d.ScaleHeight() * Div(1.0, PrintScale) * Div(1.0, PrintYCalibration));
    d.setScaleWidth(d.ScaleWidth() * Div(1.0, PrintScale) * Div(1.0, PrintXCalibration));
    if (!PrinterPage || !PrinterPage->BoundaryList) Absent();
    const C3DPoint& c1 = PrinterPage->BoundaryList->Item(1);
    const C3DPoint& c4 = PrinterPage->BoundaryList->Item(4);
    const double spare = std::fabs(d.ScaleHeight()) - std::fabs(c4.y - c1.y);
    d.setScaleTop(c4.y);
    d.setScaleTop(d.ScaleTop() + spare - m);
    d.setScaleLeft(c1.x - m);
}

// ---- zoom and extents ---------------------------------------------------------------------

void CObjectDisplay::ZoomToRectangle(const C3DPoint& a, const C3DPoint& b) {
    if (!ViewList) Absent();
    CViewPoint V = ViewList->Count() == 0 ? DefaultView() : CopyCurrentView(*ViewList);
    const double dx = b.x - a.x, dy = b.y - a.y;
    V.PanX = a.x + dx / 2;
    V.PanY = a.y + dy / 2;
    if (dx == 0 || dy == 0) return;
    const DrawingDevice& d = CurrentDevice();
    const double r = std::fabs(dx / dy);
    const double s = std::fabs(Div(d.ScaleWidth(), d.ScaleHeight()));
    const double E = WorldExtents;
    if (s <= 1 && s < r)
        V.ZoomFactor = Div(E, dx) * kZoomFit;
    else if (s <= 1)
        V.ZoomFactor = Div(E, dy * s) * kZoomFit;
    else if (s < r)
        V.ZoomFactor = Div(E * s, dx) * kZoomFit;
    else
        V.ZoomFactor = Div(E, dy) * kZoomFit;
    // The window's centre lies TextSize beyond the point the view names (SetDisplayScale).
    // On a rectangle no larger than about twice the text size that offset would leave the
    // rectangle's middle outside the window, and a small drawing zoomed to would not be
    // seen: such a view names the point TextSize short of the middle, so that the window
    // is centred on the rectangle. Larger rectangles keep the offset.
    if (V.ZoomFactor != 0 && s > 0) {
        const double halfShorter = E / V.ZoomFactor / 2;
        const double halfWidth = s > 1 ? halfShorter * s : halfShorter;
        const double halfHeight = s < 1 ? halfShorter / s : halfShorter;
        const double offset = std::fabs(static_cast<double>(TextSize));
        if (offset > halfWidth) V.PanX -= TextSize;
        if (offset > halfHeight) V.PanY -= TextSize;
    }
    ViewList->Add(V);
}

PointsPtr CObjectDisplay::PatternExtents() {
    ExtentsCorners = NewPoints();
    // The rectangle is seeded from the first drawn point, so that a model view's extents
    // stay in the projected drawing's own coordinates.
    if (!DisplaySurfaces) Absent();
    const CRuleSurf& first = DisplaySurfaces->Item(1);
    if (!first.List1) Absent();
    const C3DPoint& seed = first.List1->Item(1);
    double minX = seed.x, maxX = seed.x, minY = seed.y, maxY = seed.y;

    // From here a missing point leaves the last one read in use.
    for (const CRuleSurf& S : *DisplaySurfaces) {
        if (!S.List1) continue;
        const C3DPoint* p1 = nullptr;
        const C3DPoint* p2 = nullptr;
        for (std::int32_t i = 1; i <= S.List1->Count(); ++i) {
            p1 = &S.List1->Item(i);
            if (S.List2 && i <= S.List2->Count()) p2 = &S.List2->Item(i);
            if (p1->x < minX) minX = p1->x;
            if (p2 && p2->x < minX) minX = p2->x;
            if (p1->y < minY) minY = p1->y;
            if (p2 && p2->y < minY) minY = p2->y;
            if (p1->x > maxX) maxX = p1->x;
            if (p2 && p2->x > maxX) maxX = p2->x;
            if (p1->y > maxY) maxY = p1->y;
            if (p2 && p2->y > maxY) maxY = p2->y;
        }
    }
    ExtentsCorners->Add(minX, minY, 0);
    ExtentsCorners->Add(maxX, minY, 0);
    ExtentsCorners->Add(maxX, maxY, 0);
    ExtentsCorners->Add(minX, maxY, 0);
    ExtentsCorners->Add(ExtentsCorners->Item(1));
    return ExtentsCorners;
}

void CObjectDisplay::ZoomExtents() {
    // Nothing drawn (an item without a pattern, a failed pass): the view stays as it is.
    if (!DisplaySurfaces || DisplaySurfaces->Count() == 0) return;
    PointsPtr E = PatternExtents();
    C3DPoint a = E->Item(1), b = E->Item(3);
    // The view shows the hole outlines too, which the extents rectangle leaves out: a hole
    // beside its plate, or larger than it, is in the picture.
    for (const CRuleSurf& S : *DisplaySurfaces) {
        if (!S.List3) continue;
        for (const C3DPoint& p : *S.List3) {
            a.x = std::min(a.x, p.x);
            a.y = std::min(a.y, p.y);
            b.x = std::max(b.x, p.x);
            b.y = std::max(b.y, p.y);
        }
    }
    // Extents of no height (a drawing that lies along a line across) or of no width are
    // zoomed to by their length: the window makes no view of such a rectangle.
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dy == 0 && dx != 0) {
        a.y -= dx / 2000;
        b.y += dx / 2000;
    } else if (dx == 0 && dy != 0) {
        a.x -= dy / 2000;
        b.x += dy / 2000;
    }
    ZoomToRectangle(a, b);
}

void CObjectDisplay::ZoomWindow(double x1, double y1, double x2, double y2) {
    C3DPoint a(std::min(x1, x2), std::min(y1, y2), 0);
    C3DPoint b(std::max(x1, x2), std::max(y1, y2), 0);
    ZoomToRectangle(a, b);
}

// ---- output ---------------------------------------------------------------------------------

void CObjectDisplay::DrawLine(const C3DPoint& a, const C3DPoint& b, std::int16_t lineType) {
    C3DPoints list;
    list.Add(a);
    list.Add(b);
    DrawList(list, lineType);
}

void CObjectDisplay::DrawList(const C3DPoints& list, std::int16_t lineType) {
    if (PrintPageRequested) {
        for (std::int32_t i = 1; i < list.Count(); ++i) DrawClippedSegment(list.Item(i), list.Item(i + 1), lineType);
    } else {
        DrawPolyline(list, lineType);
    }
}

void CObjectDisplay::DrawPolyline(const C3DPoints& list, std::int16_t lineType) {
    DrawingDevice& d = CurrentDevice();
    const GuardRect guard = GuardOf(d);
    bool within = true;
    for (const C3DPoint& p : list) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) break;  // refused below
        if (!guard.Holds(p.x, p.y)) within = false;
    }
    if (within) {
        std::vector<WorldPoint> points;
        points.reserve(static_cast<std::size_t>(list.Count()));
        for (const C3DPoint& p : list) points.push_back(WorldPoint{ToSingle(p.x), ToSingle(p.y)});
        d.Polyline(points, lineType, PrintRequested);
        return;
    }
    // Reaching far beyond the view: each stretch of it within the guard is drawn.
    std::vector<WorldPoint> run;
    auto flush = [&] {
        if (run.size() >= 2) d.Polyline(run, lineType, PrintRequested);
        run.clear();
    };
    for (std::int32_t i = 1; i < list.Count(); ++i) {
        const C3DPoint& a = list.Item(i);
        const C3DPoint& b = list.Item(i + 1);
        double t0 = 0, t1 = 1;
        if (!CutToGuard(guard, a.x, a.y, b.x, b.y, t0, t1)) {
            flush();
            continue;
        }
        auto at = [&](double t) {
            return WorldPoint{ToSingle(a.x + (b.x - a.x) * t), ToSingle(a.y + (b.y - a.y) * t)};
        };
        if (run.empty() || t0 > 0) {
            flush();
            run.push_back(t0 > 0 ? at(t0) : WorldPoint{ToSingle(a.x), ToSingle(a.y)});
        }
        run.push_back(t1 < 1 ? at(t1) : WorldPoint{ToSingle(b.x), ToSingle(b.y)});
        if (t1 < 1) flush();
    }
    flush();
}

void CObjectDisplay::DrawPointMarker(const C3DPoint& point, std::int16_t lineType) {
    if (!DisplayDevice) Absent();
    // Arms of one hundredth of the graphics box's visible height, also when printing.
    const double d = static_cast<double>(ToSingle(std::fabs(DisplayDevice->ScaleHeight()))) / 100;
    DrawLine(point, C3DPoint(point.x + d, point.y, 0), lineType);
    DrawLine(point, C3DPoint(point.x - d, point.y, 0), lineType);
    DrawLine(point, C3DPoint(point.x, point.y + d, 0), lineType);
    DrawLine(point, C3DPoint(point.x, point.y - d, 0), lineType);
}

void CObjectDisplay::DrawText(const C3DPoint& point, double size, const std::string& text, bool /*printing*/,
                              std::int16_t decimals, std::int16_t code, std::int16_t mode, const C3DPoint& endPoint) {
    if (PrintPageRequested) {
        if (!PrinterPage) Absent();
        if (!IsWithinPage(point, *PrinterPage)) return;
    }
    DrawingDevice& d = CurrentDevice();
    const float sizeSingle = ToSingle(size);
    // A text far beyond the view is not seen: it is left out.
    const GuardRect guard = GuardOf(d);
    switch (mode) {
    case 1: {
        // The segment's length, written at its middle along its direction (not folded:
        // a segment running leftwards gives upside-down text).
        const double length = Distance3D(point, endPoint);
        const std::string lengthText = UserRoundedText(length, decimals);
        const double angle = PlanAngle(point, endPoint);
        const C3DPoint middle = PolarPoint(point, angle, length / 2);
        if (guard.Holds(middle.x, middle.y)) d.Text(middle, lengthText, sizeSingle, angle, code, PrintRequested);
        break;
    }
    case 2:
        if (guard.Holds(point.x, point.y)) d.Text(point, text, sizeSingle, 0.0, code, PrintRequested);
        break;
    case 3:
        if (guard.Holds(point.x, point.y)) d.Text(point, text, sizeSingle, HALF_PI, code, PrintRequested);
        break;
    default:
        break;
    }
}

// ---- the page test ----------------------------------------------------------------------------

bool CObjectDisplay::IsWithinPage(const C3DPoint& point, const CPrintPage& page) const {
    if (!page.BoundaryList) Absent();
    const C3DPoint& b1 = page.BoundaryList->Item(1);
    const C3DPoint& b3 = page.BoundaryList->Item(3);
    auto R = [](double v) { return RoundHalfEven(v, 8); };
    const double x = R(point.x), y = R(point.y);
    return R(b1.x) <= x && x <= R(b3.x) && R(b1.y) <= y && y <= R(b3.y);
}

} // namespace tessaro
