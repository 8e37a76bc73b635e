/*
 * Builds the two branch item windows, Branch and Cyclone (Cylinder), on a shared base,
 * frmBranchItem, that creates the item, the Trunk/Branch piece choice, the "More" button and the
 * diagram each type shows for the chosen piece. Each window's Spec lists its type pages and the
 * boxes on them; its constructor runs Load and then FinishLayout, which widens the boxes and
 * places the piece choice. InitDisplay sets the window's defaults, and ReadParameters turns a
 * checked reading into description lines and CBranch members. RegisterBranchWindows adds both
 * windows to the catalogue by name.
 */
#include "items/cones_branches/ui/BranchWindows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "items/cones_branches/Branch.h"
#include "items/cones_branches/ui/frmBranchAdditional.h"
#include "items/common/ui/PieceChoice.h"
#include "items/common/ui/WindowInput.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

// Boxes lie on a type's main page unless onMorePage is set; the width defaults to kBoxWidth.
ItemBoxSpec At(std::int16_t type, double left, double top, bool onMorePage = false, double width = kBoxWidth) {
    return ItemBoxSpec{type, left, top, width, onMorePage};
}

std::string Diagram(const char* name) { return std::string(":/diagrams/") + name + ".svg"; }

// A hidden picture box holding a diagram at the size of a type's panel.
QLabel* HiddenPicture(QWidget* parent, const char* name) {
    // The window, as the label's Qt parent, owns it; it stays hidden and only lends its pixmap to
    // ShowTypeDiagrams.
    auto* box = new QLabel(parent);
    ShowPageDiagram(*box, Diagram(name));
    box->setObjectName(name);
    box->hide();
    return box;
}

}  // namespace

// ---- what the branch windows share --------------------------------------------------------

frmBranchItem::frmBranchItem(const ItemWindowSpec& spec, const char* trunk1, const char* branch1,
                             const char* trunk2, const char* branch2)
    : frmItem(spec) {
    // The first index is the type, the second the piece: 0 the trunk or tank, 1 the branch or
    // pipe.
    typeDiagrams_[0][0] = HiddenPicture(this, trunk1);
    typeDiagrams_[0][1] = HiddenPicture(this, branch1);
    typeDiagrams_[1][0] = HiddenPicture(this, trunk2);
    typeDiagrams_[1][1] = HiddenPicture(this, branch2);

    // The pattern frame becomes "Select Pattern": the piece to develop and "More" join the
    // pattern-view button and the text size there (FinishLayout).
    AddOptionButton(OptionArray::optPatternSelect, "Trunk", fraControls2, TwipsRect(120, 300, 1140, 285));
    AddOptionButton(OptionArray::optPatternSelect, "Branch", fraControls2, TwipsRect(120, 600, 1140, 285));
    btnPosition = new QPushButton("More", fraControls2);
    PlaceInTwips(*btnPosition, 1320, 435, 680, 330);
    // Guarded wraps the handler, passing it the handler's name.
    connect(btnPosition, &QPushButton::clicked, this,
            [this] { Guarded("btnPosition_Click", [this] { btnPosition_Click(); }); });
}

void frmBranchItem::FinishLayout() {
    // Every box as wide as a value such as "201.6" needs in the boxes' font (the design's
    // 500 twips show its last four figures only), at its place or, where it would then pass
    // the right edge of its page, moved left to end inside it.
    for (QLineEdit* box : txtParameter) {
        const QMargins margins = box->textMargins();
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // the frame, the box's own margins of 2 pixels a side and the cursor after the text
        const int need = box->fontMetrics().horizontalAdvance(QStringLiteral("201.6")) + 2 * frame + 4 + 1 +
                         margins.left() + margins.right();
        QRect place = box->geometry();
        place.setWidth(std::max(place.width(), need));
        const int right = box->parentWidget()->width() - 1;  // inside the page's border
        // With a page 320 wide, right is 319; a box at x 300 that is 37 wide would end at 337, so
        // it moves left to 282. A box wider than the page starts at 0.
        if (place.x() + place.width() > right) place.moveLeft(std::max(0, right - place.width()));
        box->setGeometry(place);
    }

    // "Select Pattern": the options one under the other at the left, 1140 twips wide so that
    // "More" (placed with them) stands between them and the pattern-view button, the text
    // size under them; the frame grows and the type row moves down.
    PlacePieceChoice(*this, 1140);
}

