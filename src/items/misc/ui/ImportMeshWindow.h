#pragma once
// The item window of the "Imported Mesh" (frmImportMesh): the item-window template with one
// diagram of a two-row mesh strip and, over it, two buttons that fetch the mesh, from a DXF
// file through the item's own reader or from a running AutoCAD through the CAD link. A
// fetch draws nothing: the mesh is drawn at the next redraw. The window has no dimensions;
// its one entry box is kept for the parameter file, hidden and always "0".

#include <array>
#include <memory>

#include "kernel/Points.h"
#include "shell/ui/frmItem.h"

class QPushButton;

namespace tessaro {

class CImportMesh;

class frmImportMesh : public frmItem {
    Q_OBJECT
public:
    frmImportMesh();
    static ItemWindowSpec Spec();

    // (0) "Import mesh from DXF file", (1) "Import mesh from AutoCAD".
    std::array<QPushButton*, 2> btnImportMesh{};
    // The caption of button index.
    static const char* ImportCaption(int index);

    // The last mesh fetched (nullptr after a fetch that found none).
    const SurfPtr& ImportedMesh() const { return m_ImportedMesh; }

    // The entry box is not the user's: a parameter file cannot change it.
    void SetParameterText(int index, const std::string& text) override;

    void btnImportMesh_Click(int index);

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;

private:
    CImportMesh& Mesh();
    void ImportFromDXF();

    SurfPtr m_ImportedMesh;
};

// Registers the window with the item-window catalogue.
void RegisterImportMeshWindow();

} // namespace tessaro
