/*
 * Builds the segmented bend and pipe-to-bend item windows from static specs and registers a
 * factory for each. Each constructor hands Spec() to frmItem and then calls Load. InitDisplay
 * picks the opening type, help topic and pattern settings. ReadParameters reads the boxes through
 * WindowInput and passes them to the matching reader of BendParams.h. It then writes the returned
 * description lines and applies the members to the item that NewItem made, which ItemAs retrieves.
 */
#include "items/bends/ui/BendWindows.h"

#include "items/bends/BendParams.h"
#include "items/bends/PipeToBend.h"
#include "items/bends/SegBendParallel.h"
#include "items/bends/ui/BendWindowParts.h"
#include "items/common/ui/WindowInput.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

using bend_windows::At;
using bend_windows::Diagram;

// ---- Segmented Bend --------------------------------------------------------------------------

frmSegBendParallel::frmSegBendParallel() : frmItem(Spec()) {
    Load();
    // LayPieceChoice measures fraControls2 and moves option buttons that only exist once Load has
    // run, so it must follow Load.
    bend_windows::LayPieceChoice(*this);
}

ItemWindowSpec frmSegBendParallel::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("segmented_bend_1"), "", false}, {Diagram("segmented_bend_2"), "", false}};
    // A box's place in this list is its index, the number that tabOrder uses: Type 1 holds 0 to 4
    // and Type 2 holds 5 to 10.
    spec.boxes = {
        // Type 1: D, bend radius, number of pieces, length 1, length 2
        At(0, 1800, 2260), At(0, 2100, 60), At(0, 780, 2400), At(0, 1020, 1740), At(0, 360, 900),
        // Type 2: D, bend radius, bend angle, length 1, length 2, number of pieces
        At(1, 1800, 2260), At(1, 2100, 60), At(1, 1260, 1140), At(1, 1020, 1740), At(1, 600, 900),
        At(1, 780, 2400),
    };
    // Type 1's fixed "90" label sits at (1260, 1140), the same place where Type 2 has its bend
    // angle box.
    spec.labels = {
        {0, 1920, 60, "R", 180}, {0, 0, 2400, "Segm'ts", 780}, {0, 1260, 1140, "90", 500},
        {1, 1920, 60, "R", 180}, {1, 0, 2400, "Segm'ts", 780},
    };
    // Type 2 is entered bend radius (box 6) before diameter (box 5), while Type 1 starts with its
    // diameter.
    spec.tabOrder = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10};
    bend_windows::AddPieceChoice(spec, "First, Last, one intermediate");
    return spec;
}

std::shared_ptr<CItem> frmSegBendParallel::NewItem() { return std::make_shared<CSegBendParallel>(); }

void frmSegBendParallel::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2160;
    DiagonalsAvailable = true;
    CPatternSettings& settings = *PatternSettings();
    settings.JoinAngleDisable = false;
    settings.LapEnable = 2;
    settings.KerfEnabled = true;
    settings.TemplateTypeEnabled = true;
    Multiple = true;
    ResetTurnAndMove();
    bend_windows::FitPieceChoice(*this);
}

bool frmSegBendParallel::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadSegBendParameters(in.Input(), PatternSelect, IsPatternView(ViewList()));
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    // The description lines are already written when no pattern was chosen; the window still
    // reports failure and the item is left unchanged.
    if (!reading->patternChosen) return false;
    ApplySegBend(reading->members, ItemAs<CSegBendParallel>());
    return true;
}

// ---- Pipe to Bend ----------------------------------------------------------------------------

frmPipeToBend::frmPipeToBend() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmPipeToBend::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("pipe_to_bend"), "", false}};
    // pipe diameter, bend diameter, bend centre-line radius, pipe centre height, pipe length
    spec.boxes = {At(0, 2160, 840), At(0, 960, 2220), At(0, 180, 1620), At(0, 1860, 1440), At(0, 780, 120)};
    return spec;
}

std::shared_ptr<CItem> frmPipeToBend::NewItem() { return std::make_shared<CPipeToBend>(); }

void frmPipeToBend::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2470;
    DiagonalsAvailable = true;
    CPatternSettings& settings = *PatternSettings();
    // Unlike the segmented bend, this window turns the join angle setting off.
    settings.JoinAngleDisable = true;
    settings.LapEnable = 7;
    settings.TemplateTypeEnabled = true;
    Multiple = true;
    ResetTurnAndMove();
}

bool frmPipeToBend::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadPipeToBendParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyPipeToBend(reading->members, ItemAs<CPipeToBend>());
    return true;
}

// ---- the catalogue ---------------------------------------------------------------------------

void RegisterBendWindows() {
    // Each window is registered under its class name with a factory that creates a new window on
    // every call.
    RegisterItemWindow("frmSegBendParallel", [] { return new frmSegBendParallel(); });
    RegisterItemWindow("frmPipeToBend", [] { return new frmPipeToBend(); });
}

} // namespace tessaro
