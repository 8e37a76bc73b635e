/*
 * Turns a branch or cyclone window's boxes into CBranch members plus description lines, or into
 * nothing when a check fails. Both readers take dimensions by box number, compensate the diameters
 * for wall thickness and check the lengths and angle. They then choose the two radius pairs by
 * join type through SetBranchRadii and SetTrunkRadii, or through SetCycloneRadii. Every member is
 * tested finite before it is returned. ApplyBranch copies the result onto the item. A failed check
 * shows a message, and the shared settings can be changed along the way.
 */
#include "items/cones_branches/BranchParams.h"

#include <algorithm>
#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// Message 29 in a plain box: the branch (or the offset) is too large for the trunk.
void ShowTooLarge() { MsgBox(MessageText(29), MsgButtons::OK, MsgIcon::None, ""); }

// The thickness lines, the branch-type line (messages 34, 35 and 38 to 40).
void AddWallLines(DescriptionLines& lines, double tA, double tB, std::int16_t inOrOnType) {
    lines.push_back(MessageText(34) + TextForm(tA));
    lines.push_back(MessageText(35) + TextForm(tB));
    // An InOrOnType outside kSetIn..kMeanToMean reads as Mean-to-Mean, which keeps the message
    // index within the range the join types span.
    const int type = inOrOnType < kSetIn || inOrOnType > kMeanToMean ? static_cast<int>(kMeanToMean) : inOrOnType;
    lines.push_back(MessageText(38 + type));
}

// Every value handed to the item must be a finite number.
BranchMembers Checked(BranchMembers m) {
    // Finite is called only for its check; its return value is dropped, so m passes through
    // unchanged.
    for (double* v : {&m.AxialAngle, &m.Offset, &m.LengthPipeA, &m.LengthPipeB, &m.LengthToIP, &m.TrunkThickness,
                      &m.BranchThickness, &m.BranchRadiusPipeA, &m.BranchRadiusPipeB, &m.TrunkRadiusPipeA,
                      &m.TrunkRadiusPipeB})
        Finite(*v, "branch dimension");
    return m;
}

}  // namespace

// The heel angle comes from two triangles. First b = (2a - t)/sin alpha, then c by the law of
// cosines with the included angle pi/2 - alpha, then the angle opposite t by the law of cosines
// again. For a = 50, alpha = pi/2, t = 2: b = 98, c = sqrt(9604 + 4 - 392) = 96, and the arccos
// argument is 18816/18816, so the angle is 0. Any failure in Div, Sqrt, Finite or ArcCos returns
// 0, meaning no compensation.
double BranchAngComp(double a, double alpha, double t) {
    try {
        const double b = Div(2 * a - t, std::sin(alpha));
        const double c = Sqrt(Finite(b * b + t * t - 2 * b * t * std::cos(HALF_PI - alpha), "side"));
        return Finite(ArcCos(Div(c * c + b * b - t * t, 2 * c * b)), "heel angle");
    } catch (const TessaroError&) {
        return 0;
    }
}

bool SetBranchRadii(BranchMembers& m, double r, double R, double tA, double tB, std::int16_t inOrOnType,
                    double offset) {
    // Ri and Ro are the trunk's inner and outer wall radii.
    const double Ri = R - tB / 2;
    const double Ro = R + tB / 2;
    m.BranchRadiusPipeA = r;
    switch (inOrOnType) {
        case kSetIn:
            // With R = 100 and tB = 4 (Ri = 98): r = 90 gives 98; r = 99 gives 100; r = 101 with
            // tA = 2 gives 102 - 1 = 101.
            if (r <= Ri) m.BranchRadiusPipeB = Ri;
            else if (r <= R) m.BranchRadiusPipeB = R;
            else m.BranchRadiusPipeB = tA < tB ? Ro - tA / 2 : R;
            break;
        case kSetOn:
            m.BranchRadiusPipeB = Ro;
            break;
        default:
            m.BranchRadiusPipeB = R;
            break;
    }
    // The branch pair must fit: |offset| + r may not pass the trunk radius chosen above.
    if (std::fabs(offset) + m.BranchRadiusPipeA > m.BranchRadiusPipeB) {
        ShowTooLarge();
        return false;
    }
    return true;
}

bool SetTrunkRadii(BranchMembers& m, double r, double R, double tA, double, std::int16_t inOrOnType, double offset) {
    m.TrunkRadiusPipeB = R;
    switch (inOrOnType) {
        // Set-In cuts the hole at the branch's outer radius, Set-On at its inner radius, and
        // Mean-to-Mean at r.
        case kSetIn: m.TrunkRadiusPipeA = r + tA / 2; break;
        case kSetOn: m.TrunkRadiusPipeA = r - tA / 2; break;
        default: m.TrunkRadiusPipeA = r; break;
    }
    // For example, offset 10 with r = 40 and tA = 4 under Set-In gives 10 + 42 = 52; against R =
    // 50, that is refused with message 29.
    if (std::fabs(offset) + m.TrunkRadiusPipeA > m.TrunkRadiusPipeB) {
        ShowTooLarge();
        return false;
    }
    return true;
}

