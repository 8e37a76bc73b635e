// The whole program, offscreen, from start to exit with one right cone: File > New, the
// picture menu, entries, pattern and model views, Save As, Export DXF, close, Open,
// print to PDF and exit. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/ui/ItemEndToEnd.h"
#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "io/ui/frmPrinters.h"
#include "items/cones_cylinders/RightCone.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "io/ui/QtPrinterLayer.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "settings/ui/frmPatternSettings.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;
using testing::FirstLines;

int PdfPages(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    return pages;
}

class EndToEnd : public testing::ItemEndToEnd {
protected:
    // The user's part on every modal dialog.
    int Play(QDialog& d) override {
        if (auto* printers = dynamic_cast<frmPrinters*>(&d)) {
            const int pdf = printers->cmbPrinters->findText(kPdfPrinterName);
            EXPECT_GE(pdf, 0);
            printers->cmbPrinters->setCurrentIndex(pdf);
            printers->optAction[0]->click();  // "Print All"
            printers->optScale[0]->click();   // "Scale to fit page"
            printers->btnPrint[1]->click();   // "Print"
            return printers->result();
        }
        if (auto* file = dynamic_cast<QFileDialog*>(&d)) {
            file->selectFile(QString::fromStdString(pdfPath_));
            return QDialog::Accepted;
        }
        return ItemEndToEnd::Play(d);  // the picture menu, the DXF options, the splash
    }

    std::vector<std::string> fileTitles_;
    std::string pdfPath_;
};

TEST_F(EndToEnd, RightConeFromNewToPrint) {
    // File > New, "Right Cone" in the picture menu
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew("Right Cone", w));
    EXPECT_EQ(w->Dtype(), 1);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 2");
    for (int i = 0; i < w->ParameterCount(); ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;

    // the first pattern view stops at the first check
    messages_->Clear();
    w->btnView[9]->click();
    EXPECT_EQ(messages_->Last(), "This dimension must be greater than 0");
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(w->ViewList()->Count(), 0);

    // D 600, d 200, h 600
    w->txtParameter[3]->setText("600");
    w->txtParameter[4]->setText("200");
    w->txtParameter[5]->setText("600");
    messages_->Clear();
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(w->ViewList()->Count(), 1);
    EXPECT_GT(DrawnPixels(*w), 500);
    auto* cone = dynamic_cast<CRightCone*>(w->Item().get());
    ASSERT_TRUE(cone);
    const SurfPtr pattern = cone->PatternSurface();
    ASSERT_TRUE(pattern && pattern->List1 && pattern->List2);
    ASSERT_GT(pattern->List1->Count(), 2);
    for (const C3DPoint& p : *pattern->List1) EXPECT_NEAR(std::hypot(p.x, p.y), 316.2277660168379, 1e-6);
    for (const C3DPoint& p : *pattern->List2) EXPECT_NEAR(std::hypot(p.x, p.y), 948.6832980505138, 1e-6);

    // a model view
    w->btnView[0]->click();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_EQ(w->ViewList()->Count(), 2);
    EXPECT_GT(DrawnPixels(*w), 500);

    // Save As a parameter file
    const std::string tsr = Path("cone.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Right Cone", 1));
    EXPECT_EQ(w->Caption(), tsr);

    // Export DXF, read back by a strict reader
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("cone.dxf"), read));
    bool cut = false, fold = false;
    for (const auto& [type, layers] : read.counts) {
        for (const auto& [layer, count] : layers) {
            if (layer == gOptions.DXFCutLayer && count > 0) cut = true;
            if (layer == gOptions.DXFFoldLayer && count > 0) fold = true;
        }
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(fold);

    // close: saved, and only exported since, so nothing is asked
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);

    // open it again: boxes restored and drawn
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Dtype(), 1);
    EXPECT_EQ(w->ParameterText(3), "600");
    EXPECT_EQ(w->ParameterText(4), "200");
    EXPECT_EQ(w->ParameterText(5), "600");
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);

    // print "Scale to fit page" to a PDF file: one page
    pdfPath_ = Path("cone.pdf");
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Print);
    ASSERT_TRUE(std::filesystem::exists(pdfPath_)) << messages_->Last();
    EXPECT_EQ(PdfPages(pdfPath_), 1);

    // exit: the drawn window asks; No closes it and the program
    ExitWithoutSaving();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
}

