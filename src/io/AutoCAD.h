#pragma once
// The link to a running AutoCAD: the replay of the transfer file into the active drawing
// at a point the user picks, and the picking of a 2 by N polygon mesh for the imported-mesh
// item. AutoCAD is reached only through the automation interface of
// platform/CadAutomation.h; this program never starts, stops or configures it.
//
// Entry points: ConnectAcad (attach, or report that no AutoCAD runs), TransferToAcad (replay
// the transfer file) and GetMeshFromAcad (pick a mesh). CAutoCAD does the work through the one
// program-wide instance gAutoCAD, which every ConnectAcad replaces.

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/Points.h"
#include "platform/CadAutomation.h"

namespace tessaro {

class CTransferReader;

// AutoCAD's major version whose registered automation name is looked for: 15 (14 picks the
// older name). Set at start-up and never changed.
extern std::int16_t gAcadVersion;

class CAutoCAD {
public:
    PointsPtr MeshList2;                       // second row of the picked mesh
    PointsPtr MeshList1;                       // first row of the picked mesh
    std::int16_t Version = 0;                  // AutoCAD's major version, stored when attaching
    bool AcadConnected = false;                // held only
    std::shared_ptr<CadDocument> AcadDoc;      // the active drawing
    std::shared_ptr<CadApplication> AcadApp;   // the application object

    CAutoCAD();
    ~CAutoCAD();
    CAutoCAD(const CAutoCAD&) = delete;
    CAutoCAD& operator=(const CAutoCAD&) = delete;

    // Asks the user to pick a mesh (message 155, then the pick) and reads its two rows into
    // MeshList1 and MeshList2; nullptr when the user cancels or the pick is not a usable open
    // 2 by N mesh (a mesh closed in the N direction shows message 156).
    std::shared_ptr<CadPolygonMesh> GetAcadMeshObject();
    // Asks the user to pick the insertion point (message 141, then the pick); false on
    // Cancel or a failed pick.
    bool GetAcadPoint();
    // Attaches to the running AutoCAD; false (and nothing shown) when none runs.
    bool ConnectToAcad();
    // Replays gTransferFile into the active drawing, shifted by the picked insertion point.
    // Does nothing when the file does not exist. A value line that is not a number, a file
    // that ends without its "EOF" name pair or a failing AutoCAD call raises TessaroError; what
    // was drawn until then stays, and the file is closed.
    void TransferTempFile();
    // Asks AutoCAD to quit.
    void CloseAcad();

    // Drawing: into model space while it is active, else into paper space, on the layer.
    void DrawArc(const C3DPoint& CPt, double Radius, double StartAngle, double EndAngle,
                 const std::string& LayerName);
    void DrawText(const std::string& TextString, const C3DPoint& TextPt, double Rotation, double TextHeight,
                  std::int16_t Alignment, const std::string& LayerName);
    void DrawLine(const C3DPoint& Pt1, const C3DPoint& Pt2, const std::string& LayerName);
    void DrawPolyLine(const C3DPoints& List1, const std::string& LayerName);
    // Model space only: while a layout is active no mesh is added and message 157 is shown.
    void DrawPolygonMesh(const C3DPoints& List1, std::int16_t Code71, std::int16_t Code72,
                         const std::string& LayerName);
    // Adds a layer of the name (blanks at both ends removed) unless one exists.
    void MakeLayer(const std::string& LayerName);

    // The point picked for the replay ((0, 0, 0) until a pick succeeds).
    const C3DPoint& PickedInsertionPoint() const { return InsertionPoint; }

private:
    void ReadMeshVertices();
    bool CheckMesh();
    C3DPoint PickInsertionPoint();
    void TransferLine(CTransferReader& in, const C3DPoint& offset);
    void TransferArc(CTransferReader& in, const C3DPoint& offset);
    void TransferPolyline(CTransferReader& in, const C3DPoint& offset);
    void TransferText(CTransferReader& in, const C3DPoint& offset);
    bool PrepareDrawing();
    CadBlock& ActiveBlock();

    C3DPoint InsertionPoint;
    std::shared_ptr<CadPolygonMesh> PickedMesh;
};

// The link of the last ConnectAcad (nullptr before the first).
extern std::shared_ptr<CAutoCAD> gAutoCAD;

// Creates a new gAutoCAD and attaches it to the running AutoCAD. When none runs, shows
// message 140 and returns false.
bool ConnectAcad();
// Replays the transfer file through gAutoCAD (TessaroError reaches the caller).
void TransferToAcad();
// Lets the user pick a 2 by N mesh in AutoCAD; its two rows as List1 and List2 of a new
// surface, or nullptr (with message 152) when none was found.
SurfPtr GetMeshFromAcad();

} // namespace tessaro
