/*
 * Works a running AutoCAD through the Cad* wrapper types. It attaches to the application by
 * version name and takes its active document, replays the transfer file's lines, arcs, polylines,
 * meshes and texts into the active space shifted by a picked point, and reads a picked mesh of two
 * rows back into two point lists. The state is shared through gAutoCAD: ConnectToAcad sets AcadApp
 * and AcadDoc, which every drawing call needs, and GetAcadMeshObject sets PickedMesh, MeshList1
 * and MeshList2. ConnectAcad must run before TransferToAcad; GetMeshFromAcad connects by itself.
 */
#include "io/AutoCAD.h"

#include <exception>
#include <vector>

#include "io/TransferFile.h"
#include "kernel/Checked.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"

namespace tessaro {

// Selects the application name at attach time: 14 gives ".14", any other value ".15".
std::int16_t gAcadVersion = 15;
std::shared_ptr<CAutoCAD> gAutoCAD;

namespace {

// Only the coordinates are copied; the point's Flag is dropped.
CadPoint ToCad(const C3DPoint& p) { return {p.x, p.y, p.z}; }

// Interleaves x, y, z, three doubles for each point, the layout AddPolyline and Add3DMesh take.
std::vector<double> Flatten(const C3DPoints& list) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(list.Count()) * 3);
    for (const C3DPoint& p : list) {
        out.push_back(p.x);
        out.push_back(p.y);
        out.push_back(p.z);
    }
    return out;
}

C3DPoint Shifted(const C3DPoint& p, const C3DPoint& offset) {
    // Each sum goes through Finite, and the point's Flag is kept.
    return C3DPoint(Finite(p.x + offset.x), Finite(p.y + offset.y), Finite(p.z + offset.z), p.Flag);
}

CadDocument& Document(const std::shared_ptr<CadDocument>& doc) {
    // Every drawing and layer call goes through here, so any use without an attached document
    // raises AbsentObject.
    if (!doc) throw TessaroError(ErrorKind::AbsentObject, "Not attached to AutoCAD");
    return *doc;
}

} // namespace

CAutoCAD::CAutoCAD() = default;
CAutoCAD::~CAutoCAD() = default;

// ---- attaching ---------------------------------------------------------------------------

bool CAutoCAD::ConnectToAcad() {
    try {
        const char* name = gAcadVersion == 14 ? "AutoCAD.Application.14" : "AutoCAD.Application.15";
        AcadApp = GetRunningCadApplication(name);
        if (!AcadApp) return false;
        AcadDoc = AcadApp->ActiveDocument();
        if (!AcadDoc) return false;
        // The major version comes from the first two characters, e.g. "15.0" gives 15. On failure
        // AcadApp and AcadDoc stay set while false is returned.
        auto major = ParseNumber(AcadApp->Version().substr(0, 2));
        if (!major) return false;
        Version = ToInt16(*major);
        return true;
    } catch (const std::exception&) {
        // Any wrapper exception counts as not attached, possibly with members partly set.
        return false;
    }
}

void CAutoCAD::CloseAcad() {
    if (!AcadApp) throw TessaroError(ErrorKind::AbsentObject, "Not attached to AutoCAD");
    AcadApp->Quit();
}

// ---- the replay --------------------------------------------------------------------------

void CAutoCAD::TransferTempFile() {
    // Without a transfer file nothing is asked or drawn.
    if (!TransferFileExists(gTransferFile)) return;
    // A cancelled or failed pick gives a default point, and the replay still goes ahead.
    const C3DPoint offset = PickInsertionPoint();
    // Layers must exist before any entity is put on them; a failure ends the transfer silently.
    if (!PrepareDrawing()) return;
    CadDocument& doc = Document(AcadDoc);
    {
        // The reader's scope ends before the regen and the completion message.
        CTransferReader in(gTransferFile);
        doc.SendCommand(CadCommand::ProgressText, MessageText(143));
        // Only the name pairs (group code 0) are compared with the entity names. A file
        // without its "EOF" pair ends in an error at its end: the reader raises there.
        for (;;) {
            const std::string name = in.NextEntityName();
            if (name == "EOF") break;
            // Other entity names are skipped, and the loop moves on to the next name pair.
            if (name == "LINE") TransferLine(in, offset);
            else if (name == "ARC") TransferArc(in, offset);
            else if (name == "POLYLINE") TransferPolyline(in, offset);
            else if (name == "TEXT") TransferText(in, offset);
        }
    }
    doc.Regen(true);
    doc.SendCommand(CadCommand::TransferComplete, MessageText(142));
}

