/*
 * Sets up the rectangular tee's item window. Spec gives two diagrams with seven boxes each. The
 * constructor adds a "Depth" label to each diagram panel. ReadParameters sends the current type's
 * boxes through ReadRectTeeParameters and ApplyRectTee into the CRectTee that NewItem makes.
 */
#include "items/misc/ui/RectTeeWindow.h"

#include <QLabel>

#include "items/common/ui/WindowInput.h"
#include "items/misc/RectTee.h"
#include "items/misc/RectTeeParams.h"
#include "items/misc/ui/MiscWindowSetup.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

frmRectTee::frmRectTee() : frmItem(Spec()) {
    // Picture1[0] and Picture1[1] are the panels of the two types. Each label sits at the same
    // twip position on its own panel.
    lblDepth = new QLabel("Depth", Picture1[0]);
    Label1 = new QLabel("Depth", Picture1[1]);
    PlaceInTwips(*lblDepth, 50, 2420, 590, 255);
    PlaceInTwips(*Label1, 50, 2420, 590, 255);
    Load();
}

ItemWindowSpec frmRectTee::Spec() {
    ItemWindowSpec spec;
    spec.types = {{":/diagrams/rect_tee_1.svg", "", false}, {":/diagrams/rect_tee_2.svg", "", false}};
    // The order of the boxes gives their numbers: the square tee's are 0 to 6 and the angled tee's
    // are 7 to 13, the numbers ReadRectTeeParameters reads.
    spec.boxes = {
        // square tee: stem width and length, run left and right lengths and widths, depth
        MiscBox(0, 50, 1182), MiscBox(0, 975, 608), MiscBox(0, 1950, 732), MiscBox(0, 1950, 1682),
        MiscBox(0, 1350, 58), MiscBox(0, 1400, 2408), MiscBox(0, 650, 2400),
        // angled tee: stem width and length, run left and right lengths, run width, angle, depth
        MiscBox(1, 50, 1008), MiscBox(1, 850, 348), MiscBox(1, 1571, 1684), MiscBox(1, 2009, 926),
        MiscBox(1, 750, 2047), MiscBox(1, 571, 1457), MiscBox(1, 650, 2400),
    };
    return spec;
}

std::shared_ptr<CItem> frmRectTee::NewItem() { return std::make_shared<CRectTee>(); }

void frmRectTee::InitDisplay() {
    // The window opens on the square tee.
    Dtype() = 0;
    HelpContextID = 2500;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
    ResetTurnAndMove();
}

// Always returns true because no box is checked. A box without a number raises TessaroError from
// the reading instead.
bool frmRectTee::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    ApplyRectTee(ReadRectTeeParameters(in.Input()), ItemAs<CRectTee>());
    return true;
}

void RegisterRectTeeWindow() {
    RegisterItemWindow("frmRectTee", [] { return new frmRectTee(); });
}

} // namespace tessaro
