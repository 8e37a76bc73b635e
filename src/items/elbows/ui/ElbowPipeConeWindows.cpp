#include "items/elbows/ui/ElbowPipeConeWindows.h"

#include <QRadioButton>
#include <algorithm>

#include "items/common/ui/WindowInput.h"
#include "items/elbows/ElbowPipeToCone.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

}  // namespace

ElbowPipeConeWindow::ElbowPipeConeWindow(const ItemWindowSpec& spec, Setup setup)
    : frmItem(spec), setup_(setup) {}

ItemWindowSpec ElbowPipeConeWindow::SpecOf(const std::string& diagramStem, const std::vector<BoxPlace>& boxes,
                                           BoxPlace fixedAngle) {
    ItemWindowSpec spec;
    spec.types = {{":/diagrams/" + diagramStem + "_1.svg", "", false},
                  {":/diagrams/" + diagramStem + "_2.svg", "", false}};
    for (size_t i = 0; i < boxes.size(); ++i)
        spec.boxes.push_back(ItemBoxSpec{static_cast<std::int16_t>(i < 4 ? 0 : 1), boxes[i].left, boxes[i].top,
                                         kBoxWidth, false});
    spec.labels = {{0, fixedAngle.left, fixedAngle.top, "90", kBoxWidth}};
    // In the pattern frame, under the text size (PlacePieceOptions); the frame keeps its own
    // caption.
    ItemOptionSpec cone{OptionArray::optPatternSelect, 0, 100, 660, 800, "Cone"};
    cone.inPatternFrame = true;
    ItemOptionSpec pipe = cone;
    pipe.left = 950;
    pipe.caption = "Pipe";
    spec.options = {cone, pipe};
    return spec;
}

void ElbowPipeConeWindow::PlacePieceOptions() {
    // Side by side in their order under the text-size row, each at its own left or after the
    // one before it, as wide as the load made it for its caption; the frame grows where they
    // reach below it.
    const int top = BelowTextSizeRow();
    const int height = TwipsToPixels(285);
    int right = 0;
    for (QRadioButton* b : Options.at(OptionArray::optPatternSelect)) {
        b->setGeometry(std::max(b->x(), right), top, b->width(), height);
        right = b->x() + b->width();
    }
    ExtendPatternFrameTo(top + height);
}

std::shared_ptr<CItem> ElbowPipeConeWindow::NewItem() { return std::make_shared<CElbowPipeToCone>(); }

void ElbowPipeConeWindow::InitDisplay() {
    // The item sets its own seams; only the laps may be chosen.
    StartMultiPieceDisplay(2);
    HelpContextID = setup_.helpContext;
}

bool ElbowPipeConeWindow::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading =
        ReadElbowPipeToConeParameters(in.Input(), setup_.orientation, PatternSelect, IsPatternView(ViewList()));
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    if (!reading->patternChosen) return false;
    ApplyElbowPipeToCone(reading->members, ItemAs<CElbowPipeToCone>());
    return true;
}

// ---- Cone to Pipe Elbow ---------------------------------------------------------------------

frmElbowPipeCone1::frmElbowPipeCone1()
    : ElbowPipeConeWindow(Spec(), Setup{PipeConeOrientation::ConeToPipe, 2350}) {
    Load();
    PlacePieceOptions();
}

ItemWindowSpec frmElbowPipeCone1::Spec() {
    // The places of resources/diagrams/make_pipe_cone_elbow_diagrams.py.
    return SpecOf("cone_pipe_elbow",
                  {
                      // Type 1: cone base diameter, pipe diameter, length 1, length 2
                      {1340, 2280}, {0, 960}, {2250, 1420}, {820, 110},
                      // Type 2: the same four and the angle between the axes
                      {1330, 2460}, {220, 450}, {2250, 1640}, {1410, 290}, {690, 1560},
                  },
                  {830, 1470});
}

// ---- Pipe to Cone Elbow ---------------------------------------------------------------------

frmElbowPipeCone2::frmElbowPipeCone2()
    : ElbowPipeConeWindow(Spec(), Setup{PipeConeOrientation::PipeToCone, 2360}) {
    Load();
    PlacePieceOptions();
}

ItemWindowSpec frmElbowPipeCone2::Spec() {
    // The places of resources/diagrams/make_pipe_cone_elbow_diagrams.py.
    return SpecOf("pipe_cone_elbow",
                  {
                      // Type 1: pipe diameter, cone diameter (its free end), length 1, length 2
                      {1260, 2460}, {40, 1130}, {850, 220}, {2250, 1600},
                      // Type 2: the same four and the angle between the axes
                      {1280, 2460}, {280, 440}, {1470, 160}, {2250, 1600}, {640, 1470},
                  },
                  {750, 1640});
}

void RegisterElbowPipeConeWindows() {
    RegisterItemWindow("frmElbowPipeCone1", [] { return new frmElbowPipeCone1(); });
    RegisterItemWindow("frmElbowPipeCone2", [] { return new frmElbowPipeCone2(); });
}

} // namespace tessaro