std::shared_ptr<CItem> frmBranchItem::NewItem() { return std::make_shared<CBranch>(); }

void frmBranchItem::OptionClicked(OptionArray array, int index) {
    frmItem::OptionClicked(array, index);
    // A new piece choice changes which diagram the current type shows.
    if (array == OptionArray::optPatternSelect) ShowTypeDiagrams();
}

void frmBranchItem::ShowTypeDiagrams() {
    const std::int16_t type = Dtype();
    // Only types 0 and 1 have diagrams, and Picture1 may hold fewer panels than that; any other
    // case leaves the picture as it is.
    if (type < 0 || type > 1 || static_cast<size_t>(type) >= Picture1.size()) return;
    // Pattern choice 1 shows the trunk or tank; any other value shows the branch or pipe. For
    // example, type 1 with choice 2 takes typeDiagrams_[1][1].
    QLabel* source = typeDiagrams_[type][PatternSelect == 1 ? 0 : 1];
    Picture1[static_cast<size_t>(type)]->setPixmap(source->pixmap());
}

void frmBranchItem::InitBranchItem(int helpContext, std::int16_t lapEnable, bool halfPatternDisable) {
    Dtype() = 0;
    PatternSelect = 1;
    // Option 0 is "Trunk", which matches PatternSelect 1 above.
    ChooseOption(OptionArray::optPatternSelect, 0, true);
    InOrOnType = kMeanToMean;
    DiagonalsAvailable = true;
    HelpContextID = helpContext;
    CPatternSettings& settings = *PatternSettings();
    settings.JoinAngleDisable = true;
    settings.LapEnable = lapEnable;
    settings.TemplateTypeEnabled = true;
    settings.MaterialDisable = true;
    settings.BranchMaterialEnable = true;
    // A false argument leaves the setting as it was; it is never cleared here.
    if (halfPatternDisable) settings.HalfPatternDisable = true;
    Multiple = true;
    ResetTurnAndMove();
}

BranchChoices frmBranchItem::Choices(std::int16_t heelCompensation) const {
    BranchChoices c;
    c.InOrOnType = InOrOnType;
    c.HeelCompensation = heelCompensation;
    c.PatternSelect = PatternSelect;
    c.PatternView = IsPatternView(m_ViewList);
    return c;
}

bool frmBranchItem::TakeReading(const std::optional<BranchReading>& reading) {
    // An empty reading has already stopped, so no lines are added and the item keeps its members.
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    // Both windows build a CBranch through NewItem, so the cast holds for each.
    ApplyBranch(reading->members, ItemAs<CBranch>());
    return true;
}

// ---- Branch -------------------------------------------------------------------------------

frmBranch::frmBranch()
    : frmBranchItem(Spec(), "branch_90_trunk", "branch_90_branch", "branch_angle_trunk", "branch_angle_branch") {
    // These named members point to the same labels as typeDiagrams_; they are not copies.
    pbox90DegTrunk = typeDiagrams_[0][0];
    pbox90DegBranch = typeDiagrams_[0][1];
    pboxAngleTrunk = typeDiagrams_[1][0];
    pboxAngleBranch = typeDiagrams_[1][1];
    for (QPushButton* b : btnMore)
        if (b) b->setText("Offset");
    Load();
    FinishLayout();
}

