/*
 * Turns the Auger window's boxes into auger members and description lines, then copies those
 * members onto a CAuger. ReadAugerParameters picks its box set by dtype and checks the boxes in
 * order, returning nothing at the first failure. It derives the missing diameter from the flight
 * width and ends the lines with thickness and pattern lines. ApplyAuger writes the members onto
 * the item.
 */
#include "items/misc/AugerParams.h"

#include <algorithm>

#include "kernel/Checked.h"

namespace tessaro {

namespace {

// CheckGreaterThan(0) on each box in turn; true at the first that fails.
bool AnyNotAboveZero(const ParameterInput& in, std::initializer_list<int> boxes) {
    // CheckGreaterThan returns true on failure, so the loop stops at the first box not above zero
    // and the boxes after it go unchecked.
    for (int b : boxes) {
        if (CheckGreaterThan(in.Box(b), 0)) return true;
    }
    return false;
}

} // namespace

std::optional<AugerReading> ReadAugerParameters(const ParameterInput& in) {
    AugerReading out;
    AugerMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    m.Dtype = in.dtype;

    switch (in.dtype) {
        case 0: {
            const double D = in.Value(0), w = in.Value(3);
            if (AnyNotAboveZero(in, {0, 1, 2, 3})) return std::nullopt;
            // The width may be at most half the diameter, so the inside diameter D - 2w stays at
            // or above zero: D = 100 with w = 20 gives 60, w = 50 gives 0, and w = 51 fails.
            if (CheckNotGreaterThan(in.Box(3), D / 2)) return std::nullopt;
            m.Pitch = in.Value(1);
            m.Length = in.Value(2);
            m.OutsideDia1 = m.OutsideDia2 = D;
            m.InsideDia1 = m.InsideDia2 = D - 2 * w;
            line("Outside diameter = ", 0);
            line("Pitch = ", 1);
            line("Fight width = ", 3);
            line("Length = ", 2);
            break;
        }
        case 1: {
            const double D1 = in.Value(4), D2 = in.Value(5), w = in.Value(8);
            if (AnyNotAboveZero(in, {4, 5, 6, 7, 8})) return std::nullopt;
            // The width is checked against the smaller end: D1 = 200 and D2 = 100 allow w up to
            // 50, whereas w = 60 would leave D2 - 2w = -20.
            if (CheckNotGreaterThan(in.Box(8), std::min(D1, D2) / 2)) return std::nullopt;
            m.Pitch = in.Value(6);
            m.Length = in.Value(7);
            m.OutsideDia1 = D1;
            m.OutsideDia2 = D2;
            m.InsideDia1 = D1 - 2 * w;
            m.InsideDia2 = D2 - 2 * w;
            line("Outside diameter 1 = ", 4);
            line("Outside diameter 2 = ", 5);
            line("Pitch = ", 6);
            line("Fight width = ", 8);
            line("Length = ", 7);
            break;
        }
        case 2: {
            const double d = in.Value(9), w = in.Value(11);
            if (AnyNotAboveZero(in, {9, 10, 11})) return std::nullopt;
            // One plate spans one turn, so the length is the pitch; the outside diameter is built
            // up from the inside one, so d = 80 with w = 10 gives 100, and no upper bound on w is
            // needed.
            m.Pitch = m.Length = in.Value(10);
            m.InsideDia1 = m.InsideDia2 = d;
            m.OutsideDia1 = m.OutsideDia2 = d + 2 * w;
            lines.push_back("Single plate type - based on ID");
            line("Inside diameter = ", 9);
            line("Pitch = ", 10);
            line("Fight width = ", 11);
            lines.push_back("Length = Pitch");
            break;
        }
        // Any dtype other than 0, 1 or 2 takes the single-plate outside-diameter boxes.
        default: {
            const double D = in.Value(12), w = in.Value(14);
            if (AnyNotAboveZero(in, {12, 13, 14})) return std::nullopt;
            m.Pitch = m.Length = in.Value(13);
            m.OutsideDia1 = m.OutsideDia2 = D;
            m.InsideDia1 = m.InsideDia2 = D - 2 * w;
            lines.push_back("Single plate type - based on OD");
            line("Outside diameter = ", 12);
            line("Pitch = ", 13);
            line("Fight width = ", 14);
            lines.push_back("Length = Pitch");
            break;
        }
    }
    const CPatternSettings& settings = in.Settings();
    lines.push_back(ThicknessLine(settings.Thickness));
    // Passes false where the elliptical hole passes the settings' HalfPattern.
    lines.push_back(PatternLine(in.category, false));
    m.Thickness = settings.Thickness;
    // These checks run only after every box check has passed, so a non-finite value raises
    // TessaroError instead of returning nothing.
    for (double v : {m.Pitch, m.Length, m.InsideDia1, m.OutsideDia1, m.InsideDia2, m.OutsideDia2, m.Thickness})
        Finite(v, "auger dimension");
    return out;
}

void ApplyAuger(const AugerMembers& m, CAuger& item) {
    item.Dtype = m.Dtype;
    item.Pitch = m.Pitch;
    item.Length = m.Length;
    item.InsideDia1 = m.InsideDia1;
    item.OutsideDia1 = m.OutsideDia1;
    item.InsideDia2 = m.InsideDia2;
    item.OutsideDia2 = m.OutsideDia2;
    // No box supplies JoinAngle, so every apply resets it to 0.
    item.JoinAngle = 0;
    item.Thickness = m.Thickness;
}

} // namespace tessaro