C3DPoint CAutoCAD::PickInsertionPoint() {
    C3DPoint p;
    if (GetAcadPoint()) {
        p.x = InsertionPoint.x;
        p.y = InsertionPoint.y;
        p.z = InsertionPoint.z;
    }
    return p;
}

bool CAutoCAD::GetAcadPoint() {
    // Reset first, so every path that returns false leaves a default point.
    InsertionPoint = C3DPoint();
    if (MsgBox(MessageText(141), MsgButtons::OKCancel, MsgIcon::None) != MsgAnswer::OK) return false;
    try {
        auto picked = Document(AcadDoc).Utility().GetPoint("Start point: ");
        if (!picked) return false;
        // Each picked coordinate goes through Finite before the point is built.
        for (double v : *picked) Finite(v);
        InsertionPoint = C3DPoint((*picked)[0], (*picked)[1], (*picked)[2]);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CAutoCAD::PrepareDrawing() {
    try {
        Document(AcadDoc).SendCommand(CadCommand::WorldUcs, "");
        MakeLayer(gOptions.DXFBorderLayer);
        MakeLayer(gOptions.DXFCutLayer);
        MakeLayer(gOptions.DXFDimensionLayer);
        MakeLayer(gOptions.DXFFoldLayer);
        MakeLayer(gOptions.DXFTextLayer);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CAutoCAD::MakeLayer(const std::string& LayerName) {
    // Trimmed before both the exact, case-sensitive comparison and the add, so a padded name
    // matches its trimmed layer.
    const std::string name = Trim(LayerName);
    CadLayers& layers = Document(AcadDoc).Layers();
    for (const std::string& existing : layers.Names())
        if (existing == name) return;
    layers.Add(name);
}

void CAutoCAD::TransferLine(CTransferReader& in, const C3DPoint& offset) {
    const tessaro::TransferLine e = in.ReadLineEntity();
    DrawLine(Shifted(e.p1, offset), Shifted(e.p2, offset), e.layer);
}

void CAutoCAD::TransferArc(CTransferReader& in, const C3DPoint& offset) {
    const tessaro::TransferArc e = in.ReadArcEntity();
    // The file's angles are in degrees; the CAD side is given radians.
    DrawArc(Shifted(e.centre, offset), e.radius, DegToRad(e.startAngle), DegToRad(e.endAngle), e.layer);
}

void CAutoCAD::TransferText(CTransferReader& in, const C3DPoint& offset) {
    const tessaro::TransferText e = in.ReadTextEntity();
    DrawText(e.text, Shifted(e.point, offset), DegToRad(e.rotation), e.height, ToInt16(e.justification), e.layer);
}

void CAutoCAD::TransferPolyline(CTransferReader& in, const C3DPoint& offset) {
    const tessaro::TransferPolyline e = in.ReadPolylineEntity();
    C3DPoints points;
    for (const C3DPoint& p : e.points) points.Add(Shifted(p, offset));
    // The mesh counts go through as group codes 71 and 72.
    if (e.mesh) DrawPolygonMesh(points, e.m, e.n, e.layer);
    else DrawPolyLine(points, e.layer);
}

// ---- drawing -----------------------------------------------------------------------------

CadBlock& CAutoCAD::ActiveBlock() {
    CadDocument& doc = Document(AcadDoc);
    // Active space 1 is model space; any other value uses paper space.
    return doc.ActiveSpace() == 1 ? doc.ModelSpace() : doc.PaperSpace();
}

void CAutoCAD::DrawLine(const C3DPoint& Pt1, const C3DPoint& Pt2, const std::string& LayerName) {
    ActiveBlock().AddLine(ToCad(Pt1), ToCad(Pt2))->SetLayer(LayerName);
}

void CAutoCAD::DrawArc(const C3DPoint& CPt, double Radius, double StartAngle, double EndAngle,
                       const std::string& LayerName) {
    ActiveBlock().AddArc(ToCad(CPt), Radius, StartAngle, EndAngle)->SetLayer(LayerName);
}

void CAutoCAD::DrawText(const std::string& TextString, const C3DPoint& TextPt, double Rotation, double TextHeight,
                        std::int16_t Alignment, const std::string& LayerName) {
    const CadPoint at = ToCad(TextPt);
    auto text = ActiveBlock().AddText(TextString, at, TextHeight);
    text->SetLayer(LayerName);
    text->SetRotation(Rotation);
    text->SetAlignment(Alignment);
    // Only a positive alignment sets the alignment point; alignment 0 uses the insertion point
    // alone.
    if (Alignment > 0) text->SetTextAlignmentPoint(at);
}

void CAutoCAD::DrawPolyLine(const C3DPoints& List1, const std::string& LayerName) {
    auto polyline = ActiveBlock().AddPolyline(Flatten(List1));
    polyline->SetLayer(LayerName);
    polyline->Update();
}

void CAutoCAD::DrawPolygonMesh(const C3DPoints& List1, std::int16_t Code71, std::int16_t Code72,
                               const std::string& LayerName) {
    CadDocument& doc = Document(AcadDoc);
    // Meshes are drawn only in model space; otherwise a message is shown, nothing is drawn and the
    // replay goes on.
    if (doc.ActiveSpace() != 1) {
        MsgBox(MessageText(157), MsgButtons::OK, MsgIcon::None);
        return;
    }
    auto mesh = doc.ModelSpace().Add3DMesh(Code71, Code72, Flatten(List1));
    mesh->SetLayer(LayerName);
    mesh->Update();
}

// ---- mesh import -------------------------------------------------------------------------

std::shared_ptr<CadPolygonMesh> CAutoCAD::GetAcadMeshObject() {
    // Cleared first, so every failed path returns null with no mesh held.
    PickedMesh = nullptr;
    if (MsgBox(MessageText(155), MsgButtons::OKCancel, MsgIcon::None) != MsgAnswer::OK) return nullptr;
    try {
        // An entity that is not a polygon mesh casts to null and is refused.
        PickedMesh = std::dynamic_pointer_cast<CadPolygonMesh>(Document(AcadDoc).Utility().GetEntity("Select Mesh: "));
        if (!PickedMesh || !CheckMesh()) return nullptr;
        ReadMeshVertices();
        return PickedMesh;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool CAutoCAD::CheckMesh() {
    try {
        // A mesh closed in N is refused with a message. Otherwise it is accepted only with exactly
        // 2 M rows and at least 2 N vertices.
        if (PickedMesh->NClose()) {
            MsgBox(MessageText(156), MsgButtons::OK, MsgIcon::None);
            return false;
        }
        return PickedMesh->MVertexCount() == 2 && PickedMesh->NVertexCount() >= 2;
    } catch (const std::exception&) {
        return false;
    }
}

void CAutoCAD::ReadMeshVertices() {
    const std::int32_t m = PickedMesh->MVertexCount();
    const std::int32_t n = PickedMesh->NVertexCount();
    const std::vector<double> coordinates = PickedMesh->Coordinates();
    // The size is checked before indexing, e.g. m = 2 and n = 4 need at least 24 doubles.
    const std::size_t count = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
    if (m < 0 || n < 0 || coordinates.size() < count * 3)
        throw TessaroError(ErrorKind::InvalidIndex, "The mesh has fewer vertices than its counts");
    MeshList1 = NewPoints();
    MeshList2 = NewPoints();
    // The first n vertices (the first M row) go to MeshList1 and the rest to MeshList2, each with
    // flag 5, e.g. with n = 4, k 0–3 and 4–7.
    for (std::size_t k = 0; k < count; ++k) {
        C3DPoint p(Finite(coordinates[3 * k]), Finite(coordinates[3 * k + 1]), Finite(coordinates[3 * k + 2]), 5);
        (k < static_cast<std::size_t>(n) ? MeshList1 : MeshList2)->Add(p);
    }
}

// ---- entry points ------------------------------------------------------------------------

bool ConnectAcad() {
    // Every call replaces gAutoCAD, dropping any earlier attachment and picked mesh.
    gAutoCAD = std::make_shared<CAutoCAD>();
    if (gAutoCAD->ConnectToAcad()) return true;
    MsgBox(MessageText(140), MsgButtons::OK, MsgIcon::None);
    return false;
}

void TransferToAcad() {
    if (!gAutoCAD) throw TessaroError(ErrorKind::AbsentObject, "Not attached to AutoCAD");
    gAutoCAD->TransferTempFile();
}

SurfPtr GetMeshFromAcad() {
    // Attaches anew each time, replacing gAutoCAD.
    if (!ConnectAcad()) return nullptr;
    if (!gAutoCAD->GetAcadMeshObject()) {
        MsgBox(MessageText(152), MsgButtons::OK, MsgIcon::None);
        return nullptr;
    }
    MsgBox(MessageText(153), MsgButtons::OK, MsgIcon::None);
    SurfPtr surface = NewSurf();
    // The surface's List1 and List2 are the two rows read by ReadMeshVertices.
    surface->List1 = gAutoCAD->MeshList1;
    surface->List2 = gAutoCAD->MeshList2;
    return surface;
}

} // namespace tessaro
