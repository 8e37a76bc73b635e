/*
 * The window of the mitre elbow: the constructor builds it from Spec's single diagram and five
 * boxes, adds the "Depth" caption on the first page and then calls Load. NewItem supplies a
 * CMitreElbow, and ReadParameters passes the boxes' input to ReadMitreElbowParameters and applies
 * what it returns to that item.
 */
#include "items/elbows/ui/MitreElbowWindow.h"

#include <QLabel>

#include "items/common/ui/WindowInput.h"
#include "items/elbows/MitreElbow.h"
#include "items/elbows/MitreElbowParams.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(double left, double top) { return ItemBoxSpec{0, left, top, kBoxWidth, false}; }

} // namespace

frmMitreElbow::frmMitreElbow() : frmItem(Spec()) {
    lblDepth = new QLabel("Depth", Picture1[0]);
    PlaceInTwips(*lblDepth, 100, 2350, 590, 255);
    Load();
}

ItemWindowSpec frmMitreElbow::Spec() {
    ItemWindowSpec spec;
    spec.types = {{":/diagrams/mitre_elbow.svg", "", false}};
    spec.boxes = {
        At(1650, 2358), At(875, 308), At(2230, 1532),  // plan width, leg 1, leg 2
        At(1050, 1508), At(700, 2330),                 // angle between the centre lines, depth
    };
    return spec;
}

std::shared_ptr<CItem> frmMitreElbow::NewItem() { return std::make_shared<CMitreElbow>(); }

void frmMitreElbow::InitDisplay() {
    StartMultiPieceDisplay(7);
    HelpContextID = 2490;
}

bool frmMitreElbow::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    // The reading returns no success flag here and adds no description lines, so ReadParameters
    // returns true for every input.
    ApplyMitreElbow(ReadMitreElbowParameters(in.Input()), ItemAs<CMitreElbow>());
    return true;
}

void RegisterMitreElbowWindow() {
    RegisterItemWindow("frmMitreElbow", [] { return new frmMitreElbow(); });
}

} // namespace tessaro
