/*
 * Turns the DXF transfer file into an HPGL plot file and then hands that file to a plotter script.
 * TransferTempFile reads the entity names one at a time. Each LINE, ARC and TEXT is shifted so
 * that the lower-left corner of the pattern's extents lands at zero, then scaled by PlotScale into
 * integer plotter coordinates and written through Put. PrintUnits, SurfaceList and FileName must
 * be set before conversion. After that, the starter set through SetProgramStarter runs the script
 * on the finished file.
 */
#include "io/Hpgl.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "display/ObjectDisplay.h"
#include "io/TransferFile.h"
#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"

namespace tessaro {

const char* const kPlotScriptText =
    "#!/bin/sh\n"
    "# Sends an HPGL plot file to the pen plotter on the second serial port\n"
    "# (9600 baud, no parity, 8 data bits, 1 stop bit).\n"
    "# Usage: Plot.sh PLOTFILE\n"
    "port=/dev/ttyS1\n"
    "stty -F \"$port\" 9600 -parenb cs8 -cstopb || exit 1\n"
    "exec cat -- \"$1\" > \"$port\"\n";

// ---- the conversion ----------------------------------------------------------------------

void CHPGL::TransferTempFile() {
    // Item(1) is (minX, minY), and negating it gives the shift. For example, with minX = -12.5
    // every x moves by +12.5.
    ExtentsList = PatternExtents();
    // A PrintUnits value of 6 gives a scale of 40; any other value gives 1016.
    PlotScale = PrintUnits == 6 ? 40.0 : 1016.0;
    const C3DPoint& corner = ExtentsList->Item(1);
    const C3DPoint origin(-corner.x, -corner.y, 0);

    // A missing transfer file is a failure: there is nothing to plot, and an old plot file
    // must not be taken for this drawing.
    if (!TransferFileExists(gTransferFile))
        throw TessaroError(ErrorKind::Io, "The transfer file " + gTransferFile + " does not exist");
    try {
        CTransferReader in(gTransferFile);
        OpenPlotFile();
        // Only the name pairs (group code 0) are compared with the entity names.
        for (;;) {
            const std::string name = in.NextEntityName();  // raises at the end of a file without "EOF"
            if (name == "EOF") break;
            if (name == "LINE") ConvertLine(in, origin);
            else if (name == "ARC") ConvertArc(in, origin);
            else if (name == "TEXT") ConvertText(in, origin);
        }
        ClosePlotFile();
    } catch (...) {
        // Leave no half-written plot file behind to be sent later by mistake.
        if (plotFile_.is_open()) {
            plotFile_.close();
            std::error_code ec;
            std::filesystem::remove(FileName, ec);
        }
        throw;
    }
}

void CHPGL::ConvertLine(CTransferReader& in, const C3DPoint& origin) {
    const TransferLine e = in.ReadLineEntity();
    // PatternExtents sets z to 0 for every corner, so origin.z is 0 and the z shift adds nothing.
    const C3DPoint p1(e.p1.x + origin.x, e.p1.y + origin.y, e.p1.z + origin.z);
    const C3DPoint p2(e.p2.x + origin.x, e.p2.y + origin.y, e.p2.z + origin.z);
    PlotLine(p1, p2, e.layer);
}

void CHPGL::ConvertArc(CTransferReader& in, const C3DPoint& origin) {
    const TransferArc e = in.ReadArcEntity();
    const C3DPoint centre(e.centre.x + origin.x, e.centre.y + origin.y, e.centre.z + origin.z);
    PlotArc(centre, e.radius, e.startAngle, e.endAngle, e.layer);
}

void CHPGL::ConvertText(CTransferReader& in, const C3DPoint& origin) {
    const TransferText e = in.ReadTextEntity();
    const C3DPoint point(e.point.x + origin.x, e.point.y + origin.y, e.point.z + origin.z);
    // Rotation arrives in degrees and becomes radians here. Height and justification are passed
    // along, but PlotText ignores both.
    PlotText(e.text, point, DegToRad(e.rotation), e.height, e.justification, e.layer);
}

void CHPGL::PlotArc(const C3DPoint& centre, double radius, double start, double end, const std::string&) {
    // Angles are in degrees. With start 350 and end 10, end becomes 370 and the sweep is +20, so
    // the arc runs counter-clockwise as DXF arcs do.
    if (end < start) end += 360;
    const C3DPoint from = PolarPoint(centre, DegToRad(start), radius);
    const double sweep = Finite(end - start);
    Put("PU;");
    Put("PA" + PlotterXY(from) + ";");
    Put("PD;");
    // AA draws from the current pen position around the given centre through the sweep angle in
    // degrees.
    Put("AA" + PlotterXY(centre) + "," + TextForm(sweep) + ",1;");
}

void CHPGL::PlotText(const std::string& text, const C3DPoint& point, double rotation, double, double,
                     const std::string&) {
    // The text direction is scaled to 100 and rounded to three places. A rotation of 0 gives
    // 100,0, and 90° gives 0,100 because the tiny cosine rounds away.
    const double run = RoundHalfEven(std::cos(rotation) * 100, 3);
    const double rise = RoundHalfEven(std::sin(rotation) * 100, 3);
    Put("PU;");
    Put("PA" + PlotterXY(point) + ";");
    Put("DI" + TextForm(run) + "," + TextForm(rise) + ";");
    // This sets # as the label terminator, so the LB instruction that follows ends at the #
    // appended to the text.
    Put("DT#;");
    Put("LB" + text + "#;");
}

void CHPGL::PlotLine(const C3DPoint& p1, const C3DPoint& p2, const std::string&) {
    Put("PU;");
    Put("PA" + PlotterXY(p1) + ";");
    Put("PD;");
    Put("PA" + PlotterXY(p2) + ";");
}

std::string CHPGL::PlotterXY(const C3DPoint& p) const {
    // The result is plotter units as integers. For example, x = 2.5 at a scale of 40 gives 100.
    const std::int32_t x = ToInt32(Finite(p.x * PlotScale));
    const std::int32_t y = ToInt32(Finite(p.y * PlotScale));
    return std::to_string(x) + "," + std::to_string(y);
}

void CHPGL::OpenPlotFile() {
    // The file is opened in binary mode so the "\r\n" from Put is written exactly as given.
    plotFile_.open(FileName, std::ios::binary | std::ios::trunc);
    if (!plotFile_) throw TessaroError(ErrorKind::Io, "Cannot create the plot file " + FileName);
    Put("IN;");
    Put("SP1;");
}

void CHPGL::ClosePlotFile() {
    Put("PU;");
    Put("SP0;");
    plotFile_.close();
    // The stream is checked after closing, so a failed final flush still raises.
    if (plotFile_.fail()) throw TessaroError(ErrorKind::Io, "Cannot write the plot file " + FileName);
}

void CHPGL::Put(const std::string& instruction) {
    // Each instruction goes on its own CRLF-ended line, converted to code page 1252.
    plotFile_ << Utf8ToCp1252(instruction) << "\r\n";
    if (!plotFile_) throw TessaroError(ErrorKind::Io, "Cannot write the plot file " + FileName);
}

PointsPtr CHPGL::PatternExtents() const {
    if (!SurfaceList) throw TessaroError(ErrorKind::AbsentObject, "No surfaces to plot");
    const auto list1 = [](const CRuleSurf& s) -> const C3DPoints& {
        if (!s.List1 || !s.List2) throw TessaroError(ErrorKind::AbsentObject, "Surface without point lists");
        return *s.List1;
    };
    // The bounds start at a real point, and then both lists of every surface are scanned. List2 is
    // read at the indexes of List1.
    const C3DPoint& first = list1(SurfaceList->Item(1)).Item(1);
    double minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const CRuleSurf& s : *SurfaceList) {
        const C3DPoints& l1 = list1(s);
        for (std::int32_t i = 1; i <= l1.Count(); ++i) {
            for (const C3DPoint* p : {&l1.Item(i), &s.List2->Item(i)}) {
                if (p->x < minX) minX = p->x;
                if (p->y < minY) minY = p->y;
                if (p->x > maxX) maxX = p->x;
                if (p->y > maxY) maxY = p->y;
            }
        }
    }
    // The five corners form a closed ring, with the first corner repeated at the end.
    // TransferTempFile uses only the first corner.
    PointsPtr corners = NewPoints();
    corners->Add(minX, minY, 0);
    corners->Add(maxX, minY, 0);
    corners->Add(maxX, maxY, 0);
    corners->Add(minX, maxY, 0);
    corners->Add(minX, minY, 0);
    return corners;
}

