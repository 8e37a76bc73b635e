#pragma once
// The transfer file: the drawing written by the DXF writer for the CAD link and the HPGL
// conversion, and the reader both of them use. It lives with the plot file and the plotter
// script in one writable folder of the user's (the application-data folder, set at
// start-up); the program's own folder is not writable once the program is installed.
//
// The reader takes values by their position inside each entity, as the writer lays them
// out; group-code lines are read and not compared except where an entity's shape depends
// on them. Reading past the end of the file, or a value line that is not a number, raises
// TessaroError: a file cut short never makes a reader loop.

#include <cstdint>
#include <fstream>
#include <string>

#include "kernel/Points.h"

namespace tessaro {

inline constexpr const char* kTransferFileName = "Transfer.tmp";
inline constexpr const char* kPlotFileName = "Transfer.plt";

// The folder of the transfer file, the plot file and the plotter script ("" = the current
// directory until start-up sets it).
extern std::string gTransferFolder;
// The full path of the transfer file; SetTransferFolder keeps it in step with the folder.
extern std::string gTransferFile;

// Sets gTransferFolder and gTransferFile = the folder's "Transfer.tmp".
void SetTransferFolder(const std::string& folder);
// The path of a file called `name` in gTransferFolder.
std::string TransferFolderFile(const std::string& name);
// The plot file's path: "Transfer.plt" in gTransferFolder.
std::string PlotFilePath();

// True when a regular file exists at `path`.
bool TransferFileExists(const std::string& path);

struct TransferLine {
    std::string layer;
    C3DPoint p1, p2;
};

struct TransferArc {
    std::string layer;
    C3DPoint centre;
    double radius = 0;
    double startAngle = 0;  // degrees
    double endAngle = 0;    // degrees
};

struct TransferText {
    std::string layer;
    C3DPoint point;           // the second alignment point when the entity has one
    double height = 0;
    double justification = 0;
    std::string text;
    double rotation = 0;      // degrees
};

struct TransferPolyline {
    bool mesh = false;        // a 3-D polygon mesh
    std::int16_t m = 0, n = 0;  // mesh vertex counts
    std::string layer;        // the layer read with the last vertex
    C3DPoints points;
};

class CTransferReader {
public:
    // Opens the file for reading; raises TessaroError when it cannot be opened.
    explicit CTransferReader(const std::string& path);
    CTransferReader(const CTransferReader&) = delete;
    CTransferReader& operator=(const CTransferReader&) = delete;

    // True when no line is left.
    bool AtEnd();
    // The next line without its line end, in UTF-8 (the file is in Windows-1252, with
    // DXF escapes "\U+XXXX" for the characters the code page lacks); raises
    // TessaroError past the end of the file.
    std::string ReadLine();
    // The next line as a number; raises TessaroError when it is not one.
    double ReadNumber();
    // Skips the five lines of the section head (fewer when the file ends first).
    void SkipHead();

    // The entity readers read the lines that follow the entity's name line.
    TransferLine ReadLineEntity();
    TransferArc ReadArcEntity();
    TransferText ReadTextEntity();
    // Reads up to the first vertex (noting a mesh and its counts on the way), then the
    // vertices; the line after the last vertex ("SEQEND") is read too.
    TransferPolyline ReadPolylineEntity();

private:
    C3DPoint ReadPoint();  // three value lines, each after a code line
    std::ifstream in_;
    std::string path_;
};

} // namespace tessaro
