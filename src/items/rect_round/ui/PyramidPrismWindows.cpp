#include "items/rect_round/ui/PyramidPrismWindows.h"

#include <string>
#include <vector>

#include "items/common/ui/WindowInput.h"
#include "items/rect_round/Prism.h"
#include "items/rect_round/PrismParams.h"
#include "items/rect_round/Pyramid.h"
#include "items/rect_round/PyramidParams.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

// The boxes every diagram of both windows has at the same place (the positions the
// diagrams of resources/diagrams/make_polygon_diagrams.py mark).
constexpr double kDiameterLeft = 900, kDiameterTop = 0;
constexpr double kSidesLeft = 2000, kSidesTop = 760;

ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }
ItemBoxSpec Diameter(std::int16_t type) { return At(type, kDiameterLeft, kDiameterTop); }
ItemBoxSpec Sides(std::int16_t type) { return At(type, kSidesLeft, kSidesTop); }

std::vector<ItemTypeSpec> Diagrams(const char* name) {
    std::vector<ItemTypeSpec> types;
    for (int t = 1; t <= 4; ++t)
        types.push_back({":/diagrams/" + std::string(name) + "_" + std::to_string(t) + ".svg", "", false});
    return types;
}

// What both windows set at load: type 1, their help topic, diagonals offered, the seam
// free, all three lap sizes, no half pattern, one surface. The display's rotation and move
// stay as created (no turn, no move).
void InitPolygonWindow(frmItem& w, int helpContext) {
    w.Dtype() = 0;
    w.HelpContextID = helpContext;
    w.DiagonalsAvailable = true;
    CPatternSettings& settings = *w.PatternSettings();
    settings.JoinAngleDisable = false;
    settings.LapEnable = 7;
    settings.HalfPatternDisable = true;
    w.Multiple = false;
}

} // namespace

// ---- Pyramid ---------------------------------------------------------------------------------

frmPyramid::frmPyramid() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmPyramid::Spec() {
    ItemWindowSpec spec;
    spec.types = Diagrams("pyramid");
    spec.boxes = {
        Diameter(0), At(0, 1800, 1730), Sides(0),                                   // 0-2: D, H, N
        Diameter(1), At(1, 1800, 1580), At(1, 30, 2010), Sides(1),                  // 3-6: D, H, h, N
        Diameter(2), At(2, 2200, 1450), At(2, 30, 2010), At(2, 1850, 1900), Sides(2),  // 7-11: D, H, h, A, N
        Diameter(3), At(3, 900, 1560), At(3, 1800, 2010), Sides(3),                 // 12-15: D, d, H, N
    };
    return spec;
}

std::shared_ptr<CItem> frmPyramid::NewItem() { return std::make_shared<CPyramid>(); }

void frmPyramid::InitDisplay() {
    InitPolygonWindow(*this, 2260);
}

bool frmPyramid::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadPyramidParameters(in.Input(), NoOfSides);
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    const bool newItem = !Item();
    ApplyPyramid(reading->members, ItemAs<CPyramid>(), newItem, *PatternSettings());
    return true;
}

// ---- Prism -----------------------------------------------------------------------------------

frmPrism::frmPrism() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmPrism::Spec() {
    ItemWindowSpec spec;
    spec.types = Diagrams("prism");
    spec.boxes = {
        Diameter(0), At(0, 1750, 1760), Sides(0),                                        // 0-2: D, H, N
        Diameter(1), At(1, 1750, 1800), At(1, 60, 950), Sides(1),                        // 3-6: D, H, A, N
        Diameter(2), At(2, 1750, 1700), At(2, 60, 950), At(2, 60, 2450), Sides(2),       // 7-11: D, H, A1, A2, N
        Diameter(3), At(3, 900, 1800), At(3, 2150, 1450), At(3, 60, 1450), Sides(3),     // 12-16: D, H, A1, A2, N
    };
    return spec;
}

std::shared_ptr<CItem> frmPrism::NewItem() { return std::make_shared<CPrism>(); }

void frmPrism::InitDisplay() {
    InitPolygonWindow(*this, 2310);
}

bool frmPrism::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadPrismParameters(in.Input(), NoOfSides);
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    const bool newItem = !Item();
    ApplyPrism(reading->members, ItemAs<CPrism>(), newItem, *PatternSettings());
    return true;
}

// ---- the catalogue ---------------------------------------------------------------------------

void RegisterPyramidPrismWindows() {
    RegisterItemWindow("frmPyramid", [] { return new frmPyramid(); });
    RegisterItemWindow("frmPrism", [] { return new frmPrism(); });
}

} // namespace tessaro
