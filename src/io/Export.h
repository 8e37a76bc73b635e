#pragma once
// The export flow behind every item window's Export command: it asks the user in the DXF
// options dialog which parts of what the window shows go out and how pattern outlines are
// written, fills a DXF writer, writes the DXF file (type 1) or the transfer file (types 2
// and 3), and hands the result on: a confirmation, the HPGL conversion and plotter hand-off,
// or the replay into the running CAD program.
//
// The dialog is reached through the window (ExportWindowAccess::ShowDxfOptions) as a plain
// state of its controls, so the flow runs and is tested without a window toolkit.

#include <array>
#include <cstdint>
#include <string>

#include "kernel/Records.h"

namespace tessaro {

class CDXF;
class CObjectDisplay;
class ExportWindowAccess;

// Export types of ExportDrawing.
namespace ExportTypes {
inline constexpr std::int16_t Dxf = 1;      // the DXF file named by the caller
inline constexpr std::int16_t Hpgl = 2;     // the transfer file, converted into the named plot file
inline constexpr std::int16_t AutoCad = 3;  // the transfer file, replayed into the CAD program
} // namespace ExportTypes

// The controls of the DXF options dialog as the export flow prepares and reads them. A new
// state is the dialog just loaded: "Outline" and "Bend lines" ticked and available,
// "Diagonals", "Dimensions" and "Label" unticked and unavailable, neither profile button
// selected, "Surface mesh" unticked, and the hidden answer label at its design text.
struct DxfOptionsState {
    // Indexes of chkDXFOutput.
    enum Output { Outline = 0, BendLines = 1, Diagonals = 2, Dimensions = 3, Label = 4 };
    // Indexes of optPolyMode.
    enum Profile { AsArcs = 0, AsPolylines = 1 };

    std::array<bool, 5> OutputTicked{true, true, false, false, false};     // chkDXFOutput value 1
    std::array<bool, 5> OutputAvailable{true, true, false, false, false};  // chkDXFOutput enabled
    std::array<bool, 2> PolyModeSelected{false, false};                    // optPolyMode value
    std::array<bool, 2> PolyModeAvailable{true, true};                     // optPolyMode enabled
    bool SurfaceMesh = false;                                              // chkSurfaceMesh value 1
    bool SurfaceMeshAvailable = true;                                      // chkSurfaceMesh enabled
    std::string Caption = "DXF Options";
    std::string ExportTypeText = "Label1";  // lblExportType
    // lblstatus: "OK" or "Cancel" from the buttons; closed any other way it keeps this text.
    std::string Status = "lblstatus";
};

// The text of the answer label before the dialog answered.
inline constexpr const char* kDxfOptionsUnanswered = "lblstatus";

// Steps 3 to 7 of the flow: prepares a freshly loaded dialog state for an export of
// `exportType` from what the display shows, and advances `counter` as it goes (3 at the
// start; it ends at 4 for a model view, at 7 for a pattern view). The last view of
// viewList decides pattern or model; an empty or absent list raises TessaroError.
void PrepareDxfOptions(DxfOptionsState& state, const std::string& fileName, std::int16_t polyModeOption,
                       const CObjectDisplay& display, const ViewListPtr& viewList,
                       const DimensionsPtr& dimensionList, std::int16_t exportType, std::int16_t& counter);

// Fills the writer from the answered dialog state, the display and the global options:
// the file (the transfer file for types 2 and 3), the surfaces and the view kind, the
// requests of the ticked boxes, the profile mode, the mesh, the layers, text size and
// decimals, and, with "Dimensions", the display's annotation requests and the dimension
// list (the display's diagonal request then replaces the "Diagonals" box), and with
// "Label" the label list and point.
void FillDxfWriter(CDXF& writer, const DxfOptionsState& state, const std::string& fileName,
                   const CObjectDisplay& display, const ViewListPtr& viewList,
                   const DimensionsPtr& dimensionList, const LabelsPtr& labelList, std::int16_t exportType);

// The whole flow. The window and its graphics box show the busy pointer while it runs and
// get their pointers back on every path. A dialog answered other than "OK" writes and
// shows nothing. Type 1 confirms with "DXF successfully saved to: " and the path; type 2
// runs ExportHPGL with fileName (the plot file), which reports its own failures; type 3
// replays the transfer file into the CAD link. Any failure on the way shows "A problem has
// occured creating the DXF file" with a blank and the step reached (4 for a model, 7 for a
// pattern once the dialog was shown); nothing after the failing step is done.
void ExportDrawing(ExportWindowAccess& window, const std::string& fileName, CObjectDisplay& display,
                   const ViewListPtr& viewList, const DimensionsPtr& dimensionList, const LabelsPtr& labelList,
                   std::int16_t exportType);

} // namespace tessaro
