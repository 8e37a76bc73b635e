#pragma once
// Dimension checks, number entry and the small text helpers shared by every window
// with number boxes. The checks and entry procedures work on the abstractions below,
// which the user interface implements for its widgets; the pure decisions
// (EvaluateCheck, ClassifyEntry) can be used on their own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// A number box as the checks and entry procedures see it.
class EntryBox {
public:
    virtual ~EntryBox() = default;
    virtual std::string Text() const = 0;
    virtual void SetFocus() = 0;
    // Selects `length` characters from character `start` (0-based).
    virtual void Select(int start, int length) = 0;
};

// A diagram picture of an item window: a failing check hides the one on show and
// shows the one that marks the offending dimension.
class DiagramPage {
public:
    virtual ~DiagramPage() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

// The "User Error" box: exclamation icon, OK, title "User Error".
void ShowUserError(const std::string& text);

// ---- Dimension checks -------------------------------------------------------

enum class CheckKind {
    Positive,             // value <= 0 fails; message 10
    NotBelow,             // (first, second): second < first fails; no message
    ThicknessAllowance,   // (first, second): second > first fails; message 17
    NotGreaterThan,       // value > limit fails; message 13 + limit
    NotLessThan,          // value < limit fails; message 12 + limit
    NotEqual,             // value == limit fails; message 15 + limit
    LessThan,             // value >= limit fails; message 5 + limit
    GreaterThan,          // value <= limit fails; message 8 + limit
    ThicknessAllowance2,  // value < limit fails; message 17, no value
    Integer,              // value - floor(value) != 0 fails; message 18
};

struct CheckResult {
    bool failed = false;
    bool showsMessage = false;  // false for NotBelow (and for a pass)
    std::string message;        // the text to show, limit appended where the check has one
};

// The pure side of a check. For NotBelow and ThicknessAllowance `a` is the first and
// `b` the second double; for the others `a` is the entered value and `b` the limit
// (unused by Positive and Integer). The limit is appended as FormatNumber(limit).
CheckResult EvaluateCheck(CheckKind kind, double a, double b = 0);

// The value of a box as the checks read it (a number in the user's locale); raises
// TessaroError when the text is not one (callers test the text first with
// ValidateNumericEntry).
double BoxValue(const EntryBox& box);

// The checks. Each returns true when the check FAILED: then (1) when both pages are
// given the first is hidden and the second shown, (2) the message is shown with
// ShowUserError (not for CheckNotBelow), (3) the box receives the focus. A pass does
// nothing and returns false.
bool CheckPositive(EntryBox& box, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);
bool CheckNotBelow(EntryBox& box, double first, double second, DiagramPage* shown = nullptr,
                   DiagramPage* toShow = nullptr);
bool CheckThicknessAllowance(EntryBox& box, double first, double second, DiagramPage* shown = nullptr,
                             DiagramPage* toShow = nullptr);
bool CheckNotGreaterThan(EntryBox& box, double limit, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);
bool CheckNotLessThan(EntryBox& box, double limit, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);
bool CheckNotEqual(EntryBox& box, double limit, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);
bool CheckLessThan(EntryBox& box, double limit, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);
bool CheckGreaterThan(EntryBox& box, double limit, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);
bool CheckThicknessAllowance2(EntryBox& box, double limit, DiagramPage* shown = nullptr,
                              DiagramPage* toShow = nullptr);
bool CheckInteger(EntryBox& box, DiagramPage* shown = nullptr, DiagramPage* toShow = nullptr);

// Runs the failure steps of a check for an already evaluated result; returns
// result.failed. The Qt side may use it to build checks of its own kind.
bool ApplyCheckResult(const CheckResult& result, EntryBox& box, DiagramPage* shown, DiagramPage* toShow);

// ---- Number entry -----------------------------------------------------------

enum class EntryVerdict { Number, Unfinished, NotANumber };

// "", "-", "." and "," are unfinished entries; a text that ParseUserNumber accepts (a
// number with the user's decimal separator) is a number; anything else is not a number.
EntryVerdict ClassifyEntry(std::string_view text);

// Shows message 9 "Not a valid number" (question-mark icon, OK, title gAppTitle).
void ShowNotANumber();

// True when the box's text is a number. Otherwise message 9, focus to the box, the
// whole text selected, false.
bool ValidateNumericEntry(EntryBox& box);

// For the change event of a number box: unfinished entries and numbers pass silently;
// other texts show message 9 and select the whole text. Moves no focus.
void CheckNumericText(EntryBox& box);

// Selection start 0, length the number of characters of the text.
void SelectAllText(EntryBox& box);

// ---- Text helpers -----------------------------------------------------------

// x rounded half to even to gOptions.Decimals places, in the shortest decimal form with
// the user's decimal separator (2.5 with 0 places -> "2", 12 with 1 place -> "12",
// 12.34 with 1 place -> "12.3", for a German user "12,3"). For the user only: files
// keep "." (NumberText).
std::string FormatNumber(double x);

// The last `length` characters of the first start - 1 + length characters of text
// (characters, not bytes). Raises TessaroError (InvalidArgument) when length or
// start - 1 + length is below 0, (Overflow) when start - 1 + length passes 32767.
std::string MidText(std::string_view text, int start, int length);

// Number of characters (UTF-8 code points) of a text.
int CharCount(std::string_view text);

// The near edge that centres an extent on the screen: each extent rounded to a whole
// number (halves to even) and halved with the remainder dropped, then subtracted
// (screen 12000, dialog 4001 -> 6000 - 2000 = 4000).
int CentredEdge(double screenExtent, double dialogExtent);

} // namespace tessaro
