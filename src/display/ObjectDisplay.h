#pragma once
// The display object of one item window: it draws the window's item as a projected
// wire-frame model or as its flat patterns, on the graphics box or on the printer, and
// keeps what it drew for picking, zooming, the coordinate table, saving and export.
//
// Every object member starts absent, every number at 0 and every flag false until the
// item window sets them. All drawing goes through DrawLine, DrawList, DrawPointMarker
// and DrawText onto the current Device.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/DrawingDevice.h"
#include "display/PrintPages.h"
#include "kernel/Item.h"
#include "kernel/Points.h"
#include "kernel/Records.h"

namespace tessaro {

class CPatternSettings;

// Why a drawing pass showed nothing of an item that was built or asked to build.
enum class DrawingProblem {
    None,       // drawn (or the pass ended for a reason of its own)
    NotBuilt,   // the item could not build its model or develop its pattern
    NotFinite,  // a point of the drawing is not a finite number
    TooLarge,   // the drawing's size or place is beyond what the display can scale
    TooSmall,   // the whole drawing is below a pixel at the largest zoom, or too small for
                // its distance from the origin to be placed to a pixel
};

// The number of the message that tells the user why nothing is drawn (0 for None).
int DrawingProblemMessage(DrawingProblem problem);

class CObjectDisplay {
public:
    // ---- print frames and printing -------------------------------------------------
    bool PrintFrameDisplayRequested = false;  // draw the print frames over a pattern view
    double PrintFrameWidth = 0;               // extent of one frame along y, drawing units
    double PrintFrameLength = 0;              // extent of one frame along x
    PrintPagesPtr PrinterPages;               // the frames laid over the pattern
    bool PrintPageRequested = false;          // the pass prints one frame: clip to PrinterPage
    PrintPagePtr PrinterPage;                 // the frame being printed
    double PrintYCalibration = 0;             // printer calibration factors
    double PrintXCalibration = 0;
    std::int16_t PrintUnits = 0;              // 6 millimetres, any other value inches
    double PrintScale = 0;                    // printing scale; 0 fits the view to the page
    // What a print fitted to the page shows, in drawing units (the drawing as far as
    // the graphics box shows it); nothing: all that the graphics box shows.
    std::optional<WorldRect> PrintWindow;
    float TextSize = 0;                       // text size in drawing units

    // ---- devices and collaborators -----------------------------------------------------
    std::shared_ptr<DrawingDevice> DisplayDevice;  // the window's graphics box
    std::shared_ptr<DrawingDevice> PrintDevice;    // the printer
    std::shared_ptr<CPatternSettings> PatternSettings;
    ViewListPtr ViewList;                          // view history; the last entry is current

    // ---- turn and move of the pattern ---------------------------------------------------
    double RotationAngle = 0;  // about the z axis, radians
    PointPtr RotationPoint;
    PointPtr MovePoint2;       // end of the move vector
    PointPtr MovePoint1;       // start of the move vector

    // ---- annotations ---------------------------------------------------------------------
    PointPtr LabelPoint;       // anchor of the label block; absent: no label block
    LabelsPtr LabelList;
    DimensionsPtr DimensionList;
    std::shared_ptr<CItem> NewObject;  // the item
    bool CoordTableRequested = false;
    bool DiagonalsRequested = false;
    bool CoordGridRequested = false;
    bool FrameRequested = false;
    bool TrueLengthsRequested = false;
    bool Multiple = false;             // the item has several surfaces
    void* FormName = nullptr;          // the owning item window; kept, never read here

    // ---- state of the last pass --------------------------------------------------------
    bool PrintRequested = false;       // the pass draws on the printer
    SurfsPtr Surfaces;                 // the item's surfaces of the last pass
    SurfPtr Surface;                   // the single surface of a one-surface item
    ViewPointPtr ViewPoint;            // the view of the last pass
    std::int16_t Decimals = 0;         // decimal places of numbers written on the drawing
    double WorldExtents = 0;           // size of the world window at zoom 1, drawing units
    std::shared_ptr<DrawingDevice> Device;  // the device of the current pass

    // The surfaces as drawn in the last pass (projected in a model view, the pattern
    // surfaces themselves in a pattern view); picking and the extents work on them. Every
    // pass starts it empty, so a pass that draws nothing leaves nothing to pick or zoom to.
    SurfsPtr DisplaySurfaces;
    // The closed extents rectangle of the drawn surfaces (made by PatternExtents).
    PointsPtr ExtentsCorners;
    // The user dimensions the last pass removed from DimensionList because what they
    // measured is gone (see RemoveMovedDimensions).
    std::int32_t DimensionsRemoved = 0;
    // Why the last pass drew nothing of the item; such a pass leaves the device cleared
    // and nothing to pick or zoom to. The caller tells the user.
    DrawingProblem Problem = DrawingProblem::None;

