#include "items/cones_branches/ui/PipeToConeWindows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "items/cones_branches/PipeToCone.h"
#include "items/common/ui/PieceChoice.h"
#include "items/common/ui/WindowInput.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(std::int16_t type, double left, double top, bool onMorePage = false) {
    return ItemBoxSpec{type, left, top, kBoxWidth, onMorePage};
}

std::string Diagram(const std::string& name) { return ":/diagrams/" + name + ".svg"; }

// The two option buttons of the piece choice (moved into "Select Pattern" after load).
void AddPieceOptions(ItemWindowSpec& spec, const char* first, const char* second) {
    spec.options.push_back({OptionArray::optPatternSelect, 0, 120, 300, 1800, first, false});
    spec.options.push_back({OptionArray::optPatternSelect, 0, 120, 600, 1800, second, false});
}

}  // namespace

// ---- what both windows share -------------------------------------------------------------------

PipeToConeWindow::PipeToConeWindow(const ItemWindowSpec& spec, Setup setup)
    : frmItem(spec), setup_(std::move(setup)) {}

std::shared_ptr<CItem> PipeToConeWindow::NewItem() { return std::make_shared<CPipeToCone>(); }

void PipeToConeWindow::InitDisplay() {
    Dtype() = 0;
    HelpContextID = setup_.helpContext;
    DiagonalsAvailable = true;
    PatternSelect = 1;
    ChooseOption(OptionArray::optPatternSelect, 0, true);
    ShowDiagram();  // also when the button was chosen already
    PatternSettings()->JoinAngleDisable = true;  // the item fixes its seams
    PatternSettings()->LapEnable = setup_.lapEnable;
    Multiple = true;
}

void PipeToConeWindow::FinishLayout() {
    PlacePieceChoice(*this);
    // The two options at the left, one under the other, 2415 by 315 twips where the
    // pattern-view button leaves room and as wide as fits where it does not; the lower one
    // starts under the upper one.
    constexpr double kOptionTops[2] = {300, 600};
    const int right = btnView[9]->x();
    int below = 0;
    const auto& options = Options.at(OptionArray::optPatternSelect);
    for (size_t i = 0; i < options.size() && i < 2; ++i) {
        QRect place = TwipsRect(120, kOptionTops[i], 2415, 315);
        place.moveTop(std::max(place.y(), below));
        if (place.intersects(btnView[9]->geometry())) place.setRight(right - 1);
        options[i]->setGeometry(place);
        below = place.y() + place.height();
    }
}

void PipeToConeWindow::TypeChanged() { ShowDiagram(); }

void PipeToConeWindow::OptionClicked(OptionArray array, int index) {
    frmItem::OptionClicked(array, index);
    if (array == OptionArray::optPatternSelect) ShowDiagram();
}

void PipeToConeWindow::ShowDiagram() {
    const size_t types = std::min(Picture1.size(), setup_.diagrams.size());
    for (size_t t = 0; t < types; ++t) {
        const PieceDiagrams& d = setup_.diagrams[t];
        ShowPageDiagram(*Picture1[t], PatternSelect == 1 ? d.cone : d.pipe);
    }
}

bool PipeToConeWindow::ReadParameters() {
    const WindowInput in(*this, Dtype(), setup_.checksSwitchPages);
    const auto reading = setup_.read(in.Input(), PatternSelect, IsPatternView(ViewList()));
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyPipeToCone(reading->members, ItemAs<CPipeToCone>());
    return true;
}

// ---- Pipe to Cone --------------------------------------------------------------------------------

