#include "items/misc/ui/ImportMeshWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "io/AutoCAD.h"
#include "items/misc/ImportMesh.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

// The diagram panel is 2750 twips square: the buttons share its top edge, the box sits in
// its lower right corner.
constexpr double kButtonTop = 60;
constexpr double kButtonWidth = 1290;
constexpr double kButtonHeight = 720;
constexpr double kBoxLeft = 1955;
constexpr double kBoxTop = 2405;

// A push button whose caption wraps onto two lines when it does not fit its width.
QPushButton* WrappedButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(parent);
    button->setAccessibleName(caption);
    button->setToolTip(caption);
    auto* label = new QLabel(caption, button);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    return button;
}

} // namespace

const char* frmImportMesh::ImportCaption(int index) {
    return index == 0 ? "Import mesh from DXF file" : "Import mesh from AutoCAD";
}

frmImportMesh::frmImportMesh() : frmItem(Spec()) {
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = WrappedButton(Picture1[0], ImportCaption(i));
        b->setObjectName(QString("btnImportMesh_%1").arg(i));
        PlaceInTwips(*b, 60 + i * (kButtonWidth + 50), kButtonTop, kButtonWidth, kButtonHeight);
        connect(b, &QPushButton::clicked, this,
                [this, i] { Guarded("btnImportMesh_Click", [this, i] { btnImportMesh_Click(i); }); });
        btnImportMesh[static_cast<size_t>(i)] = b;
    }
    // No procedure reads the box; it stays for the parameter file's sake, out of sight.
    txtParameter[0]->hide();
    Load();
}

ItemWindowSpec frmImportMesh::Spec() {
    ItemWindowSpec spec;
    spec.types = {{":/diagrams/imported_mesh_1.svg", "", false}};
    spec.boxes = {ItemBoxSpec{0, kBoxLeft, kBoxTop, 735, false}};
    return spec;
}

std::shared_ptr<CItem> frmImportMesh::NewItem() { return std::make_shared<CImportMesh>(); }

CImportMesh& frmImportMesh::Mesh() { return ItemAs<CImportMesh>(); }

void frmImportMesh::SetParameterText(int index, const std::string& text) {
    frmItem::SetParameterText(index, index == 0 ? std::string("0") : text);
}

void frmImportMesh::InitDisplay() {
    btnImportMesh[0]->setEnabled(true);
    btnImportMesh[1]->setEnabled(gAcadVersion != 0);
    Dtype() = 0;
    HelpContextID = 2460;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 0;
    PatternSettings()->HalfPatternDisable = true;
    Multiple = false;
    ResetTurnAndMove();
}

void frmImportMesh::btnImportMesh_Click(int index) {
    if (index == 0) {
        ImportFromDXF();
    } else {
        m_ImportedMesh = GetMeshFromAcad();
        Mesh().DXFMeshOK = m_ImportedMesh != nullptr;
    }
    // Nothing is redrawn: the mesh is drawn by the next view, Redraw or other redraw.
}

void frmImportMesh::ImportFromDXF() {
    try {
        const auto name = AskFileName(this, FileDialogRequest(false, "Open", "All Files (*.Dxf)|*.Dxf"));
        if (!name || name->empty()) return;  // a cancelled dialog changes nothing
        CImportMesh& item = Mesh();
        item.FileName = *name;
        m_ImportedMesh = item.ReadMeshDXF();
    } catch (const std::exception&) {
        // Ends the import silently with nothing changed.
    }
}

bool frmImportMesh::ReadParameters() {
    CImportMesh& item = Mesh();
    if (!item.DXFMeshOK) return false;
    item.DXFMesh = m_ImportedMesh;
    return true;
}

void RegisterImportMeshWindow() {
    RegisterItemWindow("frmImportMesh", [] { return new frmImportMesh(); });
}

} // namespace tessaro
