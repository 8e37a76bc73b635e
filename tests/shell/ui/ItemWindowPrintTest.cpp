// The item window's printing through the PDF printer: page set-up and print frames, frame
// selection with the mouse, and the prints measured in the PDF files they write.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TestItemWindow.h"
#include "support/ui/TestApplication.h"
#include "display/ui/GraphicsBox.h"
#include "io/PrintDialog.h"
#include "io/ui/PrintPdfProbe.h"
#include "io/ui/frmPrinters.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "io/ui/QtPrinterLayer.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"

namespace tessaro::test {
namespace {

using tessaro::testing::PdfProbe;

// What the user does in the print dialog.
struct PrintChoice {
    int action = 0;          // 0 "Print All", 2 "Print Selected Frames", 3 "Print Coordinate Table"
    int scale = 1;           // 0 fit, 1 full size, 2 user scale
    std::string userScale;   // typed with the user scale
    bool cancel = false;
    int orientation = 0;     // 0 portrait, 1 landscape (set-up mode too)
    int units = 0;           // 0 millimetres, 1 inches
};

class ItemWindowPrintTest : public ::testing::Test {
protected:
    ItemWindowPrintTest()
        : dialogs_([this](QDialog& d) { return Play(d); }) {
        CPrintDialog& s = CreatePrintDialog(std::make_shared<QtPrinterLayer>());
        s.Layer().SelectPrinter(kPdfPrinterName);
        s.CurrentPrinterName = kPdfPrinterName;
        s.CurrentPaperSize = PaperCodes::A4;
        s.CurrentOrientation = kPortrait;
        s.PrintUnits = kPrintUnitsMillimetres;
    }
    ~ItemWindowPrintTest() override { gPrintDialog.reset(); }

    int Play(QDialog& d) {
        if (auto* files = qobject_cast<QFileDialog*>(&d)) {
            ++fileDialogs_;
            files->selectFile(Pdf());
            return QDialog::Accepted;
        }
        auto& p = dynamic_cast<frmPrinters&>(d);
        ++printDialogs_;
        selectedEnabled_ = p.optAction[2]->isEnabled();
        tableEnabled_ = p.optAction[3]->isEnabled();
        p.optOrientation[static_cast<size_t>(choice_.orientation)]->click();
        p.optUnits[static_cast<size_t>(choice_.units)]->click();
        if (p.optAction[static_cast<size_t>(choice_.action)]->isEnabled())
            p.optAction[static_cast<size_t>(choice_.action)]->click();
        if (p.optScale[static_cast<size_t>(choice_.scale)]->isEnabled()) {
            p.optScale[static_cast<size_t>(choice_.scale)]->click();
            if (choice_.scale == 2) p.txtUserScale->setText(QString::fromStdString(choice_.userScale));
        }
        p.btnPrint[choice_.cancel ? 2 : 1]->click();
        return p.result();
    }

    // A window showing the pattern of a width by height rectangle (view 9) or its model.
    std::unique_ptr<TestItemWindow> Window(const std::string& width, const std::string& height, int view = 9) {
        auto w = std::make_unique<TestItemWindow>();
        w->SetCaption("Development 1");
        w->SetCategory("Test Item");
        w->resize(1000, 700);
        w->show();
        w->SetParameterText(0, width);
        w->SetParameterText(1, height);
        w->btnView_Click(view);
        EXPECT_TRUE(w->ModelValid());
        messages_->Clear();
        return w;
    }
    static void SetFramesCheck(bool on) { gMainForm->MenuAction("mnuPrintFrames")->setChecked(on); }
    static bool SelectFramesEnabled() { return gMainForm->MenuAction("mnuSelectFrames")->isEnabled(); }
    static int FrameCount(TestItemWindow& w) {
        const auto& pages = w.ObjectDisplay().PrinterPages;
        return pages ? pages->Count() : 0;
    }
    static std::vector<bool> Marks(TestItemWindow& w) {
        std::vector<bool> marks;
        for (const CPrintPage& p : *w.ObjectDisplay().PrinterPages) marks.push_back(p.PrintMe);
        return marks;
    }
    // A left click at a drawing position of the graphics box.
    static void ClickAt(TestItemWindow& w, double x, double y) {
        QWidget* box = w.pboxGraphicWindow;
        const DrawingDevice& d = *w.pboxGraphicWindow->Device();
        const QPointF at(d.ToPixelX(x), d.ToPixelY(y));
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    }
    QString Pdf() const { return main_.Dir().filePath(QString("print%1.pdf").arg(job_)); }
    // Prints with the choice; the PDF written (empty probe when none was).
    PdfProbe Print(TestItemWindow& w, const PrintChoice& choice) {
        ++job_;
        choice_ = choice;
        messages_->Clear();
        w.PrintDrawing();
        return QFileInfo::exists(Pdf()) ? PdfProbe::Read(Pdf()) : PdfProbe();
    }

