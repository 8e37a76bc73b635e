#include "items/misc/ui/AugerWindow.h"

#include "items/common/ui/WindowInput.h"
#include "items/misc/Auger.h"
#include "items/misc/AugerParams.h"
#include "items/misc/ui/MiscWindowSetup.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

frmAuger::frmAuger() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmAuger::Spec() {
    ItemWindowSpec spec;
    for (const char* d : {"auger_1", "auger_2", "auger_3", "auger_4"}) spec.types.push_back({MiscDiagram(d), "", false});
    spec.boxes = {
        // Type 1: outside diameter (top), pitch (left), length (right), flight width
        MiscBox(0, 1125, 60), MiscBox(0, 60, 1000), MiscBox(0, 2190, 1300), MiscBox(0, 330, 2400),
        // Type 2: outside diameter at the start (bottom) and at the end (top), pitch,
        // length, flight width
        MiscBox(1, 1125, 2430), MiscBox(1, 1125, 60), MiscBox(1, 60, 1000), MiscBox(1, 2190, 1300),
        MiscBox(1, 60, 2000),
        // Type 3: inside diameter (top, between the inner edges), pitch, flight width
        MiscBox(2, 1125, 420), MiscBox(2, 60, 1300), MiscBox(2, 330, 2200),
        // Type 4: outside diameter (top), pitch, flight width
        MiscBox(3, 1125, 60), MiscBox(3, 60, 1300), MiscBox(3, 330, 2200),
    };
    return spec;
}

std::shared_ptr<CItem> frmAuger::NewItem() { return std::make_shared<CAuger>(); }

void frmAuger::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2290;
    DiagonalsAvailable = true;
    CPatternSettings& settings = *PatternSettings();
    settings.JoinAngleDisable = true;
    settings.LapEnable = 0;
    settings.HalfPatternDisable = true;
    Multiple = true;
    ResetTurnAndMove();
}

bool frmAuger::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadAugerParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyAuger(reading->members, ItemAs<CAuger>());
    return true;
}

void RegisterAugerWindow() {
    RegisterItemWindow("frmAuger", [] { return new frmAuger(); });
}

} // namespace tessaro
