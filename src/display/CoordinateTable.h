#pragma once
// The coordinate table of a drawn pattern, for marking out by hand: the x,y of every fold
// point (the points with an odd flag) of each surface's List1 (column A), List2 (column B)
// and hole outline List3 (column C), measured from the lower-left corner of the extents of
// the surfaces drawn now. The table is written to the text file "Coordinates.txt" in the
// current directory (overwritten each time and left on disk) and then printed from that file.
//
// File layout, each line ended by CR LF:
//   the window title gAppTitle
//   for each surface k = 1, 2, ...:
//     "Suface No: " k
//     an empty line
//     "Number", "A", "B", "C" in print zones
//     62 "-"
//     "", "X,Y", "X,Y", "X,Y" in print zones
//     one row per fold point of List1: its number, then the A, B and C point texts
// Print zones are 14 characters wide: every item after the first starts at the first zone
// start past the end of the item before it (so a 14-character item is followed by a blank
// zone, and items never touch); blanks fill the gap, also before an empty last item.
// A point text is "x,y", each rounded half to even to gOptions.Decimals places, shortest form,
// with "." as decimal separator whatever the user's locale. The file's text is in the
// Windows-1252 code page.

#include <string>
#include <vector>

#include "kernel/Points.h"

namespace tessaro {

class CObjectDisplay;
class DrawingDevice;

inline constexpr const char* kCoordinateTableFile = "Coordinates.txt";
inline constexpr std::size_t kPrintZoneWidth = 14;

// The items laid out in print zones (nothing follows the last item).
std::string ZonedLine(const std::vector<std::string>& items);

// A new list holding, for each point in order, (p.x - origin.x, p.y - origin.y, 0), flag 0.
PointsPtr OffsetList(const C3DPoints& list, const C3DPoint& origin);

// "x,y" (or "x,y,z" with withZ), each coordinate rounded to gOptions.Decimals places
// (halves to even) in its shortest decimal form; "" when there is no point.
std::string FormatPoint(const C3DPoint* point, bool withZ);

// Writes the table of the display's drawn surfaces to `path`, first making the display's
// ExtentsCorners the extents of those surfaces. Raises TessaroError when nothing is drawn,
// when a fold-point list of B (or C) is shorter than A, or when the file cannot be written;
// the file is closed on every path and keeps the lines written before the failure.
void WriteCoordinateTable(CObjectDisplay& display, const std::string& path);

// Prints the table file on the printer: the title in "Arial" 14 point bold between two
// lines of one blank, then the rest in "Courier New" 12 point, one printed line per file
// line. Starts and ends no document. A failure (no file, a file of the title alone, no
// printer) shows "Error in CObjectDisplay:SendTableToPrinter"; the file is closed.
void SendTableToPrinter(const std::string& fileName, DrawingDevice* printer);

// Writes "Coordinates.txt" in the current directory and prints it on the display's
// PrintDevice. When the file cannot be written it shows "Error in COptions:WriteTableFile"
// and prints nothing. The caller ends the printer's document.
void PrintCoordinateTable(CObjectDisplay& display);

} // namespace tessaro
