/*
 * Checks entered dimensions, validates number entry and provides UTF-8 text helpers for the number
 * boxes. Each Check function reads the box (BoxValue) where it needs the value, decides with
 * EvaluateCheck, and then lets ApplyCheckResult swap diagram pages, show the message and move
 * focus, in that order. The entry functions test the text with IsUserNumber, and only
 * ClassifyEntry lets partial input through. FormatNumber, MidText and CentredEdge depend on
 * gOptions.Decimals and the kernel's rounding and range checks.
 */
#include "settings/ErrorModule.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Error.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"

namespace tessaro {

void ShowUserError(const std::string& text) { MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, "User Error"); }

// ---- Dimension checks -------------------------------------------------------

CheckResult EvaluateCheck(CheckKind kind, double a, double b) {
    // message stays 0 for NotBelow, so that check fails without any text.
    bool failed = false;
    int message = 0;
    bool withLimit = false;
    switch (kind) {
    case CheckKind::Positive: failed = a <= 0; message = 10; break;
    case CheckKind::NotBelow: failed = b < a; break;
    case CheckKind::ThicknessAllowance: failed = b > a; message = 17; break;
    case CheckKind::NotGreaterThan: failed = a > b; message = 13; withLimit = true; break;
    case CheckKind::NotLessThan: failed = a < b; message = 12; withLimit = true; break;
    case CheckKind::NotEqual: failed = a == b; message = 15; withLimit = true; break;
    case CheckKind::LessThan: failed = a >= b; message = 5; withLimit = true; break;
    case CheckKind::GreaterThan: failed = a <= b; message = 8; withLimit = true; break;
    case CheckKind::ThicknessAllowance2: failed = a < b; message = 17; break;
    // Any fractional part fails: 3.0 passes, while 3.5 and -2.25 fail because floor(-2.25) is -3.
    case CheckKind::Integer: failed = (a - std::floor(a)) != 0; message = 18; break;
    }
    CheckResult r;
    r.failed = failed;
    // Example: NotGreaterThan with a 12 and b 10 fails, and the result carries message 13 followed
    // by FormatNumber(10).
    if (failed && message != 0) {
        r.showsMessage = true;
        r.message = MessageText(message);
        if (withLimit) r.message += FormatNumber(b);
    }
    return r;
}

double BoxValue(const EntryBox& box) {
    std::string text = box.Text();
    auto v = ParseUserNumber(text);
    // Raised before any check runs, so a check on a box with non-numeric text neither shows a
    // page, a message nor sets focus.
    if (!v) throw TessaroError(ErrorKind::InvalidArgument, "Not a valid number: \"" + text + "\"");
    return *v;
}

bool ApplyCheckResult(const CheckResult& result, EntryBox& box, DiagramPage* shown, DiagramPage* toShow) {
    if (!result.failed) return false;
    // Pages are swapped only when both are given; with one alone, neither is touched. The swap
    // comes before the message, so the marked diagram is on show while the box is open.
    if (shown && toShow) {
        shown->Hide();
        toShow->Show();
    }
    if (result.showsMessage) ShowUserError(result.message);
    // Focus is set last, after the modal box has closed.
    box.SetFocus();
    return true;
}

namespace {
bool Run(CheckKind kind, EntryBox& box, double a, double b, DiagramPage* shown, DiagramPage* toShow) {
    return ApplyCheckResult(EvaluateCheck(kind, a, b), box, shown, toShow);
}
} // namespace

