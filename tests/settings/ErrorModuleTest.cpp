/*
 * Tests the dimension checks, the number-entry classifier and validators, and the number and text
 * helpers they use. Fake entry boxes and diagram pages stand in for dialog controls. A shared
 * Journal records focus, hide and show calls in the order they happen, so tests can assert on the
 * sequence. Messages go either to the scripted message seam installed by ScopedScriptedMessages or
 * to a custom presenter. Tests set the global options gOptions, such as language and decimals,
 * directly inside the SettingsTest fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kernel/Error.h"
#include "platform/MessageSeam.h"
#include "kernel/NumberText.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "SettingsFixture.h"

using namespace tessaro;

namespace {

// Records what the procedures do to a box and its diagram pages, in order.
struct Journal {
    std::vector<std::string> events;
};

// FakeBox returns fixed text and records whether focus was taken and the last selection. A
// selection field left at -1 means Select was never called.
class FakeBox : public EntryBox {
public:
    FakeBox(std::string text, Journal* j = nullptr) : text_(std::move(text)), journal_(j) {}
    std::string Text() const override { return text_; }
    // The focus event goes to the journal only when one was passed in, so boxes built from text
    // alone log nothing.
    void SetFocus() override {
        focused = true;
        if (journal_) journal_->events.push_back("focus");
    }
    void Select(int start, int length) override {
        selStart = start;
        selLength = length;
    }
    bool focused = false;
    int selStart = -1, selLength = -1;

private:
    std::string text_;
    Journal* journal_;
};

// FakePage needs a non-null journal, because Hide and Show write to it without checking.
class FakePage : public DiagramPage {
public:
    FakePage(std::string name, Journal* j) : name_(std::move(name)), journal_(j) {}
    void Hide() override { journal_->events.push_back("hide " + name_); }
    void Show() override { journal_->events.push_back("show " + name_); }

private:
    std::string name_;
    Journal* journal_;
};

} // namespace

using DimensionChecks = SettingsTest;

// EvaluateCheck is the comparison behind each Check function. It takes the value a and the limit b
// and reports whether the check fails, the message, and whether a box would be shown. The limit is
// rounded for display, so 12.34 appears as "12.3" while 100 stays "100".
TEST_F(DimensionChecks, FailAndPassAroundEachLimit) {
    const std::string m5 = "This dimension must be less than ", m8 = "This dimension must be greater than ",
                      m10 = "This dimension must be greater than 0",
                      m12 = "This dimension must be equal to or greater than ",
                      m13 = "This dimension must be equal to or less than ",
                      m15 = "This dimension cannot be equal to ",
                      m17 = "This dimension must be increased to allow for material thickness",
                      m18 = "This dimension must be an integer (whole number)";
    // An empty message means no text is produced, either because the check passes or because it
    // fails silently.
    struct Case { CheckKind kind; double a, b; bool fails; std::string message; };
    const Case cases[] = {
        {CheckKind::Positive, 0, 0, true, m10},
        {CheckKind::Positive, -0.0001, 0, true, m10},
        {CheckKind::Positive, 0.0001, 0, false, ""},
        {CheckKind::LessThan, 5, 5, true, m5 + "5"},
        {CheckKind::LessThan, 4.999, 5, false, ""},
        {CheckKind::LessThan, 20, 12.34, true, m5 + "12.3"},
        {CheckKind::LessThan, 200, 100, true, m5 + "100"},
        {CheckKind::GreaterThan, 5, 5, true, m8 + "5"},
        {CheckKind::GreaterThan, 5.001, 5, false, ""},
        {CheckKind::NotLessThan, 5, 5, false, ""},
        {CheckKind::NotLessThan, 4.999, 5, true, m12 + "5"},
        {CheckKind::NotGreaterThan, 5, 5, false, ""},
        {CheckKind::NotGreaterThan, 5.001, 5, true, m13 + "5"},
        {CheckKind::NotEqual, 5, 5, true, m15 + "5"},
        {CheckKind::NotEqual, 0.1, 0.1, true, m15 + "0.1"},
        {CheckKind::NotEqual, 0.1 + 0.2 - 0.2, 0.1, false, ""},  // not the same double
        {CheckKind::ThicknessAllowance2, 2.999, 3, true, m17},
        {CheckKind::ThicknessAllowance2, 3, 3, false, ""},
        {CheckKind::ThicknessAllowance, 10, 10.5, true, m17},  // second > first
        {CheckKind::ThicknessAllowance, 10, 10, false, ""},
        {CheckKind::NotBelow, 10, 9, true, ""},                // silent
        {CheckKind::NotBelow, 10, 10, false, ""},
        {CheckKind::Integer, 3, 0, false, ""},
        {CheckKind::Integer, 2.5, 0, true, m18},
        {CheckKind::Integer, -2.5, 0, true, m18},
        {CheckKind::Integer, -3, 0, false, ""},
    };
    for (const Case& c : cases) {
        // The kind is printed as an int in the failure output so a case can be found by its kind.
        CheckResult r = EvaluateCheck(c.kind, c.a, c.b);
        EXPECT_EQ(r.failed, c.fails) << int(c.kind) << " " << c.a << " " << c.b;
        EXPECT_EQ(r.message, c.message) << int(c.kind) << " " << c.a << " " << c.b;
        // A message box is shown for every failure except NotBelow.
        EXPECT_EQ(r.showsMessage, c.fails && c.kind != CheckKind::NotBelow) << int(c.kind);
    }
}

// On failure the check hides the shown page, shows the marked one, then presents the message box,
// and only after that focuses the box.
TEST_F(DimensionChecks, FailingCheckSwitchesDiagramThenReportsThenFocuses) {
    Journal j;
    FakeBox box("20", &j);
    FakePage shown("shown", &j), marked("marked", &j);
    ScopedScriptedMessages boxes;
    struct Recorder : MessagePresenter {
        Journal* j;
        // The presenter logs each box by title and answers OK, so the box lands in the same
        // journal as the page and focus events.
        MsgAnswer Show(const MessageBoxRequest& r) override {
            j->events.push_back("box " + r.title);
            return MsgAnswer::OK;
        }
    };
    auto rec = std::make_shared<Recorder>();
    rec->j = &j;
    // SetMessagePresenter returns the presenter it replaces. Putting it back right after the call
    // sends the later check to the scripted boxes, which is why they hold exactly one request.
    auto previous = SetMessagePresenter(rec);
    EXPECT_TRUE(CheckLessThan(box, 12.34, &shown, &marked));
    SetMessagePresenter(previous);
    EXPECT_EQ(j.events, (std::vector<std::string>{"hide shown", "show marked", "box User Error", "focus"}));

    // The box as the user sees it.
    FakeBox again("20");
    EXPECT_TRUE(CheckLessThan(again, 12.34));
    // Without pages, the same failure shows one OK-only box with the exclamation icon, titled
    // "User Error" and carrying the rounded limit.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].prompt, "This dimension must be less than 12.3");
    EXPECT_EQ(boxes->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes->shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes->shown[0].title, "User Error");
}

// Every check returns true when it fails, and focuses the box only then. CheckNotBelow and
// CheckThicknessAllowance compare their two arguments and never read the box, so "junk" raises no
// error; of the two, only the allowance check shows a message. "3.0" counts as an integer.
TEST_F(DimensionChecks, EachCheckReadsItsBoxOrItsPair) {
    ScopedScriptedMessages boxes;
    struct Case { const char* what; std::function<bool(EntryBox&)> run; const char* text; bool fails; size_t shownBoxes; };
    const Case cases[] = {
        {"positive 0", [](EntryBox& b) { return CheckPositive(b); }, "0", true, 1},
        {"positive 0.0001", [](EntryBox& b) { return CheckPositive(b); }, "0.0001", false, 0},
        {"greater than at limit", [](EntryBox& b) { return CheckGreaterThan(b, 5); }, "5", true, 1},
        {"not less than at limit", [](EntryBox& b) { return CheckNotLessThan(b, 5); }, "5", false, 0},
        {"not greater than above", [](EntryBox& b) { return CheckNotGreaterThan(b, 5); }, "6", true, 1},
        {"not equal", [](EntryBox& b) { return CheckNotEqual(b, 0.1); }, "0.1", true, 1},
        {"integer 3.0", [](EntryBox& b) { return CheckInteger(b); }, "3.0", false, 0},
        {"integer -2.5", [](EntryBox& b) { return CheckInteger(b); }, "-2.5", true, 1},
        {"allowance 2", [](EntryBox& b) { return CheckThicknessAllowance2(b, 3); }, "2", true, 1},
        {"not below ignores the text", [](EntryBox& b) { return CheckNotBelow(b, 10, 9); }, "junk", true, 0},
        {"allowance ignores the text", [](EntryBox& b) { return CheckThicknessAllowance(b, 10, 11); }, "junk", true, 1},
    };
    for (const Case& c : cases) {
        // Clearing the recorded boxes lets each case count only its own.
        boxes->Clear();
        FakeBox box(c.text);
        EXPECT_EQ(c.run(box), c.fails) << c.what;
        EXPECT_EQ(box.focused, c.fails) << c.what;
        EXPECT_EQ(boxes->shown.size(), c.shownBoxes) << c.what;
    }
}

// The diagram is switched only when both pages are given. With either page null nothing is hidden
// or shown, yet the check still fails.
TEST_F(DimensionChecks, OnePageAbsentSwitchesNoPicture) {
    Journal j;
    FakePage shown("shown", &j);
    ScopedScriptedMessages boxes;
    FakeBox box("0");
    EXPECT_TRUE(CheckPositive(box, &shown, nullptr));
    EXPECT_TRUE(CheckPositive(box, nullptr, &shown));
    EXPECT_TRUE(j.events.empty());
}

TEST_F(DimensionChecks, NonNumberRaisesAndOtherLanguageShowsEmptyBox) {
    ScopedScriptedMessages boxes;
    FakeBox bad("abc");
    // Text that is not a number throws a TessaroError before focus moves, so the box keeps its
    // focus state.
    EXPECT_THROW(CheckPositive(bad), TessaroError);
    EXPECT_FALSE(bad.focused);

    // With a language other than English the message table has no texts. The box is still shown
    // with an empty prompt, and focus still moves.
    gOptions.Language = "French";
    FakeBox zero("0");
    EXPECT_TRUE(CheckPositive(zero));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].prompt, "");
    EXPECT_TRUE(zero.focused);
}

using NumberEntry = SettingsTest;

// ClassifyEntry separates partial input that may still become a number from text that never can.
// Empty text, a lone sign, or a lone point or comma is unfinished, but "-." is already invalid. A
// trailing point, as in "5.", is a number, and a comma between digits is not accepted.
TEST_F(NumberEntry, ClassifiesEntries) {
    struct Case { const char* text; EntryVerdict v; };
    const Case cases[] = {
        {"", EntryVerdict::Unfinished},    {"-", EntryVerdict::Unfinished},  {".", EntryVerdict::Unfinished},
        {",", EntryVerdict::Unfinished},   {"-.", EntryVerdict::NotANumber}, {"abc", EntryVerdict::NotANumber},
        {"12a", EntryVerdict::NotANumber}, {"1,5", EntryVerdict::NotANumber}, {"12", EntryVerdict::Number},
        {"-0.5", EntryVerdict::Number},    {" 3 ", EntryVerdict::Number},    {"5.", EntryVerdict::Number},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyEntry(c.text), c.v) << '"' << c.text << '"';
}

// CheckNumericText stays silent for unfinished text and for numbers, and leaves their selection
// untouched.
TEST_F(NumberEntry, CheckNumericTextReportsOnlyRealNonNumbers) {
    ScopedScriptedMessages boxes;
    for (const char* unfinished : {"", "-", ".", ",", "12.5"}) {
        FakeBox box(unfinished);
        CheckNumericText(box);
        EXPECT_EQ(box.selLength, -1) << unfinished;
    }
    EXPECT_TRUE(boxes->shown.empty());

    FakeBox bad("-.");
    // For a real non-number it shows a question box titled with the application name and selects
    // the whole text, start 0 and length 2 for "-.". It does not move focus.
    CheckNumericText(bad);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].prompt, "Not a valid number");
    EXPECT_EQ(boxes->shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(boxes->shown[0].title, "Tessaro Development");
    EXPECT_EQ(bad.selStart, 0);
    EXPECT_EQ(bad.selLength, 2);
    EXPECT_FALSE(bad.focused);
}

// ValidateNumericEntry also rejects unfinished text. It shows the message, focuses the box,
// selects all of its text (length 0 for ""), and returns true only for a finished number.
TEST_F(NumberEntry, ValidateNumericEntry) {
    ScopedScriptedMessages boxes;
    FakeBox good("12");
    EXPECT_TRUE(ValidateNumericEntry(good));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_FALSE(good.focused);

    for (const char* text : {"12x", "", "-"}) {
        boxes->Clear();
        FakeBox bad(text);
        EXPECT_FALSE(ValidateNumericEntry(bad)) << text;
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].prompt, "Not a valid number");
        EXPECT_TRUE(bad.focused);
        EXPECT_EQ(bad.selStart, 0);
        EXPECT_EQ(bad.selLength, static_cast<int>(std::string(text).size()));
    }
}

using TextHelpers = SettingsTest;

TEST_F(TextHelpers, FormatNumberRoundsHalfToEven) {
    struct Case { double x; short decimals; const char* text; };
    const Case cases[] = {
        {2.5, 0, "2"},      {3.5, 0, "4"},     {-2.5, 0, "-2"},     {12, 1, "12"},
        {12.34, 1, "12.3"},
        {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {1e16, 1, "1E+16"}, {-0.04, 1, "0"},
        {1.0 / 3, 5, "0.33333"},
    };
    for (const Case& c : cases) {
        gOptions.Decimals = c.decimals;
        EXPECT_EQ(FormatNumber(c.x), c.text) << c.x << " with " << c.decimals;
    }
}

// Whatever number of places reaches FormatNumber, no NaN or infinity is ever printed.
TEST_F(TextHelpers, FormatNumberNeverPrintsNanOrInfinity) {
    // The place counts run to both ends of the short range and beyond the double exponent range.
    // The values include the largest finite double and the smallest positive subnormal.
    for (short decimals : {short(-32768), short(-400), short(-324), short(-308), short(-2), short(0), short(5),
                           short(400), short(32767)}) {
        gOptions.Decimals = decimals;
        for (double x : {12.34, -12.34, 1.7976931348623157e308, 4.9406564584124654e-324}) {
            const std::string text = FormatNumber(x);
            // Each result must parse back as a number, which rules out any NaN or infinity text.
            EXPECT_TRUE(ParseNumber(text).has_value()) << text << " with " << decimals;
        }
    }
}

// MidText takes the first start+length-1 characters and keeps the last length of them. For
// "abcdef" with 2 and 3, the head "abcd" gives "bcd". A head longer than the text is cut to the
// text, so "abc" with 10 and 2 gives "bc". The accented letter counts as one character.
TEST_F(TextHelpers, MidTextTakesTheTailOfTheHead) {
    struct Case { const char* text; int start, length; const char* out; };
    const Case cases[] = {
        {"3.3.3", 3, 1, "3"}, {"abc", 3, 2, "bc"}, {"abc", 1, 3, "abc"}, {"abc", 2, 0, ""},
        {"abc", 10, 2, "bc"}, {"", 1, 5, ""},       {"abcdef", 2, 3, "bcd"}, {"äbc", 1, 2, "äb"},
        {"abc", 0, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MidText(c.text, c.start, c.length), c.out) << c.text << c.start << c.length;

    // kindOf returns the kind of a thrown TessaroError, or General when nothing is thrown, so a
    // missing throw fails each comparison below.
    auto kindOf = [](auto f) {
        try {
            f();
        } catch (const TessaroError& e) {
            return e.kind();
        }
        return ErrorKind::General;
    };
    EXPECT_EQ(kindOf([] { MidText("abc", -1, 1); }), ErrorKind::InvalidArgument);
    EXPECT_EQ(kindOf([] { MidText("abc", 2, -1); }), ErrorKind::InvalidArgument);
    // A start of 32767 with length 2 raises Overflow instead of being cut to the text like 10 was.
    EXPECT_EQ(kindOf([] { MidText("abc", 32767, 2); }), ErrorKind::Overflow);
}

// CentredEdge returns half the difference of the outer and inner extents, rounded to a whole
// number. 12000 and 4001 give 4000, the same as 4000 does, and an inner extent larger than the
// outer gives a negative edge.
TEST(CentreDialogEdge, RoundsAndHalvesEachExtent) {
    EXPECT_EQ(CentredEdge(12000, 4001), 4000);
    EXPECT_EQ(CentredEdge(12000, 4000), 4000);
    EXPECT_EQ(CentredEdge(9000, 7400), 800);
    EXPECT_EQ(CentredEdge(1000, 2000), -500);
}
