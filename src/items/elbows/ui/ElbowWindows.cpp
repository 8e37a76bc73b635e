#include "items/elbows/ui/ElbowWindows.h"

#include <QLabel>

#include "items/common/ui/PatternNote.h"
#include "items/common/ui/WindowInput.h"
#include "items/elbows/Elbow.h"
#include "items/elbows/ElbowParams.h"
#include "items/elbows/TavlinMitre.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }

} // namespace

// ---- Elbow ------------------------------------------------------------------------------

frmElbow::frmElbow() : frmItem(Spec()) {
    // Its lines as written; one too long for the room beside the pattern button wraps.
    lblNote =
        AddPatternNote(*this, "Note: Both pieces of this \nshape are developed as \nthey are cut from a single cylinder.\n");

    // Type 2 mirrors Type 1: the angle box's place, mirrored, carries the fixed angle.
    lblAngle = new QLabel("90", Picture1[1]);
    PlaceInTwips(*lblAngle, 2750 - 1500 - 500, 1650, 500, 285);
    lblAngle->setAlignment(Qt::AlignCenter);
    Load();
}

ItemWindowSpec frmElbow::Spec() {
    ItemWindowSpec spec;
    // (The second page of the design holds no box and is never shown: none is made.)
    spec.types = {{":/diagrams/elbow_1.svg", "", false},
                  {":/diagrams/elbow_2.svg", "", false},
                  {":/diagrams/elbow_3.svg", "", false}};
    // Type 2's diagram is Type 1's mirrored about its middle.
    constexpr double mirror = 2750 - kBoxWidth;
    spec.boxes = {
        At(0, 1200, 2280), At(0, 40, 1560), At(0, 1400, 240), At(0, 1500, 1650),  // D, L1, L2, angle
        At(1, mirror - 1200, 2280), At(1, mirror - 40, 1560), At(1, mirror - 1400, 240),  // D, L1, L2
        At(2, 1200, 2280), At(2, 1750, 1900), At(2, 1350, 420),  // D, bend radius, angle
    };
    return spec;
}

std::shared_ptr<CItem> frmElbow::NewItem() { return std::make_shared<CElbow>(); }

void frmElbow::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2320;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 2;
    PatternSettings()->KerfEnabled = true;
    PatternSettings()->TemplateTypeEnabled = true;
    Multiple = true;
    ResetTurnAndMove();
}

bool frmElbow::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadElbowParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyElbow(reading->members, ItemAs<CElbow>());
    return true;
}

// ---- Tavlin Mitre -----------------------------------------------------------------------

frmTavlinMitre::frmTavlinMitre() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmTavlinMitre::Spec() {
    ItemWindowSpec spec;
    // One type (the second page of the design holds no box: none is made).
    spec.types = {{":/diagrams/tavlin_mitre.svg", "", false}};
    spec.boxes = {
        At(0, 1080, 120),   // radius
        At(0, 1200, 1920),  // offset length (the middle piece)
        At(0, 180, 1920),   // length 1
        At(0, 2160, 1920),  // length 2
        At(0, 0, 1320),     // offset distance (the rise)
    };
    return spec;
}

std::shared_ptr<CItem> frmTavlinMitre::NewItem() { return std::make_shared<CTavlinMitre>(); }

void frmTavlinMitre::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2520;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 0;
    PatternSettings()->KerfEnabled = true;
    PatternSettings()->TemplateTypeEnabled = false;
    Multiple = true;
    ResetTurnAndMove();
}

bool frmTavlinMitre::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadTavlinMitreParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyTavlinMitre(reading->members, ItemAs<CTavlinMitre>());
    return true;
}

void RegisterElbowWindows() {
    RegisterItemWindow("frmElbow", [] { return new frmElbow(); });
    RegisterItemWindow("frmTavlinMitre", [] { return new frmTavlinMitre(); });
}

} // namespace tessaro
