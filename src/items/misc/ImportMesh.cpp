#include "items/misc/ImportMesh.h"

#include <fstream>

#include "kernel/Error.h"
#include "kernel/Triangulation.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

void CImportMesh::ConstructModel() {
    if (!DXFMesh) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    SurfPtr model = NewSurf();
    model->List1 = DXFMesh->List1;
    model->List2 = DXFMesh->List2;
    modelSurface_ = model;
}

void CImportMesh::DevelopModel() {
    CTriangulation triangulation;
    ConstructModel();
    triangulation.ModelSurface = modelSurface_;
    triangulation.DevelopSurface();
    patternSurface_ = triangulation.Pattern;
}

std::string MeshDxfNoticeText(MeshDxfNotice notice) {
    switch (notice) {
    case MeshDxfNotice::NoEntitiesSection:
        return MessageText(150) + MessageText(151);
    case MeshDxfNotice::MeshLocated:
        return MessageText(153);
    case MeshDxfNotice::NoSuitableMesh:
        break;
    }
    return MessageText(152);
}

SurfPtr CImportMesh::ReadMeshDXF() {
    DXFMeshOK = false;
    try {
        MeshDxfReading reading;
        {
            std::ifstream in(FileName, std::ios::binary);
            if (in.is_open()) {
                reading = ReadMeshDxf(in);
            } else {
                reading.notices.push_back(MeshDxfNotice::NoSuitableMesh);
            }
        }  // closed before any message is shown
        for (MeshDxfNotice notice : reading.notices) MsgBox(MeshDxfNoticeText(notice), MsgButtons::OK, MsgIcon::None);
        DXFMeshOK = reading.mesh != nullptr;
        return reading.mesh;
    } catch (...) {
        DXFMeshOK = false;
        return nullptr;
    }
}

} // namespace tessaro
