#include "items/breeches/ui/BreechWindows.h"

#include <QGroupBox>
#include <string>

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

frmBreech::frmBreech() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmBreech::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("breech_1"), "", false}, {Diagram("breech_2"), "", false}, {Diagram("breech_3"), "", false}};
    // The positions of resources/diagrams/make_breech_diagrams.py: diameter, length, angles.
    spec.boxes = {
        At(0, 1125, 2330), At(0, 1650, 1650), At(0, 1890, 1060), At(0, 1125, 390),
        At(1, 1125, 2330), At(1, 1650, 1650), At(1, 1830, 1620), At(1, 1830, 620), At(1, 420, 620),
        At(2, 1125, 2330), At(2, 1650, 1650), At(2, 1880, 1430), At(2, 1830, 560), At(2, 1125, 300), At(2, 440, 560),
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