frmPipeToCone::frmPipeToCone()
    : PipeToConeWindow(Spec(), Setup{ReadPipeToConeParameters,
                                     true,
                                     {{Diagram("pipe_to_cone_1_cone"), Diagram("pipe_to_cone_1_pipe")},
                                      {Diagram("pipe_to_cone_2_cone"), Diagram("pipe_to_cone_2_pipe")},
                                      {Diagram("pipe_to_cone_3_cone"), Diagram("pipe_to_cone_3_pipe")}},
                                     2190,
                                     7}) {
    // The second page of each type holds its offset; "Offset" leads there.
    for (size_t t = 0; t < btnMore.size(); ++t) {
        btnMore[t]->setText("Offset");
        PlaceInTwips(*btnMore[t], 60, 60, 615, 315);
        PlaceInTwips(*btnBack[t], 60, 60, 615, 315);
    }
    Load();
    FinishLayout();
}

ItemWindowSpec frmPipeToCone::Spec() {
    ItemWindowSpec spec;
    for (int t = 1; t <= 3; ++t) {
        const std::string n = "pipe_to_cone_" + std::to_string(t);
        spec.types.push_back({Diagram(n + "_cone"), Diagram(n + "_plan"), true});
    }
    spec.boxes = {
        // Type 1, horizontal pipe: base, top, pipe diameters, cutting plane height, pipe
        // length, center distance
        At(0, 1020, 2220), At(0, 1000, 420), At(0, 2160, 1200), At(0, 0, 1320), At(0, 1440, 0), At(0, 1000, 1560),
        // Type 2, vertical pipe: the same six
        At(1, 1020, 2220), At(1, 1000, 420), At(1, 1620, 420), At(1, 0, 1320), At(1, 2160, 1320), At(1, 1320, 0),
        // Type 3, angled pipe: the same six and the pipe angle
        At(2, 1020, 2220), At(2, 1020, 420), At(2, 2200, 780), At(2, 0, 1320), At(2, 960, 0), At(2, 1020, 1620),
        At(2, 2160, 1620),
        // the offsets, on the second pages
        At(0, 2160, 1080, true), At(1, 2160, 1080, true), At(2, 2160, 1080, true),
    };
    AddPieceOptions(spec, "Cone", "Pipe");
    return spec;
}

// ---- Cyclone (Cone) ------------------------------------------------------------------------------

frmCyclone2::frmCyclone2()
    : PipeToConeWindow(Spec(), Setup{ReadCycloneConeParameters,
                                     false,
                                     {{Diagram("cyclone_cone_trunk"), Diagram("cyclone_cone_branch")}},
                                     2380,
                                     2}) {
    // Boxes 6 to 12 lie on a panel of their own that is never shown.
    Picture2 = new QLabel(fraControls1);
    Picture2->setObjectName("Picture2");
    Picture2->hide();
    PlaceInTwips(*Picture2, 120, 165, 2750, 2750);
    for (size_t i = 6; i <= 12 && i < txtParameter.size(); ++i) {
        txtParameter[i]->setParent(Picture2);
        PlaceInTwips(*txtParameter[i], 2160, 180 + (static_cast<double>(i) - 6) * 360, kBoxWidth, 285);
        txtParameter[i]->show();
    }
    Load();
    FinishLayout();
}

ItemWindowSpec frmCyclone2::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("cyclone_cone_trunk"), "", false}};
    spec.boxes = {
        // top diameter, base diameter, branch pipe diameter, cutting plane height, branch
        // pipe length, distance to intersection
        At(0, 1080, 0), At(0, 1000, 1920), At(0, 2160, 1080), At(0, 0, 1080), At(0, 1380, 2280), At(0, 840, 780),
    };
    // boxes 6 to 12 (moved onto Picture2 by the constructor)
    for (int i = 6; i <= 12; ++i) spec.boxes.push_back(At(0, 0, 0));
    AddPieceOptions(spec, "Trunk", "Branch");
    return spec;
}

// ---- the catalogue -------------------------------------------------------------------------------

void RegisterPipeToConeWindows() {
    RegisterItemWindow("frmPipeToCone", [] { return new frmPipeToCone(); });
    RegisterItemWindow("frmCyclone2", [] { return new frmCyclone2(); });
}

} // namespace tessaro
