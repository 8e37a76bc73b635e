/*
 * Builds the "Offset Cone" item window. Spec() supplies two diagram types and seven dimension
 * boxes, and the constructor adds the "90" label before Load(). InitDisplay() resets the window to
 * type 0 with its pattern settings. ReadParameters() reads the boxes through WindowInput and
 * ReadOffsetConeParameters, then hands the result to the COffsetCone item. The registry builds the
 * window by its name.
 */
#include "items/cones_branches/ui/OffsetConeWindow.h"

#include <QLabel>

#include "items/cones_branches/OffsetCone.h"
#include "items/cones_branches/OffsetConeParams.h"
#include "items/common/ui/WindowInput.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

// Every box has the same width and sits on the type's first page, since the last field is false.
ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }

} // namespace

frmOffsetCone::frmOffsetCone() : frmItem(Spec()) {
    // Picture1[1] is the second type's panel, so the label shows only with that type's diagram.
    Label1 = new QLabel("90", Picture1[1]);
    PlaceInTwips(*Label1, 1660, 1660, 330, 285);
    Label1->setAlignment(Qt::AlignCenter);
    Load();
}

ItemWindowSpec frmOffsetCone::Spec() {
    ItemWindowSpec spec;
    // Type 1 keeps a second page, on which the window puts no boxes.
    spec.types = {{":/diagrams/offset_cone_1.svg", "", true}, {":/diagrams/offset_cone_2.svg", "", false}};
    spec.boxes = {
        At(0, 780, 2220), At(0, 1620, 480), At(0, 2160, 1440), At(0, 1200, 60),  // D, d, h, offset
        At(1, 1020, 2220), At(1, 1320, 60), At(1, 60, 1140),                     // D, d, h
    };
    return spec;
}

std::shared_ptr<CItem> frmOffsetCone::NewItem() { return std::make_shared<COffsetCone>(); }

void frmOffsetCone::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2220;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
    ResetTurnAndMove();
}

bool frmOffsetCone::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadOffsetConeParameters(in.Input());
    // A failed reading returns before any label line is added or the item is changed.
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyOffsetCone(reading->members, ItemAs<COffsetCone>());
    return true;
}

void RegisterOffsetConeWindow() {
    RegisterItemWindow("frmOffsetCone", [] { return new frmOffsetCone(); });
}

} // namespace tessaro
