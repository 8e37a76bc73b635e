// The system's printers with the PDF printer, and printing through the printer
// configured from the printer settings into a PDF file, measured on paper.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "support/ui/TestApplication.h"
#include "io/PrintDialog.h"
#include "support/ui/PrintPdfProbe.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "io/ui/QtPrinterLayer.h"
#include "settings/AppContext.h"

using namespace tessaro;
using tessaro::testing::PdfProbe;

namespace {

using tessaro::testing::App;

// SetUp resets gOptions and requires a usable temporary folder. TearDown drops gPrintDialog and
// restores gOptions, so printer settings from one test do not reach the next.
class PrintPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        saved_ = gOptions;
        gOptions = COptions();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        gPrintDialog.reset();
        gOptions = saved_;
    }
    // Printer settings on the PDF printer with a paper and an orientation.
    CPrintDialog& PdfSettings(std::int16_t paper, std::int16_t orientation) {
        // The settings come from a layer over the real Qt printers, and the PDF printer, paper
        // code and orientation are then set on them.
        CPrintDialog& s = CreatePrintDialog(std::make_shared<QtPrinterLayer>());
        s.CurrentPrinterName = kPdfPrinterName;
        s.CurrentPaperSize = paper;
        s.CurrentOrientation = orientation;
        return s;
    }
    // Draws lines of the given lengths in millimetres (from the top-left of the
    // printable area, alternately across and down) on one page.
    static void DrawMillimetreLines(QPrinter& printer, const std::vector<double>& lengths) {
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        // Device units per millimetre come from the printer resolution. At 1200 dpi that is 1200 /
        // 25.4, about 47.24, and every line starts 10 mm in from the top-left corner.
        const double perMm = printer.resolution() / 25.4;
        // A zero-width pen is cosmetic in Qt, one device pixel wide whatever the scale.
        painter.setPen(QPen(Qt::black, 0));
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const QPointF start(10 * perMm, 10 * perMm);
            // Even indices draw across and odd ones draw down, so {100, 20} gives a 100 mm
            // horizontal line and a 20 mm vertical line.
            const QPointF end = i % 2 == 0 ? start + QPointF(lengths[i] * perMm, 0) : start + QPointF(0, lengths[i] * perMm);
            painter.drawLine(start, end);
        }
        painter.end();
    }
    QString File(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Collects message boxes; most tests end by requiring that none was shown.
    ScopedScriptedMessages boxes;
    COptions saved_;
};

TEST_F(PrintPdfTest, TheLayerAlwaysOffersThePdfPrinter) {
    QtPrinterLayer layer;
    const std::vector<std::string> names = layer.PrinterNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), kPdfPrinterName);
    const QString system = QPrinterInfo::defaultPrinterName();
    // The current printer is the system default, or the PDF printer when the system has none.
    EXPECT_EQ(layer.CurrentPrinterName(), system.isEmpty() ? std::string(kPdfPrinterName) : system.toStdString());

    const DriverSettings pdf = layer.ReadDriverSettings(kPdfPrinterName);
    EXPECT_EQ(pdf.status, DriverSettings::Status::Read);
    EXPECT_EQ(pdf.deviceName, kPdfPrinterName);
    // An unknown printer cannot be opened. Selecting it fails and leaves the current printer as it
    // was.
    EXPECT_EQ(layer.ReadDriverSettings("No Such Printer").status, DriverSettings::Status::CannotOpen);
    const std::string before = layer.CurrentPrinterName();
    EXPECT_FALSE(layer.SelectPrinter("No Such Printer"));
    EXPECT_EQ(layer.CurrentPrinterName(), before);
    EXPECT_TRUE(layer.SelectPrinter(kPdfPrinterName));
    EXPECT_EQ(layer.CurrentPrinterName(), kPdfPrinterName);

    // Settings created over the system's printers always have a printer to print on.
    EXPECT_FALSE(CreatePrintDialogForSystem().CurrentPrinterName.empty());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PrintPdfTest, PdfPapersCarryThePlatformPaperCodes) {
    QtPrinterLayer layer;
    ASSERT_TRUE(layer.SelectPrinter(kPdfPrinterName));
    const std::vector<PrinterPaper> papers = layer.Papers(kPdfPrinterName);
    struct Case {
        std::int16_t code;
        double widthMm, heightMm;
    };
    // Each code is paired with its size in millimetres; for example, code 9 must measure 210 by
    // 297 within 0.1 mm.
    const Case cases[] = {{1, 215.9, 279.4}, {5, 215.9, 355.6}, {8, 297, 420}, {9, 210, 297},
                          {11, 148, 210},    {66, 420, 594}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_GE(FindPaperByCode(papers, c.code), 0);
        const QSizeF mm = PageSizeForCode(kPdfPrinterName, c.code).size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.widthMm, 0.1);
        EXPECT_NEAR(mm.height(), c.heightMm, 0.1);
    }
    // Every code is given once; sizes without a platform code get codes from 256.
    for (std::size_t i = 0; i < papers.size(); ++i) {
        // FindPaperByCode returns the first match, so getting back index i for every paper proves
        // no code appears twice.
        EXPECT_EQ(FindPaperByCode(papers, papers[i].code), static_cast<int>(i)) << papers[i].name;
        EXPECT_FALSE(papers[i].name.empty());
    }
    EXPECT_GE(FindPaperByCode(papers, PaperCodes::FirstCustom), 0);

    EXPECT_TRUE(layer.SetPageSettings(kLandscape, 8));
    EXPECT_EQ(layer.Orientation(), kLandscape);
    EXPECT_EQ(layer.PaperSize(), 8);
    // Orientation 3 and paper 999 are both refused, and the paper stays at the 8 set just before.
    EXPECT_FALSE(layer.SetPageSettings(3, 9));
    EXPECT_FALSE(layer.SetPageSettings(kPortrait, 999));
    EXPECT_EQ(layer.PaperSize(), 8);
}

