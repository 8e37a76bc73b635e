// Every catalogue item window, offscreen at the default font, on every dimensioning type
// and on its "More" page: no two visible controls lie over each other, every text fits its
// control, every control lies inside its parent, and no control covers a frame's caption.
// Boxes on a diagram are its children, so they may lie on the picture; a picture standing
// beside other controls may have them on it too. Hidden controls and the graphics box are
// not looked at. A fault names the window, the type, the page and the controls with their
// rectangles in their parents, in pixels and in twips.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "io/ItemWindowAccess.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/ItemCatalogue.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/frmItem.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::window_layout_test {
namespace {

// What a fault message calls a control: its role in the window where the window names it,
// its class and its text otherwise.
class Namer {
public:
    explicit Namer(const frmItem& w) : w_(w) {}
    const frmItem& Window() const { return w_; }

    std::string Name(const QWidget* c) const {
        std::ostringstream s;
        s << Role(c);
        QString text = TextOf(c).simplified();
        if (text.size() > 40) text = text.left(37) + "...";
        if (!text.isEmpty()) s << " \"" << text.toStdString() << "\"";
        return s.str();
    }

    // The control, its rectangle in its parent (pixels, then twips) and the parent.
    std::string Describe(const QWidget* c) const {
        const QRect r = c->geometry();
        std::ostringstream s;
        s << Name(c) << " " << RectText(r) << " [twips " << PixelsToTwips(r.x()) << "," << PixelsToTwips(r.y()) << " "
          << PixelsToTwips(r.width()) << "x" << PixelsToTwips(r.height()) << "]";
        if (c->parentWidget()) s << " in " << Name(c->parentWidget());
        return s.str();
    }

    static std::string RectText(const QRect& r) {
        std::ostringstream s;
        s << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
        return s.str();
    }

    static QString TextOf(const QWidget* c) {
        if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
        return {};
    }

private:
    std::string Role(const QWidget* c) const {
        auto indexed = [](const char* name, size_t i) { return std::string(name) + "(" + std::to_string(i) + ")"; };
        if (c == &w_) return "the window";
        for (size_t i = 0; i < w_.txtParameter.size(); ++i)
            if (c == w_.txtParameter[i]) return indexed("txtParameter", i);
        for (size_t i = 0; i < w_.Picture1.size(); ++i) {
            if (c == w_.Picture1[i]) return indexed("Picture1", i);
            if (c == w_.pboxMore[i]) return indexed("pboxMore", i);
            if (c == w_.btnMore[i]) return indexed("btnMore", i);
            if (c == w_.btnBack[i]) return indexed("btnBack", i);
        }
        for (size_t i = 0; i < w_.btnView.size(); ++i)
            if (c == w_.btnView[i]) return indexed("btnView", i);
        for (size_t i = 0; i < w_.btnPoint.size(); ++i)
            if (c == w_.btnPoint[i]) return indexed("btnPoint", i);
        for (const auto& [array, buttons] : w_.Options)
            for (size_t i = 0; i < buttons.size(); ++i)
                if (c == buttons[i]) return indexed(OptionArrayName(array), i);
        const std::pair<const QWidget*, const char*> named[] = {
            {w_.pboxGraphicWindow, "pboxGraphicWindow"}, {w_.btnRedraw, "btnRedraw"},
            {w_.btnSettings, "btnSettings"},             {w_.btnClose, "btnClose"},
            {w_.lblDtype, "lblDtype"},                   {w_.fraControls, "fraControls"},
            {w_.fraControls1, "fraControls1"},           {w_.fraControls2, "fraControls2"},
            {w_.lblTextSize, "lblTextSize"},             {w_.txtTextSize, "txtTextSize"}};
        for (const auto& [widget, name] : named)
            if (c == widget) return name;
        std::string out = c->metaObject()->className();
        if (!c->objectName().isEmpty()) out += " " + c->objectName().toStdString();
        return out;
    }