// ---- the hand-off ------------------------------------------------------------------------

namespace {

// The starter is a function-local static. It stays empty, so SendToPlotter fails, until
// SetProgramStarter installs a starter.
ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

} // namespace

// The previous starter is returned so that the caller can put it back later.
ProgramStarter SetProgramStarter(ProgramStarter starter) { return std::exchange(Starter(), std::move(starter)); }

// The file name is not used. The same fixed script is rewritten into the transfer folder on every
// send.
void WritePlotBatch(const std::string&) {
    const std::string path = TransferFolderFile(kPlotScriptName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw TessaroError(ErrorKind::Io, "Cannot create " + path);
    out << kPlotScriptText;
    out.close();
    if (out.fail()) throw TessaroError(ErrorKind::Io, "Cannot write " + path);
}

// Every failure, including the lack of a starter, gives false. The starter receives the shell,
// followed by the script path and the plot file as the script's argument.
bool SendToPlotter(const std::string& fileName) {
    try {
        WritePlotBatch(fileName);
        if (!Starter()) return false;
        return Starter()(kPlotScriptShell, {TransferFolderFile(kPlotScriptName), fileName});
    } catch (const std::exception&) {
        return false;
    }
}

// Any conversion failure, including a plot file that never appeared, shows one message and skips
// the send. A failed send shows nothing.
void ExportHPGL(const std::string& fileName, const SurfsPtr& surfaces, std::int16_t printUnits) {
    try {
        CHPGL hpgl;
        hpgl.PrintUnits = printUnits;
        hpgl.SurfaceList = surfaces;
        hpgl.FileName = fileName;
        hpgl.TransferTempFile();
        if (!TransferFileExists(fileName))
            throw TessaroError(ErrorKind::Io, "The plot file " + fileName + " was not written");
    } catch (const std::exception&) {
        MsgBox("Error in ExportHPGL 1", MsgButtons::OK, MsgIcon::None);
        return;
    }
    if (SendToPlotter(fileName)) MsgBox("File sent", MsgButtons::OK, MsgIcon::None);
}

void ExportHPGL(const std::string& fileName, const CObjectDisplay& display) {
    ExportHPGL(fileName, display.Surfaces, display.PrintUnits);
}

} // namespace tessaro