    ScopedTestMainForm main_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    PrintChoice choice_;
    int job_ = 0;
    int printDialogs_ = 0;
    int fileDialogs_ = 0;
    bool selectedEnabled_ = false;
    bool tableEnabled_ = false;
};

// ---- frames: sizes, display and selection ----

TEST_F(ItemWindowPrintTest, PageSetupLaysFramesOfThePrintableAreaLessTenMillimetres) {
    struct Case {
        bool check;
        int orientation, units;
        double length, width;  // 0: no frames shown
        bool cancel = false;   // the dialog is cancelled: the frames follow the settings kept
    };
    const double in = 25.4;
    const Case cases[] = {
        {true, 0, 0, 200, 287},
        {true, 1, 0, 287, 200},
        {true, 0, 1, 210 / in - 0.3937007874015748, 297 / in - 0.3937007874015748},
        {false, 1, 0, 0, 0},
        {true, 1, 1, 200, 287, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " " + std::to_string(c.units) + (c.cancel ? " cancelled" : ""));
        auto w = Window("500", "300");
        gPrintDialog->CurrentOrientation = kPortrait;
        gPrintDialog->PrintUnits = kPrintUnitsMillimetres;
        SetFramesCheck(c.check);
        choice_ = {};
        choice_.orientation = c.orientation;
        choice_.units = c.units;
        choice_.cancel = c.cancel;
        w->PrinterSetup();
        const CObjectDisplay& d = w->ObjectDisplay();
        EXPECT_EQ(d.PrintFrameDisplayRequested, c.check);
        EXPECT_EQ(SelectFramesEnabled(), c.check);
        if (c.check) {
            EXPECT_NEAR(d.PrintFrameLength, c.length, c.units ? 0.01 : 0.05);
            EXPECT_NEAR(d.PrintFrameWidth, c.width, c.units ? 0.01 : 0.05);
            EXPECT_GT(FrameCount(*w), 1);
        }
        EXPECT_TRUE(messages_->shown.empty());
    }
}

TEST_F(ItemWindowPrintTest, FrameDisplayRefusalsLeaveTheFramesAsTheyWere) {
    auto model = Window("500", "300", 4);
    SetFramesCheck(true);
    model->SetupPrintFrames();
    EXPECT_EQ(messages_->Last(), MessageText(71));
    EXPECT_FALSE(model->ObjectDisplay().PrintFrameDisplayRequested);

    auto w = Window("500", "300");
    // With the check mark cleared the frames go off in any view, without a word.
    SetFramesCheck(true);
    w->SetupPrintFrames();
    ASSERT_TRUE(w->ObjectDisplay().PrintFrameDisplayRequested);
    ASSERT_TRUE(SelectFramesEnabled());
    w->btnView_Click(4);
    messages_->Clear();
    SetFramesCheck(false);
    w->SetupPrintFrames();
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_FALSE(w->ObjectDisplay().PrintFrameDisplayRequested);
    EXPECT_FALSE(SelectFramesEnabled());

    w->btnView_Click(9);
    SetFramesCheck(true);
    gPrintDialog->CurrentPrinterName.clear();
    messages_->Clear();
    w->SetupPrintFrames();
    EXPECT_EQ(messages_->Last(), "No printer");
    EXPECT_FALSE(w->ObjectDisplay().PrintFrameDisplayRequested);
}

TEST_F(ItemWindowPrintTest, ClicksToggleTheFramesUnderThePoint) {
    auto w = Window("500", "300");
    // Before any frames are shown a click selects nothing.
    w->SelectPrintFrames();
    ClickAt(*w, 20, 20);
    EXPECT_EQ(FrameCount(*w), 0);
    SetFramesCheck(true);
    w->SetupPrintFrames();
    ASSERT_EQ(FrameCount(*w), 6);  // three columns of two frames
    messages_->Clear();
    w->SelectPrintFrames();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->Last(), "Select Frames for printing by left-clicking with the mouse. \r\n"
                                 "De-Select by left-clicking again on a selected frame");
    const CPrintPage& first = w->ObjectDisplay().PrinterPages->Item(1);
    const C3DPoint& corner = first.BoundaryList->Item(1);
    ClickAt(*w, corner.x + 20, corner.y + 20);
    EXPECT_EQ(Marks(*w), (std::vector<bool>{true, false, false, false, false, false}));
    ClickAt(*w, corner.x + 20, corner.y + 20);
    EXPECT_EQ(Marks(*w), std::vector<bool>(6, false));
    // On the edge the first two frames of the first column share: both.
    ClickAt(*w, corner.x + 20, corner.y + first.PageWidth);
    EXPECT_EQ(Marks(*w), (std::vector<bool>{true, true, false, false, false, false}));
    // Another command ends the selection (a removal with no dimensions draws nothing).
    w->RemoveDimension();
    ClickAt(*w, corner.x + 20, corner.y + 20);
    EXPECT_EQ(Marks(*w), (std::vector<bool>{true, true, false, false, false, false}));
}

// ---- printing into PDF ----

TEST_F(ItemWindowPrintTest, PrintingWritesOnePageAFrameOrOnePageFitted) {
    struct Case {
        const char* name;
        bool check;        // "Display Print Frames"
        int select;        // frames to select before printing (the first n of column 1, 2, 3)
        PrintChoice choice;
        int pages;
        bool framesAfter;  // frames shown after the print
        int view = 9;      // the view printed
    };
    const Case cases[] = {
        {"all frames, frames off", false, 0, {0, 1, ""}, 6, false},
        {"all frames, frames on", true, 0, {0, 1, ""}, 6, true},
        {"selected frames, whatever the scale", true, 2, {2, 0, ""}, 2, true},
        {"fitted to the page", false, 0, {0, 0, ""}, 1, false},
        {"a model view fitted to the page", false, 0, {0, 0, ""}, 1, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Window("500", "300", c.view);
        SetFramesCheck(c.check);
        w->SetupPrintFrames();
        if (c.select > 0) {
            w->SelectPrintFrames();
            for (int i = 1; i <= 6 && i <= 2 * c.select; i += 2) {
                const C3DPoint& p = w->ObjectDisplay().PrinterPages->Item(i).BoundaryList->Item(1);
                ClickAt(*w, p.x + 20, p.y + 20);
            }
        }
        const PdfProbe pdf = Print(*w, c.choice);
        EXPECT_EQ(static_cast<int>(pdf.mediaBoxes.size()), c.pages);
        for (const QSizeF& page : pdf.PageSizesMm()) {
            EXPECT_NEAR(page.width(), 210, 0.5);
            EXPECT_NEAR(page.height(), 297, 0.5);
        }
        EXPECT_TRUE(messages_->shown.empty());
        const CObjectDisplay& d = w->ObjectDisplay();
        EXPECT_FALSE(d.PrintRequested);
        EXPECT_FALSE(d.PrintPageRequested);
        EXPECT_EQ(d.PrintFrameDisplayRequested, c.framesAfter);
        // The closing redraw laid the frames anew: no frame stays selected.
        if (c.framesAfter) {
            EXPECT_EQ(Marks(*w), std::vector<bool>(6, false));
        }
        EXPECT_FALSE(w->MouseState().SelectFramesMode);
    }
}

// "Scale to fit page" prints the whole drawing that the window shows, as large as the
// page allows both ways (the binding side filled but for the zoom's margin), its shape
// kept and centred on the page: wide and tall patterns, upright and across, measured on
// the page of the PDF.
TEST_F(ItemWindowPrintTest, FittedPrintShowsTheWholeDrawingCentredAndAsLargeAsThePageAllows) {
    struct Case {
        const char* width;
        const char* height;
        int orientation;  // 0 portrait, 1 landscape
    };
    const Case cases[] = {{"500", "100", 0}, {"500", "100", 1}, {"100", "500", 0},
                          {"100", "500", 1}, {"300", "290", 0}, {"5000", "20", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height + (c.orientation ? " landscape" : " portrait"));
        auto w = Window(c.width, c.height);
        PrintChoice choice{0, 0, ""};
        choice.orientation = c.orientation;
        const PdfProbe pdf = Print(*w, choice);
        ASSERT_EQ(pdf.mediaBoxes.size(), 1u);
        const QRectF page = pdf.mediaBoxes[0];
        EXPECT_EQ(page.width() > page.height(), c.orientation == 1);
        const auto segments = pdf.StrokedSegments();
        ASSERT_FALSE(segments.empty());
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (const auto& s : segments) {
            left = std::min({left, s.x1, s.x2});
            right = std::max({right, s.x1, s.x2});
            bottom = std::min({bottom, s.y1, s.y2});
            top = std::max({top, s.y1, s.y2});
        }
        const double drawnW = right - left, drawnH = top - bottom;
        const double patternW = std::stod(c.width), patternH = std::stod(c.height);
        // on the page, shape kept
        EXPECT_GE(left, page.left());
        EXPECT_LE(right, page.right());
        EXPECT_GE(bottom, page.top());
        EXPECT_LE(top, page.bottom());
        EXPECT_NEAR(drawnW / drawnH, patternW / patternH, 0.01 * patternW / patternH);
        // as large as the page allows
        EXPECT_NEAR(std::max(drawnW / page.width(), drawnH / page.height()), 0.99, 0.003);
        // centred (within a point)
        EXPECT_NEAR((left + right) / 2, page.center().x(), 1.0);
        EXPECT_NEAR((bottom + top) / 2, page.center().y(), 1.0);
        EXPECT_TRUE(messages_->shown.empty());
        EXPECT_FALSE(w->ObjectDisplay().PrintRequested);
        EXPECT_FALSE(w->ObjectDisplay().PrintWindow);
    }
}

TEST_F(ItemWindowPrintTest, UserScalePrintsTheFramesAtThatScale) {
    auto w = Window("10", "7");
    const PdfProbe pdf = Print(*w, {0, 2, "2"});
    ASSERT_EQ(pdf.mediaBoxes.size(), 1u);
    int twenty = 0, fourteen = 0;
    for (const auto& s : pdf.StrokedSegments()) {
        twenty += std::fabs(s.LengthMm() - 20) < 0.1;
        fourteen += std::fabs(s.LengthMm() - 14) < 0.1;
    }
    EXPECT_GE(twenty, 2);    // the two 10-unit edges
    EXPECT_GE(fourteen, 2);  // the two 7-unit edges
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_FALSE(w->ObjectDisplay().PrintFrameDisplayRequested);  // back as the check mark says
}

TEST_F(ItemWindowPrintTest, PrintedPagesReadTheBoxesAgain) {
    // Edited after the last drawing on the screen: the print shows the edited size.
    auto w = Window("10", "7");
    w->SetParameterText(0, "12");
    const PdfProbe pdf = Print(*w, {0, 1, ""});
    ASSERT_EQ(pdf.mediaBoxes.size(), 1u);
    int twelve = 0;
    for (const auto& s : pdf.StrokedSegments()) twelve += std::fabs(s.LengthMm() - 12) < 0.1;
    EXPECT_GE(twelve, 2);  // the two 12-unit edges at full size
    EXPECT_DOUBLE_EQ(w->TestItem()->Width, 12);
}

TEST_F(ItemWindowPrintTest, PrintsThatCannotBeMadeTellTheUser) {
    struct Case {
        const char* name;
        int view;
        PrintChoice choice;
        std::string message;
        int fileDialogs;  // the PDF file is asked for only when a print starts
    };
    // (each choice made by a function: GCC 12 at -O2 wrongly sees the strings of a braced
    // array of such cases as used before they are set)
    const auto choice = [](int scale, const char* userScale, bool cancel = false) {
        PrintChoice c;
        c.scale = scale;
        c.userScale = userScale;
        c.cancel = cancel;
        return c;
    };
    const Case cases[] = {
        {"a user scale in a model view", 4, choice(2, "2"), MessageText(71), 0},
        {"a user scale below 0", 9, choice(2, "-2"), "The user scale must be a number greater than 0", 0},
        {"a user scale too large for the paper", 9, choice(2, "100"), "The user scale is too large to fit the paper", 1},
        {"no frames in a model view", 4, choice(1, ""), "There are no print frames to print", 1},
        {"cancelled", 9, choice(1, "", true), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Window("500", "300", c.view);
        fileDialogs_ = 0;
        const PdfProbe pdf = Print(*w, c.choice);
        EXPECT_TRUE(pdf.mediaBoxes.empty());
        EXPECT_EQ(messages_->Last(), c.message);
        EXPECT_EQ(fileDialogs_, c.fileDialogs);
        EXPECT_FALSE(w->ObjectDisplay().PrintRequested);
    }
}

TEST_F(ItemWindowPrintTest, PrintDialogOffersWhatTheWindowHolds) {
    auto w = Window("500", "300");
    Print(*w, {0, 1, "", true});
    EXPECT_FALSE(selectedEnabled_);
    EXPECT_FALSE(tableEnabled_);

    SetFramesCheck(true);
    w->SetupPrintFrames();
    w->SelectPrintFrames();
    const C3DPoint& p = w->ObjectDisplay().PrinterPages->Item(1).BoundaryList->Item(1);
    ClickAt(*w, p.x + 20, p.y + 20);
    w->ObjectDisplay().CoordTableRequested = true;
    Print(*w, {0, 1, "", true});
    EXPECT_TRUE(selectedEnabled_);
    EXPECT_TRUE(tableEnabled_);
    EXPECT_FALSE(w->MouseState().SelectFramesMode);  // the dialog ended the selection

    // Without a valid model only the refusal shows.
    auto never = std::make_unique<TestItemWindow>();
    printDialogs_ = 0;
    messages_->Clear();
    never->PrintDrawing();
    EXPECT_EQ(printDialogs_, 0);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->Last(), MessageText(114));
    EXPECT_EQ(messages_->shown[0].title, "User Error");
}

} // namespace
} // namespace tessaro::test