    const frmItem& w_;
};

// A label showing a picture (a diagram, a sketch): other controls may stand on it.
bool IsPicture(const QWidget* c) {
    auto* l = qobject_cast<const QLabel*>(c);
    return l && !l->pixmap().isNull();
}

// Controls whose children are their own parts, not controls of the window.
bool IsComposite(const QWidget* c) {
    return qobject_cast<const CGraphicsBox*>(c) || qobject_cast<const QLineEdit*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
           qobject_cast<const QAbstractScrollArea*>(c) || qobject_cast<const QAbstractButton*>(c);
}

// The frame caption's rectangle in the frame (empty without a caption).
QRect CaptionRect(const QGroupBox* g) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
}

// The size a control's text needs, with the indicator and margins the style draws around
// it; empty for a control whose text is not checked (an empty one, a picture, an edit box,
// a button showing an icon). A label that wraps its text needs its height at its width.
QSize SizeNeeded(const QWidget* c) {
    const QString text = Namer::TextOf(c);
    if (text.isEmpty()) return {};
    const QFontMetrics fm(c->font());
    const QStyle* style = c->style();
    if (auto* l = qobject_cast<const QLabel*>(c)) {
        if (!l->pixmap().isNull()) return {};
        // what shows: a line break at the end adds an empty line that shows nothing
        QString shown = text;
        while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
        const QSize frame = l->size() - l->contentsRect().size() + QSize(2 * l->margin(), 2 * l->margin());
        if (l->wordWrap()) {
            const int width = l->width() - frame.width();
            return {0, fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | l->alignment(), shown).height() +
                           frame.height()};
        }
        const int indent = l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0);
        return fm.size(0, shown) + frame + QSize(indent, 0);
    }
    // the indicator, the gap after it and the text as wide as the style asks for; as high
    // as the taller of the indicator and the text
    const bool radio = qobject_cast<const QRadioButton*>(c) != nullptr;
    if (radio || qobject_cast<const QCheckBox*>(c)) {
        const int indicator =
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, c);
        return {c->sizeHint().width(), std::max(indicator, fm.size(0, text).height())};
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) {
        if (!b->icon().isNull()) return {};
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
        return fm.size(Qt::TextShowMnemonic, text) + QSize(frame + 2, frame);
    }
    return {};
}

struct Faults {
    std::vector<std::string> lines;
    void Add(const std::string& where, const std::string& what) { lines.push_back(where + ": " + what); }
};

// Walks the visible controls below parent.
void CheckChildren(const QWidget* parent, const Namer& namer, const std::string& where, Faults& faults) {
    std::vector<const QWidget*> shown;
    for (const QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !c->isWindow()) shown.push_back(c);

    const QRect inside = parent->rect();
    const auto* frame = qobject_cast<const QGroupBox*>(parent);
    const QRect caption = frame ? CaptionRect(frame) : QRect();
    if (frame && !caption.isEmpty() && !inside.contains(caption))
        faults.Add(where, "the caption of " + namer.Describe(parent) + " needs " + Namer::RectText(caption));

    for (size_t i = 0; i < shown.size(); ++i) {
        const QWidget* c = shown[i];
        const QRect r = c->geometry();
        // The control column starts above the window's top, so that its top edge is out of sight.
        const bool column = c == namer.Window().fraControls1;
        if (!column && !inside.contains(r))
            faults.Add(where, namer.Describe(c) + " lies outside its parent " + Namer::RectText(inside));
        if (!caption.isEmpty() && r.intersects(caption))
            faults.Add(where, namer.Describe(c) + " covers the caption " + Namer::RectText(caption));
        const QSize need = SizeNeeded(c);
        if (need.width() > r.width() || need.height() > r.height())
            faults.Add(where, namer.Describe(c) + " cuts its text, which needs " + std::to_string(need.width()) + "x" +
                                  std::to_string(need.height()));
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget* d = shown[j];
            if (IsPicture(c) || IsPicture(d)) continue;
            if (r.intersects(d->geometry())) faults.Add(where, namer.Describe(c) + " overlaps " + namer.Describe(d));
        }
        if (!IsComposite(c)) CheckChildren(c, namer, where, faults);
    }
}

// Every fault of the window as it now shows, each line beginning with where.
void CheckWindow(const frmItem& w, const std::string& where, Faults& faults) {
    CheckChildren(&w, Namer(w), where, faults);
}