    // ---- zoom commands -------------------------------------------------------------------
    // Appends a view that shows the extents of the drawn surfaces and their hole outlines;
    // appends nothing when the last pass drew no surface.
    void ZoomExtents();
    // Appends a view that shows the rectangle with corners (x1, y1) and (x2, y2).
    void ZoomWindow(double x1, double y1, double x2, double y2);

    // ---- picking -------------------------------------------------------------------------
    // The drawn point nearest to point (earliest wins a tie: surface order, then List1,
    // List2, List3, the reference point, then the extents corners when FrameRequested).
    // Answers nothing when nothing is drawn.
    NearestPointPtr FindClosestPoint(const C3DPoint& point) const;

    // ---- the page test -------------------------------------------------------------------
    // True when point lies on the page (edges included), every value rounded to 8
    // decimal places first. Raises AbsentObject for a page without an outline.
    bool IsWithinPage(const C3DPoint& point, const CPrintPage& page) const;

    // ---- projection, scales and extents ----------------------------------------------------
    // The points of list projected for the current ViewPoint, in order (z 0, flags kept).
    PointsPtr ProjectList(const C3DPoints& list) const;
    // WorldExtents = the larger of the two.
    void InitWorldWindow(double width, double height);
    // Device = PrintDevice (starting its page) when PrintRequested, else DisplayDevice.
    void SelectDevice();
    // The printing scale for PrinterPage when printing at a scale, else the display scale.
    void SetScale();
    void SetDisplayScale();
    void SetPrintScale();
    // Appends the view showing the rectangle from a (lower left) to b (upper right) with
    // a margin; a rectangle of zero width or height makes no view. The window's centre is
    // TextSize beyond the rectangle's middle, but where that would leave the middle
    // outside the window (a rectangle no larger than about twice the text size).
    void ZoomToRectangle(const C3DPoint& a, const C3DPoint& b);
    // Makes ExtentsCorners from the edge lists of the drawn surfaces and returns it.
    PointsPtr PatternExtents();

    // ---- output --------------------------------------------------------------------------
    void DrawLine(const C3DPoint& a, const C3DPoint& b, std::int16_t lineType);
    // An open polyline through the points; clipped segment by segment to PrinterPage
    // while a frame is printed.
    void DrawList(const C3DPoints& list, std::int16_t lineType);
    // The polyline handed to the device whole.
    void DrawPolyline(const C3DPoints& list, std::int16_t lineType);
    // A cross of arms one hundredth of the graphics box's height.
    void DrawPointMarker(const C3DPoint& point, std::int16_t lineType);
    // Text modes: 1 the length of point-endPoint written along the segment, 2 horizontal
    // text at point, 3 vertical text at point; others write nothing. code 0 to 8 places
    // the text's box on its anchor. printing is not read (PrintRequested decides).
    void DrawText(const C3DPoint& point, double size, const std::string& text, bool printing,
                  std::int16_t decimals, std::int16_t code, std::int16_t mode, const C3DPoint& endPoint);

    // ---- clipping to the printed frame ------------------------------------------------------
    // Draws the part of p1-p2 that lies on PrinterPage.
    void DrawClippedSegment(const C3DPoint& p1, const C3DPoint& p2, std::int16_t lineType);
    // True when both points lie beyond the same edge of the page.
    bool SegmentOutsidePage(const C3DPoint& p1, const C3DPoint& p2, const CPrintPage& page) const;
    // With p1 on the page and p2 off it: where the way from p1 towards p2 leaves the page.
    C3DPoint ClipSegmentToPage(const C3DPoint& p1, const C3DPoint& p2, const CPrintPage& page) const;

    // ==== drawing passes (DisplayDrawing.cpp) =========================================
    // One drawing pass of the current view (the last entry of ViewList): the pattern view
    // develops, turns, moves and draws the patterns, then the annotations and, when
    // requested, the print frames; a model view draws the projected model only. Both
    // then write the label block when LabelPoint is set and refresh the pattern-settings
    // summary. A run-time error ends the pass at once and silently; what was drawn stays.
    void DisplayObject();
    // Develops the item and draws its patterns turned about RotationPoint by
    // RotationAngle, then moved by MovePoint1->MovePoint2. Raises on any failure.
    void DisplayPattern();
    // Builds the item's model and draws it projected for the current view, without laps
    // or reference cross; a failing surface is drawn as far as it goes.
    void DisplayModel();
    // The text size handed to DrawText: TextSize as a font size on the current device.
    // Leaves the device's font at "Arial" 9.75.
    double TextScaleFactor();

