// Printer settings: what the program starts with, re-reading the default paper, and the
// name and paper look-ups the print set-up dialog relies on.

#include <gtest/gtest.h>

#include "io/PrintDialog.h"
#include "io/PrintDialogFake.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

using namespace tessaro;
using tessaro::testing::FakePrinterLayer;
using tessaro::testing::TwoPrinters;

namespace {

class PrintDialogTest : public ::testing::Test {
protected:
    // Values other than the defaults, so ExpectOptionsTaken can tell they were copied into the
    // dialog.
    void SetUp() override {
        saved_ = gOptions;
        gOptions = COptions();
        gOptions.PrintOrientation = 2;
        gOptions.PrintScale = 0.5;
        gOptions.PrintUnits = 5;
        gOptions.PrintXCalibration = 1.01;
        gOptions.PrintYCalibration = 0.99;
    }
    void TearDown() override {
        gOptions = saved_;
        // CreatePrintDialog stores the dialog globally, so it is dropped after each test.
        gPrintDialog.reset();
    }
    void ExpectOptionsTaken(const CPrintDialog& d) {
        EXPECT_EQ(d.CurrentOrientation, 2);
        EXPECT_EQ(d.PrintScale, 0.5);
        EXPECT_EQ(d.PrintUnits, 5);
        EXPECT_EQ(d.PrintXCalibration, 1.01);
        EXPECT_EQ(d.PrintYCalibration, 0.99);
    }
    ScopedScriptedMessages boxes;
    COptions saved_;
};

TEST_F(PrintDialogTest, StartsFromTheCurrentPrinterAndTheOptions) {
    auto layer = TwoPrinters();
    layer->current = "Big Plotter";
    CPrintDialog& d = CreatePrintDialog(layer);
    EXPECT_EQ(gPrintDialog.get(), &d);
    EXPECT_EQ(d.CurrentPrinterName, "Big Plotter");
    // 66 is the plotter's default paper as its driver reports it.
    EXPECT_EQ(d.CurrentPaperSize, 66);
    EXPECT_TRUE(d.EverythingOK);
    ExpectOptionsTaken(d);
    EXPECT_TRUE(boxes->shown.empty());

    // Later changes of the options do not reach the calibrations held here.
    gOptions.PrintXCalibration = 2;
    EXPECT_EQ(d.PrintXCalibration, 1.01);
}

TEST_F(PrintDialogTest, DriverNameIsCutAtItsFirstZeroByteAndTrimmed) {
    auto layer = TwoPrinters();
    // The driver name has leading spaces and a zero byte: it is cut at the zero byte, then
    // trimmed, leaving "Office Las".
    layer->printers[0].driverName = std::string("  Office Las\0er junk", 20);
    CPrintDialog d(layer);
    EXPECT_EQ(d.CurrentPrinterName, "Office Las");

    // A name longer than a fixed driver name field is kept whole: printing finds the
    // printer by it.
    const std::string longName = "Workshop plotter on the second floor, bay 12";
    layer->printers[0].driverName = longName;
    EXPECT_EQ(CPrintDialog(layer).CurrentPrinterName, longName);

    std::string text("ab \0cd", 6);
    EXPECT_EQ(CPrintDialog::TrimAtNull(text), "ab");
    EXPECT_EQ(text, "ab ");  // the argument itself is cut
}

TEST_F(PrintDialogTest, UnreadableDriverShowsMessage113AndKeepsTheNameEmpty) {
    struct Case {
        const char* what;
        DriverSettings::Status status;
        bool throws;
        bool everythingOK;
    };
    const Case cases[] = {
        {"cannot open", DriverSettings::Status::CannotOpen, false, true},
        {"no device mode", DriverSettings::Status::NoDeviceMode, false, false},
        {"driver throws", DriverSettings::Status::Read, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->Clear();
        auto layer = TwoPrinters();
        layer->printers[0].status = c.status;
        layer->printers[0].throws = c.throws;
        CPrintDialog d(layer);
        EXPECT_EQ(d.CurrentPrinterName, "");
        EXPECT_EQ(d.CurrentPaperSize, 0);
        EXPECT_EQ(d.EverythingOK, c.everythingOK);
        ExpectOptionsTaken(d);
        ASSERT_EQ(boxes->Prompts(), std::vector<std::string>{"No printer were settings retrieved!"});
        EXPECT_EQ(boxes->shown[0].title, kApplicationTitle);
        EXPECT_EQ(boxes->shown[0].icon, MsgIcon::None);
    }
}

TEST_F(PrintDialogTest, NoPrinterAtAllLeavesTheNameEmptyWithoutAMessage) {
    auto layer = std::make_shared<FakePrinterLayer>();
    CPrintDialog d(layer);
    EXPECT_EQ(d.CurrentPrinterName, "");
    // With no printers the driver is never read and nothing is shown.
    EXPECT_EQ(layer->driverReads, 0);
    EXPECT_TRUE(boxes->shown.empty());
    ExpectOptionsTaken(d);
}

TEST_F(PrintDialogTest, SetDefaultPapersizeReadsTheNowCurrentPrinter) {
    auto layer = TwoPrinters();
    CPrintDialog d(layer);
    d.CurrentPaperSize = 1;
    // The paper is read from whichever printer is current at the call, not the one current at
    // construction.
    layer->current = "Big Plotter";
    d.SetDefaultPapersize();
    EXPECT_EQ(d.CurrentPaperSize, 66);
    EXPECT_TRUE(d.EverythingOK);

    // A driver that fails keeps the paper, tells the user, and still ends OK.
    layer->printers[1].status = DriverSettings::Status::NoDeviceMode;
    d.EverythingOK = false;
    d.SetDefaultPapersize();
    EXPECT_EQ(d.CurrentPaperSize, 66);
    EXPECT_TRUE(d.EverythingOK);
    EXPECT_EQ(boxes->Last(), "No printer were settings retrieved!");
}

TEST(PrinterLookup, NamesCompareTrimmedAndUpperCasedTheLastMatchWins) {
    const std::vector<std::string> names = {"Laser", " laser ", "Plotter"};
    // Both "Laser" and " laser " match after trimming and upper-casing; the later index, 1, is
    // returned.
    EXPECT_EQ(FindPrinterIndex(names, "LASER"), 1);
    EXPECT_EQ(FindPrinterIndex(names, "  plotter"), 2);
    // A prefix is not a match.
    EXPECT_EQ(FindPrinterIndex(names, "Plot"), -1);
    EXPECT_EQ(FindPrinterIndex({}, ""), -1);
}

TEST(PrinterLookup, PapersByCodeAndByNameTheLastMatchWins) {
    const std::vector<PrinterPaper> papers = {{9, "A4"}, {8, "A3"}, {9, "A4 borderless"}, {1, " Letter "}};
    // Code 9 appears at indexes 0 and 2; the later one wins.
    EXPECT_EQ(FindPaperByCode(papers, 9), 2);
    EXPECT_EQ(FindPaperByCode(papers, 5), -1);
    // " Letter " matches "Letter", so names are trimmed, but case is kept, so "a3" finds nothing.
    EXPECT_EQ(FindPaperByName(papers, "Letter"), 3);
    EXPECT_EQ(FindPaperByName(papers, "a3"), -1);  // names are compared as written
}

} // namespace
