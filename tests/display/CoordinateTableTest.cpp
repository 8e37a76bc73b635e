/*
 * Tests for the coordinate table. ZonedLine lays items out in fixed 14-column zones, and
 * FormatPoint and OffsetList turn points into rounded text relative to an offset.
 * PrintCoordinateTable writes "Coordinates.txt" in the current directory and then sends that file
 * to the print device. The fixture runs each test in its own empty temporary directory, sets the
 * option and title globals, and restores all of them in TearDown. Failures are checked through the
 * scripted message boxes, never through exceptions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "display/CoordinateTable.h"
#include "display/ObjectDisplay.h"
#include "display/RecordingDevice.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

// Adds the points in the order given; a fourth value in the braces sets the point's Flag, which
// decides whether the point becomes a table row.
PointsPtr List(std::initializer_list<C3DPoint> points) {
    PointsPtr list = NewPoints();
    for (const C3DPoint& p : points) list->Add(p);
    return list;
}

// Two surfaces away from the origin. The first has a hole outline whose fold points fill
// column C; the second has a one-point List3, which is no hole. Values ending in .5 test
// the rounding at 0 places (halves to even).
SurfsPtr TwoSurfaces() {
    auto first = NewSurf();
    first->List1 = List({{100, 50, 0, 1}, {105, 50, 0, 0}, {112.5, 50, 0, 1}});
    first->List2 = List({{100, 63.5, 0, 1}, {110, 63.5, 0, 0}, {113.5, 63.5, 0, 1}});
    first->List3 = List({{102.5, 55, 0, 1}, {103, 55.5, 0, 0}, {104, 56, 0, 3}});
    auto second = NewSurf();
    second->List1 = List({{120, 50, 0, 1}, {130.5, 50, 0, 3}});
    second->List2 = List({{120, 60, 0, 1}, {131.5, 60, 0, 1}});
    second->List3 = List({{125, 55, 0, 1}});
    auto surfaces = std::make_shared<CRuleSurfs>();
    surfaces->Add(*first);
    surfaces->Add(*second);
    return surfaces;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Ends every line, the last included, with CRLF, as the table file does; an empty vector gives an
// empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\r\n";
    return all;
}

const std::string kRule(62, '-');
const std::string kHeading = "Number        A             B             C";
const std::string kXY = "              X,Y           X,Y           X,Y";

// Worked from TwoSurfaces: the lowest x and y over both surfaces are 100 and 50, and they are
// subtracted. So 112.5 becomes 12.5, which rounds to 12, and 63.5 becomes 13.5, which rounds to
// 14. Points with flag 0 give no row, and the second surface's one-point List3 leaves column C
// empty.
const std::vector<std::string> kTwoSurfaceTable = {
    "Tessaro Development",
    "Suface No: 1",
    "",
    kHeading,
    kRule,
    kXY,
    "1             0,0           0,14          2,5",
    "2             12,0          14,14         4,6",
    "Suface No: 2",
    "",
    kHeading,
    kRule,
    kXY,
    "1             20,0          20,10         ",
    "2             30,0          32,10         ",
};

class CoordinateTableTest : public ::testing::Test {
protected:
    // The directory name joins the process id and the test name so runs that overlap don't share a
    // file. Leftovers are removed before the directory is created, and the working directory is
    // switched to it because the table file is written there.
    void SetUp() override {
        savedOptions_ = gOptions;
        savedTitle_ = gAppTitle;
        gOptions = COptions();
        gOptions.Decimals = 0;
        gAppTitle = "Tessaro Development";
        savedDir_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("tessaro-coords-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        printer_ = std::make_shared<RecordingDevice>();
        display_.PrintDevice = printer_;
        display_.DisplaySurfaces = TwoSurfaces();
    }
    void TearDown() override {
        // The working directory is restored before the temporary one is removed, so it is never
        // removed while current.
        fs::current_path(savedDir_);
        fs::remove_all(dir_);
        gOptions = savedOptions_;
        gAppTitle = savedTitle_;
    }

    CObjectDisplay display_;
    std::shared_ptr<RecordingDevice> printer_;
    // Collects the message boxes the code under test shows, so that no dialog blocks the test.
    ScopedScriptedMessages messages_;
    fs::path dir_;

private:
    COptions savedOptions_;
    std::string savedTitle_;
    fs::path savedDir_;
};

// Zones are 14 columns wide, and each item starts at the first zone boundary past the end of the
// previous one. A 14-character item starting at column 14 ends at 28, so the next item starts at
// 42; a 15-character one ends at 29, and the next also starts at 42.
TEST(CoordinateTableZones, ItemsStartAtTheNextZonePastThePreviousItem) {
    struct Case {
        std::vector<std::string> items;
        std::string line;
    };
    const Case cases[] = {
        {{"Number", "A", "B", "C"}, kHeading},
        {{"", "X,Y", "X,Y", "X,Y"}, kXY},
        // An empty last item still gets its lead-in blanks.
        {{"3", "120.5,0", "118.3,240", ""}, "3             120.5,0       118.3,240     "},
        // An item that fills its zone, or runs past it, pushes the next one a zone on.
        {{"1", "12345678901234", "b"}, "1             12345678901234              b"},
        {{"1", "123456789012345", "b"}, "1             123456789012345             b"},
        {{"only"}, "only"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZonedLine(c.items), c.line);
}

// A plain TEST, so it saves and restores gOptions itself. The cases show that -0.4 prints as 0,
// that trailing zeros are dropped (240.04 at one place gives 240), and that 118.25 and 0.125 round
// down to the even digit.
TEST(CoordinateTablePoints, PointTextsRoundHalvesToEven) {
    const COptions saved = gOptions;
    struct Case {
        std::int16_t decimals;
        C3DPoint p;
        bool withZ;
        const char* text;
    };
    const Case cases[] = {
        {0, {12.5, 13.5, 0}, false, "12,14"},
        {0, {-0.4, 2.5, 7.5}, true, "0,2,8"},
        {1, {120.5, 0, 0}, false, "120.5,0"},
        {1, {118.25, 240.04, 0}, false, "118.2,240"},
        {2, {1.004, 3.1, 0.125}, true, "1,3.1,0.12"},
    };
    for (const Case& c : cases) {
        gOptions.Decimals = c.decimals;
        EXPECT_EQ(FormatPoint(&c.p, c.withZ), c.text);
    }
    EXPECT_EQ(FormatPoint(nullptr, false), "");
    gOptions = saved;

    // x and y are shifted by the offset: 5-1 gives 4 and 7-2 gives 5. The test expects z to come
    // back as 0 instead of 3-9, and the second point's flag 3 as 0.
    const PointsPtr moved = OffsetList(*List({{5, 7, 3, 1}, {6, 9, 0, 3}}), C3DPoint(1, 2, 9));
    ASSERT_EQ(moved->Count(), 2);
    EXPECT_EQ(moved->Item(1).x, 4);
    EXPECT_EQ(moved->Item(1).y, 5);
    EXPECT_EQ(moved->Item(1).z, 0);
    EXPECT_EQ(moved->Item(2).Flag, 0);
}

TEST_F(CoordinateTableTest, FileIsByteExactAndMeasuredFromTheSurfacesDrawnNow) {
    // A rectangle left over from an earlier drawing is not used.
    display_.ExtentsCorners = List({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});

    PrintCoordinateTable(display_);

    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(ReadAll(dir_ / "Coordinates.txt"), Lines(kTwoSurfaceTable));
    // ExtentsCorners is rebuilt from the surfaces being drawn: its first corner is the minimum
    // (100, 50), the same offset that was subtracted in the table.
    EXPECT_EQ(display_.ExtentsCorners->Item(1).x, 100);
    EXPECT_EQ(display_.ExtentsCorners->Item(1).y, 50);
}

TEST_F(CoordinateTableTest, PrintsTheFileTitleFirstThenTheTableInAFixedPitchFont) {
    PrintCoordinateTable(display_);

    // On paper the title sits between two single-blank lines, followed by the file's lines after
    // its title.
    std::vector<std::string> expected = {" ", "Tessaro Development", " "};
    expected.insert(expected.end(), kTwoSurfaceTable.begin() + 1, kTwoSurfaceTable.end());
    EXPECT_EQ(printer_->printedLines, expected);
    EXPECT_EQ(printer_->FontName(), "Courier New");
    EXPECT_EQ(printer_->FontSize(), 12);
    EXPECT_FALSE(printer_->FontBold());
    EXPECT_EQ(printer_->newPages, 0);
    EXPECT_EQ(printer_->endDocs, 0) << "the caller ends the document";

    // A second run overwrites the file and stays in the current directory.
    PrintCoordinateTable(display_);
    EXPECT_EQ(ReadAll(dir_ / "Coordinates.txt"), Lines(kTwoSurfaceTable));
}

// The decimal separator is set to a comma, yet the file still uses a point. The UTF-8 title is
// stored as single-byte code-page characters, while the printer gets the title unchanged. With one
// place, 12.25 gives 12.2 and 12.75 gives 12.8, both halves going to the even digit.
TEST_F(CoordinateTableTest, TheFileKeepsThePointAndTheCodePageWhateverTheUsersLocale) {
    ScopedDecimalSeparator german(",");
    gOptions.Decimals = 1;
    gAppTitle = "Tessaro \xC3\x98 \xE2\x82\xAC";  // "Ø €"
    display_.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    auto s = NewSurf();
    s->List1 = List({{0, 0, 0, 1}, {12.25, 0, 0, 1}});
    s->List2 = List({{0, 7.5, 0, 1}, {12.75, 7.5, 0, 1}});
    display_.DisplaySurfaces->Add(*s);

    PrintCoordinateTable(display_);

    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    const std::string file = ReadAll(dir_ / "Coordinates.txt");
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "Tessaro \xD8 \x80");
    EXPECT_NE(file.find("\r\n2             12.2,0        12.8,7.5      \r\n"), std::string::npos) << file;
    ASSERT_GE(printer_->printedLines.size(), 2u);
    EXPECT_EQ(printer_->printedLines[1], gAppTitle);
}

TEST_F(CoordinateTableTest, FailuresAreReportedAndKeepWhatWasWritten) {
    struct Case {
        const char* name;
        std::function<void(CObjectDisplay&)> spoil;
        std::vector<std::string> file;     // what "Coordinates.txt" holds afterwards
        std::vector<std::string> printed;  // what reached the printer
        const char* message;
    };
    // The title through the X,Y line of the first surface.
    const std::vector<std::string> firstHead(kTwoSurfaceTable.begin(), kTwoSurfaceTable.begin() + 6);
    // Whatever was written before a failure stays in the file. When writing fails, nothing is
    // printed; when printing fails, the file stays complete.
    const Case cases[] = {
        {"nothing drawn", [](CObjectDisplay& d) { d.DisplaySurfaces = nullptr; }, {"Tessaro Development"}, {},
         "Error in COptions:WriteTableFile"},
        {"B shorter than A",
         [](CObjectDisplay& d) { d.DisplaySurfaces->Item(1).List2->Item(3).Flag = 0; },
         [&] {
             auto lines = firstHead;
             lines.push_back("1             0,0           0,14          2,5");
             return lines;
         }(),
         {},
         "Error in COptions:WriteTableFile"},
        {"no surfaces", [](CObjectDisplay& d) { d.DisplaySurfaces = std::make_shared<CRuleSurfs>(); },
         {"Tessaro Development"}, {" ", "Tessaro Development", " "}, "Error in CObjectDisplay:SendTableToPrinter"},
        {"no printer", [](CObjectDisplay& d) { d.PrintDevice = nullptr; }, kTwoSurfaceTable, {},
         "Error in CObjectDisplay:SendTableToPrinter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh display so that spoilings don't add up. Each run overwrites the
        // previous case's file.
        CObjectDisplay display;
        display.DisplaySurfaces = TwoSurfaces();
        auto printer = std::make_shared<RecordingDevice>();
        display.PrintDevice = printer;
        c.spoil(display);
        // Only the message shown by this case's run is counted.
        messages_->Clear();

        PrintCoordinateTable(display);

        EXPECT_EQ(ReadAll(dir_ / "Coordinates.txt"), Lines(c.file));
        EXPECT_EQ(printer->printedLines, c.printed);
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, c.message);
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
        EXPECT_EQ(messages_->shown[0].title, kApplicationTitle);
    }
}

TEST_F(CoordinateTableTest, ATableFileThatCannotBeCreatedIsReportedAndNothingIsPrinted) {
    fs::create_directory(dir_ / "Coordinates.txt");  // stands where the file must go
    PrintCoordinateTable(display_);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Error in COptions:WriteTableFile"});
    EXPECT_TRUE(printer_->printedLines.empty());
}

TEST_F(CoordinateTableTest, AMissingTableFileIsReported) {
    // Takes a path and a raw device pointer, and reports a file that cannot be opened the same way
    // as any other printing failure.
    SendTableToPrinter((dir_ / "none.txt").string(), printer_.get());
    EXPECT_TRUE(printer_->printedLines.empty());
    EXPECT_EQ(messages_->Last(), "Error in CObjectDisplay:SendTableToPrinter");
}

} // namespace