    // ==== annotations (Annotations.cpp) ===============================================
    // The end points of a user dimension: the stored point of the surface list itself,
    // or none when the end cannot be resolved.
    PointPtr DimensionPoint1(const CDimension& dimension) const;
    PointPtr DimensionPoint2(const CDimension& dimension) const;
    // Removes the user dimension whose middle is nearest to (x, y) (the first of equally
    // near ones; dimensions with an unresolvable end are passed over) and sets found.
    // Raises InvalidIndex on an empty DimensionList.
    void DimRemove(float x, float y, bool& found);
    // Removes the user dimensions that would now measure other points: those with an end
    // on an edge list whose number of points differs from that in the last pattern pass
    // (the same point number names another point), or on a surface that pass had and this
    // one has not. A dimension whose points are the same ones is kept, and so is one
    // whose end the last pass could not find either. Counts the removed ones in
    // DimensionsRemoved and keeps this pass's numbers for the next.
    void RemoveMovedDimensions();
    // Length texts of the edges between fold lines and of the fold lines.
    void DisplayTrueLengths();
    // The diagonal from fold point i of List1 to fold point i+1 of List2, with its length.
    void DisplayDiagonals();
    // The extents frame and the coordinates of every fold point from its lower-left corner.
    void DisplayDimensionGrid();

    // ==== extents frame and label block (ExtentsFrame.cpp) ===========================
    // Draws the extents rectangle (replacing ExtentsCorners); with sizes also its width,
    // height and "Area = ".
    void AddFrame(bool sizes);
    // Writes the lines of LabelList centred one under the other from LabelPoint.
    void AddLabel();

    // ==== print frames (PrintFrames.cpp) ==============================================
    // Lays PrinterPages over the extents (column by column, bottom to top) and draws the
    // frames, their sheet labels, corner marks and rulers. Frame sizes of 0 or less lay
    // no frames.
    void DisplayPrintFrames();

private:
    // The number of points of List1, List2 and List3 of each surface of the last pattern
    // pass (empty before the first).
    std::vector<std::array<std::int32_t, 3>> patternPointCounts_;

    // ==== drawing passes and annotations: private steps ================================
    void PrepareSurfaces();
    void DrawSurface(const CRuleSurf& surface);
    // Whether the surfaces can be shown: every point finite, and their extents (x and y,
    // and z too for a model) neither beyond the display's scale nor below a pixel at the
    // largest zoom. Sets Problem and raises when they cannot.
    void RequireDrawable(const CRuleSurfs& surfaces, bool model);
    void DisplayAnnotations();
    void DisplayDimensions();
    void DisplayPointLabels();
    void DisplayListGrid(const C3DPoints& list);
    // DrawText with the display's text size, PrintRequested and Decimals; afterwards the
    // device's font is the one the text was written in.
    void WriteText(const C3DPoint& point, const std::string& text, std::int16_t code, std::int16_t mode,
                   const C3DPoint& endPoint = C3DPoint());
    PointPtr ResolveDimensionEnd(std::int16_t surfaceNo, std::int16_t listNo, std::int16_t pointNo) const;
    void OffsetTextPoint(const C3DPoint& point, std::int16_t code, const std::string& text, bool show);
    void DrawSheetLabel(const C3DPoints& boundary, std::int16_t column, std::int16_t row);

    // TextScaleFactor as the texts of a pass take it: worked out once while the device,
    // its vertical scale and resolution and TextSize stay (every pass starts afresh),
    // without setting the device's font each time.
    double PassTextScale();
    struct TextScale {
        bool valid = false;
        const DrawingDevice* device = nullptr;
        double scaleHeight = 0, pixelHeight = 0, dotsPerInch = 0;
        float textSize = 0;
        double factor = 0;
    } textScale_;
    // Set while the pass's first development is not drawn: with the frame or the grid the
    // pattern is developed and drawn again over the annotations, which covers it all.
    bool skipPatternDrawing_ = false;

    DrawingDevice& CurrentDevice() const;
    const CViewPoint& CurrentView() const;
    void DrawSegment(const C3DPoint& a, const C3DPoint& b, std::int16_t lineType);
    bool DrawAlongFrameEdge(const C3DPoint& p1, const C3DPoint& p2, std::int16_t lineType);
};

using ObjectDisplayPtr = std::shared_ptr<CObjectDisplay>;

} // namespace tessaro
