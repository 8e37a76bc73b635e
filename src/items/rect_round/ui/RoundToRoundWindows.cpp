/*
 * Builds the two item windows on CRoundToRound, "Round to Round" and "Offset Cylinder", from one
 * shared base. RoundToRoundWindow creates the item, sets the display at load and runs the reader
 * it was given. Each subclass passes its own Spec (diagrams and box places), its reader and its
 * help topic. ReadParameters runs the reader, adds its description lines and hands the members
 * over with ApplyRoundToRound.
 */
#include "items/rect_round/ui/RoundToRoundWindows.h"

#include <string>
#include <utility>

#include "items/common/ui/WindowInput.h"
#include "items/rect_round/RoundToRound.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }

ItemTypeSpec Diagram(const char* name) { return {std::string(":/diagrams/") + name + ".svg", "", false}; }

}  // namespace

// read_ is the window's reading function; helpContext_ is the help topic InitDisplay sets.
RoundToRoundWindow::RoundToRoundWindow(const ItemWindowSpec& spec, Reader read, int helpContext)
    : frmItem(spec), read_(std::move(read)), helpContext_(helpContext) {}

std::shared_ptr<CItem> RoundToRoundWindow::NewItem() { return std::make_shared<CRoundToRound>(); }

// Type 1 first, seam free, all three lap sizes offered, one surface; the half-pattern switch is
// left as the template has it.
void RoundToRoundWindow::InitDisplay() {
    Dtype() = 0;
    HelpContextID = helpContext_;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
    // A fresh pattern is drawn neither turned nor moved.
    ResetTurnAndMove();
}

// A failed check returns false before any label line is added, so the item keeps its earlier
// values.
bool RoundToRoundWindow::ReadParameters() {
    // The checks hand no pages: the diagram on show stays.
    const WindowInput in(*this, Dtype(), false);
    const auto reading = read_(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyRoundToRound(reading->members, ItemAs<CRoundToRound>());
    return true;
}

// ---- Round to Round --------------------------------------------------------------------------

frmRoundToRound::frmRoundToRound() : RoundToRoundWindow(Spec(), ReadRoundToRoundParameters, 2280) { Load(); }

ItemWindowSpec frmRoundToRound::Spec() {
    ItemWindowSpec spec;
    spec.types = {Diagram("round_to_round_1"), Diagram("round_to_round_2"), Diagram("round_to_round_3")};
    // A box's place in this list is its txtParameter index, and it must match the reader's table:
    // type 2's boxes 4 to 8 are D, d, H, offset X and A.
    spec.boxes = {
        At(0, 1125, 2360), At(0, 1950, 420), At(0, 60, 1330), At(0, 160, 300),                     // 0-3
        At(1, 1000, 2360), At(1, 2150, 420), At(1, 60, 1330), At(1, 1200, 40), At(1, 160, 300),   // 4-8
        At(2, 850, 2360), At(2, 2190, 760), At(2, 60, 1330), At(2, 1300, 40),                     // 9-12
    };
    return spec;
}

// ---- Offset Cylinder -------------------------------------------------------------------------

frmOffsetCylinder::frmOffsetCylinder() : RoundToRoundWindow(Spec(), ReadOffsetCylinderParameters, 2250) { Load(); }

ItemWindowSpec frmOffsetCylinder::Spec() {
    ItemWindowSpec spec;
    spec.types = {Diagram("offset_cylinder_1"), Diagram("offset_cylinder_2")};
    // Boxes 0 to 2 are D, H and X; boxes 3 to 5 are D, A and L, as ReadOffsetCylinderParameters
    // reads them.
    spec.boxes = {
        At(0, 1300, 420), At(0, 2190, 1820), At(0, 1050, 1200),   // 0-2
        At(1, 1300, 420), At(1, 1600, 2060), At(1, 660, 1570),    // 3-5
    };
    return spec;
}

// ---- the catalogue ---------------------------------------------------------------------------

void RegisterRoundToRoundWindows() {
    RegisterItemWindow("frmRoundToRound", [] { return new frmRoundToRound(); });
    RegisterItemWindow("frmOffsetCylinder", [] { return new frmOffsetCylinder(); });
}

} // namespace tessaro
