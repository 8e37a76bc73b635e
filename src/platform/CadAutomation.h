#pragma once
// The CAD program's automation interface as this program uses it: a running AutoCAD is
// reached by its registered name, and everything else (the active document, model and
// paper space, layers, new entities, the utility object's point and entity picking, the
// fixed commands and regeneration) through the application object.
//
// Two sides answer it:
// - the production side, GetRunningCadApplication: this platform has no automation
//   server to attach to, so it finds no running CAD program (nullptr), and the link
//   reports that as it does when no AutoCAD runs;
// - the recording side, RecordingCad: a CAD program in memory that records every layer,
//   entity, command and regeneration and answers the picks from a script. Tests replay
//   transfer files into it; ScopedRecordingCad makes it the program that is found.
//
// No text from a drawing (layer names, labels, comments) ever goes into a command text:
// commands are the fixed CadCommand values, and names and texts travel as arguments of
// the calls below. The one text a command carries, the message it prints or shows, is
// written into the command as a quoted string, so it cannot end the string early.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

// A point of the CAD program: x, y, z.
using CadPoint = std::array<double, 3>;

// Any new entity.
class CadEntity {
public:
    virtual ~CadEntity() = default;
    virtual void SetLayer(const std::string& layerName) = 0;
    // Redraws the entity.
    virtual void Update() = 0;
};

class CadText : public CadEntity {
public:
    virtual void SetRotation(double radians) = 0;
    // The justification value (0 left, 1 centre, 2 right, ...).
    virtual void SetAlignment(std::int16_t alignment) = 0;
    virtual void SetTextAlignmentPoint(const CadPoint& point) = 0;
};

class CadPolygonMesh : public CadEntity {
public:
    virtual std::int16_t MVertexCount() const = 0;
    virtual std::int16_t NVertexCount() const = 0;
    virtual bool NClose() const = 0;
    // Three doubles per vertex; the first N vertices form the first row.
    virtual std::vector<double> Coordinates() const = 0;
};

// Model space or paper space: the block that receives new entities. A call that the CAD
// program refuses raises TessaroError.
class CadBlock {
public:
    virtual ~CadBlock() = default;
    virtual std::shared_ptr<CadEntity> AddLine(const CadPoint& start, const CadPoint& end) = 0;
    // Angles in radians, counter-clockwise from start to end.
    virtual std::shared_ptr<CadEntity> AddArc(const CadPoint& centre, double radius, double startAngle,
                                              double endAngle) = 0;
    virtual std::shared_ptr<CadText> AddText(const std::string& text, const CadPoint& insertionPoint,
                                             double height) = 0;
    // Three doubles per vertex.
    virtual std::shared_ptr<CadEntity> AddPolyline(const std::vector<double>& vertices) = 0;
    // M rows of N vertices, three doubles per vertex, row after row (model space only).
    virtual std::shared_ptr<CadPolygonMesh> Add3DMesh(std::int16_t m, std::int16_t n,
                                                      const std::vector<double>& vertices) = 0;
};

class CadLayers {
public:
    virtual ~CadLayers() = default;
    virtual std::vector<std::string> Names() const = 0;
    virtual void Add(const std::string& name) = 0;
};

class CadUtility {
public:
    virtual ~CadUtility() = default;
    // Lets the user pick a point (no base point); nothing when the pick fails or is cancelled.
    virtual std::optional<CadPoint> GetPoint(const std::string& prompt) = 0;
    // Lets the user pick an entity; nullptr when nothing was picked.
    virtual std::shared_ptr<CadEntity> GetEntity(const std::string& prompt) = 0;
};

// The only commands ever sent to the CAD program's command line.
enum class CadCommand {
    WorldUcs,          // set the user coordinate system to the world system
    ProgressText,      // print a message ("Transferring to AutoCAD, please wait...") on the command line
    TransferComplete,  // show a message ("Transfer to AutoCAD complete") as an alert
};

// The command text of a fixed command, as typed on the CAD program's command line
// (a trailing blank ends each command). `message` is the text ProgressText prints and
// TransferComplete shows (the caller's message text); WorldUcs takes none and ignores it.
// Backslashes and double quotes in it are escaped.
std::string CadCommandText(CadCommand command, const std::string& message);

