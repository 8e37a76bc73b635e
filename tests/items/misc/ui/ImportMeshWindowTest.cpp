// The "Imported Mesh" window, offscreen: how it opens, the two import buttons (a scripted
// file dialog and a recording CAD program), that a fetch draws nothing, what a failed or a
// cancelled fetch leaves, a parameter file that brings no mesh back, the real file dialog's
// filter and the catalogue entry.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../MeshDxfFixtures.h"
#include "display/ui/GraphicsBox.h"
#include "io/AutoCAD.h"
#include "items/misc/ImportMesh.h"
#include "items/misc/ui/ImportMeshWindow.h"
#include "platform/CadAutomation.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/TestApplication.h"

namespace tessaro::import_mesh_window_test {
namespace {

using testing::App;
using testing::DrawnPixels;
using Strings = std::vector<std::string>;

const std::string k85 = "The item has no extents";
const std::string k140 = "Could not locate an active AutoCAD 2000 drawing.";
const std::string k152 = "No suitable mesh found.  (see Help for more information)";
const std::string k153 = "Suitable mesh located";
const std::string k155 = "Select a mesh object from the AutoCAD screen";

struct Open : frmImportMesh {
    using frmItem::btnView_Click;
};

std::unique_ptr<Open> Make() {
    auto w = std::make_unique<Open>();
    w->SetCaption("Development 1");
    w->SetCategory("Imported Mesh");
    w->resize(1000, 700);
    w->show();
    return w;
}

CImportMesh& MeshItem(frmItem& w) { return dynamic_cast<CImportMesh&>(*w.Item()); }

std::string Caption(QPushButton* b) { return b->findChild<QLabel*>()->text().toStdString(); }

class ImportMeshWindow : public ::testing::Test {
protected:
    ImportMeshWindow()
        : files_([this](const FileDialogRequest& r) -> std::optional<std::string> {
              requests_.push_back(r);
              if (answers_.empty()) return std::nullopt;
              auto a = answers_.front();
              answers_.erase(answers_.begin());
              return a;
          }) {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
        EXPECT_TRUE(dir_.isValid());
    }
    ~ImportMeshWindow() override {
        gOptions = saved_;
        gAcadVersion = 15;
        gAutoCAD = nullptr;
    }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string GoodFile() const {
        using namespace meshdxf;
        return Write("strip.DXF", Text(File(Mesh(16, 2, 4, Grid(2, 4))), "\r\n"));
    }
    std::string BadFile() const {
        using namespace meshdxf;
        return Write("closed.dxf", Text(File(Mesh(48, 2, 4, Grid(2, 4)))));
    }

    // Imports from a file the scripted dialog answers with (nothing: cancelled).
    void ImportFile(frmImportMesh& w, std::optional<std::string> answer) {
        answers_.push_back(std::move(answer));
        w.btnImportMesh[0]->click();
    }

    COptions saved_;
    QTemporaryDir dir_;
    ScopedScriptedMessages messages_;
    ScopedFileDialogScript files_;
    std::vector<FileDialogRequest> requests_;
    std::vector<std::optional<std::string>> answers_;
};

TEST_F(ImportMeshWindow, OpensWithTwoImportButtonsAndAHiddenBox) {
    auto w = Make();
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2460);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_FALSE(w->Multiple);
    EXPECT_EQ(w->PatternSelect, 0);
    EXPECT_TRUE(w->PatternSettings()->JoinAngleDisable);
    EXPECT_EQ(w->PatternSettings()->LapEnable, 0);
    EXPECT_TRUE(w->PatternSettings()->HalfPatternDisable);
    ASSERT_EQ(w->Picture1.size(), 1u);
    EXPECT_FALSE(w->pboxMore[0]);
    for (const ItemTypeSpec& t : frmImportMesh::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    EXPECT_TRUE(QFile::exists(":/thumbnails/imported_mesh.svg"));

    ASSERT_EQ(w->ParameterCount(), 1);
    EXPECT_EQ(w->ParameterText(0), "0");
    EXPECT_EQ(w->txtParameter[0]->parentWidget(), w->Picture1[0]);
    EXPECT_FALSE(w->txtParameter[0]->isVisible());
    w->SetParameterText(0, "12,5");  // what a parameter file holds: the box keeps "0"
    EXPECT_EQ(w->ParameterText(0), "0");

    for (int i = 0; i < 2; ++i) {
        QPushButton* b = w->btnImportMesh[static_cast<size_t>(i)];
        ASSERT_TRUE(b);
        EXPECT_EQ(b->parentWidget(), w->Picture1[0]);
        EXPECT_TRUE(b->isVisible() && b->isEnabled());
        EXPECT_EQ(Caption(b), frmImportMesh::ImportCaption(i));
        EXPECT_LT(b->geometry().top(), w->Picture1[0]->height() / 4);  // along the top edge
    }
    EXPECT_EQ(Caption(w->btnImportMesh[0]), "Import mesh from DXF file");
    EXPECT_EQ(Caption(w->btnImportMesh[1]), "Import mesh from AutoCAD");
    EXPECT_EQ(w->btnImportMesh[0]->geometry().top(), w->btnImportMesh[1]->geometry().top());
    EXPECT_LE(w->btnImportMesh[0]->geometry().right(), w->btnImportMesh[1]->geometry().left());

    // No mesh: a view draws nothing and the model is not valid; nothing is said.
    w->btnView_Click(0);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(DrawnPixels(*w), 0);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();

    gAcadVersion = 0;
    auto without = Make();
    EXPECT_TRUE(without->btnImportMesh[0]->isEnabled());
    EXPECT_FALSE(without->btnImportMesh[1]->isEnabled());
}

TEST_F(ImportMeshWindow, AFetchDrawsNothingUntilTheNextRedraw) {
    auto w = Make();
    w->ViewList()->Add(CViewPoint());
    w->Comment1() = "job 7";
    ImportFile(*w, GoodFile());
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_FALSE(requests_[0].save);
    EXPECT_EQ(requests_[0].title, "Open");
    EXPECT_EQ(requests_[0].filter, "All Files (*.Dxf)|*.Dxf");
    EXPECT_EQ(messages_->Prompts(), Strings{k153});
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(DrawnPixels(*w), 0);
    ASSERT_TRUE(w->ImportedMesh());
    EXPECT_TRUE(MeshItem(*w).DXFMeshOK);

    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 0);
    w->btnView_Click(0);  // zoomed to the extents
    EXPECT_GT(DrawnPixels(*w), 50);
    EXPECT_EQ(MeshItem(*w).DXFMesh, w->ImportedMesh());
    EXPECT_EQ(MeshItem(*w).ModelSurface()->List1, w->ImportedMesh()->List1);
    std::vector<std::string> lines;
    for (const auto& l : *w->LabelList()) lines.push_back(l.LabelString);
    EXPECT_EQ(lines, (Strings{"job 7", ""}));  // the two comment lines only

