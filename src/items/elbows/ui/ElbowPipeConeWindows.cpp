#include "items/elbows/ui/ElbowPipeConeWindows.h"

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
    // In the pattern frame, under the text size; the frame keeps its own caption.
    ItemOptionSpec cone{OptionArray::optPatternSelect, 0, 100, 560, 800, "Cone"};
    cone.inPatternFrame = true;
    ItemOptionSpec pipe = cone;
    pipe.left = 950;
    pipe.caption = "Pipe";
    spec.options = {cone, pipe};
    return spec;
}

std::shared_ptr<CItem> ElbowPipeConeWindow::NewItem() { return std::make_shared<CElbowPipeToCone>(); }

void ElbowPipeConeWindow::InitDisplay() {
    Dtype() = 0;
    HelpContextID = setup_.helpContext;
    DiagonalsAvailable = true;
    // The item sets its own seams; only the laps may be chosen.
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 2;
    Multiple = true;
    CObjectDisplay& display = ObjectDisplay();
    display.RotationAngle = 0;
    display.RotationPoint = std::make_shared<C3DPoint>();
    display.MovePoint1 = std::make_shared<C3DPoint>();
    display.MovePoint2 = std::make_shared<C3DPoint>();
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
}

ItemWindowSpec frmElbowPipeCone1::Spec() {
    // The places of resources/diagrams/make_pipe_cone_elbow_diagrams.py.
    return SpecOf("cone_pipe_elbow",
                  {
                      // Type 1: cone base diameter, pipe diameter, length 1, length 2
                      {1400, 2400}, {0, 1100}, {2200, 1500}, {800, 300},
                      // Type 2: the same four and the angle between the axes
                      {1400, 2400}, {0, 700}, {2200, 1500}, {800, 300}, {1000, 1500},
                  },
                  {1000, 1500});
}

// ---- Pipe to Cone Elbow ---------------------------------------------------------------------

frmElbowPipeCone2::frmElbowPipeCone2()
    : ElbowPipeConeWindow(Spec(), Setup{PipeConeOrientation::PipeToCone, 2360}) {
    Load();
}

ItemWindowSpec frmElbowPipeCone2::Spec() {
    return SpecOf("pipe_cone_elbow",
                  {
                      // Type 1: pipe diameter, cone diameter, length 1, length 2
                      {1400, 2400}, {0, 1100}, {800, 300}, {2200, 1500},
                      // Type 2: the same four and the angle between the axes
                      {1400, 2400}, {0, 700}, {800, 300}, {2200, 1500}, {1000, 1500},
                  },
                  {1000, 1500});
}

void RegisterElbowPipeConeWindows() {
    RegisterItemWindow("frmElbowPipeCone1", [] { return new frmElbowPipeCone1(); });
    RegisterItemWindow("frmElbowPipeCone2", [] { return new frmElbowPipeCone2(); });
}

} // namespace tessaro
