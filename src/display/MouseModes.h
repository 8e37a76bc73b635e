#pragma once
// The mouse commands of an item window's graphics box: pan by dragging, zoom to a
// dragged rectangle, measure, remove or add a user dimension, place the label block,
// select print frames and rotate the pattern by a picked line.
//
// A command of the window arms its flag in the window's MouseModeState (after
// clearing the others with ClearMouseModes); the graphics box's press, move and release
// then go to GraphicsBoxMouseDown, GraphicsBoxMouseMove and GraphicsBoxMouseUp. While
// the left button is held a rubber band is drawn in invert mode and dotted style, so
// that drawing it a second time removes it; the release performs every armed command
// (GraphicMouseUp) and tells the window whether to redraw. An armed command stays armed
// and repeats with the next drag or click; only RemoveDimensionMode ends at the next
// release.
//
// Positions are in the graphics box's world coordinates (the display's drawing scale).

#include <cstdint>
#include <functional>
#include <string>

#include "display/DrawingDevice.h"
#include "kernel/Points.h"
#include "kernel/Records.h"

namespace tessaro {

class CObjectDisplay;

// Mouse buttons as the handlers receive them (a held state may combine them).
namespace MouseButtons {
inline constexpr std::int16_t Left = 1;
inline constexpr std::int16_t Right = 2;
inline constexpr std::int16_t Middle = 4;
} // namespace MouseButtons

// Mouse pointer shapes of the graphics box.
namespace MousePointers {
inline constexpr std::int16_t Default = 0;    // the arrow
inline constexpr std::int16_t Crosshair = 2;
} // namespace MousePointers

// Colours of the print-frame outlines drawn while frames are selected.
inline constexpr std::int32_t kFrameSelectedColour = 65280;    // green
inline constexpr std::int32_t kFrameDeselectedColour = 65535;  // yellow

// The mouse-command state of one item window.
struct MouseModeState {
    bool PanMode = false;
    bool ZoomWindowMode = false;
    bool MeasureMode = false;
    bool RemoveDimensionMode = false;
    bool PlaceLabelMode = false;
    bool SelectFramesMode = false;
    bool RotateMode = false;
    std::int16_t DimensionPick = 0;  // kind of dimension being picked; 0 none
    bool ButtonDown = false;         // the left button went down since the last clearing
    // The graphics box's drawing mode and style as the window was loaded; put back
    // after every release.
    std::int16_t SavedDrawMode = DrawModes::CopyPen;
    std::int16_t SavedDrawStyle = DrawStyles::Solid;
    // The rubber band: where it starts and where it was last drawn to.
    float AnchorX = 0;
    float AnchorY = 0;
    float LastX = 0;
    float LastY = 0;
    // The drawn points picked at the press and at the release.
    NearestPointPtr NearestPoint1;
    NearestPointPtr NearestPoint2;
    // A band is on the screen (started by a press, ended by the release).
    bool BandShown = false;

