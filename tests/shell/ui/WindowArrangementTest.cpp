// The program's own item windows in the main window, offscreen: the Window menu's
// arrangements keep every window large enough to use and fit each drawing whole into
// its box, a new item window comes to the front with the focus whatever the others are,
// and the help window's Contents and Esc.

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "support/ui/ItemEndToEnd.h"
#include "display/ui/GraphicsBox.h"
#include "kernel/Points.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/frmHelp.h"
#include "shell/ui/frmItem.h"

namespace window_arrangement_test {

using namespace tessaro;
using namespace tessaro::test;
using tessaro::testing::BoxDrawing;
using tessaro::testing::DrawingInBox;

// Entries that draw, per item, in the dimensioning type its window opens with.
const std::map<std::string, std::vector<std::pair<int, const char*>>>& Entries() {
    static const std::map<std::string, std::vector<std::pair<int, const char*>>> entries = {
        {"Offset Cone", {{0, "600"}, {1, "250"}, {2, "400"}, {3, "-150"}}},
        {"Oval Right Cylinder", {{0, "100"}, {1, "200"}, {2, "300"}}},
        {"Right Cone", {{3, "600"}, {4, "200"}, {5, "600"}}},
        {"Right Cylinder", {{0, "600"}, {1, "1000"}}},
        {"Auger", {{0, "400"}, {1, "250"}, {2, "625"}, {3, "100"}}},
        {"Pyramid", {{0, "600"}, {1, "500"}, {2, "6"}}},
    };
    return entries;
}

// The extents of the window's drawing lie inside the part of the drawing plane its box
// shows, and fill that part in width or in height.
void ExpectWholeAndFitted(frmItem& w) {
    const PointsPtr extents = w.ObjectDisplay().PatternExtents();
    const C3DPoint& low = extents->Item(1);
    const C3DPoint& high = extents->Item(3);
    const auto& device = *w.pboxGraphicWindow->Device();
    const double left = device.ScaleLeft(), right = left + device.ScaleWidth();
    const double top = device.ScaleTop(), bottom = top + device.ScaleHeight();  // y points up
    const double slack = 1e-6 * (std::fabs(device.ScaleWidth()) + std::fabs(device.ScaleHeight()));
    EXPECT_GE(std::min(low.x, high.x), left - slack);
    EXPECT_LE(std::max(low.x, high.x), right + slack);
    EXPECT_GE(std::min(low.y, high.y), bottom - slack);
    EXPECT_LE(std::max(low.y, high.y), top + slack);
    EXPECT_GT(std::max(std::fabs(high.x - low.x) / std::fabs(device.ScaleWidth()),
                       std::fabs(high.y - low.y) / std::fabs(device.ScaleHeight())),
              0.8);
}

class WindowArrangementTest : public ShellTest {
protected:
    void StartLarge() {
        Start();
        gMainForm->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    // The program's own windows for the items the shell's tests fake.
    void UseProgramWindows() {
        for (const auto& [name, factory] : replacedFactories_)
            if (factory && std::find(std::begin(kFakedWindows), std::end(kFakedWindows), name) != std::end(kFakedWindows))
                RegisterItemWindow(name, factory);
    }
    QMdiArea& Area() const { return *gMainForm->MdiArea(); }
    static QMdiSubWindow* SubOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
    static frmItem* ItemIn(QMdiSubWindow* sub) { return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr; }
    // The window the last command opened (the newest child, whether it came to the front
    // or not).
    frmItem* Newest() const {
        const auto subs = Area().subWindowList(QMdiArea::CreationOrder);
        return subs.isEmpty() ? nullptr : ItemIn(subs.back());
    }

    // Opens an item through the picture menu by the command (File > New or Window > New
    // Window) and lets the main window have its focus back.
    frmItem* OpenThrough(MainCommand command, const std::string& item) {
        MenuChoices().push_back(item);
        const auto before = Area().subWindowList().size();
        gMainForm->RunCommand(command);
        // The window system gives the main window the focus back once the menu has gone.
        QApplication::setActiveWindow(gMainForm);
        QCoreApplication::processEvents();
        return Area().subWindowList().size() > before ? Newest() : nullptr;
    }

    // Opens the item with File > New and draws its pattern.
    frmItem* Drawn(const std::string& item) {
        frmItem* w = OpenThrough(MainCommand::New, item);
        if (!w) return nullptr;
        for (const auto& [box, text] : Entries().at(item)) w->txtParameter.at(static_cast<size_t>(box))->setText(text);
        w->btnView[9]->click();
        QCoreApplication::processEvents();
        return w;
    }
};

// Each window of the set drawn, in a large main window or in the one a first start
// places (its work area smaller than one item window), then every arrangement (twice
// over, in an order that turns wide boxes into tall ones and back). Every window opens
// whole into the area (no scroll bar). After each arrangement every window lies whole
// inside the area (no scroll bar), is at least its smallest size with its title bar in
// sight past the windows in front of it, shows its whole control column and a graphics
// box as wide as the column, and shows its whole drawing fitted to the box: no pixel of
// it on the box's edge, centred, filling the box one way. A main window grown for that
// stays on its screen. A tile gives every window the same size. The active window stays
// so and the view history does not grow.
struct WindowSet {
    std::vector<std::string> items;
    bool firstStart;  // the main window as a first start places it, else a large one
};

void PrintTo(const WindowSet& set, std::ostream* os) {
    *os << set.items.size() << " windows" << (set.firstStart ? " from a first start" : "");
}

class ArrangedWindows : public WindowArrangementTest, public ::testing::WithParamInterface<WindowSet> {};

TEST_P(ArrangedWindows, EveryArrangementKeepsEveryWindowWholeWithItsDrawingFitted) {
    const bool firstStart = GetParam().firstStart;
    if (firstStart) Start();
    else StartLarge();
    UseProgramWindows();
    const QRect screen = gMainForm->screen()->availableGeometry();
    std::vector<frmItem*> windows;
    for (const std::string& item : GetParam().items) {
        frmItem* w = Drawn(item);
        ASSERT_TRUE(w && w->ModelValid()) << item << ": " << messages_->Last();
        windows.push_back(w);
        EXPECT_FALSE(Area().horizontalScrollBar()->isVisible()) << item;
        EXPECT_FALSE(Area().verticalScrollBar()->isVisible()) << item;
        EXPECT_TRUE(Area().viewport()->rect().contains(SubOf(w)->geometry())) << item;
    }
    QMdiSubWindow* active = SubOf(windows.back());
    ASSERT_TRUE(active->isMaximized());  // the first window opens maximised, the next ones so too
    std::map<frmItem*, std::int32_t> views;
    for (frmItem* w : windows) views[w] = w->ViewList()->Count();

    const int smallestWidth = TwipsToPixels(frmItem::kMinimumWidth);
    const int smallestHeight = TwipsToPixels(frmItem::kMinimumHeight);
    const std::pair<MainCommand, const char*> arrangements[] = {
        {MainCommand::Cascade, "cascade"},          {MainCommand::TileVertical, "tile vertical"},
        {MainCommand::TileHorizontal, "tile horizontal"}, {MainCommand::ArrangeIcons, "arrange icons"},
        {MainCommand::TileVertical, "tile vertical again"}, {MainCommand::Cascade, "cascade again"},
        {MainCommand::TileHorizontal, "tile horizontal again"},
    };
    for (const auto& [command, name] : arrangements) {
        SCOPED_TRACE(name);
        gMainForm->RunCommand(command);
        QCoreApplication::processEvents();
        EXPECT_EQ(Area().activeSubWindow(), active);
        const QRect area = Area().viewport()->rect();
        EXPECT_FALSE(Area().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(Area().verticalScrollBar()->isVisible());
        if (firstStart) {
            EXPECT_TRUE(screen.contains(gMainForm->frameGeometry()));
        }
        const QList<QMdiSubWindow*> stack = Area().subWindowList(QMdiArea::StackingOrder);
        for (frmItem* w : windows) {
            SCOPED_TRACE(w->Category());
            QMdiSubWindow* sub = SubOf(w);
            EXPECT_FALSE(sub->isMaximized() || sub->isMinimized());
            EXPECT_GE(w->width(), smallestWidth);
            EXPECT_GE(w->height(), smallestHeight);
            const QRect g = sub->geometry();
            EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            // Along the middle of the title bar, where its icon and caption are, a piece a
            // title bar's height long at least shows past the windows in front.
            const int titleHeight = w->mapTo(sub, QPoint(0, 0)).y();
            QRegion title(g.x(), g.y() + titleHeight / 2, g.width(), 1);
            for (qsizetype i = stack.indexOf(sub) + 1; i < stack.size(); ++i) title -= stack[i]->geometry();
            int shown = 0;
            for (const QRect& piece : title) shown = std::max(shown, piece.width());
            EXPECT_GE(shown, titleHeight);
            // The whole control column, its lowest controls included, and a graphics box
            // at least as wide as the column, inside the window.
            for (QWidget* control : {static_cast<QWidget*>(w->btnPoint[0]), static_cast<QWidget*>(w->fraControls2)})
                EXPECT_TRUE(w->rect().contains(QRect(control->mapTo(w, QPoint(0, 0)), control->size())));
            const QRect box = w->pboxGraphicWindow->geometry();
            EXPECT_TRUE(w->rect().contains(box));
            EXPECT_GE(box.width(), TwipsToPixels(frmItem::kColumnWidth) - 1);
            // The drawing shows, centred in the box, and whole: its extents lie inside
            // the part of the drawing plane the box shows, and fill it one way.
            const BoxDrawing d = DrawingInBox(*w);
            EXPECT_EQ(d.box, box.size());
            ASSERT_GT(d.pixels, 300);
            const QPointF middle = QRectF(d.bounds).center();
            EXPECT_NEAR(middle.x(), d.box.width() / 2.0, d.box.width() * 0.1);
            EXPECT_NEAR(middle.y(), d.box.height() / 2.0, d.box.height() * 0.1);
            ExpectWholeAndFitted(*w);
            EXPECT_EQ(w->ViewList()->Count(), views[w]);
        }
        // Six windows at their smallest fit the large area three by two: the tiles fill it
        // without overlapping. (Two do not fit side by side on the test's screen.)
        if (!firstStart && (command == MainCommand::TileVertical || command == MainCommand::TileHorizontal)) {
            QRegion tiled;
            for (frmItem* w : windows) {
                const QRect g = SubOf(w)->geometry();
                EXPECT_FALSE(tiled.intersects(g)) << w->Category();
                tiled += g;
            }
            EXPECT_EQ(tiled, QRegion(area));
        }
    }
    // A window can be made no smaller by hand than an arrangement makes it.
    SubOf(windows.front())->resize(100, 20);
    EXPECT_GE(windows.front()->width(), smallestWidth);
    EXPECT_GE(windows.front()->height(), smallestHeight);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

INSTANTIATE_TEST_SUITE_P(
    WindowArrangementTest, ArrangedWindows,
    ::testing::Values(WindowSet{{"Offset Cone", "Oval Right Cylinder"}, false},
                      WindowSet{{"Right Cone", "Right Cylinder", "Auger", "Pyramid"}, false},
                      WindowSet{{"Right Cone", "Right Cylinder", "Auger", "Pyramid", "Offset Cone",
                                 "Oval Right Cylinder"},
                                false},
                      WindowSet{{"Right Cone", "Right Cylinder"}, true},
                      WindowSet{{"Right Cone", "Right Cylinder", "Auger", "Pyramid"}, true}),
    [](const ::testing::TestParamInfo<WindowSet>& info) {
        return std::to_string(info.param.items.size()) + "Windows" + (info.param.firstStart ? "FromAFirstStart" : "");
    });

// In an area too small for two windows side by side or one above the other, every
// arrangement keeps each window at least its smallest size and whole inside the area; the
// windows overlap with their title bars apart; each tile reaches across the area, the last
// one ending with it.
TEST_F(WindowArrangementTest, ArrangementsInASmallAreaOverlapWithTheirTitleBarsApart) {
    StartLarge();
    gMainForm->resize(760, 600);
    QCoreApplication::processEvents();
    std::vector<frmItem*> windows;
    for (const char* item : {"Offset Cone", "Imported Mesh", "Oval Right Cylinder", "Imported Mesh"})
        windows.push_back(OpenThrough(MainCommand::New, item));
    for (frmItem* w : windows) ASSERT_NE(w, nullptr);
    for (MainCommand command : {MainCommand::TileHorizontal, MainCommand::TileVertical, MainCommand::Cascade}) {
        const bool across = command == MainCommand::TileVertical;  // the windows side by side
        SCOPED_TRACE(command == MainCommand::Cascade ? "cascade" : across ? "tile vertical" : "tile horizontal");
        gMainForm->RunCommand(command);
        QCoreApplication::processEvents();
        const QRect area = Area().viewport()->rect();
        const QSize smallest = SubOf(windows.front())->minimumSize();
        ASSERT_LT(area.width(), 2 * smallest.width());
        ASSERT_LT(area.height(), 2 * smallest.height());
        int last = -100;  // before the first
        for (frmItem* w : windows) {
            EXPECT_GE(w->width(), TwipsToPixels(frmItem::kMinimumWidth));
            EXPECT_GE(w->height(), TwipsToPixels(frmItem::kMinimumHeight));
            const QRect g = SubOf(w)->geometry();
            EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            const int start = across ? g.left() : g.top();
            EXPECT_GE(start, last + 20);  // a title bar's height at least past the one before
            last = start;
            if (command != MainCommand::Cascade) {
                EXPECT_EQ(across ? g.height() : g.width(), across ? area.height() : area.width());
            }
        }
        if (command != MainCommand::Cascade) {
            const QRect end = SubOf(windows.back())->geometry();
            EXPECT_EQ(across ? end.right() : end.bottom(), across ? area.right() : area.bottom());
        }
    }
}

// The main window grows for the windows only where its work area lacks room, and only
// within its screen. Windows of a given smallest size open and are cascaded and tiled
// both ways: a main window large enough keeps its size and place, a maximised one stays
// maximised; one that has to grow stays on its screen, moved back onto it where it would
// run past its edge, and holds every window whole, the tiles side by side without
// overlapping; where the screen is too small for one window it grows to the screen's
// available size and no further.
TEST_F(WindowArrangementTest, TheMainWindowGrowsWithinItsScreenOnlyAsFarAsTheWindowsNeed) {
    struct Case {
        const char* name;
        QRect placement;  // the main window's outer placement stored by an earlier run; empty: maximised
        QSize smallest;   // the smallest size of each item window
        int windows;
        enum { Kept, Grown, Screen } expect;
    };
    const Case cases[] = {
        {"large enough", QRect(20, 20, 760, 740), QSize(300, 150), 3, Case::Kept},
        {"maximised", QRect(), QSize(700, 700), 3, Case::Kept},
        {"near the screen's corner", QRect(300, 300, 433, 433), QSize(300, 200), 2, Case::Grown},
        {"screen too small", QRect(300, 300, 433, 433), QSize(780, 760), 2, Case::Screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings store("Tessaro", "Tessaro");
        store.clear();
        if (!c.placement.isEmpty()) {
            store.setValue("Settings/MainLeft", PixelsToTwips(c.placement.x()));
            store.setValue("Settings/MainTop", PixelsToTwips(c.placement.y()));
            store.setValue("Settings/MainWidth", PixelsToTwips(c.placement.width()));
            store.setValue("Settings/MainHeight", PixelsToTwips(c.placement.height()));
        }
        store.sync();
        Start();
        if (c.placement.isEmpty()) {
            gMainForm->showMaximized();
            QCoreApplication::processEvents();
        }
        const QRect screen = gMainForm->screen()->availableGeometry();
        const QRect before = gMainForm->frameGeometry();
        ASSERT_TRUE(c.placement.isEmpty() || before == c.placement) << before.x() << "," << before.y();
        RegisterItemWindow("frmRightCone1", [this, &c] {
            auto* w = Track(new FakeItemWindow());
            w->setMinimumSize(c.smallest);
            return w;
        });
        std::vector<FakeItemWindow*> windows;
        for (int i = 0; i < c.windows; ++i) windows.push_back(OpenItem("Right Cone"));
        for (MainCommand command : {MainCommand::Cascade, MainCommand::TileVertical, MainCommand::TileHorizontal}) {
            SCOPED_TRACE(command == MainCommand::Cascade        ? "cascade"
                         : command == MainCommand::TileVertical ? "tile vertical"
                                                                : "tile horizontal");
            gMainForm->RunCommand(command);
            QCoreApplication::processEvents();
            const QRect frame = gMainForm->frameGeometry();
            EXPECT_EQ(gMainForm->isMaximized(), c.placement.isEmpty());
            if (c.expect == Case::Kept) {
                EXPECT_EQ(frame, before);
            } else {
                EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                                    << frame.height();
            }
            if (c.expect == Case::Screen) {
                EXPECT_EQ(frame, screen);
                continue;  // the windows overlap and the area scrolls
            }
            if (c.placement.isEmpty()) continue;  // too small a maximised area
            EXPECT_FALSE(Area().horizontalScrollBar()->isVisible());
            EXPECT_FALSE(Area().verticalScrollBar()->isVisible());
            QRegion tiled;
            for (FakeItemWindow* w : windows) {
                const QRect g = SubOf(w)->geometry();
                EXPECT_GE(w->size().width(), c.smallest.width());
                EXPECT_GE(w->size().height(), c.smallest.height());
                EXPECT_TRUE(Area().viewport()->rect().contains(g))
                    << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
                if (command != MainCommand::Cascade) {
                    EXPECT_FALSE(tiled.intersects(g));
                }
                tiled += g;
            }
        }
        // Grown past the screen's right and bottom edges, the main window moved back; grown
        // as far as the windows need, not to the whole screen.
        if (c.expect == Case::Grown) {
            const QRect frame = gMainForm->frameGeometry();
            EXPECT_LT(frame.x(), before.x());
            EXPECT_LT(frame.y(), before.y());
            EXPECT_LT(frame.width(), screen.width());
            EXPECT_LT(frame.height(), screen.height());
        }
    }
}

// Arrange Icons lines the icons of minimised windows up along the bottom of the area; a
// minimised window keeps its icon through the other arrangements.
TEST_F(WindowArrangementTest, ArrangeIconsLinesTheIconsUpAlongTheBottom) {
    StartLarge();
    frmItem* cone = Drawn("Offset Cone");
    frmItem* oval = Drawn("Oval Right Cylinder");
    frmItem* mesh = OpenThrough(MainCommand::New, "Imported Mesh");
    ASSERT_TRUE(cone && oval && mesh);
    gMainForm->RunCommand(MainCommand::Cascade);
    SubOf(cone)->showMinimized();
    SubOf(mesh)->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(SubOf(cone)->isMinimized() && SubOf(mesh)->isMinimized());
    SubOf(cone)->move(300, 100);
    SubOf(mesh)->move(500, 200);
    gMainForm->RunCommand(MainCommand::ArrangeIcons);
    QCoreApplication::processEvents();
    const QRect area = Area().viewport()->rect();
    const QRect first = SubOf(cone)->geometry(), second = SubOf(mesh)->geometry();
    EXPECT_EQ(first.topLeft(), QPoint(0, area.height() - first.height()));
    EXPECT_EQ(second.topLeft(), QPoint(first.width(), area.height() - second.height()));
    for (MainCommand command : {MainCommand::Cascade, MainCommand::TileVertical, MainCommand::TileHorizontal}) {
        gMainForm->RunCommand(command);
        QCoreApplication::processEvents();
        EXPECT_TRUE(SubOf(cone)->isMinimized());
        EXPECT_TRUE(SubOf(mesh)->isMinimized());
        EXPECT_EQ(SubOf(oval)->geometry().topLeft(), QPoint(0, 0));  // the one window to tile
    }
}

// Every way an item window opens brings it to the front as the active window with the
// keyboard focus in it (its first dimension box, or for the imported mesh, which has no
// box, its first button), whether the window before it is maximised, minimised or
// normal; what the user types next goes into the new window.
TEST_F(WindowArrangementTest, ANewItemWindowComesToTheFrontWithTheFocus) {
    showPictureMenu_ = true;
    StartLarge();
    frmItem* first = Drawn("Offset Cone");
    ASSERT_TRUE(first && first->ModelValid());
    const std::string file = (dir_.path() + "/cone.Tsr").toStdString();
    first->SaveFile(file);
    first->SetCaption("Development 1");

    struct Case {
        const char* before;  // the state the window before the new one is left in
        MainCommand command;
        const char* item;  // for Open: the item of the file
    };
    const Case cases[] = {
        {"maximised", MainCommand::New, "Imported Mesh"},
        {"maximised", MainCommand::New, "Oval Right Cylinder"},
        {"maximised", MainCommand::NewWindow, "Imported Mesh"},
        {"maximised", MainCommand::Open, "Offset Cone"},
        {"normal", MainCommand::New, "Imported Mesh"},
        {"normal", MainCommand::NewWindow, "Elliptical Hole"},
        {"normal", MainCommand::Open, "Offset Cone"},
        {"minimised", MainCommand::New, "Imported Mesh"},
        {"minimised", MainCommand::New, "Offset Cone"},
        {"minimised", MainCommand::Open, "Offset Cone"},
        {"maximised", MainCommand::New, "Imported Mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " before, " + c.item);
        // The user works in the window before: the focus is in one of its boxes.
        frmItem* previous = ItemIn(Area().activeSubWindow());
        ASSERT_NE(previous, nullptr);
        QLineEdit* typing = previous->txtParameter.empty() ? previous->txtTextSize : previous->txtParameter[0];
        if (typing->isVisibleTo(previous)) typing->setFocus();
        QMdiSubWindow* before = SubOf(previous);
        if (std::string(c.before) == "maximised") before->showMaximized();
        else if (std::string(c.before) == "minimised") before->showMinimized();
        else before->showNormal();
        QCoreApplication::processEvents();

        frmItem* w = nullptr;
        if (c.command == MainCommand::Open) {
            fileAnswers_.push_back(file);
            const auto count = Area().subWindowList().size();
            gMainForm->RunCommand(MainCommand::Open);
            QCoreApplication::processEvents();
            if (Area().subWindowList().size() > count) w = Newest();
        } else {
            w = OpenThrough(c.command, c.item);
        }
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Category(), c.item);
        QMdiSubWindow* sub = SubOf(w);
        EXPECT_EQ(Area().activeSubWindow(), sub);
        EXPECT_EQ(Area().subWindowList(QMdiArea::StackingOrder).back(), sub);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(w->isAncestorOf(focus)) << focus->metaObject()->className();
        if (std::string(c.item) == "Imported Mesh") {
            EXPECT_EQ(focus->objectName(), "btnImportMesh_0");
        } else {
            // The first box of the shown type; a key typed goes into it.
            ASSERT_TRUE(qobject_cast<QLineEdit*>(focus));
            EXPECT_TRUE(focus->isVisible());
            const auto boxes = w->txtParameter;
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), focus), boxes.end());
            const QString text = typing->text();
            QTest::keyClicks(focus, "7");
            EXPECT_EQ(static_cast<QLineEdit*>(focus)->text().right(1), "7");
            EXPECT_EQ(typing->text(), text);
        }
    }
}

// Help > Contents while the help window is open shows its contents page, the contents
// list beside it, whatever page it showed and whether an item window is active or not;
// the first Help > Contents from an item window opens that window's topic. Esc closes
// the help window, wherever its focus is.
TEST_F(WindowArrangementTest, HelpContentsWhileTheHelpIsOpenAndEscClosesIt) {
    Start();
    FakeItemWindow* w = OpenItem("Right Cylinder");
    ASSERT_NE(w, nullptr);
    w->helpContextId = 2150;
    gMainForm->RunCommand(MainCommand::HelpContents);
    QPointer<frmHelp> help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentPage(), "2150.html");

