#include "items/elbows/ui/ElbowOvalWindow.h"

#include <QLabel>

#include "items/common/ui/PatternNote.h"
#include "items/common/ui/WindowInput.h"
#include "items/elbows/ElbowOval.h"
#include "items/elbows/ElbowOvalParams.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec Main(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }
ItemBoxSpec Section(std::int16_t type, double left, double top) {
    return ItemBoxSpec{type, left, top, kBoxWidth, true};
}

// Where the section's boxes sit on the second page of every type.
constexpr double kDiameterLeft = 1200, kDiameterTop = 2130;
constexpr double kLengthLeft = 300, kLengthTop = 1020;

} // namespace

frmElbowOval::frmElbowOval() : frmItem(Spec()) {
    Text1 = AddPatternNote(
        *this, "Note: Both pieces of this shape are developed as they are cut from a single flattened cylinder.\n");

    // Type 2's angle is fixed: its mark stands where Type 1's angle box is.
    Label1 = new QLabel("90", Picture1[1]);
    PlaceInTwips(*Label1, 1500, 1650, kBoxWidth, 285);
    Label1->setAlignment(Qt::AlignCenter);
    Load();
}

ItemWindowSpec frmElbowOval::Spec() {
    ItemWindowSpec spec;
    const std::string section = ":/diagrams/oval_elbow_section.svg";
    spec.types = {{":/diagrams/oval_elbow_1.svg", section, true},
                  {":/diagrams/oval_elbow_2.svg", section, true},
                  {":/diagrams/oval_elbow_3.svg", section, true}};
    spec.boxes = {
        Section(0, kDiameterLeft, kDiameterTop),                                  // 0 D
        Main(0, 40, 1560), Main(0, 1400, 240), Main(0, 1500, 1650),              // 1-3 L1, L2, angle
        Section(1, kDiameterLeft, kDiameterTop),                                  // 4 D
        Main(1, 40, 1560), Main(1, 1400, 240),                                    // 5-6 L1, L2
        Section(2, kDiameterLeft, kDiameterTop),                                  // 7 D
        Main(2, 1750, 1900), Main(2, 1350, 420),                                  // 8-9 bend radius, angle
        Section(0, kLengthLeft, kLengthTop),                                      // 10 base length
        Section(1, kLengthLeft, kLengthTop),                                      // 11
        Section(2, kLengthLeft, kLengthTop),                                      // 12
    };
    return spec;
}

std::shared_ptr<CItem> frmElbowOval::NewItem() { return std::make_shared<CElbowOval>(); }

void frmElbowOval::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2430;
    DiagonalsAvailable = true;
    // The seam stays at its first 0, and there is no half pattern.
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 2;
    PatternSettings()->KerfEnabled = true;
    PatternSettings()->HalfPatternDisable = true;
    // (The drawing's turn and move points start at nothing: the template's load sets them.)
    Multiple = true;
}

bool frmElbowOval::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    const auto reading = ReadElbowOvalParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyElbowOval(reading->members, ItemAs<CElbowOval>());
    return true;
}

void RegisterElbowOvalWindow() { RegisterItemWindow("frmElbowOval", [] { return new frmElbowOval(); }); }

} // namespace tessaro
