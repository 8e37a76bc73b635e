/*
 * Checks the parameter-file writer and reader on a fake window: a reference file pins the exact
 * bytes a save writes, and round trips, altered copies and spoiled files show how a load spreads
 * values back over the file object and the window. A file object is prepared by setting FileName
 * and FormName, then either filling its properties before SaveFile or calling LoadFile, which
 * reads the header and then each section in file order. Header cases run ReadHeader alone after
 * OpenInFile. Failing cases check the message shown, whether the file was closed, and how much of
 * the window changed before the failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "io/TsrFile.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"
#include "TsrFileFakeWindow.h"

namespace tessaro::test {
namespace {

// The file of ReferenceFile() below, line by line.
std::vector<std::string> ReferenceLines() {
    // Each section is a Start marker, its values and an End marker, then a one-space separator
    // line; only the separator after End Requests is an empty line, and the byte-for-byte test
    // holds the writer to that. The boxes " 800 " and "6  00" show that the writer keeps blanks
    // and turns the CR and the LF of "6\r\n00" into one space each.
    return {"Tessaro Development-3.3.3", "Right Cone", "2", "End Header", " ",
            "Start ViewPoint", "0.785398163397448", "-0.5", "100", "-250.75", "1.25", "True", "End ViewPoint", " ",
            "Start Pattern Settings", "1.5", "36", "22.5", "False", "4", "True", "2", "200", "150", "No Border", " ",
            "7", "1", "10", "12.5", "0.25", "2.5", "True", "outside", "1", "True", "End Pattern Settings", " ",
            "Start Standard TextBoxes", "1200", " 800 ", "6  00", "End Standard TextBoxes", " ",
            "Start Angle Option Buttons", "True", "False", "False", "True", "End Angle Option Buttons", " ",
            "Start Pattern Select Option Buttons", "False", "True", "False", "End Pattern Select Option Buttons", " ",
            "Start Flush Side Option Buttons", "End Flush Side Option Buttons", " ",
            "Start Rotation", "10", "20.5", "0", "1.5", "End Rotation", " ",
            "Start Move", "0", "0", "0", "-35.5", "12", "0", "End Move", " ",
            "Start Requests", "True", "False", "True", "False", "True", "End Requests", "",
            "Start LabelPoint", "5", "6", "0", "End LabelPoint", " ",
            "Start Dimensions", "1", "2", "1", "2", "1", "1", "0", "3", "0", "1", "2", "2", "End Dimensions", " ",
            "Start Comments", "First line", "Second", "End Comments", " "};
}

// The last three fields get values a new object does not have, so the round trip shows they are
// neither written nor read back.
std::shared_ptr<CPatternSettings> ReferenceSettings() {
    auto ps = std::make_shared<CPatternSettings>();
    ps->Thickness = 1.5;
    ps->segs = 36;
    ps->JoinAngle = 22.5;
    ps->NoOfSides = 4;
    ps->HalfPattern = true;
    ps->InOutMean = 2;
    ps->LapEnable = 7;
    ps->JoinType = 1;
    ps->LapSize0 = 10;
    ps->LapSize1 = 12.5;
    ps->LapSize2 = 0.25;
    ps->KerfSpacing = 2.5;
    ps->KerfEnabled = true;
    ps->PositionString = "outside";
    ps->TemplateType = 1;
    ps->TemplateTypeEnabled = true;
    // Not stored in the file:
    ps->BranchMaterialEnable = true;
    ps->MaterialDisable = true;
    ps->ThicknessA = 3;
    return ps;
}

// Fills a file object with every value the reference file holds.
void FillReference(CTsrFile& f, FakeWindow& window, const std::string& path) {
    window.boxes = {"1200", " 800 ", "6\r\n00"};  // a line break must not split the line
    f.FileName = path;
    // FormName points at the window without owning it, so the window must outlive every call on
    // the file object.
    f.FormName = &window;
    f.Category = "Right Cone";
    f.Dtype = 2;
    f.ViewPoint = std::make_shared<CViewPoint>(CViewPoint{0.785398163397448, -0.5, 100, -250.75, 1.25, true});
    f.PatternSettings = ReferenceSettings();
    f.RotationPoint = std::make_shared<C3DPoint>(10, 20.5, 0);
    f.RotationAngle = 1.5;
    f.MovePoint1 = std::make_shared<C3DPoint>(0, 0, 0);
    f.MovePoint2 = std::make_shared<C3DPoint>(-35.5, 12, 0);
    // Three of the five requests are set; CoordTableRequested and FrameRequested stay false,
    // giving True False True False True in file order.
    f.CoordGridRequested = true;
    f.DiagonalsRequested = true;
    f.TrueLengthsRequested = true;
    f.LabelPoint = std::make_shared<C3DPoint>(5, 6, 0);
    f.DimensionList = NewDimensions();
    f.DimensionList->Add(CDimension{1, 2, 1, 2, 1, 1});
    f.DimensionList->Add(CDimension{0, 3, 0, 1, 2, 2});
    // The newline becomes a space when written, so the comment reads back as "First line".
    f.Comment1 = "First\nline";
    f.Comment2 = "Second";
}

class TsrFileTest : public ::testing::Test {
protected:
    ScratchDir dir;
    ScopedScriptedMessages messages;
    std::string path = dir.File("item.Tsr");

    // Loads `text` into `window`; returns the file object for its properties.
    std::unique_ptr<CTsrFile> Load(const std::string& text, FakeWindow& window) {
        // If LoadFile throws, the exception leaves this helper and no file object reaches the
        // caller.
        WriteAll(path, text);
        auto f = std::make_unique<CTsrFile>();
        f->FileName = path;
        f->FormName = &window;
        f->LoadFile();
        return f;
    }
};

TEST_F(TsrFileTest, WritesTheReferenceFileByteForByteAndCaptionsTheWindow) {
    FakeWindow window = WindowWithOptions();
    CTsrFile f;
    FillReference(f, window, path);
    f.SaveFile();
    // The whole text must match, separator lines and CR LF ends included.
    EXPECT_EQ(ReadAll(path), Lines(ReferenceLines()));
    EXPECT_EQ(window.caption, path);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(TsrFileTest, RoundTripGivesBackEveryStoredValue) {
    FakeWindow saved = WindowWithOptions();
    CTsrFile out;
    FillReference(out, saved, path);
    out.SaveFile();

    FakeWindow window = WindowWithOptions();
    // The buttons start opposite to the saved ones, so matching choices afterward can only come
    // from the file.
    window.options[OptionArray::optTopAngle] = {false, true};
    window.options[OptionArray::optBaseAngle] = {true, false};
    window.options[OptionArray::optPatternSelect] = {true, false, false};
    CTsrFile in;
    in.FileName = path;
    in.FormName = &window;
    in.LoadFile();

    EXPECT_EQ(in.Product, "Tessaro Development");
    // The header line ending in "-3.3.3" splits at the dash into product and version, and the
    // version into its three numbers.
    EXPECT_EQ(in.Version, "3.3.3");
    EXPECT_EQ((std::vector<int>{in.VersionNo, in.SubVersion, in.SubVersionIndex}), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(in.Category, "Right Cone");
    EXPECT_EQ(in.Dtype, 2);
    const CViewPoint& v = *in.ViewPoint;
    EXPECT_EQ((std::vector<double>{v.AroundZ, v.FromXY, v.PanX, v.PanY, v.ZoomFactor}),
              (std::vector<double>{0.785398163397448, -0.5, 100, -250.75, 1.25}));
    EXPECT_TRUE(v.Patternview);

    const CPatternSettings& ps = *in.PatternSettings;
    EXPECT_EQ((std::vector<double>{ps.Thickness, ps.JoinAngle, ps.LapSize0, ps.LapSize1, ps.LapSize2, ps.KerfSpacing}),
              (std::vector<double>{1.5, 22.5, 10, 12.5, 0.25, 2.5}));
    EXPECT_EQ(ps.segs, 36);
    EXPECT_EQ((std::vector<int>{ps.NoOfSides, ps.InOutMean, ps.LapEnable, ps.JoinType, ps.TemplateType}),
              (std::vector<int>{4, 2, 7, 1, 1}));
    EXPECT_EQ((std::vector<bool>{ps.JoinAngleDisable, ps.HalfPattern, ps.KerfEnabled, ps.TemplateTypeEnabled}),
              (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(ps.PositionString, "outside");
    // What the file does not hold comes back as a new object has it.
    EXPECT_FALSE(ps.BranchMaterialEnable);
    EXPECT_FALSE(ps.MaterialDisable);
    EXPECT_EQ(ps.ThicknessA, 0);

    // Box text is trimmed at both ends when read, so " 800 " comes back as "800", while the inner
    // blanks of "6  00" stay.
    EXPECT_EQ(window.boxes, (std::vector<std::string>{"1200", "800", "6  00"}));
    EXPECT_EQ(window.options[OptionArray::optTopAngle], (std::vector<bool>{true, false}));
    EXPECT_EQ(window.options[OptionArray::optBaseAngle], (std::vector<bool>{false, true}));
    EXPECT_EQ(window.options[OptionArray::optPatternSelect], (std::vector<bool>{false, true, false}));
    // The pattern choice arrives as a click on button 1.
    EXPECT_NE(std::find(window.clicks.begin(), window.clicks.end(), std::make_pair(OptionArray::optPatternSelect, 1)),
              window.clicks.end());

    EXPECT_EQ((std::vector<double>{in.RotationPoint->x, in.RotationPoint->y, in.RotationPoint->z, in.RotationAngle}),
              (std::vector<double>{10, 20.5, 0, 1.5}));
    EXPECT_EQ((std::vector<double>{in.MovePoint1->x, in.MovePoint2->x, in.MovePoint2->y}),
              (std::vector<double>{0, -35.5, 12}));
    EXPECT_EQ((std::vector<bool>{in.CoordGridRequested, in.CoordTableRequested, in.DiagonalsRequested,
                                 in.FrameRequested, in.TrueLengthsRequested}),
              (std::vector<bool>{true, false, true, false, true}));
    ASSERT_TRUE(in.LabelPoint);
    EXPECT_EQ((std::vector<double>{in.LabelPoint->x, in.LabelPoint->y, in.LabelPoint->z}),
              (std::vector<double>{5, 6, 0}));
    ASSERT_TRUE(in.DimensionList);
    ASSERT_EQ(in.DimensionList->Count(), 2);
    const CDimension& d = in.DimensionList->Item(2);
    EXPECT_EQ((std::vector<int>{d.PointNo1, d.PointNo2, d.ListNo1, d.ListNo2, d.SurfaceNo1, d.SurfaceNo2}),
              (std::vector<int>{0, 3, 0, 1, 2, 2}));
    EXPECT_EQ(in.Comment1, "First line");
    EXPECT_EQ(in.Comment2, "Second");
    // A complete load shows the window once.
    EXPECT_EQ(window.shown, 1);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(TsrFileTest, NumbersRoundTripExactlyInTheirTextForm) {
    FakeWindow window;
    // Values of at most 15 significant digits come back exactly, the exponent forms too.
    for (double x : {1e-20, -1e16, 0.1, 0.333333333333333, 123456.789012345, -2.5e-7}) {
        CTsrFile out;
        FillReference(out, window, path);
        // Only the rotation angle varies, so a mismatch can only come from that number's text
        // form.
        out.RotationAngle = x;
        out.SaveFile();
        // A fresh window for each read keeps the earlier round's boxes and buttons out of the
        // load.
        FakeWindow back;
        auto in = Load(ReadAll(path), back);
        EXPECT_EQ(in->RotationAngle, x) << x;
    }
}

// Lap sizes by the version of the header: the digits are compared one by one.
TEST_F(TsrFileTest, VersionDecidesOneOrThreeLapLines) {
    struct Case {
        std::string version;
        bool threeLaps;
    };
    // In these cases three lap lines are read only when both the major and the minor number are at
    // least 3: 4.5.0 qualifies, but 4.0.0 does not, although it is later than 3.3.3.
    for (const Case& c : std::vector<Case>{{"3.3.3", true}, {"4.5.0", true}, {"3.2", false}, {"3.2.1", false},
                                           {"2.9.0", false}, {"4.0.0", false}}) {
        std::vector<std::string> lines = ReferenceLines();
        lines[0] = "Tessaro Development-" + c.version;
        if (!c.threeLaps) {
            auto lap = std::find(lines.begin(), lines.end(), "12.5");
            lines.erase(lap, lap + 2);  // one lap line, "10"
        }
        FakeWindow window = WindowWithOptions();
        auto in = Load(Lines(lines), window);
        const CPatternSettings& ps = *in->PatternSettings;
        if (c.threeLaps) {
            EXPECT_EQ((std::vector<double>{ps.LapSize0, ps.LapSize1, ps.LapSize2}), (std::vector<double>{10, 12.5, 0.25}))
                << c.version;
        } else {
            // With one lap line, its value 10 fills all three lap sizes.
            EXPECT_EQ((std::vector<double>{ps.LapSize0, ps.LapSize1, ps.LapSize2}), (std::vector<double>{10, 10, 10}))
                << c.version;
        }
        // Every later value of the section still lands in its place.
        EXPECT_EQ(ps.KerfSpacing, 2.5) << c.version;
        EXPECT_EQ(ps.PositionString, "outside") << c.version;
        EXPECT_TRUE(ps.TemplateTypeEnabled) << c.version;
        EXPECT_EQ(in->Comment2, "Second") << c.version;
    }
}

TEST_F(TsrFileTest, PlanViewAzimuthZeroIsWrittenZeroAndReadAsMinusHalfPi) {
    FakeWindow saved = WindowWithOptions();
    CTsrFile out;
    FillReference(out, saved, path);
    out.ViewPoint->AroundZ = 0;
    out.SaveFile();
    // A zero azimuth is written as "0", and the reader turns a read 0 into 0 - HALF_PI, that is
    // -1.570796326794895, so the saved plan view does not come back at azimuth 0.
    EXPECT_NE(ReadAll(path).find("Start ViewPoint\r\n0\r\n-0.5\r\n"), std::string::npos);

    FakeWindow window = WindowWithOptions();
    auto in = Load(ReadAll(path), window);
    EXPECT_EQ(in->ViewPoint->AroundZ, 0 - HALF_PI);
    EXPECT_EQ(in->ViewPoint->AroundZ, -1.570796326794895);
}

// Boxes are matched by position: a window with more boxes than the file takes the End
// line and the blank after it; a window with fewer leaves the extra lines unread.
TEST_F(TsrFileTest, MissingAndExtraBoxLines) {
    struct Case {
        std::size_t windowBoxes;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::vector<Case>{
             {5, {"1200", "800", "6  00", "End Standard TextBoxes", ""}},
             {2, {"1200", "800"}},
             {0, {}},
         }) {
        FakeWindow window = WindowWithOptions();
        // Only the number of boxes matters; their "x" texts are all overwritten or dropped.
        window.boxes.assign(c.windowBoxes, "x");
        auto in = Load(Lines(ReferenceLines()), window);
        // Five boxes take the three values, the End marker and the separator, whose single space
        // trims to empty; in every case the later sections still read right, so the reader finds
        // its place after the boxes whatever number of lines they took.
        EXPECT_EQ(window.boxes, c.expected) << c.windowBoxes;
        EXPECT_EQ(window.options[OptionArray::optBaseAngle], (std::vector<bool>{false, true})) << c.windowBoxes;
        EXPECT_EQ(in->RotationAngle, 1.5) << c.windowBoxes;
        EXPECT_EQ(in->Comment1, "First line") << c.windowBoxes;
    }
}

// A carriage return left alone inside a line is a blank for the reader, as it is for the
// writer: a box, the position text and a comment load as they would save.
TEST_F(TsrFileTest, ALoneCarriageReturnInsideALineIsABlank) {
    std::vector<std::string> lines = ReferenceLines();
    auto at = [&](const std::string& line) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    };
    // Lines adds CR LF after each line, so "First\rline\r" leaves a line whose content ends in a
    // lone CR; that CR becomes a blank and is trimmed, giving "First line".
    lines[at("1200")] = "Job\r17";
    lines[at("outside")] = "out\rside";
    lines[at("First line")] = "First\rline\r";
    FakeWindow window = WindowWithOptions();
    window.boxes.assign(3, "x");
    auto in = Load(Lines(lines), window);
    EXPECT_EQ(window.boxes[0], "Job 17");
    EXPECT_EQ(in->PatternSettings->PositionString, "out side");
    EXPECT_EQ(in->Comment1, "First line");
}

TEST_F(TsrFileTest, WindowWithoutOptionArraysWritesMarkersOnlyAndReadsEitherFile) {
    FakeWindow plain;
    CTsrFile out;
    FillReference(out, plain, path);
    out.LabelPoint.reset();
    out.DimensionList = NewDimensions();  // empty: written as the markers only
    out.SaveFile();
    const std::string text = ReadAll(path);
    // A window without option arrays writes only the Start and End markers of each option section,
    // and a null LabelPoint and an empty dimension list are written the same way.
    for (const char* section : {"Start Angle Option Buttons\r\nEnd Angle Option Buttons\r\n \r\n",
                                "Start Pattern Select Option Buttons\r\nEnd Pattern Select Option Buttons\r\n \r\n",
                                "Start Flush Side Option Buttons\r\nEnd Flush Side Option Buttons\r\n \r\n",
                                "Start LabelPoint\r\nEnd LabelPoint\r\n \r\n",
                                "Start Dimensions\r\nEnd Dimensions\r\n \r\n"}) {
        EXPECT_NE(text.find(section), std::string::npos) << section;
    }

    // Its own file back into a window without arrays, and into one with them (whose
    // buttons then stay as they are).
    FakeWindow back;
    auto in = Load(text, back);
    EXPECT_FALSE(in->LabelPoint);
    // An empty Dimensions section reads back as no list at all, not as an empty one.
    EXPECT_FALSE(in->DimensionList);
    EXPECT_EQ(in->Comment2, "Second");
    FakeWindow withOptions = WindowWithOptions();
    in = Load(text, withOptions);
    // Empty option sections leave a window's buttons as they were and make no clicks.
    EXPECT_EQ(withOptions.options, WindowWithOptions().options);
    EXPECT_TRUE(withOptions.clicks.empty());
    EXPECT_EQ(in->RotationAngle, 1.5);

    // A file with option lines into a window without arrays: the lines are passed over.
    FakeWindow plain2;
    in = Load(Lines(ReferenceLines()), plain2);
    EXPECT_EQ(in->RotationAngle, 1.5);
    EXPECT_EQ(in->Comment1, "First line");
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(TsrFileTest, HeaderCases) {
    // Header failures after the product check show this prefix followed by details; a refused
    // product shows message 110 instead.
    const std::string headerError = "Error in CTSRFile:ReadHeader  ";
    const std::string foreign = MessageText(110);
    ASSERT_EQ(foreign, "Not a valid Tessaro Development File");
    struct Case {
        std::vector<std::string> lines;
        std::string prompt;  // "" no message; headerError: any text beginning with it
        bool valid;
        std::string product;
    };
    // In this table a first line without a dash, an empty file included, is refused and leaves
    // Product empty; with a dash, Product holds at most the expected name's 19 characters, so
    // "Other Program Entirely" reads as "Other Program Entir" and fails with the header error, not
    // as a foreign file. A version of only a major number is accepted, and so is text trailing the
    // version; a variant of "two" or "99999" fails.
    for (const Case& c : std::vector<Case>{
             {{}, foreign, false, ""},
             {{"Tessaro Development", "Right Cone", "0"}, foreign, false, ""},
             {{"  Tessaro Development  "}, foreign, false, ""},
             {{"Tessaro Developmenx-3.3.3", "Right Cone", "0"}, foreign, false, "Tessaro Developmenx"},
             {{"tessaro development-3.3.3", "Right Cone", "0"}, foreign, false, "tessaro development"},
             {{"Tessaro Development-3.x.3", "Right Cone", "0"}, headerError, false, "Tessaro Development"},
             {{"Other Program Entirely-3.3.3"}, headerError, false, "Other Program Entir"},
             {{"Tessaro Development-"}, headerError, false, "Tessaro Development"},
             {{"Tessaro Development-3.3.3", "Right Cone", "two"}, headerError, false, "Tessaro Development"},
             {{"Tessaro Development-3.3.3", "Right Cone", "99999"}, headerError, false, "Tessaro Development"},
             {{"Tessaro Development-3", "Right Cone", "1"}, "", true, "Tessaro Development"},
             {{"Tessaro Development-3.3.3" + std::string(40000, 'x'), "Right Cone", "1"}, "", true,
              "Tessaro Development"},
             {{"Tessaro Development-3.3.3", "Right Cone", "1"}, "", true, "Tessaro Development"},
         }) {
        // First lines are cut to 40 characters for failure output, which keeps the 40000-character
        // case readable.
        const std::string first = c.lines.empty() ? "(empty file)" : c.lines[0].substr(0, 40);
        messages->Clear();
        WriteAll(path, Lines(c.lines));
        CTsrFile f;
        f.FileName = path;
        // ReadHeader runs alone on an opened file without FormName, so only header parsing is
        // exercised.
        f.OpenInFile();
        f.ReadHeader();
        EXPECT_EQ(f.HeaderValid(), c.valid) << first;
        EXPECT_EQ(f.Product, c.product) << first;
        if (c.prompt.empty()) {
            EXPECT_TRUE(messages->shown.empty()) << first;
            EXPECT_EQ(f.Category, "Right Cone");
            // A valid header also reads the category and the variant line, 1 here.
            EXPECT_EQ(f.Dtype, 1);
        } else {
            ASSERT_EQ(messages->shown.size(), 1u) << first;
            EXPECT_EQ(messages->Last().rfind(c.prompt, 0), 0u) << first << ": " << messages->Last();
            EXPECT_EQ(messages->shown[0].buttons, MsgButtons::OK);
            EXPECT_EQ(messages->shown[0].title, kApplicationTitle);
            // The file is closed: nothing more can be read from it.
            EXPECT_THROW(f.ReadLine(), TessaroError) << first;
        }
    }
}

// A refused or failed header ends the load: no section is read, the window is
// neither changed nor shown.
TEST_F(TsrFileTest, HeaderFailureEndsTheLoad) {
    // One first line is refused as foreign and the other fails on its version; both must end the
    // load the same way.
    for (const std::string first : {"Tessaro Developmenx-3.3.3", "Tessaro Development-3.x.3"}) {
        messages->Clear();
        std::vector<std::string> lines = ReferenceLines();
        lines[0] = first;
        FakeWindow window = WindowWithOptions();
        WriteAll(path, Lines(lines));
        CTsrFile f;
        f.FileName = path;
        f.FormName = &window;
        // LoadFile throws TessaroError after the one message, before any section is read.
        EXPECT_THROW(f.LoadFile(), TessaroError) << first;
        EXPECT_EQ(window.boxes, WindowWithOptions().boxes) << first;
        EXPECT_TRUE(window.clicks.empty()) << first;
        EXPECT_EQ(window.shown, 0) << first;
        EXPECT_EQ(messages->shown.size(), 1u) << first;
        // A null RotationPoint shows the Rotation section was never reached.
        EXPECT_FALSE(f.RotationPoint) << first;
    }
}

// A file that fails after its boxes: cut short (the readers after the cut read empty
// texts and the first number among them fails) or with a letter in a number line. The
// load fails with the file closed; what was read before the failure has reached the
// window, which is not shown.
TEST_F(TsrFileTest, LoadFailingAfterTheBoxesKeepsWhatWasRead) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> spoil;
    };
    const Case cases[] = {
        {"cut after the rotation's first value",
         [](std::vector<std::string>& lines) {
             // Keeps the lines up to and including "10", the first value after Start Rotation.
             lines.resize(std::find(lines.begin(), lines.end(), "Start Rotation") - lines.begin() + 2);
         }},
        {"letter in a number line", [](std::vector<std::string>& lines) {
             *std::find(lines.begin(), lines.end(), "20.5") = "2O.5";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = ReferenceLines();
        c.spoil(lines);
        FakeWindow window = WindowWithOptions();
        WriteAll(path, Lines(lines));
        CTsrFile f;
        f.FileName = path;
        f.FormName = &window;
        EXPECT_THROW(f.LoadFile(), TessaroError);
        EXPECT_THROW(f.ReadLine(), TessaroError);  // the failed load has closed the file
        // The boxes come before the rotation, so they already hold the file's values, trimmed,
        // when the load fails.
        EXPECT_EQ(window.boxes, (std::vector<std::string>{"1200", "800", "6  00"}));
        EXPECT_EQ(window.shown, 0);
    }
}

TEST_F(TsrFileTest, SaveNeedsItsObjects) {
    FakeWindow window;
    CTsrFile f;
    FillReference(f, window, path);
    // Without the second move point the save throws before writing: no file appears and the
    // caption keeps its default.
    f.MovePoint2.reset();
    EXPECT_THROW(f.SaveFile(), TessaroError);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(window.caption, "Development 1");
}

// ReadParameterFileItemName gives the category only for a valid header whose category is a
// catalogue item name; every refusal shows one message.
TEST_F(TsrFileTest, OpenFindsOnlyCatalogueItems) {
    struct Case {
        std::vector<std::string> lines;
        std::optional<std::string> name;
        std::size_t messages;
    };
    // Only the first case is taken; a different capital letter, a command line, an empty category,
    // a foreign first line and a bad version are each refused.
    for (const Case& c : std::vector<Case>{
             {{"Tessaro Development-3.3.3", "Tavlin Mitre", "0"}, "Tavlin Mitre", 0},
             {{"Tessaro Development-3.3.3", "Right cone", "0"}, std::nullopt, 1},
             {{"Tessaro Development-3.3.3", "/bin/sh -c reboot", "0"}, std::nullopt, 1},
             {{"Tessaro Development-3.3.3", "", "0"}, std::nullopt, 1},
             {{"Something else"}, std::nullopt, 1},
             {{"Tessaro Development-3.x.3", "Right Cone", "0"}, std::nullopt, 1},
         }) {
        messages->Clear();
        WriteAll(path, Lines(c.lines));
        EXPECT_EQ(ReadParameterFileItemName(path), c.name) << c.lines[0];
        EXPECT_EQ(messages->shown.size(), c.messages) << c.lines[0];
    }
    messages->Clear();
    // A file that does not exist gives no name and one message.
    EXPECT_EQ(ReadParameterFileItemName(dir.File("missing.Tsr")), std::nullopt);
    EXPECT_EQ(messages->shown.size(), 1u);
}

} // namespace
} // namespace tessaro::test
