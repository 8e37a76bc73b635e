#include "items/misc/ui/EllipticalHoleWindow.h"

#include "items/common/ui/WindowInput.h"
#include "items/misc/Baffle.h"
#include "items/misc/EllipticalHoleParams.h"
#include "items/misc/ui/MiscWindowSetup.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

frmEllipticalHole::frmEllipticalHole() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmEllipticalHole::Spec() {
    ItemWindowSpec spec;
    spec.types = {{MiscDiagram("elliptical_hole"), "", false}};
    spec.boxes = {
        MiscBox(0, 1125, 60),    // pipe diameter, over the pipe
        MiscBox(0, 60, 1560),    // angle, at the arc
        MiscBox(0, 1125, 2430),  // plate width (the longer dimension below)
        MiscBox(0, 2200, 900),   // plate length along the slope (the longer on the right)
        MiscBox(0, 560, 2100),   // left edge to the pipe axis (the shorter below)
        MiscBox(0, 2200, 1700),  // pipe axis to the lower edge (the shorter on the right)
    };
    return spec;
}

std::shared_ptr<CItem> frmEllipticalHole::NewItem() { return std::make_shared<CBaffle>(); }

void frmEllipticalHole::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2480;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
    ResetTurnAndMove();
}

bool frmEllipticalHole::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadEllipticalHoleParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyBaffle(reading->members, ItemAs<CBaffle>());
    return true;
}

void RegisterEllipticalHoleWindow() {
    RegisterItemWindow("frmEllipticalHole", [] { return new frmEllipticalHole(); });
}

} // namespace tessaro
