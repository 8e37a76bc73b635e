/*
 * Writes the coordinate table of the drawn pattern to a text file and then prints it from that
 * file. WriteCoordinateTable offsets each surface's fold points by the extents' first corner with
 * OffsetList, formats them with FormatPoint and lays each row out with ZonedLine. PutLine converts
 * every line to Windows-1252 and raises on a failed write. SendTableToPrinter reads the lines back
 * through GetLine, and PrintCoordinateTable calls it only after the write has succeeded.
 */
#include "display/CoordinateTable.h"

#include <exception>
#include <fstream>

#include "display/DrawingDevice.h"
#include "display/ObjectDisplay.h"
#include "kernel/Error.h"
#include "kernel/CodePage.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ErrorModule.h"

namespace tessaro {

namespace {

// One line of the table file: the text in the file's code page and CR LF; a failed
// write raises.
void PutLine(std::ofstream& out, const std::string& text) {
    out << Utf8ToCp1252(text) << "\r\n";
    // The stream is checked after each line, so a write failure raises at the line where it
    // happens instead of only at close.
    if (!out) throw TessaroError(ErrorKind::Io, "The coordinate table could not be written");
}

// The lines of the file without their line ends, one by one.
bool GetLine(std::ifstream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Strips the CR of the CR LF ending, so printed lines carry no stray carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Cp1252ToUtf8(line);
    return true;
}

} // namespace

std::string ZonedLine(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Pads to the next zone start past the current end. With a line of 5 characters the
        // padding is (0 + 1) * 14 - 5 = 9 blanks, so the next item starts at 14. With a line of 14
        // characters it is 14 blanks, so the next item starts at 28.
        if (i > 0) line.append((line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth - line.size(), ' ');
        line += items[i];
    }
    return line;
}

PointsPtr OffsetList(const C3DPoints& list, const C3DPoint& origin) {
    PointsPtr out = NewPoints();
    for (const C3DPoint& p : list) out->Add(C3DPoint(p.x - origin.x, p.y - origin.y, 0, 0));
    return out;
}

std::string FormatPoint(const C3DPoint* point, bool withZ) {
    if (!point) return "";
    // The file's numbers keep "." whatever the user's locale: "," parts x from y.
    const auto number = [](double v) { return TextForm(RoundHalfEven(v, gOptions.Decimals)); };
    std::string text = number(point->x);
    text += ',';
    text += number(point->y);
    if (withZ) {
        text += ',';
        text += number(point->z);
    }
    return text;
}

void WriteCoordinateTable(CObjectDisplay& display, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw TessaroError(ErrorKind::Io, "Cannot create " + path);
    PutLine(out, gAppTitle);

    if (!display.DisplaySurfaces) throw TessaroError(ErrorKind::AbsentObject, "Nothing is drawn");
    const CRuleSurfs& surfaces = *display.DisplaySurfaces;
    // Measured from the surfaces as they are drawn now, as the coordinate grid is.
    C3DPoint origin;
    // With no surface the origin stays default-constructed and the loop below writes no rows.
    if (surfaces.Count() >= 1) origin = display.PatternExtents()->Item(1);

    std::int32_t k = 0;
    for (const CRuleSurf& S : surfaces) {
        ++k;
        PutLine(out, "Suface No: " + std::to_string(k));
        PutLine(out, "");
        PutLine(out, ZonedLine({"Number", "A", "B", "C"}));
        PutLine(out, std::string(62, '-'));
        PutLine(out, ZonedLine({"", "X,Y", "X,Y", "X,Y"}));

        const PointsPtr A = OffsetList(*SelectOddFlagPoints(S.List1), origin);
        const PointsPtr B = OffsetList(*SelectOddFlagPoints(S.List2), origin);
        PointsPtr C;
        if (S.List3 && S.List3->Count() >= 2) C = OffsetList(*SelectOddFlagPoints(S.List3), origin);

        for (std::int32_t i = 1; i <= A->Count(); ++i) {
            // Item raises for a row that B (or C) does not have.
            const std::string a = FormatPoint(&A->Item(i), false);
            const std::string b = FormatPoint(&B->Item(i), false);
            // Column C is empty when the surface has no hole outline of at least two points.
            // ZonedLine still pads up to its zone start.
            const std::string c = C ? FormatPoint(&C->Item(i), false) : "";
            PutLine(out, ZonedLine({std::to_string(i), a, b, c}));
        }
    }
    out.close();
    // Closing flushes the buffer, so a failure that appears only on the flush is caught here.
    if (out.fail()) throw TessaroError(ErrorKind::Io, "The coordinate table could not be written");
}

void SendTableToPrinter(const std::string& fileName, DrawingDevice* printer) {
    try {
        std::ifstream in(fileName, std::ios::binary);
        if (!in) throw TessaroError(ErrorKind::Io, "Cannot open " + fileName);
        if (!printer) throw TessaroError(ErrorKind::AbsentObject, "No printer");
        auto nextLine = [&in]() {
            std::string line;
            if (!GetLine(in, line)) throw TessaroError(ErrorKind::Io, "Input past end of file");
            return line;
        };

        printer->SetFont("Arial", 14, true);
        // A file with no lines raises here, and that exception leads to the message below.
        const std::string title = nextLine();
        printer->PrintLine(" ");
        printer->PrintLine(title);
        printer->PrintLine(" ");

        // A file holding the title alone raises here, before the font changes to Courier New.
        const std::string first = nextLine();
        printer->SetFont("Courier New", 12, false);
        printer->PrintLine(first);
        std::string line;
        while (GetLine(in, line)) printer->PrintLine(line);
    } catch (const std::exception&) {
        // Every exception from opening, reading or printing ends up here. The stream is closed as
        // it leaves scope.
        MsgBox("Error in CObjectDisplay:SendTableToPrinter", MsgButtons::OK, MsgIcon::None);
    }
}

void PrintCoordinateTable(CObjectDisplay& display) {
    try {
        WriteCoordinateTable(display, kCoordinateTableFile);
    } catch (const std::exception&) {
        MsgBox("Error in COptions:WriteTableFile", MsgButtons::OK, MsgIcon::None);
        // Returning here keeps the printer from printing a partial or stale file.
        return;
    }
    SendTableToPrinter(kCoordinateTableFile, display.PrintDevice.get());
}

} // namespace tessaro
