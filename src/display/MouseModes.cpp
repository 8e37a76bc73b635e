/*
 * Handles mouse input on the graphics box through the shared MouseModeState. A press fixes the
 * anchor and starts a rubber band, each move redraws it, and the release erases it, runs the
 * command of every active mode and restores the saved draw mode and style. Bands are drawn in
 * invert mode, so drawing the same band twice removes it; this is why the state keeps the last end
 * point drawn. Pick modes snap the anchor to the nearest drawn point.
 */
#include "display/MouseModes.h"

#include <cmath>
#include <memory>
#include <utility>

#include "display/Measure.h"
#include "display/ObjectDisplay.h"
#include "display/ViewCommands.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "settings/AppContext.h"

namespace tessaro {

namespace {

// There is one hook per process, held in a function-local static and empty until
// SetRotateDialogHook fills it. RotateByPick returns without rotating while it is empty.
RotateDialogHook& RotateHook() {
    static RotateDialogHook hook;
    return hook;
}

// The band from the anchor to (x, y): a rectangle or a line.
void DrawBand(DrawingDevice& device, float anchorX, float anchorY, float x, float y, bool box) {
    const std::int32_t colour = device.ForeColor;
    if (box) {
        DrawBox(device, C3DPoint(anchorX, anchorY, 0), C3DPoint(x, y, 0), colour);
    } else {
        device.Line(anchorX, anchorY, x, y, colour);
    }
}

// A null or empty view list makes the press and release handlers do nothing.
bool HasViews(const CViewList* views) { return views && views->Count() > 0; }

} // namespace

// Only the mode flags and the prompt are reset. BandShown, the anchors, the picked points and the
// draw mode and style stay as they are.
void ClearMouseModes(DrawingDevice& box, MouseModeState& s) {
    s.ButtonDown = false;
    s.PanMode = false;
    s.ZoomWindowMode = false;
    s.RotateMode = false;
    s.PlaceLabelMode = false;
    s.MeasureMode = false;
    s.DimensionPick = 0;
    s.SelectFramesMode = false;
    s.RemoveDimensionMode = false;
    box.ToolTipText.clear();
}

// Switches to invert and dotted, then draws a zero-length band at the press point so the first
// move can remove it by drawing it again. The device stays in these modes until GraphicsBoxMouseUp
// restores the saved ones.
void StartRubberBand(DrawingDevice& device, float x, float y, bool box) {
    device.DrawMode = DrawModes::Invert;
    device.DrawStyle = DrawStyles::Dotted;
    DrawBand(device, x, y, x, y, box);
}

void MoveRubberBand(DrawingDevice& device, float anchorX, float anchorY, float lastX, float lastY, float x, float y,
                    bool box) {
    // Drawing the previous band again in invert mode removes it before the new one is drawn.
    DrawBand(device, anchorX, anchorY, lastX, lastY, box);
    DrawBand(device, anchorX, anchorY, x, y, box);
}

void EraseRubberLine(DrawingDevice& device, float anchorX, float anchorY, float lastX, float lastY) {
    device.Line(anchorX, anchorY, lastX, lastY, device.ForeColor);
}

NearestPointPtr FindNearestPoint(const CObjectDisplay& display, double x, double y) {
    return display.FindClosestPoint(C3DPoint(x, y, 0));
}

void DrawBox(DrawingDevice& device, const C3DPoint& c1, const C3DPoint& c2, std::int32_t colour) {
    const std::int16_t width = device.DrawWidth;
    device.Line(c1.x, c1.y, c2.x, c1.y, colour);
    device.Line(c2.x, c1.y, c2.x, c2.y, colour);
    device.Line(c2.x, c2.y, c1.x, c2.y, colour);
    device.Line(c1.x, c2.y, c1.x, c1.y, colour);
    device.DrawWidth = width;
}

bool GraphicMouseUp(DrawingDevice& device, std::int16_t button, CObjectDisplay& display, CViewList& views,
                    DimensionsPtr& dimensions, MouseModeState& s, float x, float y) {
    bool redraw = false;

    // Removal needs the left button and a non-empty list both in the caller's dimensions and in
    // the display's own list. Whether or not a dimension was hit, the pointer goes back to the
    // crosshair and the prompt is cleared.
    if (s.RemoveDimensionMode && button == MouseButtons::Left && dimensions && dimensions->Count() > 0 &&
        display.DimensionList && display.DimensionList->Count() > 0) {
        bool found = false;
        display.DimRemove(x, y, found);
        if (found) redraw = true;
        device.MousePointer = MousePointers::Crosshair;
        device.ToolTipText.clear();
    }

    // Zoom and pan act on the anchor and the last band point, not the release position, so the
    // result matches the band that was on screen.
    if (s.ZoomWindowMode) {
        EraseRubberLine(device, s.AnchorX, s.AnchorY, s.LastX, s.LastY);
        display.ZoomWindow(s.AnchorX, s.AnchorY, s.LastX, s.LastY);
        redraw = true;
    }

    if (s.PanMode) {
        PanByDrag(device, views, s.AnchorX, s.AnchorY, s.LastX, s.LastY);
        redraw = true;
    }

    // The picking commands need the press to have found a drawn point.
    if (s.MeasureMode) {
        if (s.NearestPoint1)
            MeasureByPick(device, display, *s.NearestPoint1, s.NearestPoint2, s.AnchorX, s.AnchorY, s.LastX, s.LastY);
        redraw = true;
    }

    if (s.DimensionPick > 0) {
        if (s.NearestPoint1)
            PickDimensionPoint(device, display, dimensions, *s.NearestPoint1, s.NearestPoint2, s.AnchorX, s.AnchorY,
                               s.LastX, s.LastY);
        redraw = true;
    }

    // The label goes where the button is released, not where the drag started.
    if (s.PlaceLabelMode) {
        PlaceLabelAt(display, x, y);
        redraw = true;
    }

    if (s.RotateMode) {
        if (s.NearestPoint1)
            RotateByPick(device, display, *s.NearestPoint1, s.NearestPoint2, s.AnchorX, s.AnchorY, s.LastX, s.LastY);
        redraw = true;
    }

    return redraw;
}

// The view shifts by the drag reversed: anchor (10, 5) to last point (14, 2) adds −4 to PanX and 3
// to PanY. The shifted copy is added to the list as a new view.
void PanByDrag(DrawingDevice& device, CViewList& views, float anchorX, float anchorY, float lastX, float lastY) {
    CViewPoint v = CopyCurrentView(views);
    EraseRubberLine(device, anchorX, anchorY, lastX, lastY);
    v.PanX = v.PanX + (static_cast<double>(anchorX) - lastX);
    v.PanY = v.PanY + (static_cast<double>(anchorY) - lastY);
    views.Add(v);
}

void PlaceLabelAt(CObjectDisplay& display, float x, float y) {
    display.LabelPoint = std::make_shared<C3DPoint>(x, y, 0);
    // The block is written at once as a preview; the redraw that follows the release
    // draws it again, so a display that cannot write yet (no pass drawn, no labels)
    // simply shows it then.
    try {
        // Any TessaroError from the preview is swallowed, and the new label point stays set.
        display.AddLabel();
    } catch (const TessaroError&) {
    }
}

void PickDimensionPoint(DrawingDevice& device, const CObjectDisplay& display, DimensionsPtr& dimensions,
                        const CNearestPoint& nearest1, NearestPointPtr& nearest2, float anchorX, float anchorY,
                        float lastX, float lastY) {
    // The second end snaps to the point nearest the band's last position, and the band is erased
    // before anything is added.
    nearest2 = FindNearestPoint(display, lastX, lastY);
    EraseRubberLine(device, anchorX, anchorY, lastX, lastY);
    if (!nearest2 || !nearest1.ScreenPoint || !nearest2->ScreenPoint) return;
    // Two picks of the same screen point add no dimension.
    if (Distance3D(*nearest1.ScreenPoint, *nearest2->ScreenPoint) > 0)
        AddDimensionFromPicks(dimensions, nearest1, *nearest2);
}

void AddDimensionFromPicks(DimensionsPtr& dimensions, const CNearestPoint& n1, const CNearestPoint& n2) {
    // The dimension refers to both points by surface, list and point number, not by coordinates.
    CDimension d;
    d.SurfaceNo1 = n1.surfaceNo;
    d.ListNo1 = n1.ListNo;
    d.PointNo1 = n1.PointNo;
    d.SurfaceNo2 = n2.surfaceNo;
    d.ListNo2 = n2.ListNo;
    d.PointNo2 = n2.PointNo;
    if (!dimensions) dimensions = NewDimensions();
    dimensions->Add(d);
}

namespace {

// The second pick at the band's last point, the band removed and the picked line marked
// (it shows in the band's invert mode until the redraw). False when nothing is drawn.
bool PickSecondAndMark(DrawingDevice& device, const CObjectDisplay& display, NearestPointPtr& nearest2,
                       float anchorX, float anchorY, float lastX, float lastY) {
    nearest2 = FindNearestPoint(display, lastX, lastY);
    EraseRubberLine(device, anchorX, anchorY, lastX, lastY);
    if (!nearest2 || !nearest2->ScreenPoint) return false;
    // The mark runs to the snapped point, not to the band's end, in the display text colour.
    device.Line(anchorX, anchorY, nearest2->ScreenPoint->x, nearest2->ScreenPoint->y, gOptions.DisplayTextColor);
    return true;
}

} // namespace

void MeasureByPick(DrawingDevice& device, const CObjectDisplay& display, const CNearestPoint& nearest1,
                   NearestPointPtr& nearest2, float anchorX, float anchorY, float lastX, float lastY) {
    if (!PickSecondAndMark(device, display, nearest2, anchorX, anchorY, lastX, lastY)) return;
    if (!nearest1.TruePoint || !nearest2->TruePoint) return;
    ShowMeasure(device, *nearest1.TruePoint, *nearest2->TruePoint);
}

void ShowMeasure(DrawingDevice&, const C3DPoint& p1, const C3DPoint& p2) {
    CMeasure measure;
    measure.Pt1 = std::make_shared<C3DPoint>(p1);
    measure.Pt2 = std::make_shared<C3DPoint>(p2);
    measure.DisplayDistance();
}

void RotateByPick(DrawingDevice& device, CObjectDisplay& display, const CNearestPoint& nearest1,
                  NearestPointPtr& nearest2, float anchorX, float anchorY, float lastX, float lastY) {
    if (!PickSecondAndMark(device, display, nearest2, anchorX, anchorY, lastX, lastY)) return;
    if (!nearest1.TruePoint || !nearest2->TruePoint) return;
    const C3DPoint& p1 = *nearest1.TruePoint;
    // This is the plan angle of the picked line from p1 to the second point, in radians. The
    // dialog is offered it in degrees.
    const double measured = PlanAngle(p1, *nearest2->TruePoint);

    const RotateDialogHook& hook = RotateHook();
    if (!hook) return;
    const RotateDialogResult answer = hook(UserNumberText(RadToDeg(measured)));
    // Any status other than exactly "OK" cancels.
    if (answer.Status != "OK") return;
    // The dialog accepts numbers only; a text that is none turns nothing.
    const std::optional<double> degrees = ParseUserNumber(answer.AngleText);
    if (!degrees || !std::isfinite(*degrees)) return;

    // The rotation centre is the first picked point in plan; an existing point keeps its z.
    if (!display.RotationPoint) display.RotationPoint = std::make_shared<C3DPoint>();
    display.RotationPoint->x = p1.x;
    display.RotationPoint->y = p1.y;
    const double entered = DegToRad(*degrees);
    // To-angle adds the difference, so the picked line ends at the entered angle; otherwise the
    // entered angle is added. Example: measured 30 and entered 90 turns 60 degrees to-angle, or 90
    // otherwise.
    if (answer.RotateToAngle) {
        display.RotationAngle = display.RotationAngle + (entered - measured);
    } else {
        display.RotationAngle = display.RotationAngle + entered;
    }
}

// Returns the previous hook, so a caller can put it back.
RotateDialogHook SetRotateDialogHook(RotateDialogHook hook) { return std::exchange(RotateHook(), std::move(hook)); }

PressOutcome GraphicsBoxMouseDown(MouseModeState& s, DrawingDevice& box, const CObjectDisplay& display,
                                  const CViewList* views, std::int16_t button, float x, float y) {
    if (!HasViews(views)) return PressOutcome::Nothing;
    if (button == MouseButtons::Right) return PressOutcome::PopUpViewMenu;
    if (button != MouseButtons::Left) return PressOutcome::Nothing;

    s.ButtonDown = true;
    // Zoom draws a box band and pan a line band, both anchored at the press point.
    if (s.ZoomWindowMode || s.PanMode) {
        s.AnchorX = s.LastX = x;
        s.AnchorY = s.LastY = y;
        StartRubberBand(box, x, y, s.ZoomWindowMode);
        s.BandShown = true;
    }
    if (s.PickMode()) {
        s.NearestPoint1 = FindNearestPoint(display, x, y);
        if (!s.NearestPoint1 || !s.NearestPoint1->ScreenPoint) {
            // Nothing drawn to pick from: no band, and the release picks nothing.
            s.NearestPoint1 = nullptr;
            return PressOutcome::Nothing;
        }
        // The anchor snaps to the picked point's screen position, so the band starts on the drawn
        // point rather than under the pointer.
        s.LastX = static_cast<float>(s.NearestPoint1->ScreenPoint->x);
        s.LastY = static_cast<float>(s.NearestPoint1->ScreenPoint->y);
        StartRubberBand(box, s.LastX, s.LastY, false);
        s.AnchorX = s.LastX;
        s.AnchorY = s.LastY;
        s.BandShown = true;
    }
    return PressOutcome::Nothing;
}

void GraphicsBoxMouseMove(MouseModeState& s, DrawingDevice& box, std::int16_t buttons, float x, float y) {
    // A move counts only when the left button alone is reported and a band from this press is
    // shown. LastX and LastY record the band just drawn, so the next move can remove it.
    if (buttons != MouseButtons::Left || !s.ButtonDown || !s.BandMode() || !s.BandShown) return;
    MoveRubberBand(box, s.AnchorX, s.AnchorY, s.LastX, s.LastY, x, y, s.ZoomWindowMode);
    s.LastX = x;
    s.LastY = y;
}

bool GraphicsBoxMouseUp(MouseModeState& s, DrawingDevice& box, CObjectDisplay& display, CViewList* views,
                        DimensionsPtr& dimensions, std::int16_t button, float x, float y) {
    if (!HasViews(views)) return false;
    if (s.SelectFramesMode) ToggleFramesAt(box, display, x, y);
    const bool changed = GraphicMouseUp(box, button, display, *views, dimensions, s, x, y);
    // Dimension removal lasts for one release. The saved mode and style replace the invert and
    // dotted ones the band set, so SavedDrawMode and SavedDrawStyle must hold the normal values
    // before the press.
    s.BandShown = false;
    s.RemoveDimensionMode = false;
    box.DrawMode = s.SavedDrawMode;
    box.DrawStyle = s.SavedDrawStyle;
    return changed;
}

void ToggleFramesAt(DrawingDevice& device, CObjectDisplay& display, float x, float y) {
    if (!display.PrinterPages) return;
    const C3DPoint at(x, y, 0);
    for (std::int32_t i = 1; i <= display.PrinterPages->Count(); ++i) {
        CPrintPage& page = display.PrinterPages->Item(i);
        // A frame without an outline cannot be hit.
        if (!page.BoundaryList || page.BoundaryList->Count() < 3) continue;
        // Every page whose outline contains the point is toggled, so overlapping frames all
        // change. Items 1 and 3 of the outline are drawn as opposite corners of the box.
        if (!display.IsWithinPage(at, page)) continue;
        page.PrintMe = !page.PrintMe;
        DrawBox(device, page.BoundaryList->Item(1), page.BoundaryList->Item(3),
                page.PrintMe ? kFrameSelectedColour : kFrameDeselectedColour);
    }
}

} // namespace tessaro