// Closing asks "Save parameter file for ..." only while the window holds something its
// parameter file does not: exporting, printing or a zoom taken back leave nothing to save;
// a change, drawn or not, or a file written over since, still asks.
TEST_F(EndToEnd, CloseAsksOnlyWhatTheFileLacks) {
    const std::string tsr = Path("cone.Tsr");
    auto exportDxf = [this](frmItem&) {
        testsupport::DxfReadBack read;
        ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("cone.dxf"), read));
    };
    auto change = [](frmItem& w) { w.txtParameter[5]->setText("700"); };
    struct Case {
        const char* name;
        std::function<void(frmItem&)> after;  // after the save
        bool asks;
    };
    const Case cases[] = {
        {"exported", exportDxf, false},
        {"the model exported, then the pattern drawn again",
         [&](frmItem& w) {
             w.btnView[0]->click();
             exportDxf(w);
             w.btnView[9]->click();
         },
         false},
        {"printed", [this](frmItem&) { gMainForm->RunCommand(MainCommand::Print); }, false},
        {"zoomed in and back", [this](frmItem&) {
             gMainForm->RunCommand(MainCommand::ZoomIn);
             gMainForm->RunCommand(MainCommand::ZoomPrevious);
         }, false},
        {"redrawn", [](frmItem& w) { w.btnRedraw->click(); }, false},
        {"changed and redrawn, then exported",
         [&](frmItem& w) {
             change(w);
             w.btnRedraw->click();
             exportDxf(w);
         },
         true},
        {"exported, then changed without a redraw",
         [&](frmItem& w) {
             exportDxf(w);
             change(w);
         },
         true},
        {"zoomed in", [this](frmItem&) { gMainForm->RunCommand(MainCommand::ZoomIn); }, true},
        {"the file written over since, within the file system's time step",
         [&](frmItem&) {
             const auto time = std::filesystem::last_write_time(tsr);
             std::ofstream(tsr, std::ios::binary) << "something else\r\n";
             std::filesystem::last_write_time(tsr, time);
         },
         true},
        {"the file deleted", [&](frmItem&) { std::filesystem::remove(tsr); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmItem* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartNew("Right Cone", w));
        w->txtParameter[3]->setText("600");
        w->txtParameter[4]->setText("200");
        w->txtParameter[5]->setText("600");
        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
        ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Right Cone", 1));
        pdfPath_ = Path("cone.pdf");
        ASSERT_NO_FATAL_FAILURE(c.after(*w));

        messages_->Clear();
        messages_->answers = {MsgAnswer::Cancel};  // a question keeps the window open
        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();
        if (c.asks) {
            EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Save parameter file for " + tsr});
            EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 1);
        } else {
            EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
            EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
        }
        messages_->answers.clear();
        ReleaseMainForm();
    }
}

// A window opened from a file closes without a question until something is changed.
TEST_F(EndToEnd, AnOpenedFileClosesWithoutAQuestionUntilChanged) {
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew("Right Cone", w));
    w->txtParameter[3]->setText("600");
    w->txtParameter[4]->setText("200");
    w->txtParameter[5]->setText("600");
    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    const std::string tsr = Path("cone.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Right Cone", 1));
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    ASSERT_TRUE(messages_->shown.empty()) << messages_->Last();

    // opened, exported and closed: no question
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("cone.dxf"), read));
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);

    // opened, changed and exported: the question, and No closes without saving
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    w->txtParameter[4]->setText("250");
    w->btnRedraw->click();
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("cone.dxf"), read));
    messages_->Clear();
    messages_->answers = {MsgAnswer::No};
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Save parameter file for " + tsr});
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->ParameterText(4), "200");
}

// Start-up installs the dialogs the core reaches through hooks: the pattern settings
// dialog opens from a real item window.
TEST_F(EndToEnd, StartUpConnectsThePatternSettingsDialog) {
    item_ = "Right Cone";
    Main();
    QCoreApplication::processEvents();
    gMainForm->RunCommand(MainCommand::New);
    frmItem* w = Active();
    ASSERT_TRUE(w);
    w->txtParameter[3]->setText("600");
    w->txtParameter[4]->setText("200");
    w->txtParameter[5]->setText("600");
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();

    int patternSettingsShown = 0;
    ScopedDialogScript record([&](QDialog& d) {
        if (dynamic_cast<frmPatternSettings*>(&d)) ++patternSettingsShown;
        return int(QDialog::Rejected);
    });
    w->Settings();
    EXPECT_EQ(patternSettingsShown, 1);
}

}  // namespace
}  // namespace tessaro
