/*
 * Gives tests a fresh main window and a small item window whose item is a rectangle.
 * ScopedTestMainForm copies the global options when built and restores them when destroyed; in
 * between, settings go to its temporary folder. The window reads width and height from its boxes
 * into CTestItem, which builds a standing rectangle as model and a lying one as pattern.
 */
#include "TestItemWindow.h"

#include <QLabel>
#include <QSettings>

#include "settings/AppContext.h"
#include "settings/ErrorModule.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"
#include "support/ui/TestApplication.h"

namespace tessaro::test {

// savedOptions_ copies gOptions before the reset below. Both settings formats point at the same
// folder, so no test reads or writes the user's real store.
ScopedTestMainForm::ScopedTestMainForm() : savedOptions_(gOptions) {
    testing::App();
    gOptions = COptions();
    gOptions.WindowState = 0;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
    // Any earlier main window is released first, so gMainForm holds only this fresh one.
    ReleaseMainForm();
    gMainForm = new frmMain();
}

ScopedTestMainForm::~ScopedTestMainForm() {
    ReleaseMainForm();
    gOptions = savedOptions_;
}

namespace {
// With standing set, the second edge rises along z, otherwise along y: Rectangle(2, 3, true) gives
// edges (0,0,0)-(2,0,0) and (0,0,3)-(2,0,3).
SurfPtr Rectangle(double w, double h, bool standing) {
    SurfPtr s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(C3DPoint(0, 0, 0, 1));
    s->List1->Add(C3DPoint(w, 0, 0, 1));
    s->List2->Add(standing ? C3DPoint(0, 0, h, 1) : C3DPoint(0, h, 0, 1));
    s->List2->Add(standing ? C3DPoint(w, 0, h, 1) : C3DPoint(w, h, 0, 1));
    return s;
}
} // namespace

void CTestItem::ConstructModel() {
    ++constructCalls;
    modelSurface_ = Rectangle(Width, Height, true);
}

void CTestItem::DevelopModel() {
    ++developCalls;
    patternSurface_ = Rectangle(Width, Height, false);
}

ItemWindowSpec TestItemWindowSpec() {
    ItemWindowSpec spec;
    spec.types = {{":/thumbnails/prism.svg", "", false}, {":/thumbnails/pyramid.svg", "", true}};
    spec.boxes = {
        {0, 300, 600}, {0, 300, 1000},                  // type 1: width, height
        {1, 300, 600}, {1, 300, 600, 735, true},        // type 2: width; height on "More"
    };
    spec.options = {
        {OptionArray::optPatternSelect, 0, 300, 1500, 1200, "Piece 1"},
        {OptionArray::optPatternSelect, 0, 300, 1850, 1200, "Piece 2"},
    };
    return spec;
}

TestItemWindow::TestItemWindow(std::int16_t initialType) : frmItem(TestItemWindowSpec()), initialType_(initialType) {
    Load();
}

TestItemWindow::TestItemWindow(std::int16_t initialType, const ItemWindowSpec& spec)
    : frmItem(spec), initialType_(initialType) {
    Load();
}

void TestItemWindow::InitDisplay() {
    Dtype() = initialType_;
    HelpContextID = 4711;
    DiagonalsAvailable = true;
}

bool TestItemWindow::ReadParameters() {
    ++readCalls;
    // Type 0 reads boxes 0 and 1; any other type reads boxes 2 and 3, matching the type index of
    // each entry in spec.boxes.
    const int first = Dtype() == 0 ? 0 : 2;
    QWidget* more = pboxMore[static_cast<size_t>(Dtype())];
    // A failed check returns before the item is changed or a label line is added.
    if (CheckPositive(ParameterBox(first))) return false;
    // For a type with a "More" page, the height check also gets that page and Picture1[1].
    if (CheckPositive(ParameterBox(first + 1), more ? Picture1[1] : nullptr, more)) return false;
    auto& item = ItemAs<CTestItem>();
    item.Dtype = Dtype();
    item.Width = Value(first);
    item.Height = Value(first + 1);
    AddLabelLine(Category());
    AddLabelLine("Width = " + FormatNumber(item.Width));
    AddLabelLine("Height = " + FormatNumber(item.Height));
    return true;
}

} // namespace tessaro::test
