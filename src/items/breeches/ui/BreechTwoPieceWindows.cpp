/*
 * Builds the two two-piece reducing breech windows on one class that differs only in its top and
 * help number. Spec lays out the diagram, four dimension boxes at fixed places and the two
 * optFlushSide buttons on the More page. The constructor adds the pattern note and loads the
 * window, and InitDisplay selects Center line. ReadParameters hands the boxes and the chosen
 * option to ReadBreechTwoPieceParameters, then adds its lines to the label and applies its members
 * to the breech item only when every check passed.
 */
#include "items/breeches/ui/BreechTwoPieceWindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <string>

#include "items/breeches/BreechReducing2Prt.h"
#include "items/common/ui/PatternNote.h"
#include "items/common/ui/WindowInput.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(double left, double top) { return ItemBoxSpec{0, left, top, kBoxWidth, false}; }

} // namespace

frmBreechTwoPiece::frmBreechTwoPiece(BreechTwoPieceTop top, int helpContext)
    : frmItem(Spec(top)), top_(top), helpContext_(helpContext) {
    lblNote = AddPatternNote(*this, "Note: This shape is symmetrical. One branch only is developed.\n");
    Load();
}

ItemWindowSpec frmBreechTwoPiece::Spec(BreechTwoPieceTop top) {
    ItemWindowSpec spec;
    const bool angle = top == BreechTwoPieceTop::Angle;
    ItemTypeSpec type;
    type.diagram = angle ? ":/diagrams/breech_two_piece_angle.svg" : ":/diagrams/breech_two_piece_parallel.svg";
    type.moreDiagram = ":/diagrams/breech_two_piece_more.svg";
    type.hasMore = true;
    spec.types = {type};
    // The positions of resources/diagrams/make_breech_two_piece_diagrams.py: pipe D, cone
    // d, then cone length and included angle, or cone height and centre distance.
    if (angle)
        spec.boxes = {At(1125, 2350), At(2150, 420), At(2230, 1300), At(1125, 1000)};
    else
        spec.boxes = {At(1125, 2350), At(2240, 420), At(20, 1450), At(1125, 250)};
    ItemOptionSpec centre;
    centre.array = OptionArray::optFlushSide;
    centre.left = 200;
    centre.top = 150;
    centre.width = 2000;
    centre.caption = "Center line";
    centre.onMorePage = true;
    // The flush button is a copy of the centre button, so the two share the array, left edge,
    // width and More page and differ only in top and caption; index 0 is Center line and index 1
    // Flush side.
    ItemOptionSpec flush = centre;
    flush.top = 450;
    flush.caption = " Flush side";
    spec.options = {centre, flush};
    return spec;
}

std::shared_ptr<CItem> frmBreechTwoPiece::NewItem() { return std::make_shared<CBreechReducing2Prt>(); }

void frmBreechTwoPiece::InitDisplay() {
    StartMultiPieceDisplay(2);
    HelpContextID = helpContext_;
    // The description block starts at the origin.
    ObjectDisplay().LabelPoint = std::make_shared<C3DPoint>();
    // Selecting index 0 makes every window open on the centre-line offset.
    ChooseOption(OptionArray::optFlushSide, 0, true);
}

bool frmBreechTwoPiece::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    // The flush-side offset applies only when button 1 of the array is chosen.
    const auto reading = ReadBreechTwoPieceParameters(in.Input(), top_, OptionChosen(OptionArray::optFlushSide, 1));
    // A refused reading returns before any label line is added or any member is set, so the label
    // and the item stay as they were.
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyBreechTwoPiece(reading->members, ItemAs<CBreechReducing2Prt>());
    return true;
}

frmBreechTwoPieceAngleTop::frmBreechTwoPieceAngleTop() : frmBreechTwoPiece(BreechTwoPieceTop::Angle, 2440) {}

frmBreechTwoPieceParallelTop::frmBreechTwoPieceParallelTop()
    : frmBreechTwoPiece(BreechTwoPieceTop::Parallel, 2450) {}

void RegisterBreechTwoPieceWindows() {
    RegisterItemWindow("frmBreechTwoPieceAngleTop", [] { return new frmBreechTwoPieceAngleTop(); });
    RegisterItemWindow("frmBreechTwoPieceParallelTop", [] { return new frmBreechTwoPieceParallelTop(); });
}

} // namespace tessaro
