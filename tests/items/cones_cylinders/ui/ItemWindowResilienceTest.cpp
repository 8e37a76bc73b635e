// The round item windows inside the running program, offscreen: entries the geometry
// cannot draw never end the program, the drawing survives a resize, tiling and
// cascading, a loaded file keeps the window's own pattern-setting switches, a user
// dimension never goes on measuring other points, and the controls stand where they
// belong.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "kernel/Records.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::App;
using testing::BoxDrawing;
using testing::DrawingInBox;

// A drawing zoomed to its extents fills the box about its middle, whatever the box's size.
void ExpectFitted(frmItem& w, const char* where) {
    SCOPED_TRACE(where);
    const BoxDrawing d = DrawingInBox(w);
    ASSERT_GT(d.pixels, 300);
    const QPointF middle = QRectF(d.bounds).center();
    EXPECT_NEAR(middle.x(), d.box.width() / 2.0, d.box.width() * 0.1);
    EXPECT_NEAR(middle.y(), d.box.height() / 2.0, d.box.height() * 0.1);
    EXPECT_GT(std::max(double(d.bounds.width()) / d.box.width(), double(d.bounds.height()) / d.box.height()), 0.6);
}

class ItemWindowResilience : public ::testing::Test {
protected:
    ItemWindowResilience()
        : dialogs_([this](QDialog& d) { return Play(d); }),
          files_([this](const FileDialogRequest&) -> std::optional<std::string> {
              if (fileAnswers_.empty()) return std::nullopt;
              auto a = fileAnswers_.front();
              fileAnswers_.pop_front();
              return a;
          }) {
        App();
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
        Main();
        QCoreApplication::processEvents();
    }
    ~ItemWindowResilience() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1)
                if (!choices_.empty() && t->toolTip().toStdString() == choices_.front()) menu->Choose(t->Index());
            if (!choices_.empty()) choices_.pop_front();
            return menu->result();
        }
        return QDialog::Accepted;  // the splash
    }

    frmItem* Active() const {
        QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
        return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr;
    }

    // File > New with the item chosen in the picture menu.
    frmItem* New(const std::string& item) {
        choices_.push_back(item);
        gMainForm->RunCommand(MainCommand::New);
        QCoreApplication::processEvents();
        return Active();
    }

    // A right cone D 600, d 200, h 600 drawn in the pattern view.
    frmItem* DrawnCone() {
        frmItem* w = New("Right Cone");
        if (!w) return nullptr;
        w->txtParameter[3]->setText("600");
        w->txtParameter[4]->setText("200");
        w->txtParameter[5]->setText("600");
        w->btnView[9]->click();
        return w;
    }

    std::string Path(const std::string& name) const { return (dir_.path() + "/" + name.c_str()).toStdString(); }

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::string> choices_;
    std::deque<std::optional<std::string>> fileAnswers_;
};