TEST_F(PrintPdfTest, PrintedLinesKeepTheirLengthOnThePaperAndOrientation) {
    struct Case {
        std::int16_t paper, orientation;
        double pageW, pageH;
    };
    // Landscape swaps the sides: code 8 portrait is 297 by 420, so landscape reports 420 wide and
    // 297 high.
    const Case cases[] = {{9, kPortrait, 210, 297}, {8, kLandscape, 420, 297}, {1, kPortrait, 215.9, 279.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        CPrintDialog& settings = PdfSettings(c.paper, c.orientation);
        const QString file = File("page.pdf");
        // Passing a file name writes straight to it with no file dialog. Compare the two-argument
        // call in the next test.
        std::unique_ptr<QPrinter> printer = PrinterForSettings(settings, nullptr, file);
        ASSERT_TRUE(printer);
        const QSizeF area = PrintableArea(*printer, kPrintUnitsMillimetres);
        EXPECT_NEAR(area.width(), c.pageW, 0.1);
        EXPECT_NEAR(area.height(), c.pageH, 0.1);
        // Inches are millimetres divided by 25.4; a 210 mm width gives about 8.27 inches.
        EXPECT_NEAR(PrintableArea(*printer, kPrintUnitsInches).width(), c.pageW / 25.4, 0.01);
        DrawMillimetreLines(*printer, {100, 20});
        // The printer is released before its file is read back.
        printer.reset();

        const PdfProbe pdf = PdfProbe::Read(file);
        ASSERT_TRUE(pdf.raw.startsWith("%PDF"));
        ASSERT_EQ(pdf.mediaBoxes.size(), 1u);
        EXPECT_NEAR(pdf.PageSizesMm()[0].width(), c.pageW, 0.2);  // the page box is in whole points
        EXPECT_NEAR(pdf.PageSizesMm()[0].height(), c.pageH, 0.2);
        const auto segments = pdf.StrokedSegments();
        ASSERT_EQ(segments.size(), 2u);
        EXPECT_NEAR(segments[0].LengthMm(), 100, 0.05);
        EXPECT_NEAR(segments[1].LengthMm(), 20, 0.05);
        // Equal y values show the first line still runs across the page after the orientation is
        // applied.
        EXPECT_NEAR(segments[0].y1, segments[0].y2, 1e-6);  // across the page stays across
    }
    EXPECT_TRUE(boxes->shown.empty());
}

// Without a file name a save dialog opens. A name chosen without an extension gets ".pdf" added,
// and cancelling the dialog yields no printer.
TEST_F(PrintPdfTest, ThePdfFileIsChosenWhenPrintingStarts) {
    CPrintDialog& settings = PdfSettings(9, kPortrait);
    {
        ScopedDialogScript pick([&](QDialog& d) {
            auto& files = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
            files.selectFile(File("chosen"));
            return static_cast<int>(QDialog::Accepted);
        });
        std::unique_ptr<QPrinter> printer = PrinterForSettings(settings);
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->outputFileName(), File("chosen.pdf"));
        DrawMillimetreLines(*printer, {10});
    }
    EXPECT_TRUE(QFileInfo(File("chosen.pdf")).size() > 0);
    {
        ScopedDialogScript cancel([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        EXPECT_EQ(PrinterForSettings(settings), nullptr);
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PrintPdfTest, APrinterThatIsGoneOrAPaperItLacksIsReported) {
    // Paper 999 does not exist, so printing falls back to the printer's default paper and reports
    // it in a message box.
    CPrintDialog& settings = PdfSettings(999, kPortrait);
    std::unique_ptr<QPrinter> printer = PrinterForSettings(settings, nullptr, File("default.pdf"));
    ASSERT_TRUE(printer);
    EXPECT_EQ(boxes->Last(),
              "The currently selected paper size was not supported by this printer. \r\n"
              "Using the default paper size for this printer");
    // The PDF printer's default paper is the user's usual one: Letter where the locale
    // measures in inches, A4 elsewhere.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    EXPECT_NEAR(PrintableArea(*printer, kPrintUnitsMillimetres).width(), letter ? 215.9 : 210, 0.1);

    boxes->Clear();
    // An empty name and an unknown name both yield no printer and the same message, and neither
    // creates the output file.
    for (const char* name : {"", "No Such Printer"}) {
        settings.CurrentPrinterName = name;
        EXPECT_EQ(PrinterForSettings(settings, nullptr, File("none.pdf")), nullptr);
        EXPECT_EQ(boxes->Last(), "No Printer available");
    }
    EXPECT_FALSE(QFileInfo::exists(File("none.pdf")));
}

} // namespace
