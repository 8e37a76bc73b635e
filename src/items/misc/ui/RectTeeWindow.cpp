#include "items/misc/ui/RectTeeWindow.h"

#include <QLabel>

#include "items/common/ui/WindowInput.h"
#include "items/misc/RectTee.h"
#include "items/misc/RectTeeParams.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }

} // namespace

frmRectTee::frmRectTee() : frmItem(Spec()) {
    lblDepth = new QLabel("Depth", Picture1[0]);
    Label1 = new QLabel("Depth", Picture1[1]);
    PlaceInTwips(*lblDepth, 50, 2420, 590, 255);
    PlaceInTwips(*Label1, 50, 2420, 590, 255);
    Load();
}

ItemWindowSpec frmRectTee::Spec() {
    ItemWindowSpec spec;
    spec.types = {{":/diagrams/rect_tee_1.svg", "", false}, {":/diagrams/rect_tee_2.svg", "", false}};
    spec.boxes = {
        // square tee: stem width and length, run left and right lengths and widths, depth
        At(0, 50, 1182), At(0, 975, 608), At(0, 1950, 732), At(0, 1950, 1682), At(0, 1350, 58), At(0, 1400, 2408),
        At(0, 650, 2400),
        // angled tee: stem width and length, run left and right lengths, run width, angle, depth
        At(1, 50, 1008), At(1, 850, 348), At(1, 1571, 1684), At(1, 2009, 926), At(1, 750, 2047), At(1, 571, 1457),
        At(1, 650, 2400),
    };
    return spec;
}

std::shared_ptr<CItem> frmRectTee::NewItem() { return std::make_shared<CRectTee>(); }

void frmRectTee::InitDisplay() {
    Dtype() = 0;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
    ResetTurnAndMove();
}

bool frmRectTee::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    ApplyRectTee(ReadRectTeeParameters(in.Input()), ItemAs<CRectTee>());
    return true;
}

void RegisterRectTeeWindow() {
    RegisterItemWindow("frmRectTee", [] { return new frmRectTee(); });
}

} // namespace tessaro
