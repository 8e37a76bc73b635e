/*
 * Turns the fixed commands into command-line text, looks up a running CAD program through a
 * replaceable connector, and implements an in-memory CAD program that records every call. Each
 * recording object holds the same CadLink, a shared pointer to a pointer to its RecordingCad, and
 * reaches it through Live on every call; the RecordingCad destructor clears that pointer, so later
 * calls raise TessaroError. Entities added to a block are stored in RecordingCad::entities and the
 * returned objects find them by index, while MakeMesh and MakeLine entities own their record.
 * ScopedRecordingCad installs a connector that answers one name and restores the previous one
 * afterwards.
 */
#include "platform/CadAutomation.h"

#include <utility>

#include "platform/Error.h"

namespace tessaro {

namespace {

// The text as a string literal of the command line: in double quotes, with backslashes
// and double quotes escaped.
std::string Quoted(const std::string& text) {
    // Example: say "hi" becomes "say \"hi\"", so the message cannot close the string literal
    // early.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string CadCommandText(CadCommand command, const std::string& message) {
    switch (command) {
    case CadCommand::WorldUcs:
        return "_ucs w ";
    case CadCommand::ProgressText:
        return "(princ " + Quoted(message) + ") ";
    case CadCommand::TransferComplete:
        return "(alert " + Quoted(message) + ") ";
    }
    // Reached only for a value outside the three enumerators; the result is then an empty command.
    return "";
}

namespace {

// A function-local static, so the connector exists from the first call and one connector serves
// every lookup.
CadConnector& Connector() {
    static CadConnector connector;
    return connector;
}

} // namespace

std::shared_ptr<CadApplication> GetRunningCadApplication(const std::string& registeredName) {
    if (Connector()) return Connector()(registeredName);
    // There is no automation server on this platform: no CAD program is ever running.
    return nullptr;
}

// std::exchange hands back the connector being replaced, which ScopedRecordingCad keeps to put
// back later.
CadConnector SetCadConnector(CadConnector connector) { return std::exchange(Connector(), std::move(connector)); }

// ---------------------------------------------------------------------------------------
// The recording side. Every object handed out holds the shared link to its RecordingCad;
// once the RecordingCad is gone the link is empty and every call fails as a call to a CAD
// program that has ended.

using CadLink = std::shared_ptr<RecordingCad*>;

namespace {

[[noreturn]] void Gone() { throw TessaroError(ErrorKind::General, "The CAD program is no longer running"); }

RecordingCad& Live(const CadLink& link) {
    // Both an empty link and a link whose RecordingCad has been destroyed fail the same way.
    if (!link || !*link) Gone();
    return **link;
}

// An entity's data: a record in the CAD program's list, or one of its own for an entity
// made to be picked.
class RecordedEntityBase {
public:
    // Entities added through a block: the record is found by position in the recorder's entities
    // list.
    RecordedEntityBase(CadLink link, std::size_t index) : link_(std::move(link)), index_(index) {}
    // Entities made by MakeMesh or MakeLine: the record is owned here and does not depend on any
    // RecordingCad.
    explicit RecordedEntityBase(CadRecord own) : own_(std::make_shared<CadRecord>(std::move(own))) {}

protected:
    // The record is looked up on every call rather than kept as a reference, because push_back on
    // entities may move earlier records; at() raises std::out_of_range for an index past the end.
    CadRecord& Rec() const {
        if (own_) return *own_;
        return Live(link_).entities.at(index_);
    }

private:
    CadLink link_;
    std::size_t index_ = 0;
    std::shared_ptr<CadRecord> own_;
};

// The base is inherited privately and is not a CadEntity, so each recorded class repeats SetLayer
// and Update on top of Rec.
class RecordedEntity : public CadEntity, RecordedEntityBase {
public:
    using RecordedEntityBase::RecordedEntityBase;
    void SetLayer(const std::string& layerName) override { Rec().layer = layerName; }
    void Update() override { ++Rec().updates; }
};

class RecordedText : public CadText, RecordedEntityBase {
public:
    using RecordedEntityBase::RecordedEntityBase;
    void SetLayer(const std::string& layerName) override { Rec().layer = layerName; }
    void Update() override { ++Rec().updates; }
    void SetRotation(double radians) override { Rec().rotation = radians; }
    void SetAlignment(std::int16_t alignment) override { Rec().alignment = alignment; }
    void SetTextAlignmentPoint(const CadPoint& point) override { Rec().alignmentPoint = point; }
};

class RecordedMesh : public CadPolygonMesh, RecordedEntityBase {
public:
    using RecordedEntityBase::RecordedEntityBase;
    void SetLayer(const std::string& layerName) override { Rec().layer = layerName; }
    void Update() override { ++Rec().updates; }
    std::int16_t MVertexCount() const override { return Rec().m; }
    std::int16_t NVertexCount() const override { return Rec().n; }
    bool NClose() const override { return Rec().nClosed; }
    // Flattens the points back to three doubles each, in stored order, the form Add3DMesh and
    // MakeMesh take in.
    std::vector<double> Coordinates() const override {
        std::vector<double> out;
        for (const CadPoint& p : Rec().points) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

std::vector<CadPoint> PointsOf(const std::vector<double>& flat) {
    // Example: six doubles make two points; seven raise InvalidArgument before any point is built.
    if (flat.size() % 3 != 0) throw TessaroError(ErrorKind::InvalidArgument, "Invalid vertex array");
    std::vector<CadPoint> out;
    for (std::size_t i = 0; i < flat.size(); i += 3) out.push_back({flat[i], flat[i + 1], flat[i + 2]});
    return out;
}

class RecordingBlock : public CadBlock {
public:
    // space_ is copied into each record; RecordingDocument makes model space with 1 and paper
    // space with 0.
    RecordingBlock(CadLink link, std::int16_t space) : link_(std::move(link)), space_(space) {}

    std::shared_ptr<CadEntity> AddLine(const CadPoint& start, const CadPoint& end) override {
        CadRecord r = New(CadRecord::Kind::Line);
        r.points = {start, end};
        return std::make_shared<RecordedEntity>(link_, Push(std::move(r)));
    }
    std::shared_ptr<CadEntity> AddArc(const CadPoint& centre, double radius, double startAngle,
                                      double endAngle) override {
        CadRecord r = New(CadRecord::Kind::Arc);
        r.points = {centre};
        r.radius = radius;
        r.startAngle = startAngle;
        r.endAngle = endAngle;
        return std::make_shared<RecordedEntity>(link_, Push(std::move(r)));
    }
    std::shared_ptr<CadText> AddText(const std::string& text, const CadPoint& insertionPoint,
                                     double height) override {
        CadRecord r = New(CadRecord::Kind::Text);
        r.points = {insertionPoint};
        r.text = text;
        r.height = height;
        return std::make_shared<RecordedText>(link_, Push(std::move(r)));
    }
    std::shared_ptr<CadEntity> AddPolyline(const std::vector<double>& vertices) override {
        CadRecord r = New(CadRecord::Kind::Polyline);
        r.points = PointsOf(vertices);
        // Checked after PointsOf, so a length not divisible by three reports the vertex-array
        // error instead; a refused polyline is never pushed.
        if (r.points.size() < 2) throw TessaroError(ErrorKind::InvalidArgument, "A polyline needs two vertices");
        return std::make_shared<RecordedEntity>(link_, Push(std::move(r)));
    }
    std::shared_ptr<CadPolygonMesh> Add3DMesh(std::int16_t m, std::int16_t n,
                                              const std::vector<double>& vertices) override {
        // Checked before New, so paper space reports this error even when the RecordingCad is
        // gone.
        if (space_ != 1) throw TessaroError(ErrorKind::General, "A 3-D mesh can only be added to model space");
        CadRecord r = New(CadRecord::Kind::Mesh);
        r.points = PointsOf(vertices);
        // Example: m 2 and n 3 need six points, eighteen doubles. nClosed stays false for meshes
        // added here.
        if (m < 2 || n < 2 || r.points.size() != static_cast<std::size_t>(m) * static_cast<std::size_t>(n))
            throw TessaroError(ErrorKind::InvalidArgument, "Invalid mesh size");
        r.m = m;
        r.n = n;
        return std::make_shared<RecordedMesh>(link_, Push(std::move(r)));
    }

private:
    CadRecord New(CadRecord::Kind kind) const {
        // Called only for its check, so a call on a destroyed recorder fails before a record is
        // built.
        Live(link_);
        CadRecord r;
        r.kind = kind;
        r.space = space_;
        return r;
    }
    std::size_t Push(CadRecord r) {
        auto& entities = Live(link_).entities;
        entities.push_back(std::move(r));
        // The new record's index, which the returned entity keeps; records are only appended, so
        // earlier indices stay valid.
        return entities.size() - 1;
    }
    CadLink link_;
    std::int16_t space_;
};

class RecordingLayers : public CadLayers {
public:
    explicit RecordingLayers(CadLink link) : link_(std::move(link)) {}
    std::vector<std::string> Names() const override { return Live(link_).layers; }
    void Add(const std::string& name) override {
        RecordingCad& cad = Live(link_);
        // No check for names already in the list: adding one twice appends it twice.
        if (cad.refuseLayers || name.empty()) throw TessaroError(ErrorKind::General, "Invalid layer name");
        cad.layers.push_back(name);
    }

private:
    CadLink link_;
};

class RecordingUtility : public CadUtility {
public:
    explicit RecordingUtility(CadLink link) : link_(std::move(link)) {}
    std::optional<CadPoint> GetPoint(const std::string& prompt) override {
        RecordingCad& cad = Live(link_);
        // The prompt is recorded even when no answer is left, so tests see every pick that was
        // asked.
        cad.prompts.push_back(prompt);
        if (cad.pointAnswers.empty()) return std::nullopt;
        auto answer = cad.pointAnswers.front();
        cad.pointAnswers.pop_front();
        return answer;
    }
    std::shared_ptr<CadEntity> GetEntity(const std::string& prompt) override {
        RecordingCad& cad = Live(link_);
        cad.prompts.push_back(prompt);
        if (cad.entityAnswers.empty()) return nullptr;
        auto answer = cad.entityAnswers.front();
        cad.entityAnswers.pop_front();
        return answer;
    }

private:
    CadLink link_;
};

class RecordingDocument : public CadDocument {
public:
    // All members copy the same link, so they all fail together once the recorder is destroyed.
    explicit RecordingDocument(const CadLink& link)
        : link_(link), utility_(link), model_(link, 1), paper_(link, 0), layers_(link) {}
    CadUtility& Utility() override { return utility_; }
    void SendCommand(CadCommand command, const std::string& message) override {
        RecordingCad& cad = Live(link_);
        cad.commands.push_back(command);
        cad.commandTexts.push_back(CadCommandText(command, message));
    }
    // Read live from the recorder, so a test may change activeSpace after taking the document.
    std::int16_t ActiveSpace() const override { return Live(link_).activeSpace; }
    CadBlock& ModelSpace() override { return model_; }
    CadBlock& PaperSpace() override { return paper_; }
    CadLayers& Layers() override { return layers_; }
    void Regen(bool) override { ++Live(link_).regens; }

private:
    CadLink link_;
    RecordingUtility utility_;
    RecordingBlock model_;
    RecordingBlock paper_;
    RecordingLayers layers_;
};

class RecordingApplication : public CadApplication {
public:
    explicit RecordingApplication(const CadLink& link) : link_(link), document_(std::make_shared<RecordingDocument>(link)) {}
    std::shared_ptr<CadDocument> ActiveDocument() override {
        // hasDocument is read on every call, so it can be switched between calls; the same
        // document object comes back each time.
        if (!Live(link_).hasDocument) throw TessaroError(ErrorKind::General, "No active document");
        return document_;
    }
    std::string Version() const override { return Live(link_).version; }
    void Quit() override { Live(link_).quit = true; }

private:
    CadLink link_;
    std::shared_ptr<RecordingDocument> document_;
};

} // namespace

// The link holds a raw pointer to the RecordingCad; the application shares the link with
// everything it hands out.
struct RecordingCad::Impl {
    CadLink link;
    std::shared_ptr<RecordingApplication> app;
};

RecordingCad::RecordingCad() : impl_(std::make_unique<Impl>()) {
    // The link is made before the application, whose document and blocks copy it.
    impl_->link = std::make_shared<RecordingCad*>(this);
    impl_->app = std::make_shared<RecordingApplication>(impl_->link);
}

// Clearing the shared pointee, not the link, reaches every copy, so objects still held elsewhere,
// such as an application kept by a ScopedRecordingCad connector, fail through Gone.
RecordingCad::~RecordingCad() { *impl_->link = nullptr; }

std::shared_ptr<CadApplication> RecordingCad::Application() { return impl_->app; }

// Only the multiple-of-three check applies; m, n and the point count are not compared.
std::shared_ptr<CadPolygonMesh> RecordingCad::MakeMesh(std::int16_t m, std::int16_t n, bool nClosed,
                                                       std::vector<double> coordinates) {
    CadRecord r;
    r.kind = CadRecord::Kind::Mesh;
    r.m = m;
    r.n = n;
    r.nClosed = nClosed;
    r.points = PointsOf(coordinates);
    return std::make_shared<RecordedMesh>(std::move(r));
}

std::shared_ptr<CadEntity> RecordingCad::MakeLine(const CadPoint& start, const CadPoint& end) {
    CadRecord r;
    r.kind = CadRecord::Kind::Line;
    r.points = {start, end};
    return std::make_shared<RecordedEntity>(std::move(r));
}

ScopedRecordingCad::ScopedRecordingCad(RecordingCad& cad, std::string registeredName) {
    std::shared_ptr<CadApplication> app = cad.Application();
    // The lambda holds the application by shared pointer and answers only an exactly equal name.
    previous_ = SetCadConnector([app, name = std::move(registeredName)](const std::string& asked) {
        return asked == name ? app : nullptr;
    });
}

// Puts back the connector replaced in the constructor, so guards nest when destroyed in reverse
// order.
ScopedRecordingCad::~ScopedRecordingCad() { SetCadConnector(std::move(previous_)); }

} // namespace tessaro
