// Text in the program's files is Windows-1252 whatever the program holds in memory (UTF-8):
// parameter files, "settings.ini", DXF, the transfer file and the plot file. Numbers in the
// files keep "." whatever the user's decimal separator.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AutoCADTransferFile.h"
#include "DxfTestFile.h"
#include "TsrFileFakeWindow.h"
#include "io/AutoCAD.h"
#include "io/DXF.h"
#include "io/Hpgl.h"
#include "io/SaveLoad.h"
#include "io/TransferFile.h"
#include "kernel/UserNumbers.h"
#include "platform/CadAutomation.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Options.h"

namespace tessaro {
namespace {

// "Ø 600 Stahl ü", "° ² €" as the program holds them, and as the code page writes them.
const std::string kJob = "\xC3\x98 600 Stahl \xC3\xBC";
const std::string kJobBytes = "\xD8 600 Stahl \xFC";
// Each pair holds the same text twice, in memory form and in file form, so a test can check the
// conversion both ways.
const std::string kSigns = "45\xC2\xB0 m\xC2\xB2 12\xE2\x82\xAC";
const std::string kSignsBytes = "45\xB0 m\xB2 12\x80";
// Ω is in no Western code page: the DXF escapes it.
const std::string kOmega = "\xCE\xA9-Fl\xC3\xA4" "che";

// A plain substring search; the byte strings here are compared exactly, with no decoding.
bool Contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// ---- the parameter file -------------------------------------------------------------------

class ParameterFileCodePage : public ::testing::Test {
protected:
    // A drawn window with these boxes.
    static test::FakeWindow Drawn(std::vector<std::string> boxes) {
        test::FakeWindow w(std::move(boxes));
        // One view point is added so the saved window counts as drawn.
        w.views->Add(CViewPoint{0.3, -0.4, 15, -25, 2.5, true});
        return w;
    }

