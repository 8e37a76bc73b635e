// The whole program, offscreen, with the "Imported Mesh" window: File > New and the picture
// menu, a mesh imported from a DXF file, pattern and model views, Save As, Export DXF (read
// back by a strict reader), close, Open (no mesh in the file: message 85), the mesh
// imported again, and exit. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../MeshDxfFixtures.h"
#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/misc/ImportMesh.h"
#include "items/misc/ui/ImportMeshWindow.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;
using testing::FirstLines;
using Strings = std::vector<std::string>;

class ImportMeshEndToEnd : public testing::ItemEndToEnd {
protected:
    frmImportMesh* Active() const {
        QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
        return sub ? dynamic_cast<frmImportMesh*>(sub->widget()) : nullptr;
    }

};

// A strip folded through 90 degrees along its middle ruling: 6 rulings of 50, 10 apart.
TEST_F(ImportMeshEndToEnd, AFoldedStripFromADxfFile) {
    using namespace meshdxf;
    const std::string mesh = Path("strip.dxf");
    std::ofstream(mesh, std::ios::binary) << Text(
        File(Mesh(16, 2, 6, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, 10}, {20, 0, 20}, {20, 0, 30},
                             {0, 50, 0}, {10, 50, 0}, {20, 50, 0}, {20, 50, 10}, {20, 50, 20}, {20, 50, 30}})),
        "\r\n");

    item_ = "Imported Mesh";
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    gMainForm->RunCommand(MainCommand::New);
    frmImportMesh* w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), "Imported Mesh");

    messages_->Clear();
    fileAnswers_.push_back(mesh);
    w->btnImportMesh[0]->click();
    EXPECT_EQ(messages_->Prompts(), Strings{"Suitable mesh located"});
    EXPECT_FALSE(w->ModelValid());

    messages_->Clear();
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawnPixels(*w), 200);
    auto* item = dynamic_cast<CImportMesh*>(w->Item().get());
    ASSERT_TRUE(item);
    const SurfPtr pattern = item->PatternSurface();
    ASSERT_TRUE(pattern);
    const C3DPoint& a = pattern->List1->Item(1);
    const C3DPoint& b = pattern->List1->Item(6);
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 50, 1e-9);  // the strip flat: 50 by 50

    w->btnView[0]->click();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 200);

    const std::string tsr = Path("mesh.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(std::filesystem::exists(tsr));

    w->btnView[9]->click();
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("mesh_pattern.dxf"), read));
    bool fold = false;
    for (const auto& [type, layers] : read.counts)
        for (const auto& [layer, count] : layers)
            if (layer == gOptions.DXFFoldLayer && count > 0) fold = true;
    EXPECT_TRUE(fold);

    CloseWithoutSaving();

    // The file brings back everything but the mesh.
    fileAnswers_.push_back(tsr);
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Open);
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), "Imported Mesh");
    EXPECT_EQ(messages_->Prompts(), Strings{"The item has no extents"});
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(w->ParameterText(0), "0");

    messages_->Clear();
    fileAnswers_.push_back(mesh);
    w->btnImportMesh[0]->click();
    w->Redraw();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 200);
    EXPECT_EQ(messages_->Prompts(), Strings{"Suitable mesh located"});

    ExitWithoutSaving();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
}

}  // namespace
}  // namespace tessaro
