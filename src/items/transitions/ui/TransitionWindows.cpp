#include "items/transitions/ui/TransitionWindows.h"

#include <QRadioButton>

#include "items/common/ui/WindowInput.h"
#include "items/transitions/Transition.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(std::int16_t type, double left, double top, bool onMorePage = false, double width = kBoxWidth) {
    return ItemBoxSpec{type, left, top, width, onMorePage};
}

std::string Diagram(const std::string& name) { return ":/diagrams/" + name + ".svg"; }

// Two types, each with its diagram and a More page: <name>_1, <name>_1_more, <name>_2, ...
std::vector<ItemTypeSpec> TwoTypes(const std::string& name) {
    return {{Diagram(name + "_1"), Diagram(name + "_1_more"), true},
            {Diagram(name + "_2"), Diagram(name + "_2_more"), true}};
}

// "More" and "Back" of a type in the lower right corner of its pages, clear of the frame of
// the base's tilt axis that fills the lower left corner of Type 2's More page.
void PageButtonsRight(ItemTypeSpec& type) {
    type.moreLeft = type.backLeft = 2040;
    type.moreTop = type.backTop = 2340;
}

} // namespace

// ---- what the transition windows share -------------------------------------------------------------

std::shared_ptr<CItem> frmTransitionItem::NewItem() { return std::make_shared<CTransition>(); }

void frmTransitionItem::AddAxisGroups(ItemWindowSpec& spec) {
    // Each group sits in a frame without caption on Type 2's More page: the tilt of the
    // top in the frame at (60, 60), the tilt of the base in the frame at (60, 2220); the
    // two rows are 240 twips apart and as high, so that they do not lie over each other.
    const struct { OptionArray array; double top; double width; } groups[] = {
        {OptionArray::optTopAngle, 60, 1935}, {OptionArray::optBaseAngle, 2220, 1815}};
    for (const auto& g : groups) {
        ItemOptionSpec x{g.array, 1, 120, g.top + 15, g.width - 120, "Angle about X-axis", true, 240};
        ItemOptionSpec y = x;
        y.top = g.top + 255;
        y.caption = "Angle about Y-axis";
        spec.options.push_back(x);
        spec.options.push_back(y);
    }
}

TiltAxes frmTransitionItem::ChosenAxes() const {
    TiltAxes axes;
    axes.topX = OptionChosen(OptionArray::optTopAngle, 0);
    axes.topY = OptionChosen(OptionArray::optTopAngle, 1);
    axes.baseX = OptionChosen(OptionArray::optBaseAngle, 0);
    axes.baseY = OptionChosen(OptionArray::optBaseAngle, 1);
    return axes;
}

void frmTransitionItem::InitSections(int helpContext, bool diagonals, std::int16_t lapEnable) {
    Dtype() = 0;
    HelpContextID = helpContext;
    DiagonalsAvailable = diagonals;
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = lapEnable;
    Multiple = false;
    ResetTurnAndMove();
}

void frmTransitionItem::InitTransition(int helpContext, bool diagonals) {
    InitSections(helpContext, diagonals, 2);
    ChooseOption(OptionArray::optTopAngle, 1, true);
    ChooseOption(OptionArray::optBaseAngle, 1, true);
    // The captions fit their frames in a smaller type.
    for (OptionArray a : {OptionArray::optTopAngle, OptionArray::optBaseAngle}) {
        for (QRadioButton* b : Options[a]) {
            QFont f = b->font();
            f.setPointSizeF(f.pointSizeF() * 0.8);
            b->setFont(f);
        }
    }
}

bool frmTransitionItem::TakeReading(const std::optional<TransitionReading>& reading) {
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyTransition(reading->members, ItemAs<CTransition>());
    return true;
}

// ---- Rectangle to Round ----------------------------------------------------------------------------

frmRectRound1::frmRectRound1() : frmTransitionItem(Spec()) { Load(); }

ItemWindowSpec frmRectRound1::Spec() {
    ItemWindowSpec spec;
    spec.types = TwoTypes("rect_round");
    PageButtonsRight(spec.types[1]);
    spec.boxes = {
        At(0, 1260, 960), At(0, 1200, 1980), At(0, 0, 960),      // 0-2 diameter, length X, length Y
        At(0, 120, 1140, true),                                   // 3 height
        At(1, 1320, 840), At(1, 1200, 1980), At(1, 0, 960),      // 4-6 diameter, length X, length Y
        At(1, 720, 0), At(1, 2220, 420, false, 435),             // 7-8 offset X, offset Y
        At(1, 0, 1200, true),                                     // 9 height
        At(1, 2160, 480, true), At(1, 2220, 1500, true),         // 10-11 top tilt, base tilt
    };
    AddAxisGroups(spec);
    return spec;
}

void frmRectRound1::InitDisplay() { InitTransition(2330, false); }

bool frmRectRound1::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    return TakeReading(ReadRectRoundParameters(in.Input(), ChosenAxes()));
}

// ---- Rectangle (Radius) to Round -------------------------------------------------------------------

frmRectRound2::frmRectRound2() : frmTransitionItem(Spec()) { Load(); }

ItemWindowSpec frmRectRound2::Spec() {
    ItemWindowSpec spec;
    spec.types = TwoTypes("rect_radius_round");
    PageButtonsRight(spec.types[1]);
    spec.boxes = {
        At(0, 1200, 920), At(0, 1260, 1920), At(0, 0, 960),      // 0-2 diameter, length X, length Y
        At(0, 120, 1140, true),                                   // 3 height
        At(1, 1320, 800), At(1, 1140, 1980), At(1, 0, 1020),     // 4-6 diameter, length X, length Y
        At(1, 720, 25), At(1, 2220, 480),                        // 7-8 offset X, offset Y
        At(1, 0, 1200, true),                                     // 9 height
        At(0, 2160, 25), At(1, 2220, 25),                        // 10-11 corner radius
        At(1, 2160, 480, true), At(1, 2160, 1500, true),         // 12-13 top tilt, base tilt
    };
    AddAxisGroups(spec);
    return spec;
}

