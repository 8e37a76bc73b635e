/*
 * Runs the Export command from start to finish. PrepareDxfOptions loads the dialog state from the
 * display and the last view. The window shows that state and the user answers it. FillDxfWriter
 * copies the answer into a CDXF writer, the writer writes its file, and the export type then
 * decides how the result is handed on. The caller's `counter` records the last step reached, so a
 * failure message can name it. BusyPointers covers the whole flow and puts both mouse pointers
 * back on every exit path.
 */
#include "io/Export.h"

#include <exception>
#include <memory>

#include "display/ObjectDisplay.h"
#include "io/AutoCAD.h"
#include "io/DXF.h"
#include "io/Hpgl.h"
#include "io/ItemWindowAccess.h"
#include "io/TransferFile.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The last view of the history: it decides pattern or model.
bool LastViewIsPattern(const ViewListPtr& viewList) {
    // Item is indexed from one here, so Item(Count()) is the last view. A null list and an empty
    // list both end up raising the same error.
    if (!viewList || viewList->Count() < 1)
        throw TessaroError(ErrorKind::AbsentObject, "The window shows no view to export");
    return viewList->Item(viewList->Count()).Patternview;
}

// Ticking and enabling always happen together, so passing false both clears a box and greys it
// out. The HPGL branch relies on this to withdraw Dimensions and Label.
void Offer(DxfOptionsState& state, DxfOptionsState::Output box, bool ticked) {
    state.OutputTicked[box] = ticked;
    state.OutputAvailable[box] = ticked;
}

// Puts the window's pointers back when the flow leaves, whichever way it leaves.
class BusyPointers {
public:
    // Both pointers are saved before they are switched to busy, and the destructor puts back
    // exactly these saved values.
    explicit BusyPointers(ExportWindowAccess& window)
        : window_(window), window_pointer_(window.MousePointer()), graphic_pointer_(window.GraphicMousePointer()) {
        window_.setMousePointer(kBusyMousePointer);
        window_.setGraphicMousePointer(kBusyMousePointer);
    }
    ~BusyPointers() {
        window_.setMousePointer(window_pointer_);
        window_.setGraphicMousePointer(graphic_pointer_);
    }
    // Copying is deleted so the saved pointers are restored only once.
    BusyPointers(const BusyPointers&) = delete;
    BusyPointers& operator=(const BusyPointers&) = delete;

private:
    ExportWindowAccess& window_;
    std::int16_t window_pointer_;
    std::int16_t graphic_pointer_;
};

} // namespace

void PrepareDxfOptions(DxfOptionsState& state, const std::string& fileName, std::int16_t polyModeOption,
                       const CObjectDisplay& display, const ViewListPtr& viewList,
                       const DimensionsPtr& dimensionList, std::int16_t exportType, std::int16_t& counter) {
    // Every value assigned to counter is the step that ExportDrawing reports if something later
    // raises.
    counter = 3;
    state.Caption = "Exporting " + fileName;
    state.PolyModeSelected = {false, false};
    // Only option 1 selects polylines; every other value, including 0, selects arcs.
    state.PolyModeSelected[polyModeOption == 1 ? DxfOptionsState::AsPolylines : DxfOptionsState::AsArcs] = true;

    counter = 4;
    // A model view stops at step 4. Diagonals, Dimensions and Label keep their loaded state of
    // unticked and unavailable, and only the surface mesh box is offered.
    if (!LastViewIsPattern(viewList)) {
        state.ExportTypeText = MessageText(107);
        state.SurfaceMeshAvailable = true;
        return;
    }

    state.ExportTypeText = MessageText(106);
    if (display.DiagonalsRequested) Offer(state, DxfOptionsState::Diagonals, true);

    counter = 5;
    const bool annotations = display.TrueLengthsRequested || display.CoordGridRequested ||
                             display.CoordTableRequested || display.FrameRequested;
    // The dimension list counts only when it is non-null. Any single annotation request is enough
    // to offer Dimensions even when the list is empty.
    if (annotations || (dimensionList && dimensionList->Count() >= 1))
        Offer(state, DxfOptionsState::Dimensions, true);

    counter = 6;
    if (display.LabelPoint) Offer(state, DxfOptionsState::Label, true);

    counter = 7;
    state.SurfaceMeshAvailable = false;
    if (exportType == ExportTypes::Hpgl) {
        // A plotter draws neither polylines nor the texts of dimensions and labels.
        state.PolyModeSelected[DxfOptionsState::AsPolylines] = false;
        state.PolyModeAvailable = {false, false};
        Offer(state, DxfOptionsState::Dimensions, false);
        Offer(state, DxfOptionsState::Label, false);
    }
}

