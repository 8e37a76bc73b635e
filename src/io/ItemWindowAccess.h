#pragma once
// What saving and loading a parameter file needs of an item window and of its display
// object. The item windows implement these two interfaces; nothing here depends on a
// window toolkit, so the file code is testable with a plain fake window.

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/Points.h"
#include "kernel/Records.h"

namespace tessaro {

class CPatternSettings;

// The option-button arrays a parameter file stores, named as the window's controls.
// Only some windows have them: optTopAngle and optBaseAngle (two buttons each) in the
// rectangle-to-round, rectangle (radius)-to-round and rectangle-to-ellipse windows,
// optPatternSelect in the windows that develop one of several pieces, optFlushSide in
// the two-piece breech windows.
enum class OptionArray { optTopAngle, optBaseAngle, optPatternSelect, optFlushSide };

// The display state a parameter file stores: the rotation and move of the pattern, the
// annotation requests and the label position. Points are shared, as the display holds
// them; LabelPoint is empty when no label position is set.
struct DisplayFileState {
    double RotationAngle = 0;  // radians
    PointPtr RotationPoint;
    PointPtr MovePoint1;
    PointPtr MovePoint2;
    bool CoordGridRequested = false;
    bool CoordTableRequested = false;
    bool DiagonalsRequested = false;
    bool FrameRequested = false;
    bool TrueLengthsRequested = false;
    PointPtr LabelPoint;
};

// The display object of an item window, as far as saving and loading reach it.
class DisplayFileAccess {
public:
    virtual ~DisplayFileAccess() = default;
    // The display's current rotation, move, requests and label point.
    virtual DisplayFileState FileState() const = 0;
    // Replaces them (after a load).
    virtual void SetFileState(const DisplayFileState& state) = 0;
    // The user dimensions the display holds (may be empty).
    virtual DimensionsPtr DisplayDimensions() const = 0;
};

// An item window, as far as saving and loading reach it.
class ItemWindowAccess {
public:
    virtual ~ItemWindowAccess() = default;

    // The dimension boxes txtParameter(0 .. count - 1). A text set here counts for the
    // window as an edit of the box.
    virtual int ParameterCount() const = 0;
    virtual std::string ParameterText(int index) const = 0;
    virtual void SetParameterText(int index, const std::string& text) = 0;

    // The option arrays. A window without the array answers false to HasOptionArray;
    // the other three members are then not called. Choosing a button by program acts
    // as the user's click does (a pattern-select click keeps the window's selected
    // piece up to date).
    virtual bool HasOptionArray(OptionArray array) const = 0;
    virtual int OptionCount(OptionArray array) const = 0;
    virtual bool OptionChosen(OptionArray array, int index) const = 0;
    virtual void ChooseOption(OptionArray array, int index, bool chosen) = 0;

    // Picture1: one diagram panel per dimensioning variant; lblDtype: the variant label.
    virtual int DiagramPanelCount() const = 0;
    virtual void SetDiagramPanelVisible(int index, bool visible) = 0;
    virtual void SetTypeLabel(const std::string& text) = 0;

    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Show() = 0;

    // The window's own objects. The references name the window's fields, so that a
    // load can replace the objects (a new view history, the loaded pattern settings,
    // the loaded dimensions, the loaded variant).
    virtual DisplayFileAccess& Display() = 0;
    virtual ViewListPtr& ViewList() = 0;
    virtual std::shared_ptr<CPatternSettings>& PatternSettings() = 0;
    virtual DimensionsPtr& DimensionList() = 0;
    virtual LabelsPtr& LabelList() = 0;
    virtual std::int16_t& Dtype() = 0;
    virtual std::string Category() const = 0;
    virtual std::string& Comment1() = 0;
    virtual std::string& Comment2() = 0;

    // True after a successful check of the entered dimensions.
    virtual bool ModelValid() const = 0;
    // The pattern settings have just been replaced by those of a loaded file (the variant
    // is the file's too): the window puts back the switches it sets for its item, with
    // every setting it disables at its disabled value. Nothing by default.
    virtual void PatternSettingsLoaded() {}
    // Redraws from the current boxes (hands view history, settings and dimensions to
    // the display), and zooms to the extents of the drawing.
    virtual void RefreshDrawing() = 0;
    virtual void ZoomExtents() = 0;
};

// ==== export ==================================================================================
// What the export flow (io/Export.h) needs of an item window: the mouse pointers of the
// window and of its graphics box, set to the busy pointer while an export runs, and the
// DXF options dialog, shown modally over the window. Kept apart from ItemWindowAccess so
// that windows and fakes that only save and load need not offer it.

struct DxfOptionsState;

// Mouse-pointer values: 0 the default arrow, 2 the crosshair, 11 the busy pointer.
inline constexpr std::int16_t kBusyMousePointer = 11;

class ExportWindowAccess {
public:
    virtual ~ExportWindowAccess() = default;

    virtual std::int16_t MousePointer() const = 0;
    virtual void setMousePointer(std::int16_t pointer) = 0;
    // The mouse pointer of the graphics box pboxGraphicWindow.
    virtual std::int16_t GraphicMousePointer() const = 0;
    virtual void setGraphicMousePointer(std::int16_t pointer) = 0;

    // Shows the DXF options dialog modally, its controls set from state; when it closes,
    // state holds the controls as the user left them and the dialog's answer (Status).
    // The item windows answer with ShowDxfOptionsDialog (io/ui/frmDXFOptions.h).
    virtual void ShowDxfOptions(DxfOptionsState& state) = 0;
};
// ==== end of export ===========================================================================

// The name of an option array as the window's control is called ("optTopAngle", ...).
inline const char* OptionArrayName(OptionArray array) {
    switch (array) {
    case OptionArray::optTopAngle: return "optTopAngle";
    case OptionArray::optBaseAngle: return "optBaseAngle";
    case OptionArray::optPatternSelect: return "optPatternSelect";
    case OptionArray::optFlushSide: return "optFlushSide";
    }
    return "";
}

} // namespace tessaro