void frmRectRound2::InitDisplay() { InitTransition(2180, true); }

bool frmRectRound2::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    const auto reading = ReadRectRadiusRoundParameters(in.Input(), ChosenAxes());
    if (!TakeReading(reading)) return false;
    DiagonalsAvailable = DiagonalsAvailableFor(reading->members);
    if (!DiagonalsAvailable) ObjectDisplay().DiagonalsRequested = false;
    return true;
}

// ---- Rectangle to Ellipse --------------------------------------------------------------------------

frmRectEllipse::frmRectEllipse() : frmTransitionItem(Spec()) { Load(); }

ItemWindowSpec frmRectEllipse::Spec() {
    ItemWindowSpec spec;
    spec.types = TwoTypes("rect_ellipse");
    for (ItemTypeSpec& t : spec.types) PageButtonsRight(t);
    spec.boxes = {
        At(0, 1080, 1200), At(0, 1200, 1920), At(0, 0, 960),     // 0-2 ellipse X, length X, length Y
        At(0, 120, 1140, true),                                   // 3 height
        At(1, 1080, 1140), At(1, 1140, 1980), At(1, 0, 1020),    // 4-6 ellipse X, length X, length Y
        At(1, 660, 25), At(1, 2200, 540),                        // 7-8 offset X, offset Y
        At(1, 0, 1200, true),                                     // 9 height
        At(0, 2160, 25), At(1, 2200, 25),                        // 10-11 corner radius
        At(0, 1500, 840), At(1, 1490, 780),                      // 12-13 ellipse Y
        At(1, 2160, 480, true), At(1, 2160, 1500, true),         // 14-15 top tilt, base tilt
    };
    AddAxisGroups(spec);
    return spec;
}

void frmRectEllipse::InitDisplay() { InitTransition(2300, true); }

bool frmRectEllipse::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    const auto reading = ReadRectEllipseParameters(in.Input(), ChosenAxes());
    if (!TakeReading(reading)) return false;
    DiagonalsAvailable = DiagonalsAvailableFor(reading->members);
    if (!DiagonalsAvailable) ObjectDisplay().DiagonalsRequested = false;
    return true;
}

// ---- Rectangle to Rectangle (folded) ---------------------------------------------------------------

frmRectToRectRad::frmRectToRectRad() : frmTransitionItem(Spec()) { Load(); }

ItemWindowSpec frmRectToRectRad::Spec() {
    ItemWindowSpec spec;
    spec.types = TwoTypes("rect_rect_folded");
    spec.boxes = {
        At(0, 1000, 648), At(0, 1350, 1023), At(0, 0, 888),        // 0-2 top X, top Y, base Y
        At(0, 120, 1140, true),                                   // 3 height
        At(0, 1100, 1688),                                        // 4 base X
        At(1, 1470, 1098), At(1, 1150, 768), At(1, 1075, 1778),  // 5-7 top Y, top X, base X
        At(1, 0, 1008),                                           // 8 base Y
        At(1, 120, 1140, true),                                   // 9 height
        At(0, 2230, 120), At(1, 2230, 60),                       // 10-11 base radius
        At(1, 1100, 60),                                          // 12 offset X
        At(0, 2230, 520),                                         // 13 top radius
        At(1, 2230, 1230),                                        // 14 offset Y
        At(1, 2230, 460),                                         // 15 top radius
    };
    spec.boxTexts[2] = "00";
    return spec;
}

void frmRectToRectRad::InitDisplay() { InitSections(2390, true, 7); }

bool frmRectToRectRad::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    return TakeReading(ReadRectToRectRadParameters(in.Input()));
}

// ---- Oval to Oval ----------------------------------------------------------------------------------

frmOvalToOval::frmOvalToOval() : frmTransitionItem(Spec()) { Load(); }

ItemWindowSpec frmOvalToOval::Spec() {
    ItemWindowSpec spec;
    spec.types = TwoTypes("oval_to_oval");
    spec.boxes = {
        At(0, 1125, 1658), At(0, 0, 958), At(0, 1125, 288), At(0, 1125, 958),     // 0-3 base X, Y, top X, Y
        At(1, 1100, 1658), At(1, 0, 978), At(1, 1250, 308), At(1, 1250, 838),     // 4-7 base X, Y, top X, Y
        At(1, 700, 58), At(1, 2230, 1180),                                         // 8-9 offset X, Y
        At(0, 120, 1140, true), At(1, 120, 1140, true),                            // 10-11 height
    };
    return spec;
}

void frmOvalToOval::InitDisplay() { InitSections(2400, true, 7); }

bool frmOvalToOval::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    return TakeReading(ReadOvalToOvalParameters(in.Input()));
}

// ---- the catalogue ---------------------------------------------------------------------------------

void RegisterTransitionWindows() {
    RegisterItemWindow("frmRectRound1", [] { return new frmRectRound1(); });
    RegisterItemWindow("frmRectRound2", [] { return new frmRectRound2(); });
    RegisterItemWindow("frmRectEllipse", [] { return new frmRectEllipse(); });
    RegisterItemWindow("frmRectToRectRad", [] { return new frmRectToRectRad(); });
    RegisterItemWindow("frmOvalToOval", [] { return new frmOvalToOval(); });
}

} // namespace tessaro
