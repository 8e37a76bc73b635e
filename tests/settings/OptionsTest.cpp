/*
 * Tests how COptions reads and writes its 25-line settings file. A missing file is created from
 * the defaults. A file of another version, or with any unreadable or out-of-range line, is
 * replaced by the defaults after message 116. A current file is read without being rewritten. The
 * SettingsFile fixture gives each test its own temporary folder and points gOptions.IniFileName
 * into it, and its helpers build and inspect file contents around kDefaultFile. Read and write
 * errors must show exactly one message and leave the options in memory untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "platform/MessageSeam.h"
#include "settings/Messages.h"
#include "SettingsFixture.h"

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

const char* const kDefaultFile =
    "3.b\r\n"
    " 24 \r\n"
    " 1 \r\n"
    "English\r\n"
    " 2 \r\n"
    " 16776960 \r\n"
    " 255 \r\n"
    " 65280 \r\n"
    " 0 \r\n"
    " 65535 \r\n"
    " 16776960 \r\n"
    "TextLayer\r\n"
    "FoldLayer\r\n"
    "CutLayer\r\n"
    "BorderLayer\r\n"
    "DimensionLayer\r\n"
    " 1 \r\n"
    " 200 \r\n"
    " 150 \r\n"
    " 0 \r\n"
    " 1 \r\n"
    " 0 \r\n"
    " 6 \r\n"
    " 1 \r\n"
    " 1 \r\n";

class SettingsFile : public SettingsTest {
protected:
    // The base SetUp must run first because it replaces gOptions, which would discard the
    // IniFileName set below. The folder is named by process id and test name and emptied first, so
    // a leftover file cannot turn a missing-file test into a read test.
    void SetUp() override {
        SettingsTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("tessaro-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "settings.ini").string();
        gOptions.IniFileName = path_;
    }
    // Deleting the folder with everything written into it keeps one test's file from being seen by
    // another.
    void TearDown() override {
        fs::remove_all(dir_);
        SettingsTest::TearDown();
    }
    // Binary mode writes the text byte for byte, so tests can supply LF-only, truncated or empty
    // files as well as CR LF ones.
    void WriteFile(const std::string& text) {
        std::ofstream out(path_, std::ios::binary);
        out << text;
    }
    // Read in binary mode so the CR LF pairs compare exactly with kDefaultFile.
    std::string FileText() {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The default file (or `base`) with line n (1-based) replaced.
    static std::string DefaultWithLine(int n, const std::string& line, std::string text = kDefaultFile) {
        // Skips n-1 line ends and replaces only the text before the next one, keeping its CR LF.
        // For n = 2 on kDefaultFile, pos becomes 5 (just after "3.b\r\n") and end 9, so " 24 " is
        // swapped out. The text must hold at least n CR LF-terminated lines.
        size_t pos = 0;
        for (int i = 1; i < n; ++i) pos = text.find("\r\n", pos) + 2;
        size_t end = text.find("\r\n", pos);
        return text.substr(0, pos) + line + text.substr(end);
    }
    // The default file (or `base`) cut after `lines` lines.
    static std::string DefaultFirstLines(int lines, std::string text = kDefaultFile) {
        // Keeps whole lines with their line ends: DefaultFirstLines(24, old) drops only the Y
        // calibration line, and 0 lines gives an empty string.
        size_t pos = 0;
        for (int i = 0; i < lines; ++i) pos = text.find("\r\n", pos) + 2;
        return text.substr(0, pos);
    }

    fs::path dir_;
    std::string path_;
};

} // namespace

// Each value here is the one kDefaultFile holds on its line. Without an explicit path, the file
// name resolves to settings.ini in the working directory.
TEST_F(SettingsFile, DefaultsAreTheDocumentedOnes) {
    const COptions o;
    EXPECT_EQ(o.DefaultSegs, 24);
    EXPECT_EQ(o.Decimals, 1);
    EXPECT_EQ(o.Language, "English");
    EXPECT_EQ(o.DisplayTextSize, 2.0);
    EXPECT_EQ(o.DisplayBorderColor, 16776960);
    EXPECT_EQ(o.DisplayDimensionColor, 65535);
    EXPECT_EQ(o.DisplayTextColor, 65280);
    EXPECT_EQ(o.DisplayBackColor, 0);
    EXPECT_EQ(o.DisplayFoldColor, 16776960);
    EXPECT_EQ(o.DisplayCutColor, 255);
    EXPECT_EQ(o.DXFTextSize, 1.0);
    EXPECT_EQ(o.PolyMode, 0);
    EXPECT_EQ(o.PrintUnits, 6);
    EXPECT_EQ(o.PrintScale, 0.0);
    EXPECT_EQ(o.PrintOrientation, 1);
    EXPECT_EQ(o.PrintXCalibration, 1.0);
    EXPECT_EQ(o.PrintYCalibration, 1.0);
    EXPECT_EQ(o.WindowState, -1);
    EXPECT_EQ(fs::path(o.IniFileName), fs::current_path() / "settings.ini");
}

// A missing file is not an error: the read writes the defaults out and shows no message box.
TEST_F(SettingsFile, MissingFileIsWrittenWithTheDefaultsSilently) {
    ScopedScriptedMessages boxes;
    gOptions.ReadIniFile();
    EXPECT_EQ(FileText(), kDefaultFile);
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(gOptions.DefaultSegs, 24);
}

TEST_F(SettingsFile, OutdatedOrDamagedFileIsRewrittenAfterMessage116) {
    // The old files hold 36 fold lines where they get that far: none of it survives.
    const std::string old = DefaultWithLine(2, " 36 ");
    struct Case { const char* what; std::string text; };
    const Case cases[] = {
        {"other version", DefaultWithLine(1, "3.a", old)},
        {"version with trailing blank", DefaultWithLine(1, "3.b ", old)},
        {"empty file", ""},
        {"version line only", "3.b\r\n"},
        {"ends before line 25", DefaultFirstLines(24, old)},
        {"ends before line 20", DefaultFirstLines(19, old)},
        {"segments not a number", DefaultWithLine(2, " 2x4 ", old)},
        {"empty number line", DefaultWithLine(5, "", old)},
        {"calibration not a number", DefaultWithLine(25, "abc", old)},
        {"colour out of range", DefaultWithLine(6, " 1E+40 ", old)},
        {"decimals out of 16-bit range", DefaultWithLine(3, " 40000 ", old)},
        // Values outside what the options dialog accepts are damaged lines too.
        {"decimals below the list", DefaultWithLine(3, "-2 ", old)},
        {"decimals far below", DefaultWithLine(3, "-400 ", old)},
        {"decimals beyond the list", DefaultWithLine(3, " 6 ", old)},
        {"no fold lines", DefaultWithLine(2, " 0 ", old)},
        {"more fold lines than the items build", DefaultWithLine(2, " 100000 ", old)},
        {"display text size 0", DefaultWithLine(5, " 0 ", old)},
        {"DXF text size negative", DefaultWithLine(17, "-1 ", old)},
        {"colour below 0", DefaultWithLine(7, "-1 ", old)},
        {"colour beyond white", DefaultWithLine(9, " 16777216 ", old)},
        {"empty fold layer", DefaultWithLine(13, "", old)},
        {"blank cut layer", DefaultWithLine(14, "   ", old)},
        {"profile mode 2", DefaultWithLine(20, " 2 ", old)},
        {"orientation 3", DefaultWithLine(21, " 3 ", old)},
        {"units 4", DefaultWithLine(23, " 4 ", old)},
        {"x calibration 0", DefaultWithLine(24, " 0 ", old)},
        {"y calibration negative", DefaultWithLine(25, "-.5 ", old)},
    };
    // gOptions is reset and repointed for every case, so each starts from defaults and the one
    // message counted belongs to that case alone.
    for (const Case& c : cases) {
        WriteFile(c.text);
        gOptions = COptions();
        gOptions.IniFileName = path_;
        ScopedScriptedMessages boxes;
        gOptions.ReadIniFile();
        // ASSERT ends the test at the first case without exactly one box, so shown[0] is never
        // read from an empty list.
        ASSERT_EQ(boxes->shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes->shown[0].prompt, MessageText(116)) << c.what;
        EXPECT_EQ(boxes->shown[0].icon, MsgIcon::None) << c.what;
        EXPECT_EQ(boxes->shown[0].buttons, MsgButtons::OK) << c.what;
        EXPECT_EQ(boxes->shown[0].title, kApplicationTitle) << c.what;
        // After the message, the file holds exactly the default text again, byte for byte.
        EXPECT_EQ(FileText(), kDefaultFile) << c.what;
        EXPECT_EQ(gOptions.DefaultSegs, 24) << c.what;
    }
}

TEST_F(SettingsFile, ValuesAreReadBackInTheirForms) {
    gOptions.DefaultSegs = 48;
    gOptions.Decimals = 3;
    gOptions.DisplayTextSize = 2.5;
    gOptions.DisplayCutColor = 16711680;
    gOptions.DXFTextSize = 0.25;
    gOptions.PolyMode = 1;
    gOptions.PrintOrientation = 2;
    gOptions.PrintScale = -0.5;
    gOptions.PrintUnits = 5;
    gOptions.PrintXCalibration = 0.985;
    gOptions.PrintYCalibration = 1.0125;
    gOptions.DXFCutLayer = "Cut Lines";
    ASSERT_TRUE(gOptions.WriteIniFile());
    const std::string text = FileText();
    // Fractions are written without a leading 0 (.985, .25), and a minus sign takes the place of
    // the leading blank (-.5).
    EXPECT_NE(text.find("\r\n .985 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n-.5 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n .25 \r\n"), std::string::npos);

    COptions read;
    read.IniFileName = path_;
    ScopedScriptedMessages boxes;
    read.ReadIniFile();
    EXPECT_TRUE(boxes->shown.empty());
    // IniFileText renders an object's values as file text, so comparing the two checks every field
    // at once, including those without their own EXPECT.
    EXPECT_EQ(read.IniFileText(), gOptions.IniFileText());
    EXPECT_EQ(read.PrintXCalibration, 0.985);
    EXPECT_EQ(read.PrintScale, -0.5);
    EXPECT_EQ(read.DXFCutLayer, "Cut Lines");
    EXPECT_EQ(FileText(), text);  // a current file is not rewritten
}

TEST_F(SettingsFile, LineByLineReadingRules) {
    struct Case {
        const char* what;
        int line;
        std::string text;
        std::function<void(const COptions&)> expect;
    };
    // Every case must be read without a message, so each is a value the reader accepts. Whole
    // numbers round halves to the even neighbour: 24.5 gives 24 and 2.5 gives 2, where rounding
    // halves up would give 25 and 3. The range ends here (0 and 5 decimals, 1 and 16380 segments,
    // 16777215) are accepted, while the values just past them are refused in the damaged-file
    // test.
    const Case cases[] = {
        {"layer names lose outer blanks only", 15, "  Border  Layer ",
         [](const COptions& o) { EXPECT_EQ(o.DXFBorderLayer, "Border  Layer"); }},
        {"language is not trimmed", 4, "English ",
         [](const COptions& o) { EXPECT_EQ(o.Language, "English "); }},
        {"line 20 text keeps PolyMode; print lines still read", 20, "arcs",
         [](const COptions& o) {
             EXPECT_EQ(o.PolyMode, 7);
             EXPECT_EQ(o.PrintUnits, 6);
         }},
        {"line 18 may hold anything", 18, "anything", [](const COptions& o) { EXPECT_EQ(o.DefaultSegs, 24); }},
        {"line 19 may hold anything", 19, "", [](const COptions& o) { EXPECT_EQ(o.PrintYCalibration, 1.0); }},
        {"whole numbers take the nearest, halves to even", 2, " 24.5 ",
         [](const COptions& o) { EXPECT_EQ(o.DefaultSegs, 24); }},
        {"halves to even upwards", 3, " 2.5 ", [](const COptions& o) { EXPECT_EQ(o.Decimals, 2); }},
        {"a carriage return inside a layer name is a blank", 13, "Fold\rLayer",
         [](const COptions& o) { EXPECT_EQ(o.DXFFoldLayer, "Fold Layer"); }},
        {"the ends of the ranges are accepted", 3, " 5 ", [](const COptions& o) { EXPECT_EQ(o.Decimals, 5); }},
        {"no decimals", 3, " 0 ", [](const COptions& o) { EXPECT_EQ(o.Decimals, 0); }},
        {"white", 9, " 16777215 ", [](const COptions& o) { EXPECT_EQ(o.DisplayBackColor, 16777215); }},
        {"the most fold lines", 2, " 16380 ", [](const COptions& o) { EXPECT_EQ(o.DefaultSegs, 16380); }},
        {"one fold line", 2, " 1 ", [](const COptions& o) { EXPECT_EQ(o.DefaultSegs, 1); }},
        {"inches and landscape", 23, " 5 ", [](const COptions& o) { EXPECT_EQ(o.PrintUnits, 5); }},
        {"a tiny calibration", 25, " 1E-06 ", [](const COptions& o) { EXPECT_EQ(o.PrintYCalibration, 1e-6); }},
        {"calibration without leading 0", 24, " .985 ",
         [](const COptions& o) { EXPECT_EQ(o.PrintXCalibration, 0.985); }},
    };
    // Each case gets a fresh object and a freshly written file, so no value carries over from the
    // case before.
    for (const Case& c : cases) {
        WriteFile(DefaultWithLine(c.line, c.text));
        COptions o;
        o.PolyMode = 7;
        o.IniFileName = path_;
        ScopedScriptedMessages boxes;
        o.ReadIniFile();
        EXPECT_TRUE(boxes->shown.empty()) << c.what;
        c.expect(o);
    }
}

// Whatever the dialog accepts is written in a form that reads back, up to the largest doubles.
TEST_F(SettingsFile, TheLargestAcceptedValuesReadBack) {
    // The largest finite double, the one just below it, its negative and the smallest positive
    // subnormal. At 15 significant digits the largest would print as 1.79769313486232E+308, which
    // lies past it, so these values check that the written form keeps enough digits to read back.
    gOptions.DisplayTextSize = 1.7976931348623157e308;
    gOptions.DXFTextSize = 1.7976931348623155e308;
    gOptions.PrintScale = -1.7976931348623157e308;
    gOptions.PrintXCalibration = 4.9406564584124654e-324;
    ASSERT_TRUE(gOptions.WriteIniFile());
    COptions read;
    read.IniFileName = path_;
    ScopedScriptedMessages boxes;
    read.ReadIniFile();
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(read.IniFileText(), gOptions.IniFileText());
    EXPECT_GT(read.DisplayTextSize, 1.7976931348623e308);
    EXPECT_LT(read.PrintScale, -1.7976931348623e308);
}

TEST_F(SettingsFile, LineFeedOnlyFileIsReadAlike) {
    std::string text = kDefaultFile;
    // Removes every CR, leaving LF-only line ends. Searching from the start again after each erase
    // works because the text only shrinks.
    for (size_t p; (p = text.find('\r')) != std::string::npos;) text.erase(p, 1);
    WriteFile(text);
    COptions o;
    o.IniFileName = path_;
    ScopedScriptedMessages boxes;
    o.ReadIniFile();
    EXPECT_TRUE(boxes->shown.empty());
    // The object renders CR LF again, so the LF-only file gave exactly the default values.
    EXPECT_EQ(o.IniFileText(), kDefaultFile);
}

// The folder does not exist, so the settings file cannot be created. A read of a missing file
// tries to write the defaults, so the write failure is the one message reported, and DefaultSegs
// keeps 36 instead of being reset.
TEST_F(SettingsFile, UnwritableFileIsReportedOnceAndValuesStay) {
    gOptions.IniFileName = (dir_ / "no-such-folder" / "settings.ini").string();
    gOptions.DefaultSegs = 36;
    ScopedScriptedMessages boxes;
    gOptions.ReadIniFile();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(boxes->shown[0].prompt.find("Error in COptions.WriteIniFile"), std::string::npos);
    EXPECT_EQ(gOptions.DefaultSegs, 36);

    // A direct write fails the same way: it returns false and shows exactly one more message.
    boxes->Clear();
    EXPECT_FALSE(gOptions.WriteIniFile());
    EXPECT_EQ(boxes->shown.size(), 1u);
}

TEST_F(SettingsFile, UnreadableFileIsReportedOnceAndValuesStay) {
    // A settings "file" that is a folder: it exists but cannot be read or replaced.
    fs::create_directories(path_);
    gOptions.DefaultSegs = 36;
    ScopedScriptedMessages boxes;
    // The folder exists, so the path is not treated as missing. The read fails and is reported
    // once, nothing is reset, and the folder is not replaced by a file.
    gOptions.ReadIniFile();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_NE(boxes->shown[0].prompt.find("Error in COptions.ReadIniFile"), std::string::npos);
    EXPECT_EQ(gOptions.DefaultSegs, 36);
    EXPECT_TRUE(fs::is_directory(path_));
}