std::optional<BranchReading> ReadBranchParameters(const ParameterInput& in, const BranchChoices& choices) {
    CPatternSettings& settings = in.Settings();
    // A check on the diagram hides the Offset page and shows the diagram; a check of the
    // offset does the opposite.
    DiagramPage* const diagram = in.front;
    DiagramPage* const offsetPage = in.plan;
    BranchReading out;
    BranchMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    // Each description line is the label followed by the box's text as typed.
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    // Each check lambda returns true when the check fails, and the caller then returns nothing.
    auto atLeast = [&](int box, double limit) { return CheckNotLessThan(in.Box(box), limit, offsetPage, diagram); };
    // The offset box must keep the branch axis within R - r of the trunk axis.
    auto offsetOutside = [&](int box, double R, double r) {
        // Holds the offset within ±(R - r): with R = 50 and r = 20, it must lie between -30 and
        // 30.
        return CheckNotGreaterThan(in.Box(box), R - r, diagram, offsetPage) ||
               CheckNotLessThan(in.Box(box), -(R - r), diagram, offsetPage);
    };

    // Wall thicknesses come from the settings, not from the boxes.
    const double tA = settings.ThicknessA;
    const double tB = settings.ThicknessB;
    // r and R below are the half diameters after NewDistance compensation, not the raw halves.
    const CThickCompensator compA = WindowCompensator(settings, 1, tA);
    const CThickCompensator compB = WindowCompensator(settings, 1, tB);
    m.Dtype = in.dtype;

    // A stays pi/2 for dtype 0, a square branch.
    double A = HALF_PI;
    double offset = 0;
    double r = 0;
    double R = 0;
    if (in.dtype == 0) {
        // Diameters and branch length must be positive before anything is derived from them.
        if (AnyNotPositive(in, {0, 1, 2}, offsetPage, diagram)) return std::nullopt;
        m.LengthPipeA = in.Value(2);
        m.LengthToIP = in.Value(3);
        m.LengthPipeB = in.Value(4);
        // The offset enters negated.
        offset = -in.Value(11);
        r = compA.NewDistance(in.Value(0) / 2, 0, 0);
        R = compB.NewDistance(in.Value(1) / 2, 0, 0);
        // The branch must reach past the trunk's outer surface: with R = 50 and tB = 4, at least
        // 52.
        if (atLeast(2, R + tB / 2)) return std::nullopt;
        A = HALF_PI;
        // The distance must be at least r, and the main length at least that distance plus r: r =
        // 20 and distance 100 need a main length of 120.
        if (atLeast(3, r) || atLeast(4, m.LengthToIP + r)) return std::nullopt;
        // A zero offset skips the range check.
        if (offset != 0 && offsetOutside(11, R, r)) return std::nullopt;
        line("Branch pipe diameter = ", 0);
        line("Main pipe diameter = ", 1);
        line("Branch pipe length = ", 2);
        line("Distance to intersection = ", 3);
        line("Main pipe length = ", 4);
        line("Offset = ", 11);
    } else {
        if (AnyNotPositive(in, {5, 6, 7}, offsetPage, diagram)) return std::nullopt;
        m.LengthPipeA = in.Value(7);
        m.LengthToIP = in.Value(8);
        m.LengthPipeB = in.Value(9);
        // The angle box holds degrees.
        A = DegToRad(in.Value(10));
        offset = -in.Value(12);
        r = compA.NewDistance(in.Value(5) / 2, 0, 0);
        R = compB.NewDistance(in.Value(6) / 2, 0, 0);
        // Here the offset is checked before the length, which decides which failing check the user
        // hears about first.
        if (offset != 0 && offsetOutside(12, R, r)) return std::nullopt;
        if (atLeast(7, R + tB / 2)) return std::nullopt;
        // The angle must be above 0 and no more than 90 degrees.
        if (CheckGreaterThan(in.Box(10), 0, offsetPage, diagram) ||
            CheckNotGreaterThan(in.Box(10), 90, offsetPage, diagram))
            return std::nullopt;
        const double sinA = std::sin(A);
        const double tanA = std::tan(A);
        // For A = 30 degrees, r = 20 and R = 50: the distance needs at least 40 + 86.6 = 126.6,
        // and the main length at least 34.6 + 100 = 134.6.
        if (atLeast(8, Div(r, sinA) + Div(R, tanA)) || atLeast(9, Div(r, tanA) + Div(R, sinA)))
            return std::nullopt;
        line("Branch pipe diameter = ", 5);
        line("Main pipe diameter = ", 6);
        line("Branch pipe length = ", 7);
        line("Distance to intersection = ", 8);
        line("Main pipe length = ", 9);
        line("Branch angle = ", 10);
        line("Offset = ", 12);
    }

    AddWallLines(lines, tA, tB, choices.InOrOnType);
    // A half pattern cannot take an offset. Message 19 shows, and HalfPattern is cleared in the
    // shared settings before the pattern line is written; the change stays even if a later check
    // fails.
    if (settings.HalfPattern && offset != 0) {
        MsgBox(MessageText(19), MsgButtons::OK, MsgIcon::None, "");
        settings.HalfPattern = false;
    }
    lines.push_back(PatternLine(in.category, settings.HalfPattern));
    // The description lines are complete before this check, but nothing is returned without a
    // chosen pattern.
    if (NoPatternChosen(choices.PatternSelect, choices.PatternView)) return std::nullopt;

    // Heel compensation: Set-On, asked for, and an angled branch only.
    if (choices.InOrOnType == kSetOn && choices.HeelCompensation == 1 && A < HALF_PI) {
        // BranchAngComp returns 0 on failure, which leaves A as read.
        A -= BranchAngComp(r, A, tA);
        // A wall nearly as thick as the branch is wide would turn the branch past the
        // trunk axis: the branch diameter must allow for it.
        if (!(A > 0)) {
            // The refusal is built by hand and aimed at the branch diameter box, 0 or 5 by dtype.
            CheckResult refused;
            refused.failed = true;
            refused.showsMessage = true;
            refused.message = MessageText(17);
            ApplyCheckResult(refused, in.Box(in.dtype == 0 ? 0 : 5), offsetPage, diagram);
            return std::nullopt;
        }
    }

    // The branch pair is checked first; when it fails, the trunk pair is not checked.
    if (!SetBranchRadii(m, r, R, tA, tB, choices.InOrOnType, offset)) return std::nullopt;
    if (!SetTrunkRadii(m, r, R, tA, tB, choices.InOrOnType, offset)) return std::nullopt;
    m.AxialAngle = A;
    m.Offset = offset;
    m.TemplateType = settings.TemplateType;
    m.TrunkThickness = tB;
    m.BranchThickness = tA;
    // Checked takes m by value and returns it, so out.members gets the tested copy.
    out.members = Checked(m);
    return out;
}