ItemWindowSpec frmBranch::Spec() {
    ItemWindowSpec spec;
    // Each type has its diagram and an offset page diagram, with the flag set so that the second
    // page exists; boxes 11 and 12 go on those pages.
    spec.types = {{Diagram("branch_90_trunk"), Diagram("branch_offset_1"), true},
                  {Diagram("branch_angle_trunk"), Diagram("branch_offset_2"), true}};
    spec.boxes = {
        At(0, 2160, 1080), At(0, 1020, 2250), At(0, 1440, 60), At(0, 360, 1500), At(0, 0, 780),  // 0-4
        At(1, 1920, 1620), At(1, 1020, 0), At(1, 1860, 300), At(1, 360, 1620, false, 495),       // 5-8
        At(1, 0, 780), At(1, 1740, 2220),                                                          // 9-10
        At(0, 2160, 1080, true), At(1, 2160, 1080, true),                                          // 11-12 offsets
    };
    return spec;
}

double frmBranch::BranchAngComp(const double& a, const double& alpha, const double& t) const {
    return tessaro::BranchAngComp(a, alpha, t);
}

void frmBranch::InitDisplay() { InitBranchItem(2170, 7, false); }

bool frmBranch::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    // Only this window passes its HeelCompensation into the choices; the cyclone passes 0.
    return TakeReading(ReadBranchParameters(in.Input(), Choices(HeelCompensation)));
}

void frmBranch::btnPosition_Click() {
    BranchOptions options{InOrOnType, HeelCompensation};
    // The options change only when the dialog returns true, but the drawing is refreshed either
    // way.
    if (ShowBranchOptions(options, true, this)) {
        InOrOnType = options.InOrOnType;
        HeelCompensation = options.HeelCompensation;
    }
    RefreshDrawing();
}

// ---- Cyclone (Cylinder) ----------------------------------------------------------------------

frmCyclone1::frmCyclone1()
    : frmBranchItem(Spec(), "cyclone_90_tank", "cyclone_90_pipe", "cyclone_angle_tank", "cyclone_angle_pipe") {
    pboxTank90 = typeDiagrams_[0][0];
    pboxPipe90 = typeDiagrams_[0][1];
    pboxTankAngle = typeDiagrams_[1][0];
    pboxPipeAngle = typeDiagrams_[1][1];
    Load();
    FinishLayout();
}

ItemWindowSpec frmCyclone1::Spec() {
    ItemWindowSpec spec;
    // The cyclone's types have no second page (an empty diagram and a false flag), so none of its
    // boxes sets onMorePage.
    spec.types = {{Diagram("cyclone_90_tank"), "", false}, {Diagram("cyclone_angle_tank"), "", false}};
    spec.boxes = {
        At(0, 2160, 960), At(0, 1140, 2220), At(0, 1440, 120), At(0, 300, 1440), At(0, 0, 900),   // 0-4
        At(1, 2160, 1200), At(1, 1140, 2220), At(1, 1740, 120), At(1, 300, 1440, false, 495),      // 5-8
        At(1, 0, 900), At(1, 600, 180),                                                             // 9-10
    };
    return spec;
}

// Unlike Branch, the cyclone always switches half patterns off.
void frmCyclone1::InitDisplay() { InitBranchItem(2370, 2, true); }

bool frmCyclone1::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    return TakeReading(ReadCycloneParameters(in.Input(), Choices(0)));
}

void frmCyclone1::btnPosition_Click() {
    // The cyclone keeps no heel compensation, so it sends 0 and reads back only InOrOnType.
    BranchOptions options{InOrOnType, 0};
    if (ShowBranchOptions(options, false, this)) InOrOnType = options.InOrOnType;
    RefreshDrawing();
}

// ---- the catalogue ----------------------------------------------------------------------------

void RegisterBranchWindows() {
    // The name each window is registered under matches its class name.
    RegisterItemWindow("frmBranch", [] { return new frmBranch(); });
    RegisterItemWindow("frmCyclone1", [] { return new frmCyclone1(); });
}

} // namespace tessaro