// Entries the geometry cannot draw, typed into a drawn right cone: every button, menu,
// toolbar and mouse path ends in a message at most, the window stays open and draws
// again once the entry is put right.
TEST_F(ItemWindowResilience, EntriesThatCannotBeDrawnNeverEndTheProgram) {
    gMainForm->resize(1600, 1000);
    QCoreApplication::processEvents();
    frmItem* w = DrawnCone();
    ASSERT_TRUE(w && w->ModelValid()) << messages_->Last();

    struct Case {
        const char* base;
        const char* expected;  // a message the pattern view shows, "" none
    };
    const std::string notWorkedOut = MessageText(161);
    const Case cases[] = {
        {"1e10", nullptr},                                                           // huge
        {"1e15", nullptr},
        {"1e308", notWorkedOut.c_str()},                                             // overflows
        {"1e-10", nullptr},                                                          // tiny
        {"-600", "This dimension must be greater than 0"},                           // negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        w->txtParameter[3]->setText(c.base);
        const std::int32_t views = w->ViewList()->Count();
        messages_->Clear();
        w->btnView[9]->click();
        if (c.expected && *c.expected) {
            ASSERT_FALSE(messages_->shown.empty());
            EXPECT_EQ(messages_->shown.front().prompt, c.expected);
        } else if (c.expected) {
            EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        }
        // A failed pattern view leaves the history as it was; a drawn one adds one view.
        EXPECT_LE(w->ViewList()->Count(), views + 1);

        // Every other way into the window: each ends at most in a message.
        w->btnView[0]->click();
        w->btnView[9]->click();
        w->btnRedraw->click();
        gMainForm->RunCommand(MainCommand::ZoomExtents);
        gMainForm->ToolbarClick("ZoomIn");
        gMainForm->RunCommand(MainCommand::Measure);
        const QPoint middle = w->pboxGraphicWindow->rect().center();
        QTest::mousePress(w->pboxGraphicWindow, Qt::LeftButton, {}, middle);
        QTest::mouseMove(w->pboxGraphicWindow, middle + QPoint(30, 20));
        QTest::mouseRelease(w->pboxGraphicWindow, Qt::LeftButton, {}, middle + QPoint(30, 20));
        QTest::keyClick(w->pboxGraphicWindow, Qt::Key_Escape);
        for (const auto& m : messages_->shown) {
            const bool guarded = m.prompt.rfind("Error in ", 0) == 0;
            const bool check = m.prompt.rfind("This dimension", 0) == 0;
            const bool known = m.prompt == "The item has no extents" || m.prompt == "Exceeded maximum zoom" ||
                               m.prompt == notWorkedOut || m.prompt.rfind("Distance", 0) == 0 ||
                               m.prompt.rfind("Operation cannot", 0) == 0;
            EXPECT_TRUE(guarded || check || known) << m.prompt;
        }

        // The window is still there and draws again.
        ASSERT_EQ(gMainForm->MdiArea()->subWindowList().size(), 1);
        ASSERT_EQ(Active(), w);
        w->txtParameter[3]->setText("600");
        messages_->Clear();
        w->btnView[9]->click();
        EXPECT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_GT(DrawingInBox(*w).pixels, 300);
    }
}

// Resizing, tiling, cascading and maximising redraw the current view at the new size.
TEST_F(ItemWindowResilience, TheDrawingStaysWhenWindowsAreResizedTiledAndCascaded) {
    gMainForm->resize(1200, 800);
    QCoreApplication::processEvents();
    frmItem* a = DrawnCone();
    ASSERT_TRUE(a && a->ModelValid());
    frmItem* b = DrawnCone();
    ASSERT_TRUE(b && b->ModelValid());
    ExpectFitted(*b, "opened");

    gMainForm->RunCommand(MainCommand::TileVertical);
    QCoreApplication::processEvents();
    ExpectFitted(*a, "tiled vertically, left");
    ExpectFitted(*b, "tiled vertically, right");

    gMainForm->RunCommand(MainCommand::TileHorizontal);
    QCoreApplication::processEvents();
    ExpectFitted(*a, "tiled horizontally, top");
    ExpectFitted(*b, "tiled horizontally, bottom");

    gMainForm->RunCommand(MainCommand::Cascade);
    QCoreApplication::processEvents();
    ExpectFitted(*a, "cascaded");
    ExpectFitted(*b, "cascaded");

    QMdiSubWindow* sub = gMainForm->MdiArea()->subWindowList().front();
    sub->resize(700, 420);
    QCoreApplication::processEvents();
    ExpectFitted(*dynamic_cast<frmItem*>(sub->widget()), "resized");
    sub->showMaximized();
    QCoreApplication::processEvents();
    ExpectFitted(*dynamic_cast<frmItem*>(sub->widget()), "maximised");
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();

    // A window whose last redraw failed keeps its last drawing when it is resized, and
    // shows no check's message for the resize.
    a->txtParameter[3]->setText("0");
    a->btnRedraw->click();
    ASSERT_FALSE(a->ModelValid());
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::TileVertical);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawingInBox(*a).pixels, 300);
}