bool CheckRadii(const ParameterInput& in, double r, double R, double tA, double tB, int inletBox, int bodyBox,
                const BranchChoices& choices) {
    const double odA = r + tA / 2;
    const double idA = r - tA / 2;
    const double odB = R + tB / 2;
    const double idB = R - tB / 2;
    // Each pipe's inner radius must allow for its wall thickness.
    if (CheckThicknessAllowance(in.Box(inletBox), idA, 0)) return false;
    if (CheckThicknessAllowance(in.Box(bodyBox), idB, 0)) return false;

    double first = 0;
    double second = 0;
    // PatternSelect 2 and 1 choose different radius pairs by join type; any other value passes
    // with only the thickness checks.
    if (choices.PatternSelect == 2) {
        switch (choices.InOrOnType) {
            case kSetIn: first = odA; second = odB; break;
            case kSetOn: first = r; second = odB; break;
            default: first = r; second = R; break;
        }
    } else if (choices.PatternSelect == 1) {
        switch (choices.InOrOnType) {
            case kSetIn: first = odA; second = R; break;
            case kSetOn: first = idA; second = R; break;
            default: first = r; second = R; break;
        }
    } else {
        return true;
    }
    // A failure here shows message 29.
    if (CheckNotBelow(in.Box(inletBox), first, second)) {
        ShowTooLarge();
        return false;
    }
    return true;
}

// Worked example: r = 20, R = 50, tA = 2, tB = 4 under Set-In gives BranchRadiusPipeB = 51 and
// TrunkRadiusPipeA = 21. The offset is then min(51 - 20, 50 - 21) = 29, so the tighter pair just
// touches its trunk radius.
void SetCycloneRadii(BranchMembers& m, double r, double R, double tA, double tB, std::int16_t inOrOnType) {
    m.BranchRadiusPipeA = r;
    switch (inOrOnType) {
        case kSetIn:
            m.BranchRadiusPipeB = R + tB / 2 - tA / 2;
            m.TrunkRadiusPipeA = r + tA / 2;
            break;
        case kSetOn:
            m.BranchRadiusPipeB = R + tB / 2;
            m.TrunkRadiusPipeA = r - tA / 2;
            break;
        default:
            m.BranchRadiusPipeB = R;
            m.TrunkRadiusPipeA = r;
            break;
    }
    m.TrunkRadiusPipeB = R;
    m.Offset = std::min(m.BranchRadiusPipeB - m.BranchRadiusPipeA, m.TrunkRadiusPipeB - m.TrunkRadiusPipeA);
}