bool CheckPositive(EntryBox& box, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::Positive, box, BoxValue(box), 0, shown, toShow);
}
// The box is not read here; both values come from the caller, and the box only receives the focus
// on failure.
bool CheckNotBelow(EntryBox& box, double first, double second, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::NotBelow, box, first, second, shown, toShow);
}
bool CheckThicknessAllowance(EntryBox& box, double first, double second, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::ThicknessAllowance, box, first, second, shown, toShow);
}
bool CheckNotGreaterThan(EntryBox& box, double limit, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::NotGreaterThan, box, BoxValue(box), limit, shown, toShow);
}
bool CheckNotLessThan(EntryBox& box, double limit, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::NotLessThan, box, BoxValue(box), limit, shown, toShow);
}
bool CheckNotEqual(EntryBox& box, double limit, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::NotEqual, box, BoxValue(box), limit, shown, toShow);
}
bool CheckLessThan(EntryBox& box, double limit, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::LessThan, box, BoxValue(box), limit, shown, toShow);
}
bool CheckGreaterThan(EntryBox& box, double limit, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::GreaterThan, box, BoxValue(box), limit, shown, toShow);
}
bool CheckThicknessAllowance2(EntryBox& box, double limit, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::ThicknessAllowance2, box, BoxValue(box), limit, shown, toShow);
}
bool CheckInteger(EntryBox& box, DiagramPage* shown, DiagramPage* toShow) {
    return Run(CheckKind::Integer, box, BoxValue(box), 0, shown, toShow);
}

// ---- Number entry -----------------------------------------------------------

EntryVerdict ClassifyEntry(std::string_view text) {
    // These partial texts count as unfinished so that the change handler does not complain while
    // the user is still typing a sign or a separator.
    if (text.empty() || text == "-" || text == "." || text == ",") return EntryVerdict::Unfinished;
    return IsUserNumber(text) ? EntryVerdict::Number : EntryVerdict::NotANumber;
}

void ShowNotANumber() { MsgBox(MessageText(9), MsgButtons::OK, MsgIcon::Question, gAppTitle); }

bool ValidateNumericEntry(EntryBox& box) {
    // Unlike ClassifyEntry, this has no unfinished case, so "", "-" and "," are rejected here.
    if (IsUserNumber(box.Text())) return true;
    ShowNotANumber();
    box.SetFocus();
    SelectAllText(box);
    return false;
}

void CheckNumericText(EntryBox& box) {
    // Both Number and Unfinished return silently, and focus is left where it is.
    if (ClassifyEntry(box.Text()) != EntryVerdict::NotANumber) return;
    ShowNotANumber();
    SelectAllText(box);
}

// The length counts characters, not bytes, to match the 0-based character positions that Select
// takes.
void SelectAllText(EntryBox& box) { box.Select(0, CharCount(box.Text())); }

// ---- Text helpers -----------------------------------------------------------

std::string FormatNumber(double x) { return UserRoundedText(x, gOptions.Decimals); }

int CharCount(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

namespace {
// Byte offset of character `index` (0-based) of a UTF-8 text; the text's size past its end.
size_t ByteOffset(std::string_view text, int index) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Returns the position of the index-th lead byte; an index at or past the character
            // count gives text.size(), so substr then keeps the whole text.
            if (n == index) return i;
            ++n;
        }
    }
    return text.size();
}
} // namespace

std::string MidText(std::string_view text, int start, int length) {
    // Computed in long long so that start - 1 + length cannot overflow int before it is
    // range-checked.
    long long leftCount = static_cast<long long>(start) - 1 + length;
    if (length < 0 || leftCount < 0) throw TessaroError(ErrorKind::InvalidArgument, "Invalid procedure call or argument");
    // Checked before the value is narrowed to int for ByteOffset.
    CheckInt16(leftCount);
    std::string_view left = text.substr(0, ByteOffset(text, static_cast<int>(leftCount)));
    int count = CharCount(left);
    if (length >= count) return std::string(left);
    // Example: "abcdef", start 2, length 3 gives leftCount 4 and left "abcd" with count 4, and the
    // last 3 characters are "bcd". With start 0, leftCount is 2, and the whole "ab" comes back
    // because length 3 is at least 2.
    return std::string(left.substr(ByteOffset(left, count - length)));
}

int CentredEdge(double screenExtent, double dialogExtent) {
    // Each half is truncated on its own: screen 1023 and dialog 500 give 511 - 250 = 261. A dialog
    // wider than the screen gives a negative edge.
    return ToInt32(screenExtent) / 2 - ToInt32(dialogExtent) / 2;
}

} // namespace tessaro
