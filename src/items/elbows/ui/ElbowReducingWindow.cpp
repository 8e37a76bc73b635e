#include "items/elbows/ui/ElbowReducingWindow.h"

#include <QLabel>

#include "items/common/ui/PatternNote.h"
#include "items/common/ui/WindowInput.h"
#include "items/elbows/ElbowReducing.h"
#include "items/elbows/ElbowReducingParams.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, 500, false}; }

} // namespace

frmElbowReducing::frmElbowReducing() : frmItem(Spec()) {
    lblNote = AddPatternNote(*this, "Note: Both pieces of this shape are developed as they are cut from a single cone.\n");
    lblAngle = new QLabel("90", Picture1[0]);
    PlaceInTwips(*lblAngle, 1500, 1650, 500, 285);
    lblAngle->setAlignment(Qt::AlignCenter);
    Load();
}

ItemWindowSpec frmElbowReducing::Spec() {
    ItemWindowSpec spec;
    // (The "More" page of the design holds no box and is never shown: none is made.)
    spec.types = {{":/diagrams/reducing_elbow_1.svg", "", false}, {":/diagrams/reducing_elbow_2.svg", "", false}};
    spec.boxes = {
        // Type 1: large diameter, small diameter, length 1, length 2 (the angle fixed at 90)
        At(0, 1200, 2280), At(0, 2160, 1560), At(0, 40, 1560), At(0, 1400, 240),
        // Type 2: large diameter, small diameter, length 1, length 2, angle between the legs
        At(1, 1200, 2280), At(1, 2160, 1080), At(1, 40, 1560), At(1, 1150, 420), At(1, 1500, 1650),
    };
    return spec;
}

std::shared_ptr<CItem> frmElbowReducing::NewItem() { return std::make_shared<CElbowReducing>(); }

void frmElbowReducing::InitDisplay() {
    StartMultiPieceDisplay(2);
    HelpContextID = 2270;
    PatternSettings()->KerfEnabled = true;
}

bool frmElbowReducing::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadElbowReducingParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyElbowReducing(reading->members, ItemAs<CElbowReducing>());
    return true;
}

void RegisterElbowReducingWindow() {
    RegisterItemWindow("frmElbowReducing", [] { return new frmElbowReducing(); });
}

} // namespace tessaro
