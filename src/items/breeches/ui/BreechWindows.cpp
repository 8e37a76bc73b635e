#include "items/breeches/ui/BreechWindows.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "items/breeches/Breech.h"
#include "items/breeches/BreechParams.h"
#include "items/breeches/BreechReducing.h"
#include "items/common/ui/WindowInput.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kBoxWidth = 500;

ItemBoxSpec At(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, kBoxWidth, false}; }

std::string Diagram(const char* name) { return std::string(":/diagrams/") + name + ".svg"; }

} // namespace

// ---- Breech -------------------------------------------------------------------------------

frmBreech::frmBreech() : frmItem(Spec()) {
    Load();
    PlaceLayoutOptions();
}

void frmBreech::PlaceLayoutOptions() {
    // A caption too wide to stand beside the pattern button takes the rows under it, both
    // buttons in their order, and the frame grows to hold them.
    const std::vector<QRadioButton*>& buttons = Options[OptionArray::optPatternSelect];
    const QRect pattern = btnView[9]->geometry();
    const bool clear = std::none_of(buttons.begin(), buttons.end(), [&](const QRadioButton* b) {
        return b->geometry().intersects(pattern) || b->geometry().bottom() >= fraControls2->height() - 1;
    });
    if (clear) return;
    int top = pattern.bottom() + 3;
    for (QRadioButton* b : buttons) {
        b->move(b->x(), top);
        top += b->height() + 1;
    }
    ExtendPatternFrameTo(top);
}

ItemWindowSpec frmBreech::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("breech_1"), "", false}, {Diagram("breech_2"), "", false}, {Diagram("breech_3"), "", false}};
    // On their marks in the diagrams (resources/diagrams/make_breech_diagrams.py):
    // diameter, length, angles.
    spec.boxes = {
        At(0, 1125, 2330), At(0, 560, 1650), At(0, 1890, 1060), At(0, 1125, 390),
        At(1, 1125, 2330), At(1, 560, 1650), At(1, 1620, 1600), At(1, 1830, 620), At(1, 420, 620),
        At(2, 1125, 2330), At(2, 560, 1650), At(2, 1654, 1836), At(2, 1830, 560), At(2, 1125, 300), At(2, 440, 560),
    };
    // Beside the pattern view button: how the pieces are laid out.
    ItemOptionSpec horizontal{OptionArray::optPatternSelect, 0, 100, 560, 1950, "Arrange Horizontally"};
    horizontal.height = 230;
    horizontal.inPatternFrame = true;
    ItemOptionSpec vertical = horizontal;
    vertical.top = 760;
    vertical.caption = "Arrange Vertically";
    spec.options = {horizontal, vertical};
    return spec;
}

std::shared_ptr<CItem> frmBreech::NewItem() { return std::make_shared<CBreech>(); }

void frmBreech::InitDisplay() {
    StartMultiPieceDisplay(2);
    HelpContextID = 2230;
    PatternSettings()->KerfEnabled = true;
    PatternSettings()->TemplateTypeEnabled = true;
}

bool frmBreech::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadBreechParameters(in.Input(), {PatternSelect, IsPatternView(m_ViewList)});
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyBreech(reading->members, ItemAs<CBreech>());
    return true;
}

// ---- Reducing breech ----------------------------------------------------------------------

frmBreechReducing::frmBreechReducing() : frmItem(Spec()) {
    fraPatternSelect = new QGroupBox(fraControls1);
    PlaceInTwips(*fraPatternSelect, 120, 6420, 2750, 450);
    AddOptionButton(OptionArray::optPatternSelect, "Trunk", fraPatternSelect, TwipsRect(80, 110, 760, 285));
    AddOptionButton(OptionArray::optPatternSelect, "Left Branch", fraPatternSelect, TwipsRect(850, 110, 900, 285));
    AddOptionButton(OptionArray::optPatternSelect, "Right Branch", fraPatternSelect, TwipsRect(1760, 110, 960, 285));
    Load();
    PlacePieceOptions();
}

void frmBreechReducing::PlacePieceOptions() {
    // The buttons have the widths their captions need (the load made them so). When the
    // three do not fit in one row, "Right Branch" goes under "Left Branch" and the rows
    // close up so that the frame keeps within the control column.
    const std::vector<QRadioButton*>& b = Options[OptionArray::optPatternSelect];
    const int inside = fraPatternSelect->width() - 2;
    if (b[0]->geometry().right() < b[1]->x() && b[1]->geometry().right() < b[2]->x() &&
        b[2]->geometry().right() < inside)
        return;
    const int row = TwipsToPixels(240);
    const int top = 2;
    b[0]->setGeometry(b[0]->x(), top, b[0]->width(), row);
    b[1]->setGeometry(std::max(b[1]->x(), b[0]->geometry().right() + 2), top, b[1]->width(), row);
    b[2]->setGeometry(b[1]->x(), top + row + 1, b[2]->width(), row);
    FitWidthToCaption(*b[2]);  // the whole row is free now
    fraPatternSelect->resize(fraPatternSelect->width(), top + 2 * row + 1 + top);
}

ItemWindowSpec frmBreechReducing::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("reducing_breech_1"), "", false},
                  {Diagram("reducing_breech_2"), "", false},
                  {Diagram("reducing_breech_3"), "", false}};
    spec.boxes = {
        // Type 1: pipe D, cone d, main length, branch lengths, included angle
        At(0, 1125, 2440), At(0, 180, 320), At(0, 300, 1900), At(0, 1950, 880), At(0, 1125, 660),
        // Type 2: pipe D, cone d, main length, branch lengths, left and right angles
        At(1, 1125, 2440), At(1, 180, 320), At(1, 300, 1900), At(1, 1950, 880), At(1, 620, 880), At(1, 1400, 560),
        // Type 3: pipe D, cone d1 and d2, main length, branch lengths, left and right angles
        At(2, 1125, 2440), At(2, 180, 320), At(2, 2070, 320), At(2, 300, 1900), At(2, 1950, 880), At(2, 620, 880),
        At(2, 1400, 560),
    };
    return spec;
}

std::shared_ptr<CItem> frmBreechReducing::NewItem() { return std::make_shared<CBreechReducing>(); }

void frmBreechReducing::InitDisplay() {
    StartMultiPieceDisplay(2);
    HelpContextID = 2240;
}

bool frmBreechReducing::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadBreechReducingParameters(in.Input(), {PatternSelect, IsPatternView(m_ViewList)});
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyBreechReducing(reading->members, ItemAs<CBreechReducing>());
    return true;
}

void RegisterBreechWindows() {
    RegisterItemWindow("frmBreech", [] { return new frmBreech(); });
    RegisterItemWindow("frmBreechReducing", [] { return new frmBreechReducing(); });
}

} // namespace tessaro