    w->btnView_Click(9);
    EXPECT_TRUE(w->ModelValid());
    ASSERT_TRUE(MeshItem(*w).PatternSurface());
    EXPECT_EQ(MeshItem(*w).PatternSurface()->List1->Count(), 4);
    EXPECT_EQ(messages_->Prompts(), Strings{k153});
}

TEST_F(ImportMeshWindow, ABadFileRemovesTheMeshAndACancelledDialogKeepsIt) {
    auto w = Make();
    w->ViewList()->Add(CViewPoint());
    ImportFile(*w, GoodFile());
    const SurfPtr mesh = w->ImportedMesh();
    ImportFile(*w, std::nullopt);  // cancelled
    EXPECT_EQ(w->ImportedMesh(), mesh);
    EXPECT_TRUE(MeshItem(*w).DXFMeshOK);
    w->Redraw();
    EXPECT_TRUE(w->ModelValid());

    messages_->Clear();
    ImportFile(*w, BadFile());
    EXPECT_EQ(messages_->Prompts(), Strings{k152});
    EXPECT_FALSE(w->ImportedMesh());
    EXPECT_FALSE(MeshItem(*w).DXFMeshOK);
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), Strings{k152});  // the window adds no message
}

TEST_F(ImportMeshWindow, TheAutoCADButtonPicksThroughTheCadLink) {
    auto w = Make();
    w->ViewList()->Add(CViewPoint());
    {
        RecordingCad cad;
        std::vector<double> coordinates;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 5; ++j) coordinates.insert(coordinates.end(), {10.0 * j, 30.0 * i, 0});
        cad.entityAnswers.push_back(RecordingCad::MakeMesh(2, 5, false, coordinates));
        ScopedRecordingCad running(cad);
        w->btnImportMesh[1]->click();
        EXPECT_EQ(messages_->Prompts(), (Strings{k155, k153}));
        EXPECT_EQ(cad.prompts, Strings{"Select Mesh: "});
    }
    ASSERT_TRUE(w->ImportedMesh());
    EXPECT_EQ(w->ImportedMesh()->List1->Count(), 5);
    EXPECT_TRUE(MeshItem(*w).DXFMeshOK);
    EXPECT_EQ(DrawnPixels(*w), 0);
    w->Redraw();
    EXPECT_TRUE(w->ModelValid());

    // No CAD program runs: message 140 alone, and the mesh is gone.
    messages_->Clear();
    w->btnImportMesh[1]->click();
    EXPECT_EQ(messages_->Prompts(), Strings{k140});
    EXPECT_FALSE(w->ImportedMesh());
    EXPECT_FALSE(MeshItem(*w).DXFMeshOK);
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
}

