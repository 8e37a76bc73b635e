#pragma once
// The imported-mesh item: one ruled surface given as a polygon mesh of 2 by N vertices,
// taken from a DXF file (ReadMeshDXF) or picked in a running AutoCAD (through the window).
// The model is the mesh itself: ModelSurface shares DXFMesh's two point lists. The pattern
// is the mesh developed by triangulation from the origin. The common members (join angle,
// segments, half pattern, laps, Miscellaneous) are stored and never read: the item has no
// seam to move, no half and no laps.

#include <string>

#include "items/misc/MeshDxfReader.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CImportMesh : public CItem {
public:
    // A suitable mesh is at hand: set by ReadMeshDXF, and by the window after a pick.
    bool DXFMeshOK = false;
    // The mesh: List1 the first row of N vertices, List2 the second (flags 5).
    SurfPtr DXFMesh;
    // The full path of the DXF file ReadMeshDXF reads.
    std::string FileName;

    // Builds ModelSurface: a new surface sharing DXFMesh's List1 and List2. Raises
    // TessaroError when DXFMesh is not set.
    void ConstructModel() override;
    // Builds the model and develops it from the origin into a new PatternSurface.
    void DevelopModel() override;

    void setModelSurface(SurfPtr surface) { modelSurface_ = std::move(surface); }

    // Reads the mesh from the file FileName (see MeshDxfReader.h), shows the reader's
    // messages (150 with 151 in one box, 153, 152) in plain boxes and sets DXFMeshOK. The
    // mesh, or nullptr when none was found. Only a regular file is read: a device, a FIFO
    // or a folder gives message 152 at once, without waiting on it. The file is closed on
    // every path, and no failure leaves it as an exception.
    SurfPtr ReadMeshDXF();
};

// The message box text of a reader's notice.
std::string MeshDxfNoticeText(MeshDxfNotice notice);

} // namespace tessaro