std::vector<std::string> CatalogueNames() {
    std::vector<std::string> names;
    for (const CatalogueEntry& e : ItemCatalogue()) names.push_back(e.name);
    return names;
}

class WindowLayout : public testing::ItemWindowsTest, public ::testing::WithParamInterface<std::string> {
protected:
    WindowLayout() : dialogs_([](QDialog&) { return 0; }) { RegisterItemWindows(); }
    ScopedDialogScript dialogs_;
};

TEST_P(WindowLayout, ControlsNeitherOverlapNorAreCutOff) {
    const auto w = testing::ShowCatalogueWindow(GetParam());
    ASSERT_TRUE(w) << GetParam();

    // From the first type to the last with the window's own type buttons.
    while (w->btnPoint[1]->isEnabled()) w->btnPoint[1]->click();
    Faults faults;
    const int types = static_cast<int>(w->Picture1.size());
    for (int t = 0; t < types; ++t) {
        if (t > 0) w->btnPoint[0]->click();
        ASSERT_TRUE(w->Picture1[static_cast<size_t>(t)]->isVisible()) << "Type " << t + 1;
        const std::string type = GetParam() + std::string(", Type ") + std::to_string(t + 1);
        CheckWindow(*w, type, faults);
        if (QPushButton* more = w->btnMore[static_cast<size_t>(t)]) {
            more->click();
            ASSERT_TRUE(w->pboxMore[static_cast<size_t>(t)]->isVisible()) << type;
            CheckWindow(*w, type + ", \"More\" page", faults);
            w->btnBack[static_cast<size_t>(t)]->click();
        }
    }
    std::ostringstream report;
    for (const std::string& line : faults.lines) report << "\n  " << line;
    EXPECT_TRUE(faults.lines.empty()) << faults.lines.size() << " layout faults:" << report.str();
}

// The check itself: a window laid out badly on purpose shows each kind of fault.
class BadlyLaidOutWindow : public frmItem {
public:
    BadlyLaidOutWindow() : frmItem(Spec()) { Load(); }
    static ItemWindowSpec Spec() {
        ItemWindowSpec spec;
        spec.types = {{"", "", true}};
        spec.boxes = {{0, 100, 100, 500, false}, {0, 400, 200, 500, false},  // lie over each other
                      {0, 2500, 1000, 500, false},                          // runs past the page's edge
                      {0, 100, 2300, 500, true}};                           // lies over "Back"
        spec.options = {{OptionArray::optPatternSelect, 0, 2000, 1500, 300, "A caption far too long for its place"}};
        return spec;
    }

protected:
    std::shared_ptr<CItem> NewItem() override { return nullptr; }
    bool ReadParameters() override { return false; }
    void InitDisplay() override { Dtype() = 0; }
};

TEST_F(WindowLayout, ReportsEachKindOfFault) {
    BadlyLaidOutWindow w;
    w.resize(1000, 700);
    w.show();
    Faults faults;
    CheckWindow(w, "Bad", faults);
    w.btnMore[0]->click();
    CheckWindow(w, "Bad, More", faults);
    auto reported = [&](const std::string& part) {
        return std::any_of(faults.lines.begin(), faults.lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(reported("Bad: txtParameter(0) (7,7 33x19) [twips 105,105 495x285] in Picture1(0) overlaps "
                         "txtParameter(1)"));
    EXPECT_TRUE(reported("Bad: txtParameter(2) (167,67 33x19) [twips 2505,1005 495x285] in Picture1(0) lies outside"));
    // widened by the window up to the page's right edge, and still too narrow
    EXPECT_TRUE(reported("Bad: optPatternSelect(0) \"A caption far too long for its place\" (133,100 50x19) "
                         "[twips 1995,1500 750x285] in Picture1(0) cuts its text"));
    EXPECT_TRUE(reported("Bad, More: btnBack(0) \"Back\""));
    EXPECT_EQ(faults.lines.size(), 4u) << ::testing::PrintToString(faults.lines);
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogueWindow, WindowLayout, ::testing::ValuesIn(CatalogueNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char ch : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

}  // namespace
}  // namespace tessaro::window_layout_test