// Open re-applies the window's own switches: a stored file whose settings ask for what
// the window disables is drawn with the disabled value, for every window that disables
// something; what a window allows is kept.
TEST_F(ItemWindowResilience, AFileCannotSwitchOnWhatTheWindowDisables) {
    struct Case {
        const char* item;
        std::vector<std::pair<int, const char*>> boxes;
        int steps;                                  // "Next item" presses before drawing
        std::function<void(CPatternSettings&)> ask; // what the file asks for
        std::function<void(const CPatternSettings&)> check;
    };
    const Case cases[] = {
        {"Oval Right Cylinder", {{0, "100"}, {1, "200"}, {2, "300"}}, 0,
         [](CPatternSettings& s) {
             s.HalfPattern = true;
             s.HalfPatternDisable = false;
             s.JoinAngleDisable = false;
             s.JoinAngle = 90;
         },
         [](const CPatternSettings& s) {
             EXPECT_TRUE(s.HalfPatternDisable);
             EXPECT_FALSE(s.HalfPattern);
             EXPECT_TRUE(s.JoinAngleDisable);
             EXPECT_EQ(s.JoinAngle, 0);
         }},
        {"Right Cone", {{3, "600"}, {4, "200"}, {5, "600"}}, 0,
         [](CPatternSettings& s) {
             s.TemplateTypeEnabled = true;
             s.TemplateType = 1;
             s.KerfEnabled = true;
             s.KerfSpacing = 5;
             s.JoinAngle = 90;
             s.HalfPattern = true;
         },
         [](const CPatternSettings& s) {
             EXPECT_FALSE(s.TemplateTypeEnabled);
             EXPECT_EQ(s.TemplateType, 0);
             EXPECT_FALSE(s.KerfEnabled);
             EXPECT_EQ(s.KerfSpacing, 0);
             EXPECT_EQ(s.JoinAngle, 90);  // the cone allows these
             EXPECT_TRUE(s.HalfPattern);
         }},
        {"Truncated Right Cone", {{14, "20"}, {15, "50"}, {16, "30"}, {17, "600"}, {18, "300"}, {19, "600"}}, 3,
         [](CPatternSettings& s) {
             s.JoinAngleDisable = false;
             s.JoinAngle = 90;
         },
         [](const CPatternSettings& s) {
             EXPECT_TRUE(s.JoinAngleDisable);  // the ridge type fixes the seam
             EXPECT_EQ(s.JoinAngle, 0);
         }},
        {"Right Cylinder", {{0, "100"}, {1, "250"}}, 0,
         [](CPatternSettings& s) {
             s.KerfEnabled = true;
             s.KerfSpacing = 3;
             s.TemplateType = 1;
         },
         [](const CPatternSettings& s) {
             EXPECT_FALSE(s.KerfEnabled);
             EXPECT_EQ(s.KerfSpacing, 0);
             EXPECT_TRUE(s.TemplateTypeEnabled);
             EXPECT_EQ(s.TemplateType, 1);  // the cylinder allows it
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        frmItem* w = New(c.item);
        ASSERT_TRUE(w);
        for (int i = 0; i < c.steps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : c.boxes) w->txtParameter[static_cast<size_t>(box)]->setText(text);
        w->btnView[9]->click();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        c.ask(*w->PatternSettings());
        const std::string file = Path("switches" + std::to_string(++n) + ".Tsr");
        fileAnswers_.push_back(file);
        gMainForm->RunCommand(MainCommand::SaveAs);
        ASSERT_TRUE(std::filesystem::exists(file));
        messages_->answers.push_back(MsgAnswer::No);
        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();

        fileAnswers_.push_back(file);
        messages_->Clear();
        gMainForm->RunCommand(MainCommand::Open);
        frmItem* opened = Active();
        ASSERT_TRUE(opened && opened != w);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        ASSERT_TRUE(opened->ModelValid());
        c.check(*opened->PatternSettings());
        // The drawing follows the settings in use, and so does the description.
        const auto& labels = *opened->LabelList();
        const std::string& description = labels.Item(labels.Count()).LabelString;
        const bool half = opened->PatternSettings()->HalfPattern;
        EXPECT_NE(description.find(half ? "Half pattern" : "Full pattern"), std::string::npos) << description;
        opened->CloseForm();
        messages_->answers.push_back(MsgAnswer::No);
        QCoreApplication::processEvents();
    }
}

// A user dimension whose points a redraw renumbers is removed, with a note; one whose
// points still exist stays and follows them.
TEST_F(ItemWindowResilience, ADimensionNeverMeasuresOtherPoints) {
    frmItem* w = DrawnCone();
    ASSERT_TRUE(w && w->ModelValid());
    // Corner to corner: the first point of the inner edge to the last of the outer edge.
    const CObjectDisplay& display = w->ObjectDisplay();
    const CRuleSurf& pattern = display.DisplaySurfaces->Item(1);
    const std::int32_t corner = pattern.List2->Count();
    const C3DPoint from = pattern.List1->Item(1);
    const C3DPoint to = pattern.List2->Item(corner);
    const auto& device = *w->pboxGraphicWindow->Device();
    auto pixel = [&](const C3DPoint& p) {
        return QPoint(static_cast<int>(std::lround(device.ToPixelX(p.x))),
                      static_cast<int>(std::lround(device.ToPixelY(p.y))));
    };
    gMainForm->RunCommand(MainCommand::AddDimension);
    QTest::mousePress(w->pboxGraphicWindow, Qt::LeftButton, {}, pixel(from));
    QTest::mouseMove(w->pboxGraphicWindow, pixel(to));
    QTest::mouseRelease(w->pboxGraphicWindow, Qt::LeftButton, {}, pixel(to));
    QTest::keyClick(w->pboxGraphicWindow, Qt::Key_Escape);
    ASSERT_EQ(w->DimensionList()->Count(), 1);
    const CDimension picked = w->DimensionList()->Item(1);
    EXPECT_EQ(picked.ListNo1, ListCode::List1);
    EXPECT_EQ(picked.PointNo1, 1);
    EXPECT_EQ(picked.ListNo2, ListCode::List2);
    EXPECT_EQ(picked.PointNo2, corner);

    // A new base diameter moves the points but keeps their number: the dimension stays.
    w->txtParameter[3]->setText("700");
    gMainForm->RunCommand(MainCommand::Redraw);
    ASSERT_EQ(w->DimensionList()->Count(), 1);
    EXPECT_TRUE(gMainForm->statusBar()->currentMessage().isEmpty());
    const CRuleSurf& redrawn = display.DisplaySurfaces->Item(1);
    const PointPtr end = display.DimensionPoint2(w->DimensionList()->Item(1));
    ASSERT_TRUE(end);
    EXPECT_EQ(end.get(), &redrawn.List2->Item(redrawn.List2->Count()));  // still the corner

    // Other fold lines give the edges another number of points: the dimension goes.
    w->PatternSettings()->segs = w->PatternSettings()->segs + 6;
    gMainForm->RunCommand(MainCommand::Redraw);
    EXPECT_EQ(w->DimensionList()->Count(), 0);
    EXPECT_EQ(gMainForm->statusBar()->currentMessage().toStdString(),
              "1 user dimension removed: the points it measured have changed");
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

// The controls stand as designed: the oval's page buttons at the diagram's lower left,
// the text-size box beside its label, the pattern frame's contents below its caption.
TEST_F(ItemWindowResilience, ControlsStandInTheirPlaces) {
    frmItem* w = New("Oval Right Cylinder");
    ASSERT_TRUE(w);
    for (size_t t = 0; t < w->Picture1.size(); ++t) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(w->btnMore[t] && w->btnBack[t]);
        EXPECT_EQ(w->btnMore[t]->geometry(), TwipsRect(60, 2340, 615, 315));
        EXPECT_EQ(w->btnBack[t]->geometry(), TwipsRect(60, 2340, 615, 315));
        EXPECT_EQ(w->btnMore[t]->text(), "More");
        EXPECT_EQ(w->btnBack[t]->text(), "Back");
    }

    EXPECT_EQ(w->lblTextSize->text(), "Text size: ");
    EXPECT_GE(w->lblTextSize->width(), w->lblTextSize->sizeHint().width());
    EXPECT_LT(w->lblTextSize->geometry().right(), w->txtTextSize->geometry().left());

    QGroupBox& frame = *w->fraControls2;
    EXPECT_EQ(frame.title(), "Create or update pattern");
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    EXPECT_TRUE(frame.rect().contains(caption));
    for (QWidget* child : {static_cast<QWidget*>(w->btnView[9]), static_cast<QWidget*>(w->lblTextSize),
                           static_cast<QWidget*>(w->txtTextSize)}) {
        SCOPED_TRACE(child->objectName().toStdString() + " " + child->metaObject()->className());
        EXPECT_GE(child->geometry().top(), caption.bottom());
        EXPECT_TRUE(frame.rect().contains(child->geometry()));
    }
    // The frame does not run into the type label below it.
    EXPECT_LT(frame.geometry().bottom(), w->lblDtype->geometry().top());
}

} // namespace
} // namespace tessaro