std::optional<BranchReading> ReadCycloneParameters(const ParameterInput& in, const BranchChoices& choices) {
    CPatternSettings& settings = in.Settings();
    BranchReading out;
    BranchMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    // The cyclone checks pass no pages, so no page is switched.
    auto atLeast = [&](int box, double limit) { return CheckNotLessThan(in.Box(box), limit); };

    const double tA = settings.ThicknessA;
    const double tB = settings.ThicknessB;
    const CThickCompensator compA = WindowCompensator(settings, 1, tA);
    const CThickCompensator compB = WindowCompensator(settings, 1, tB);
    m.Dtype = in.dtype;

    const bool angled = in.dtype != 0;
    // The boxes of the type: inlet D, body D, inlet length, distance, body length.
    const int first = angled ? 5 : 0;
    // The five boxes run from 0 or from 5 according to dtype; box 10, the angle, serves both.
    const int inlet = first, body = first + 1, length = first + 2, distance = first + 3, bodyLength = first + 4;
    if (AnyNotPositive(in, {inlet, body, length})) return std::nullopt;
    m.LengthPipeA = in.Value(length);
    m.LengthToIP = in.Value(distance);
    m.LengthPipeB = in.Value(bodyLength);
    double A = angled ? DegToRad(in.Value(10)) : HALF_PI;
    const double r = compA.NewDistance(in.Value(inlet) / 2, 0, 0);
    const double R = compB.NewDistance(in.Value(body) / 2, 0, 0);
    // CheckRadii runs before the length checks, so a radius problem is reported first.
    if (!CheckRadii(in, r, R, tA, tB, inlet, body, choices)) return std::nullopt;
    if (atLeast(length, R + tB / 2)) return std::nullopt;
    if (!angled) {
        A = HALF_PI;
        if (atLeast(distance, r) || atLeast(bodyLength, r + m.LengthToIP)) return std::nullopt;
    } else {
        // The same rule as the branch reader: above 0 and no more than 90 degrees.
        if (CheckGreaterThan(in.Box(10), 0) || CheckNotGreaterThan(in.Box(10), 90)) return std::nullopt;
        const double sinA = std::sin(A);
        const double tanA = std::tan(A);
        if (atLeast(distance, Div(r, sinA) + Div(R, tanA)) || atLeast(bodyLength, Div(r, tanA) + Div(R, sinA)))
            return std::nullopt;
    }
    line("Branch pipe diameter = ", inlet);
    line("Main pipe diameter = ", body);
    line("Branch pipe length = ", length);
    line("Distance to intersection = ", distance);
    line("Main pipe length = ", bodyLength);
    // Only the angled type writes an angle line.
    if (angled) line("Branch angle = ", 10);

    AddWallLines(lines, tA, tB, choices.InOrOnType);
    lines.push_back(PatternLine(in.category, settings.HalfPattern));
    if (NoPatternChosen(choices.PatternSelect, choices.PatternView)) return std::nullopt;

    SetCycloneRadii(m, r, R, tA, tB, choices.InOrOnType);
    // A pair whose inlet is wider than its body leaves a negative offset: that pair's
    // inlet would miss the body altogether.
    if (m.Offset < 0) {
        // Focus goes to the inlet box before the message shows.
        in.Box(inlet).SetFocus();
        ShowTooLarge();
        return std::nullopt;
    }
    m.AxialAngle = A;
    m.TemplateType = settings.TemplateType;
    m.TrunkThickness = tB;
    m.BranchThickness = tA;
    out.members = Checked(m);
    return out;
}

void ApplyBranch(const BranchMembers& m, CBranch& item) {
    item.BranchRadiusPipeA = m.BranchRadiusPipeA;
    item.BranchRadiusPipeB = m.BranchRadiusPipeB;
    item.TrunkRadiusPipeA = m.TrunkRadiusPipeA;
    item.TrunkRadiusPipeB = m.TrunkRadiusPipeB;
    item.Dtype = m.Dtype;
    item.AxialAngle = m.AxialAngle;
    item.Offset = m.Offset;
    item.LengthPipeA = m.LengthPipeA;
    item.LengthPipeB = m.LengthPipeB;
    item.LengthToIP = m.LengthToIP;
    // JoinAngle is set to 0 for every reading.
    item.JoinAngle = 0;
    item.TemplateType = m.TemplateType;
    item.TrunkThickness = m.TrunkThickness;
    item.BranchThickness = m.BranchThickness;
}

} // namespace tessaro
