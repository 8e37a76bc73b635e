#pragma once
// The HPGL conversion of the transfer file and its hand-off to a pen plotter on the second
// serial port.
//
// CHPGL reads the transfer file's LINE, ARC and TEXT entities (nothing else) and writes them
// as HPGL instructions, one per line, into the plot file, with the lower-left corner of the
// drawn surfaces moved to the plotter origin. The hand-off writes the fixed plotter script
// "Plot.sh" beside the transfer file and starts it as /bin/sh with the script and the plot
// file as arguments: no command line is ever built from text. Starting programs goes through
// a starter that the user interface installs; without one nothing is started.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kernel/Points.h"

namespace tessaro {

class CObjectDisplay;
class CTransferReader;

inline constexpr const char* kPlotScriptName = "Plot.sh";
inline constexpr const char* kPlotScriptShell = "/bin/sh";
// The script's text: it sets up the second serial port (9600 baud, no parity, 8 data bits,
// 1 stop bit) and copies the plot file given as its one argument to it.
extern const char* const kPlotScriptText;

class CHPGL {
public:
    SurfsPtr SurfaceList;           // the surfaces whose extents give the origin
    std::int16_t PrintUnits = 0;    // 6 millimetres, otherwise inches
    std::string FileName;           // the plot file

    // Converts gTransferFile into the plot file FileName. Raises TessaroError when the
    // transfer file is missing, the surfaces give no extents, a value line is not a number,
    // the transfer file ends without its "EOF" name pair, or the plot file cannot be written.
    // Both files are closed on every path.
    void TransferTempFile();

private:
    void ConvertLine(CTransferReader& in, const C3DPoint& origin);
    void ConvertArc(CTransferReader& in, const C3DPoint& origin);
    void ConvertText(CTransferReader& in, const C3DPoint& origin);
    void PlotArc(const C3DPoint& centre, double radius, double start, double end, const std::string& layer);
    void PlotText(const std::string& text, const C3DPoint& point, double rotation, double height,
                  double justification, const std::string& layer);
    void PlotLine(const C3DPoint& p1, const C3DPoint& p2, const std::string& layer);
    std::string PlotterXY(const C3DPoint& p) const;
    void OpenPlotFile();
    void ClosePlotFile();
    PointsPtr PatternExtents() const;
    void Put(const std::string& instruction);  // one line (UTF-8), written in Windows-1252

    std::ofstream plotFile_;
    double PlotScale = 0;
    PointsPtr ExtentsList;
};

// Starts `program` with `arguments` without waiting for it; true when it was started.
using ProgramStarter = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
// Installs the starter; returns the one it replaces. An empty starter starts nothing.
ProgramStarter SetProgramStarter(ProgramStarter starter);

// Converts the transfer file into the plot file `fileName` (the display gives the surfaces
// and the print units) and hands it to the plotter. Shows "File sent" when the plotter
// script was started; any failure of the conversion shows "Error in ExportHPGL 1" and
// hands nothing to the plotter.
void ExportHPGL(const std::string& fileName, const CObjectDisplay& display);
// As above, with the surfaces and print units given directly.
void ExportHPGL(const std::string& fileName, const SurfsPtr& surfaces, std::int16_t printUnits);
// Writes the plotter script and starts it with the plot file; true when it was started.
// Never fails.
bool SendToPlotter(const std::string& fileName);
// Writes the plotter script into the transfer folder; raises TessaroError when it cannot.
// The plot file is not written into the script: it is the script's argument.
void WritePlotBatch(const std::string& fileName);

} // namespace tessaro