    test::ScratchDir dir;
    ScopedScriptedMessages messages;
    // Initialising this depends on dir being declared above it, because members are initialised in
    // declaration order.
    std::string path = dir.File("job.Tsr");
};

// The two labels become the file's two comment lines and, after loading, comment1 and comment2.
TEST_F(ParameterFileCodePage, CommentsAreSavedInTheCodePageAndComeBack) {
    test::FakeWindow saved = Drawn({"600", "200", "600"});
    AddLabelText(kJob, *saved.labels);
    AddLabelText(kSigns, *saved.labels);
    ASSERT_TRUE(SaveItemWindow(saved, path)) << messages->Last();

    const std::string bytes = test::ReadAll(path);
    // Both comments must sit on consecutive CRLF lines in the order they were added.
    EXPECT_TRUE(Contains(bytes, "\r\n" + kJobBytes + "\r\n" + kSignsBytes + "\r\n"));
    EXPECT_FALSE(Contains(bytes, kJob));  // no UTF-8 in the file

    // The loaded window is given as many boxes as the saved one.
    test::FakeWindow loaded({"", "", ""});
    ASSERT_TRUE(LoadItemWindow(loaded, path)) << messages->Last();
    EXPECT_EQ(loaded.comment1, kJob);
    EXPECT_EQ(loaded.comment2, kSigns);

    // Saved again, the file is the same byte for byte.
    AddLabelText(loaded.comment1, *loaded.labels);
    AddLabelText(loaded.comment2, *loaded.labels);
    const std::string again = dir.File("again.Tsr");
    ASSERT_TRUE(SaveItemWindow(loaded, again));
    // Byte-for-byte equality shows that converting to memory and back loses nothing.
    EXPECT_EQ(test::ReadAll(again), bytes);
}

TEST_F(ParameterFileCodePage, AFileWrittenElsewhereInTheCodePageReads) {
    test::FakeWindow saved = Drawn({"600", "200", "600"});
    AddLabelText("Job", *saved.labels);
    AddLabelText("-", *saved.labels);
    ASSERT_TRUE(SaveItemWindow(saved, path));
    std::string bytes = test::ReadAll(path);
    const std::string comments = "Start Comments\r\nJob\r\n-\r\n";
    ASSERT_TRUE(Contains(bytes, comments));
    // Only the comments block of a file this program saved is replaced, so the rest of the format
    // stays valid; the second comment is three single code-page bytes.
    bytes.replace(bytes.find(comments), comments.size(), "Start Comments\r\n" + kJobBytes + "\r\n\xB0\xB2\x80\r\n");
    test::WriteAll(path, bytes);

    // A default window with no boxes given still loads the comments.
    test::FakeWindow loaded;
    ASSERT_TRUE(LoadItemWindow(loaded, path)) << messages->Last();
    EXPECT_EQ(loaded.comment1, kJob);
    EXPECT_EQ(loaded.comment2, "\xC2\xB0\xC2\xB2\xE2\x82\xAC");
}

TEST_F(ParameterFileCodePage, BoxNumbersKeepThePointInTheFile) {
    ScopedDecimalSeparator german(",");
    // "12,5 mm" is not a plain number, so it is expected in the file exactly as typed while the
    // numbers are written with a point.
    test::FakeWindow saved = Drawn({"12,5", "-0,75", "600", "12,5 mm"});
    AddLabelText("", *saved.labels);
    AddLabelText("", *saved.labels);
    ASSERT_TRUE(SaveItemWindow(saved, path));
    const std::string bytes = test::ReadAll(path);
    EXPECT_TRUE(Contains(bytes, "Start Standard TextBoxes\r\n12.5\r\n-0.75\r\n600\r\n12,5 mm\r\n"));

    test::FakeWindow loaded({"", "", "", ""});
    ASSERT_TRUE(LoadItemWindow(loaded, path));
    // Under the same comma setting the loaded boxes show the commas again.
    EXPECT_EQ(loaded.boxes, saved.boxes);

    // An English user opens the German user's file and sees the same numbers.
    ScopedDecimalSeparator english(".");
    test::FakeWindow english_window({"", "", "", ""});
    ASSERT_TRUE(LoadItemWindow(english_window, path));
    EXPECT_EQ(english_window.boxes, (std::vector<std::string>{"12.5", "-0.75", "600", "12,5 mm"}));
}

// ---- "settings.ini" ---------------------------------------------------------------------------

TEST(SettingsFileCodePage, LayerNamesAreWrittenInTheCodePageAndReadBack) {
    test::ScratchDir dir;
    ScopedScriptedMessages messages;
    COptions written;
    // Both the write and the read go to a file in the scratch directory.
    written.IniFileName = dir.File("settings.ini");
    written.DXFCutLayer = "Schnitt-\xC3\x98";
    written.DXFTextLayer = "Text \xE2\x82\xAC";
    ASSERT_TRUE(written.WriteIniFile());
    const std::string bytes = test::ReadAll(written.IniFileName);
    // Each layer name must stand on its own CRLF-delimited line.
    EXPECT_TRUE(Contains(bytes, "\r\nSchnitt-\xD8\r\n"));
    EXPECT_TRUE(Contains(bytes, "\r\nText \x80\r\n"));

    COptions read;
    read.IniFileName = written.IniFileName;
    read.ReadIniFile();
    // ReadIniFile returns nothing to check, so an empty message list is how a clean read is
    // detected.
    EXPECT_TRUE(messages->shown.empty()) << messages->Last();
    EXPECT_EQ(read.DXFCutLayer, written.DXFCutLayer);
    EXPECT_EQ(read.DXFTextLayer, written.DXFTextLayer);
}

// ---- DXF ----------------------------------------------------------------------------------

class DxfCodePage : public dxftest::DxfFixture {};

TEST_F(DxfCodePage, TextsReadBackByAnIndependentReader) {
    // No surfaces: the file holds only the label TEXTs.
    auto w = NewWriter(dxftest::Surfaces({}));
    w->Pattern = true;
    w->LabelRequested = true;
    // A label point must be set; without one the writer throws, as the label test in the
    // annotations suite shows.
    w->LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    w->LabelList = NewLabels();
    for (const std::string& t : {kJob, kSigns, kOmega}) AddLabelText(t, w->LabelList);
    const auto lines = Write(*w);

    // In the file: one byte for each Western character, the escape for Ω.
    const std::vector<std::string> texts = {dxftest::OfType(entities_, "TEXT").at(0).Text("1"),
                                            dxftest::OfType(entities_, "TEXT").at(1).Text("1"),
                                            dxftest::OfType(entities_, "TEXT").at(2).Text("1")};
    // Group 1 of each TEXT is checked as raw bytes before any reader decodes it.
    EXPECT_EQ(texts, (std::vector<std::string>{kJobBytes, kSignsBytes, "\\U+03A9-Fl\xE4" "che"}));

    // A separate reader must detect the encoding as cp1252 and turn all three texts, the escaped
    // one included, back into their memory forms.
    const auto read = testsupport::ReadBackDxfTexts(w->FileName);
    ASSERT_TRUE(read.ok) << read.output;
    EXPECT_EQ(read.encoding, "cp1252");
    ASSERT_EQ(read.texts.size(), 3u) << read.output;
    EXPECT_EQ(read.texts[0].text, kJob);
    EXPECT_EQ(read.texts[1].text, kSigns);
    EXPECT_EQ(read.texts[2].text, kOmega);
}

TEST_F(DxfCodePage, LayerNamesAreInTheCodePage) {
    // One surface gives the writer outlines to place on the cut layer.
    auto w = NewWriter(dxftest::Surfaces(
        {dxftest::Surface(dxftest::List({dxftest::Pt(0, 0), dxftest::Pt(10, 0)}),
                          dxftest::List({dxftest::Pt(0, 5), dxftest::Pt(10, 5)}))}));
    w->Pattern = true;
    w->OutlinesRequested = true;
    w->CutLayer = "Schnitt-\xC3\x98";
    // FileName is set and WriteDXF is called directly, so the file is parsed from disk here rather
    // than through the fixture's Write.
    w->FileName = (dir_ / "layers.dxf").string();
    w->WriteDXF();
    const auto entities = dxftest::ParseEntities(dxftest::ReadLines(w->FileName));
    ASSERT_FALSE(entities.empty());
    // Every entity is checked, not just the first.
    for (const auto& e : entities) EXPECT_EQ(e.layer, "Schnitt-\xD8") << e.name;
}

// ---- the transfer file: the CAD link and the plot file --------------------------------------

class TransferCodePage : public transfertest::TransferFolderTest {
protected:
    // The transfer file as the export writes it: the label lines only.
    void WriteLabels(const std::vector<std::string>& labels) {
        // An empty surface list with labels requested writes only the label lines, to
        // gTransferFile where the CAD link and the plot export look for them.
        CDXF w;
        w.SurfaceList = std::make_shared<CRuleSurfs>();
        w.Pattern = true;
        w.TextLayer = "TextLayer";
        w.TextSize = 1;
        w.LabelRequested = true;
        w.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
        w.LabelList = NewLabels();
        for (const std::string& t : labels) AddLabelText(t, w.LabelList);
        w.FileName = gTransferFile;
        w.WriteDXF();
    }
};

TEST_F(TransferCodePage, TheCadLinkDrawsTheTextsAsTyped) {
    WriteLabels({kJob, kSigns, kOmega});
    // Options are reset to defaults for the link and put back at the end of the test.
    const COptions savedOptions = gOptions;
    gOptions = COptions();
    RecordingCad cad;
    // The recording CAD answers its one point request with the origin.
    cad.pointAnswers.push_back(CadPoint{0, 0, 0});
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages messages;
    ASSERT_TRUE(ConnectAcad());
    TransferToAcad();
    std::vector<std::string> texts;
    // Only text records are compared; the link may record other kinds as well.
    for (const CadRecord& e : cad.entities)
        if (e.kind == CadRecord::Kind::Text) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{kJob, kSigns, kOmega}));
    // The global CAD pointer is cleared before the options are restored.
    gAutoCAD = nullptr;
    gOptions = savedOptions;
}

TEST_F(TransferCodePage, ThePlotFileLabelsAreInTheCodePage) {
    WriteLabels({kJob, kSigns, kOmega});
    SurfPtr s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(0, 0, 0, 1);
    s->List1->Add(10, 0, 0, 0);
    s->List2->Add(0, 10, 0, 1);
    s->List2->Add(10, 10, 0, 0);
    CHPGL h;
    h.SurfaceList = std::make_shared<CRuleSurfs>();
    h.SurfaceList->Add(s);
    h.PrintUnits = 6;
    h.FileName = PlotFilePath();
    // Reads the label lines from the transfer file and writes the plot file at PlotFilePath.
    h.TransferTempFile();
    const std::string plot = transfertest::ReadAll(PlotFilePath());
    // Each label is one LB command ending in "#;" and CRLF.
    EXPECT_TRUE(Contains(plot, "LB" + kJobBytes + "#;\r\n")) << plot;
    EXPECT_TRUE(Contains(plot, "LB" + kSignsBytes + "#;\r\n")) << plot;
    // A plotter knows no escapes: the character it cannot print is a "?".
    EXPECT_TRUE(Contains(plot, "LB?-Fl\xE4" "che#;\r\n")) << plot;
}

} // namespace
} // namespace tessaro