    // A mode whose press starts a band: pan, zoom window, measure, rotate, dimension pick.
    bool BandMode() const {
        return PanMode || ZoomWindowMode || MeasureMode || RotateMode || DimensionPick > 0;
    }
    // A mode whose band starts on the drawn point nearest the press.
    bool PickMode() const { return MeasureMode || RotateMode || DimensionPick > 0; }
};

// Ends every pending mouse command, RemoveDimensionMode included (a removal left armed
// would delete a user dimension at the release of the next, unrelated command), clears
// ButtonDown and empties the graphics box's prompt. The mouse pointer is left as it is.
void ClearMouseModes(DrawingDevice& box, MouseModeState& state);

// ---- the rubber band -----------------------------------------------------------------
// Puts the box into invert mode with dotted lines and draws a band of no length at
// (x, y): a rectangle when box is set, else a line.
void StartRubberBand(DrawingDevice& device, float x, float y, bool box);
// Draws the band from the anchor to the last point again (removing it) and then the
// band from the anchor to (x, y).
void MoveRubberBand(DrawingDevice& device, float anchorX, float anchorY, float lastX, float lastY, float x, float y,
                    bool box);
// Draws the line from the anchor to the last point again (always a line).
void EraseRubberLine(DrawingDevice& device, float anchorX, float anchorY, float lastX, float lastY);

// The drawn point nearest to (x, y); nothing when nothing is drawn.
NearestPointPtr FindNearestPoint(const CObjectDisplay& display, double x, double y);

// The outline of the rectangle with corners corner1 and corner2 as four lines in the
// colour (RGB, red in the low byte); DrawWidth is left as it was.
void DrawBox(DrawingDevice& device, const C3DPoint& corner1, const C3DPoint& corner2, std::int32_t colour);

// ---- the commands at the release --------------------------------------------------------
// Performs, in this order, every armed command at the release of button at (x, y):
// dimension removal (left button, dimensions present), zoom window, pan, measure,
// dimension pick, label placement, rotation. True when the window must be redrawn.
// The window's dimension list is made when a dimension pick finds none.
bool GraphicMouseUp(DrawingDevice& device, std::int16_t button, CObjectDisplay& display, CViewList& views,
                    DimensionsPtr& dimensions, MouseModeState& state, float x, float y);

// Appends a copy of the current view panned by the drag from the anchor to the last
// point, so that the drawing follows the mouse.
void PanByDrag(DrawingDevice& device, CViewList& views, float anchorX, float anchorY, float lastX, float lastY);
// Places the label block at (x, y) and writes it there at once.
void PlaceLabelAt(CObjectDisplay& display, float x, float y);
// Picks the second end at the band's last point and adds a user dimension when the two
// picks are drawn apart.
void PickDimensionPoint(DrawingDevice& device, const CObjectDisplay& display, DimensionsPtr& dimensions,
                        const CNearestPoint& nearest1, NearestPointPtr& nearest2, float anchorX, float anchorY,
                        float lastX, float lastY);
// Adds the dimension between the two picks (the list is made when absent).
void AddDimensionFromPicks(DimensionsPtr& dimensions, const CNearestPoint& nearest1, const CNearestPoint& nearest2);
// Picks the second point at the band's last point, marks the picked line and shows the
// measurement between the two true points.
void MeasureByPick(DrawingDevice& device, const CObjectDisplay& display, const CNearestPoint& nearest1,
                   NearestPointPtr& nearest2, float anchorX, float anchorY, float lastX, float lastY);
// Shows the distance between p1 and p2 in a message box.
void ShowMeasure(DrawingDevice& device, const C3DPoint& p1, const C3DPoint& p2);
// Picks the second point, marks the picked line and asks the rotate dialog: "Rotate to
// this angle" turns the pattern so that the picked line ends at the entered angle, any
// other choice turns it by the entered amount, about the first picked point.
void RotateByPick(DrawingDevice& device, CObjectDisplay& display, const CNearestPoint& nearest1,
                  NearestPointPtr& nearest2, float anchorX, float anchorY, float lastX, float lastY);

// ---- the rotate dialog -------------------------------------------------------------------
// What the rotate dialog hands back: its status ("OK" when accepted), whether "Rotate to
// this angle" is chosen and the text of the angle box (degrees).
struct RotateDialogResult {
    std::string Status;
    bool RotateToAngle = false;
    std::string AngleText;
};
// Shows the rotate dialog with the measured angle (degrees, as text) and returns the
// user's choice. The user interface installs the real dialog; tests install a script.
using RotateDialogHook = std::function<RotateDialogResult(const std::string& measuredAngleText)>;
// Installs the hook; returns the one it replaces. Without one the dialog answers with
// an empty status (nothing is turned).
RotateDialogHook SetRotateDialogHook(RotateDialogHook hook);

// ---- the graphics box's handlers ----------------------------------------------------------
// What a press asks of the window beyond the state.
enum class PressOutcome { Nothing, PopUpViewMenu };

// The press of button at (x, y). Nothing while the history holds no view. The right
// button asks for the View menu; the left one sets ButtonDown and starts the band of
// the armed command (at the press for pan and zoom window, on the drawn point nearest
// the press for measure, rotate and dimension picks; no band when nothing is drawn).
PressOutcome GraphicsBoxMouseDown(MouseModeState& state, DrawingDevice& box, const CObjectDisplay& display,
                                  const CViewList* views, std::int16_t button, float x, float y);
// A move with buttons held: with exactly the left one, ButtonDown and a band on the
// screen, the band is stretched to (x, y).
void GraphicsBoxMouseMove(MouseModeState& state, DrawingDevice& box, std::int16_t buttons, float x, float y);
// The release of button at (x, y): the print frames under the point are toggled in
// frame selection, then every armed command is performed (GraphicMouseUp);
// RemoveDimensionMode ends and the box's drawing mode and style come back. True when
// the window must redraw. Nothing while the history holds no view.
bool GraphicsBoxMouseUp(MouseModeState& state, DrawingDevice& box, CObjectDisplay& display, CViewList* views,
                        DimensionsPtr& dimensions, std::int16_t button, float x, float y);
// Toggles PrintMe of every print frame of the display that contains (x, y) and
// outlines it, green when now selected, yellow when not.
void ToggleFramesAt(DrawingDevice& device, CObjectDisplay& display, float x, float y);

} // namespace tessaro