class CadDocument {
public:
    virtual ~CadDocument() = default;
    virtual CadUtility& Utility() = 0;
    // Sends a fixed command with its message (see CadCommandText).
    virtual void SendCommand(CadCommand command, const std::string& message) = 0;
    // 1 while model space is active, another value for a layout.
    virtual std::int16_t ActiveSpace() const = 0;
    virtual CadBlock& ModelSpace() = 0;
    virtual CadBlock& PaperSpace() = 0;
    virtual CadLayers& Layers() = 0;
    virtual void Regen(bool allViewports) = 0;
};

class CadApplication {
public:
    virtual ~CadApplication() = default;
    // The active drawing; raises TessaroError when there is none.
    virtual std::shared_ptr<CadDocument> ActiveDocument() = 0;
    // A text whose first two characters are the major version ("15.0").
    virtual std::string Version() const = 0;
    virtual void Quit() = 0;
};

// Attaches to the running CAD program registered under `registeredName` (never starts
// one). nullptr when none runs.
std::shared_ptr<CadApplication> GetRunningCadApplication(const std::string& registeredName);

// What GetRunningCadApplication asks; an empty function is the production side.
using CadConnector = std::function<std::shared_ptr<CadApplication>(const std::string& registeredName)>;
// Installs the connector; returns the one it replaces.
CadConnector SetCadConnector(CadConnector connector);

// ---------------------------------------------------------------------------------------
// The recording side.

// One entity as the recording CAD program holds it.
struct CadRecord {
    enum class Kind { Line, Arc, Text, Polyline, Mesh };
    Kind kind = Kind::Line;
    std::int16_t space = 1;          // 1 model space, 0 paper space
    std::string layer;               // "" until set
    std::vector<CadPoint> points;    // line: start, end; arc: centre; text: insertion; else vertices
    double radius = 0;               // arc
    double startAngle = 0;           // arc, radians
    double endAngle = 0;             // arc, radians
    std::string text;                // text
    double height = 0;               // text
    double rotation = 0;             // text, radians
    std::int16_t alignment = 0;      // text
    std::optional<CadPoint> alignmentPoint;  // text
    std::int16_t m = 0, n = 0;       // mesh
    bool nClosed = false;            // mesh
    int updates = 0;
};

class RecordingCad {
public:
    RecordingCad();
    ~RecordingCad();
    RecordingCad(const RecordingCad&) = delete;
    RecordingCad& operator=(const RecordingCad&) = delete;

    // ---- what the CAD program is like (set before use)
    std::string version = "15.0s";
    std::int16_t activeSpace = 1;
    bool hasDocument = true;             // false: ActiveDocument fails
    bool refuseLayers = false;           // true: adding a layer fails
    std::vector<std::string> layers{"0"};
    // Answers of the utility's picks, in order; an empty queue answers "nothing".
    std::deque<std::optional<CadPoint>> pointAnswers;
    std::deque<std::shared_ptr<CadEntity>> entityAnswers;

    // ---- what was done to it
    std::vector<CadRecord> entities;     // in the order they were added
    std::vector<CadCommand> commands;
    std::vector<std::string> commandTexts;
    std::vector<std::string> prompts;    // prompts of the picks
    int regens = 0;
    bool quit = false;

    // The application object.
    std::shared_ptr<CadApplication> Application();

    // A polygon mesh to be picked: m rows of n vertices, three doubles per vertex.
    static std::shared_ptr<CadPolygonMesh> MakeMesh(std::int16_t m, std::int16_t n, bool nClosed,
                                                    std::vector<double> coordinates);
    // An entity that is not a polygon mesh (a line), to be picked.
    static std::shared_ptr<CadEntity> MakeLine(const CadPoint& start, const CadPoint& end);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Makes `cad` the CAD program that GetRunningCadApplication finds under the name
// `registeredName` (any other name finds nothing) for the guard's lifetime.
class ScopedRecordingCad {
public:
    explicit ScopedRecordingCad(RecordingCad& cad, std::string registeredName = "AutoCAD.Application.15");
    ~ScopedRecordingCad();
    ScopedRecordingCad(const ScopedRecordingCad&) = delete;
    ScopedRecordingCad& operator=(const ScopedRecordingCad&) = delete;

private:
    CadConnector previous_;
};

} // namespace tessaro