void FillDxfWriter(CDXF& writer, const DxfOptionsState& state, const std::string& fileName,
                   const CObjectDisplay& display, const ViewListPtr& viewList,
                   const DimensionsPtr& dimensionList, const LabelsPtr& labelList, std::int16_t exportType) {
    writer.SurfaceList = display.Surfaces;
    writer.Pattern = LastViewIsPattern(viewList);

    // Types 2 and 3 write to the shared transfer file. In that case fileName is used later by
    // ExportHPGL as the plot file.
    writer.FileName =
        (exportType == ExportTypes::Hpgl || exportType == ExportTypes::AutoCad) ? gTransferFile : fileName;
    writer.Multiple = display.Multiple;
    if (state.OutputTicked[DxfOptionsState::Outline]) writer.OutlinesRequested = true;
    if (state.OutputTicked[DxfOptionsState::BendLines]) writer.BendLinesRequested = true;
    if (state.OutputTicked[DxfOptionsState::Diagonals]) writer.DiagonalsRequested = true;
    if (state.OutputTicked[DxfOptionsState::Dimensions]) writer.DimensionsRequested = true;
    if (state.OutputTicked[DxfOptionsState::Label]) writer.LabelRequested = true;
    writer.PolyMode = state.PolyModeSelected[DxfOptionsState::AsPolylines] ? 1 : 0;
    if (state.SurfaceMesh) writer.AcadPolygonMesh = true;

    writer.CutLayer = gOptions.DXFCutLayer;
    writer.TextLayer = gOptions.DXFTextLayer;
    writer.FoldLayer = gOptions.DXFFoldLayer;
    writer.DimensionLayer = gOptions.DXFDimensionLayer;
    writer.BorderLayer = gOptions.DXFBorderLayer;
    writer.TextSize = gOptions.DXFTextSize;
    writer.Decimals = gOptions.Decimals;

    // This block runs after the box flags are copied. It therefore overwrites DiagonalsRequested
    // with the display's request, which can turn a ticked box back off.
    if (writer.DimensionsRequested) {
        writer.TrueLengthsRequested = display.TrueLengthsRequested;
        writer.CoordinatesRequested = display.CoordGridRequested;
        writer.DiagonalsRequested = display.DiagonalsRequested;
        writer.FrameRequested = display.FrameRequested;
        writer.DimensionList = dimensionList;
    }
    if (writer.LabelRequested) {
        writer.LabelList = labelList;
        writer.LabelPoint = display.LabelPoint;
    }
}

void ExportDrawing(ExportWindowAccess& window, const std::string& fileName, CObjectDisplay& display,
                   const ViewListPtr& viewList, const DimensionsPtr& dimensionList, const LabelsPtr& labelList,
                   std::int16_t exportType) {
    // Steps 1 and 2 are set before the dialog opens, so an early failure reports 1 or 2.
    std::int16_t counter = 1;
    const BusyPointers busy(window);
    try {
        counter = 2;
        auto writer = std::make_unique<CDXF>();
        DxfOptionsState state;

        PrepareDxfOptions(state, fileName, gOptions.PolyMode, display, viewList, dimensionList, exportType, counter);

        window.ShowDxfOptions(state);
        // An answer of "Cancel", or a dialog closed with its status still "lblstatus", returns
        // silently. The busy pointers are restored on this path too.
        if (state.Status != "OK") return;

        FillDxfWriter(*writer, state, fileName, display, viewList, dimensionList, labelList, exportType);
        writer->WriteDXF();
        // The writer is destroyed here, after WriteDXF and before the result is handed on.
        writer.reset();

        switch (exportType) {
        case ExportTypes::Dxf:
            MsgBox(MessageText(105) + fileName, MsgButtons::OK, MsgIcon::Information);
            break;
        case ExportTypes::Hpgl:
            ExportHPGL(fileName, display);
            break;
        case ExportTypes::AutoCad:
            TransferToAcad();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // Only std::exception is caught. Any failure after PrepareDxfOptions reports the last step
        // it set, which is 4 for a model and 7 for a pattern.
        MsgBox(MessageText(111) + " " + std::to_string(counter), MsgButtons::OK, MsgIcon::None);
    }
}

} // namespace tessaro
