#pragma once
// What every item window's reading of its dimension boxes shares: the boxes and pages it
// hands to the checks, the allowance for thickness and the common description lines.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kernel/Checked.h"
#include "kernel/ThickCompensator.h"
#include "settings/ErrorModule.h"
#include "settings/PatternSettings.h"

namespace tessaro {

// The input of one reading of a window's dimension boxes.
struct ParameterInput {
    // txtParameter(i) as the checks see it.
    std::function<EntryBox&(int)> box;
    // The window's pattern settings (some types fix the join angle while reading).
    CPatternSettings* settings = nullptr;
    // The catalogue item name (the description block's last line begins with it).
    std::string category;
    // The window's dimensioning type, counted from 0.
    std::int16_t dtype = 0;
    // The two pages of the current type, for windows whose checks switch pages:
    // the diagram (Picture1(Dtype)) and the plan page (pboxMore(Dtype)).
    DiagramPage* front = nullptr;
    DiagramPage* plan = nullptr;

    EntryBox& Box(int index) const { return box(index); }
    double Value(int index) const { return BoxValue(box(index)); }
    std::string Text(int index) const { return box(index).Text(); }
    CPatternSettings& Settings() const { return *settings; }
};

// The description lines a reading adds after the two comment lines.
using DescriptionLines = std::vector<std::string>;

// The window's allowance for material thickness: the pattern settings' thickness and
// position (mean, inside, outside) with the given shape type.
CThickCompensator WindowCompensator(const CPatternSettings& settings, std::int16_t shapetype);
// The same for one wall of an item whose walls have thicknesses of their own.
CThickCompensator WindowCompensator(const CPatternSettings& settings, std::int16_t shapetype, double thickness);
// The shortest leg of a two-piece elbow whose throat keeps a length of 0 or more,
// r / tan(A/2) for the angle A between the legs, to 12 significant digits: the degrees'
// conversion leaves A/2 a hair under 45 degrees for a right angle, which would refuse a leg
// of exactly r with "... equal to or greater than" r itself. A real shortfall is far above
// that rounding.
double LeastElbowLeg(double r, double A);

// The length of each straight side of an oval duct's mean-line section: its overall length
// as entered, allowed for thickness with shape type 3, less twice the compensated radius
// of its half circles.
double OvalCentreDistance(const CPatternSettings& settings, double radius, double length);

// CheckPositive on each box in turn, the pages handed to every one; true at the first
// that fails (it has shown its message).
bool AnyNotPositive(const ParameterInput& in, std::initializer_list<int> boxes, DiagramPage* shown = nullptr,
                    DiagramPage* toShow = nullptr);
// The two ends of one cone, entered as diameters in the boxes large and small, with R and
// r their compensated radii: CheckThicknessAllowance on the large end, then on the small
// one (half the thickness must not exceed the radius), then CheckLessThan: the small
// diameter below the large one as typed. True at the first that fails.
bool ConeEndsRefused(const ParameterInput& in, int large, int small, double R, double r);
// CheckGreaterThan(low), then CheckLessThan(high) on the box: true when the box does not
// lie strictly between the two.
bool NotStrictlyBetween(const ParameterInput& in, int box, double low, double high, DiagramPage* shown = nullptr,
                        DiagramPage* toShow = nullptr);
// The last check of a count typed into a box (the sides of a polygon, the pieces of a
// bend) that the item holds as a 16-bit number: true when the count passes most. It then
// shows message, which names the whole range of counts, and marks the box as the other
// checks do. The checks of a whole number and of the least count come before it.
bool CountAboveRange(const ParameterInput& in, int box, double most, int message, DiagramPage* shown = nullptr,
                     DiagramPage* toShow = nullptr);
// The steepest tilt (degrees) of a plane that crosses the axis at height h and must stay
// above the base over the radius r: RadToDeg(arctan(h / r)).
double TiltLimit(double h, double r);

// Today's date in the short form day/month/year ("05/03/2024").
std::string ShortDateText();

// "Thickness = " and the thickness in its plain number text.
std::string ThicknessLine(double thickness);
// "Dimensions are based on the " and "mean", "inside" or "outside".
std::string PositionLine(const CPatternSettings& settings);
// The item name, two blanks, "Half pattern" or "Full pattern", two blanks and the date.
std::string PatternLine(const std::string& category, bool halfPattern);

// For windows that develop a chosen piece or layout: when the pattern view is asked for
// with no pattern chosen (patternSelect 0), shows "A pattern must be selected" (message 26)
// with an OK button and the program's title, and answers true; otherwise shows nothing.
bool NoPatternChosen(std::int16_t patternSelect, bool patternView);

} // namespace tessaro
