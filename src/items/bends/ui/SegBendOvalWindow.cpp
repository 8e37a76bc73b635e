#include "items/bends/ui/SegBendOvalWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "items/bends/SegBendOvalParams.h"
#include "items/bends/SegBendParallelOval.h"
#include "items/bends/ui/BendWindowParts.h"
#include "items/common/ui/PieceChoice.h"
#include "items/common/ui/WindowInput.h"
#include "kernel/UserNumbers.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

using bend_windows::At;
using bend_windows::Diagram;

namespace {

// The overall length of the section: Type 2's box opens as "0.0".
constexpr int kType2Length = 12;

// A type's side view with the section on its "More" page; "More" stands in the top left
// corner of the side view (the number of segments takes the bottom left), "Back" in the
// bottom left corner of the section.
ItemTypeSpec OvalBendType(int number) {
    const std::string name = "oval_segmented_bend_" + std::to_string(number);
    ItemTypeSpec t{Diagram(name), Diagram(name + "_more"), true};
    t.moreLeft = 60;
    t.moreTop = 60;
    return t;
}

} // namespace

frmSegBendOval::frmSegBendOval() : frmItem(Spec()) {
    Load();
    bend_windows::LayPieceChoice(*this);
}

ItemWindowSpec frmSegBendOval::Spec() {
    ItemWindowSpec spec;
    spec.types = {OvalBendType(1), OvalBendType(2)};
    spec.boxes = {
        // Type 1: D, bend radius, number of pieces, length 1, length 2
        At(0, 1800, 2260), At(0, 2100, 60), At(0, 780, 2400), At(0, 1020, 1740), At(0, 360, 900),
        // Type 2: D, bend radius, bend angle, length 1, length 2, number of pieces
        At(1, 1800, 2260), At(1, 2100, 60), At(1, 1260, 1140), At(1, 1020, 1740), At(1, 600, 900),
        At(1, 780, 2400),
        // the overall length of the section, on the "More" pages of Type 1 and Type 2
        At(0, 300, 960, true), At(1, 300, 960, true),
    };
    spec.labels = {
        {0, 1920, 60, "R", 180}, {0, 0, 2400, "Segm'ts", 780}, {0, 1260, 1140, "90", 500},
        {1, 1920, 60, "R", 180}, {1, 0, 2400, "Segm'ts", 780},
    };
    // Each type's diagram boxes, then its "More" page.
    spec.tabOrder = {0, 1, 2, 3, 4, 11, 6, 5, 7, 8, 9, 10, 12};
    bend_windows::AddPieceChoice(spec, "First, Last, Single intermediate");
    return spec;
}

std::shared_ptr<CItem> frmSegBendOval::NewItem() { return std::make_shared<CSegBendParallelOval>(); }

void frmSegBendOval::InitDisplay() {
    StartMultiPieceDisplay(2);
    HelpContextID = 2410;
    CPatternSettings& settings = *PatternSettings();
    settings.KerfEnabled = true;
    settings.HalfPatternDisable = true;
    bend_windows::FitPieceChoice(*this);
    {
        QLineEdit* box = txtParameter.at(static_cast<size_t>(kType2Length));
        const QSignalBlocker quiet(box);
        box->setText(QString::fromStdString(FileToUserNumberText("0.0")));
    }
}

bool frmSegBendOval::ReadParameters() {
    const WindowInput in(*this, Dtype(), true);
    const auto reading = ReadSegBendOvalParameters(in.Input(), PatternSelect, IsPatternView(ViewList()));
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    if (!reading->patternChosen) return false;
    ApplySegBendOval(reading->members, ItemAs<CSegBendParallelOval>());
    return true;
}

void RegisterSegBendOvalWindow() {
    RegisterItemWindow("frmSegBendOval", [] { return new frmSegBendOval(); });
}

} // namespace tessaro
