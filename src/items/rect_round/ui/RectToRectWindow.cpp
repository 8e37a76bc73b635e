#include "items/rect_round/ui/RectToRectWindow.h"

#include "items/common/ui/WindowInput.h"
#include "items/rect_round/RectToRect.h"
#include "items/rect_round/RectToRectParams.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

std::string Diagram(const std::string& name) { return ":/diagrams/" + name + ".svg"; }

// Where each box sits on its page (twips); the diagrams draw their marks at these places
// (resources/diagrams/make_rect_to_rect_diagrams.py).
constexpr double kBoxPlaces[kRectToRectBoxes][2] = {
    // type 1: plan (top Y, base Y, offset Y); side view (top X, base X, offset X, height)
    {60, 1357}, {2200, 907}, {1650, 2050}, {950, 307}, {1375, 2107}, {200, 2307}, {200, 1232},
    // type 2: plan; side view (..., height, base angle, top angle)
    {60, 1357}, {2200, 907}, {1650, 2050}, {880, 230}, {1405, 2033}, {200, 2307}, {200, 1232}, {2200, 1700},
    {1850, 420},
    // type 3: plan; side view (top X, base X, height, offset X, base angle, top angle)
    {60, 1357}, {2200, 907}, {1650, 2050}, {880, 230}, {1405, 2033}, {200, 1232}, {200, 2307}, {2200, 1700},
    {1850, 420},
    // type 4: plan (top X, top Y, base X, base Y, offset X, offset Y, rotation); side view (height)
    {700, 650}, {40, 1420}, {1135, 277}, {2200, 1057}, {300, 1950}, {1500, 700}, {1640, 1600}, {200, 1232},
};

} // namespace

frmRectToRect::frmRectToRect() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmRectToRect::Spec() {
    ItemWindowSpec spec;
    for (int t = 1; t <= 4; ++t) {
        const std::string n = "rect_to_rect_" + std::to_string(t);
        ItemTypeSpec type{Diagram(n), Diagram(n + "_side"), true};
        // "Back" in the lower right corner of the side view, clear of the offset box at the
        // lower left.
        type.backLeft = 2040;
        spec.types.push_back(type);
    }
    for (int i = 0; i < kRectToRectBoxes; ++i) {
        spec.boxes.push_back(ItemBoxSpec{RectToRectBoxType(i), kBoxPlaces[i][0], kBoxPlaces[i][1], kBoxWidth,
                                         RectToRectBoxOnSecondPage(i)});
    }
    return spec;
}

std::shared_ptr<CItem> frmRectToRect::NewItem() { return std::make_shared<CRectToRect>(); }

void frmRectToRect::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2200;
    DiagonalsAvailable = true;
    CPatternSettings& s = *PatternSettings();
    s.JoinAngleDisable = true;
    s.LapEnable = 0;
    s.InOutMean = 1;
    s.MaterialDisable = true;
    s.HalfPatternDisable = true;
    Multiple = false;
}

bool frmRectToRect::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    const auto reading = ReadRectToRectParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyRectToRect(reading->members, ItemAs<CRectToRect>());
    return true;
}

void RegisterRectToRectWindow() {
    RegisterItemWindow("frmRectToRect", [] { return new frmRectToRect(); });
}

} // namespace tessaro