// Files that never end, or would take for ever: a FIFO nobody writes to, gigabytes of
// zero bytes behind a mesh head, a device. Each import ends soon with message 152 alone,
// and the window imports and draws a good file afterwards.
TEST_F(ImportMeshWindow, AnEndlessFileEndsTheImportWithMessage152) {
    using namespace meshdxf;
    const std::string fifo = (dir_.path() + "/pipe.dxf").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = Write("huge.dxf", Text(File(PolylineHead("16", "2", "5"))));
    std::filesystem::resize_file(huge, std::uintmax_t{4} << 30);  // sparse: takes no room
    std::vector<std::string> paths = {fifo, huge};
    for (const char* device : {"/dev/zero", "/dev/urandom"})
        if (std::filesystem::exists(device)) paths.push_back(device);

    // Should an import wait in opening the FIFO, a writer comes after 30 s and lets it go
    // on; the test then fails instead of hanging.
    std::atomic<bool> finished{false}, rescued{false};
    std::thread watchdog([&] {
        const auto rescueAt = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!finished) {
            if (std::chrono::steady_clock::now() >= rescueAt) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    rescued = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    auto w = Make();
    w->ViewList()->Add(CViewPoint());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ImportFile(*w, GoodFile());
        ASSERT_TRUE(w->ImportedMesh());
        messages_->Clear();
        const auto start = std::chrono::steady_clock::now();
        ImportFile(*w, path);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 120);
        EXPECT_EQ(messages_->Prompts(), Strings{k152});
        EXPECT_FALSE(w->ImportedMesh());
        EXPECT_FALSE(MeshItem(*w).DXFMeshOK);
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
    }
    finished = true;
    watchdog.join();
    EXPECT_FALSE(rescued) << "the import waited for a writer to open the FIFO";

    messages_->Clear();
    ImportFile(*w, GoodFile());
    EXPECT_EQ(messages_->Prompts(), Strings{k153});
    w->Redraw();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 0);
    w->btnView_Click(9);
    EXPECT_TRUE(w->ModelValid());
    ASSERT_TRUE(MeshItem(*w).PatternSurface());
    EXPECT_EQ(MeshItem(*w).PatternSurface()->List1->Count(), 4);
}

// The file holds no mesh: loading draws nothing and the closing zoom says so; importing
// again brings the drawing back.
TEST_F(ImportMeshWindow, AParameterFileBringsNoMeshBack) {
    auto w = Make();
    w->ViewList()->Add(CViewPoint());
    ImportFile(*w, GoodFile());
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    const std::string tsr = (dir_.path() + "/mesh.Tsr").toStdString();
    w->SaveFile(tsr);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(tsr)));

    auto again = Make();
    messages_->Clear();
    again->LoadFile(tsr);
    EXPECT_FALSE(again->ModelValid());
    EXPECT_EQ(messages_->Prompts(), Strings{k85});
    EXPECT_EQ(again->ParameterText(0), "0");
    ImportFile(*again, GoodFile());
    again->Redraw();
    EXPECT_TRUE(again->ModelValid());
    EXPECT_GT(DrawnPixels(*again), 0);
}

// The real dialog: an open dialog for existing files titled "Open", whose filter shows DXF
// files whatever the letter case of their extension.
TEST_F(ImportMeshWindow, TheFileDialogOffersDxfFilesInAnyLetterCase) {
    ScopedFileDialogScript none(nullptr);
    for (const char* name : {"a.dxf", "b.DXF", "c.Dxf", "d.txt"}) Write(name, "x");
    bool shown = false;
    ScopedDialogScript dialogs([&](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        EXPECT_TRUE(dialog);
        if (!dialog) return int(QDialog::Rejected);
        shown = true;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Open");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->nameFilters().value(0).toStdString(), "All Files (*.Dxf)");
        // The dialog's own model, shown with the filter the user sees first.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        auto* model = dialog->findChild<QFileSystemModel*>();
        EXPECT_TRUE(model);
        if (!model) return int(QDialog::Rejected);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog->setDirectory(dir_.path());
        dialog->selectNameFilter("All Files (*.Dxf)");
        const QModelIndex root = model->index(dir_.path());
        // The model reads folders in the background, and may report another folder (the
        // parent) first: wait until the three DXF files are in, for at most 5 s.
        auto enabledNames = [&] {
            QStringList names;
            for (int r = 0; r < model->rowCount(root); ++r) {
                const QModelIndex i = model->index(r, 0, root);
                if (model->flags(i) & Qt::ItemIsEnabled) names << model->fileName(i);
            }
            names.sort();
            return names;
        };
        QStringList offered = enabledNames();
        for (int waited = 0; offered.size() < 3 && waited < 5000; waited += 50) {
            loaded.wait(50);
            offered = enabledNames();
        }
        EXPECT_EQ(offered.join(",").toStdString(), "a.dxf,b.DXF,c.Dxf");
        return int(QDialog::Rejected);
    });
    auto w = Make();
    w->btnImportMesh[0]->click();
    EXPECT_TRUE(shown);  // the dialog itself, not a script in its place
    EXPECT_FALSE(w->ImportedMesh());
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

TEST_F(ImportMeshWindow, TheCatalogueOpensIt) {
    RegisterItemWindows();
    ASSERT_TRUE(HasItemWindow("frmImportMesh"));
    std::unique_ptr<QWidget> w(FindItemWindowFactory("frmImportMesh")());
    EXPECT_TRUE(dynamic_cast<frmImportMesh*>(w.get()));
}

} // namespace
}  // namespace tessaro::import_mesh_window_test