    struct Case {
        const char* shown;  // the page the help shows first
        bool minimised;     // the help window was minimised
    };
    const Case cases[] = {{"2150.html", false}, {"index.html", false}, {"2100.html", true}};
    for (bool itemActive : {true, false}) {
        if (!itemActive) {
            w->CloseForm();
            QCoreApplication::processEvents();
            ASSERT_EQ(gMainForm->ActiveItemWindow(), nullptr);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.shown) + (itemActive ? " with an item window" : "") +
                         (c.minimised ? ", minimised" : ""));
            ASSERT_TRUE(help);
            ASSERT_TRUE(help->ShowPage(c.shown));
            help->tabNavigation->setCurrentWidget(help->lstIndex);
            if (c.minimised) help->showMinimized();
            gMainForm->RunCommand(MainCommand::HelpContents);
            EXPECT_EQ(HelpWindow(), help.data());  // the same window
            EXPECT_EQ(help->CurrentPage(), "contents.html");
            EXPECT_EQ(help->tabNavigation->currentWidget(), help->lstContents);
            EXPECT_TRUE(help->isVisible());
            EXPECT_FALSE(help->isMinimized());
        }
    }

    // Esc closes the help window from its page, its lists and its buttons.
    using Part = QWidget* (*)(frmHelp&);
    const Part parts[] = {[](frmHelp& h) -> QWidget* { return h.txtPage; },
                          [](frmHelp& h) -> QWidget* { return h.lstContents; },
                          [](frmHelp& h) -> QWidget* { return h.btnBack; }};
    for (Part part : parts) {
        ASSERT_TRUE(ShowHelpContents());
        help = HelpWindow();
        ASSERT_TRUE(help);
        QApplication::setActiveWindow(help);
        QWidget* target = part(*help);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!help || !help->isVisible());
        EXPECT_EQ(HelpWindow(), nullptr);
    }
    // Closed, the help opens again on the active item window's topic.
    FakeItemWindow* again = OpenItem("Right Cylinder");
    ASSERT_NE(again, nullptr);
    again->helpContextId = 2150;
    gMainForm->RunCommand(MainCommand::HelpContents);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentPage(), "2150.html");
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

} // namespace window_arrangement_test
