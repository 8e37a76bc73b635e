// The imported-mesh item: ReadMeshDXF on files (its messages, a mesh written by our own DXF
// writer read back), the model that shares the mesh's lists, and the development by
// triangulation judged by its shape: a strip flat or folded develops to one rectangle, an
// open cylinder to the width of its summed chords.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "MeshDxfFixtures.h"
#include "io/DXF.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/misc/ImportMesh.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"

namespace tessaro {
namespace {

using Strings = std::vector<std::string>;

const std::string k150 = "Unsuitable DXF: No ENTITIES Section";
const std::string k152 = "No suitable mesh found.  (see Help for more information)";
const std::string k153 = "Suitable mesh located";

class ImportMeshFiles : public ::testing::Test {
protected:
    ImportMeshFiles() {
        dir_ = std::filesystem::temp_directory_path() / ("tessaro_mesh_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    ~ImportMeshFiles() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
    ScopedScriptedMessages messages_;
};

TEST_F(ImportMeshFiles, ReadMeshDXFShowsTheReadersMessagesInPlainBoxes) {
    using namespace meshdxf;
    struct Case {
        const char* what;
        std::string bytes;  // "" with missing: no file at all
        bool missing;
        Strings messages;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"a mesh", Text(File(Mesh(16, 2, 3, Grid(2, 3)))), false, {k153}, true},
        {"no entities section", Text({"  0", "SECTION", "  2", "HEADER"}), false, {k150, k152}, false},
        {"a file cut inside the vertices", Text(File(Mesh(16, 2, 3, Grid(2, 3)))).substr(0, 300), false,
         {k153, k152}, false},
        {"an empty file", "", false, {k152}, false},
        {"no such file", "", true, {k152}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CImportMesh item;
        item.DXFMeshOK = true;  // from an earlier import
        item.FileName = c.missing ? (dir_ / "none.dxf").string() : Write("m.dxf", c.bytes);
        messages_->Clear();
        const SurfPtr mesh = item.ReadMeshDXF();
        EXPECT_EQ(messages_->Prompts(), c.messages);
        for (const MessageBoxRequest& box : messages_->shown) {
            EXPECT_EQ(box.buttons, MsgButtons::OK);
            EXPECT_EQ(box.icon, MsgIcon::None);
            EXPECT_EQ(box.title, kApplicationTitle);
        }
        EXPECT_EQ(item.DXFMeshOK, c.ok);
        EXPECT_EQ(mesh != nullptr, c.ok);
        if (mesh) {
            EXPECT_EQ(mesh->List1->Count(), 3);
            EXPECT_EQ(mesh->List2->Count(), 3);
        }
        if (!c.missing) {
            std::filesystem::remove(item.FileName);  // closed: nothing holds it
            EXPECT_FALSE(std::filesystem::exists(item.FileName));
        }
    }
}

// Only a regular file is read: a folder, a FIFO nobody writes to (whose open would wait for
// a writer) and a device that never ends give message 152 at once.
TEST_F(ImportMeshFiles, ReadMeshDXFReadsNothingButARegularFile) {
    const std::string fifo = (dir_ / "pipe.dxf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir_ / "folder.dxf").string();
    std::filesystem::create_directory(folder);
    std::vector<std::string> paths = {fifo, folder};
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"})
        if (std::filesystem::exists(device)) paths.push_back(device);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        CImportMesh item;
        item.DXFMeshOK = true;
        item.FileName = path;
        messages_->Clear();
        EXPECT_FALSE(item.ReadMeshDXF());
        EXPECT_FALSE(item.DXFMeshOK);
        EXPECT_EQ(messages_->Prompts(), Strings{k152});
    }
}

// A model exported with "Surface mesh" by our writer comes back row for row, as the
// writer rounds (6 places), every point flagged 5.
TEST_F(ImportMeshFiles, AModelWrittenAsASurfaceMeshReadsBackAsTheSameRows) {
    CRightCylinder pipe;
    pipe.BaseRad = 50.123456789;
    pipe.CPHeight1 = 200;
    pipe.CPAngle1 = 0.3;
    pipe.segs = 12;
    pipe.JoinAngle = 0.25;
    pipe.ConstructModel();
    const SurfPtr model = pipe.ModelSurface();
    ASSERT_TRUE(model);

    const std::string path = (dir_ / "pipe.dxf").string();
    {
        CDXF writer;
        writer.FileName = path;
        writer.AcadPolygonMesh = true;
        writer.Pattern = false;
        writer.CutLayer = "Cut";
        writer.FoldLayer = "Fold";
        writer.OutlinesRequested = true;
        writer.BendLinesRequested = true;
        writer.SurfaceList = std::make_shared<CRuleSurfs>();
        writer.SurfaceList->Add(model);
        writer.WriteDXF();
    }
    CImportMesh item;
    item.FileName = path;
    const SurfPtr mesh = item.ReadMeshDXF();
    EXPECT_EQ(messages_->Prompts(), Strings{k153});
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(item.DXFMeshOK);
    for (auto [read, written] : {std::pair{mesh->List1, model->List1}, std::pair{mesh->List2, model->List2}}) {
        ASSERT_EQ(read->Count(), written->Count());
        for (std::int32_t i = 1; i <= read->Count(); ++i) {
            const C3DPoint& a = read->Item(i);
            const C3DPoint& b = written->Item(i);
            EXPECT_EQ(a.x, RoundHalfEven(b.x, 6)) << i;
            EXPECT_EQ(a.y, RoundHalfEven(b.y, 6)) << i;
            EXPECT_EQ(a.z, RoundHalfEven(b.z, 6)) << i;
            EXPECT_EQ(a.Flag, 5) << i;
        }
    }
}

SurfPtr Strip(const std::vector<C3DPoint>& row1, const std::vector<C3DPoint>& row2) {
    SurfPtr s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (const C3DPoint& p : row1) s->List1->Add(p.x, p.y, p.z, 5);
    for (const C3DPoint& p : row2) s->List2->Add(p.x, p.y, p.z, 5);
    return s;
}

SurfPtr Develop(const SurfPtr& mesh) {
    CImportMesh item;
    item.DXFMeshOK = true;
    item.DXFMesh = mesh;
    item.DevelopModel();
    return item.PatternSurface();
}

TEST(ImportMesh, TheModelSharesTheMeshListsAndThePatternIsNewEveryTime) {
    CImportMesh item;
    EXPECT_FALSE(item.DXFMeshOK);
    EXPECT_THROW(item.ConstructModel(), TessaroError);  // no mesh yet
    item.DXFMesh = Strip({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {{0, 30, 0}, {10, 30, 0}, {20, 30, 0}});
    // The common settings act on nothing: no laps, no half pattern.
    item.JoinType = 1;
    item.LapSize0 = item.LapSize1 = item.LapSize2 = 5;
    item.HalfPattern = true;
    item.JoinAngle = 1;
    item.ConstructModel();
    const SurfPtr model = item.ModelSurface();
    ASSERT_TRUE(model);
    EXPECT_NE(model, item.DXFMesh);
    EXPECT_EQ(model->List1, item.DXFMesh->List1);
    EXPECT_EQ(model->List2, item.DXFMesh->List2);
    EXPECT_FALSE(model->List3 || model->LapList1 || model->LapList2 || model->RefPoint);
    item.DevelopModel();
    const SurfPtr first = item.PatternSurface();
    item.DevelopModel();
    ASSERT_TRUE(first && item.PatternSurface());
    EXPECT_NE(first, item.PatternSurface());
    EXPECT_EQ(first->List1->Count(), 3);
    EXPECT_FALSE(first->LapList1 || first->LapList2);
    EXPECT_FALSE(item.ModelSurfaceList() || item.PatternSurfaceList());
    for (const C3DPoint& p : *first->List1) EXPECT_EQ(p.Flag, 5);
}

// A strip of 40 by 50 lying flat, and the same strip folded through 90 degrees along the
// ruling at x = 20, develop to the same rectangle.
TEST(ImportMesh, AFlatAndAFoldedStripDevelopToOneRectangle) {
    const SurfPtr flat = Strip({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}},
                               {{0, 50, 0}, {10, 50, 0}, {20, 50, 0}, {30, 50, 0}, {40, 50, 0}});
    const SurfPtr folded = Strip({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, 10}, {20, 0, 20}},
                                 {{0, 50, 0}, {10, 50, 0}, {20, 50, 0}, {20, 50, 10}, {20, 50, 20}});
    const SurfPtr a = Develop(flat);
    const SurfPtr b = Develop(folded);
    ASSERT_EQ(a->List1->Count(), 5);
    ASSERT_EQ(b->List1->Count(), 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        for (const auto& [p, q] : {std::pair{&a->List1->Item(i), &b->List1->Item(i)},
                                  std::pair{&a->List2->Item(i), &b->List2->Item(i)}}) {
            EXPECT_NEAR(p->x, q->x, 1e-9) << i;
            EXPECT_NEAR(p->y, q->y, 1e-9) << i;
            EXPECT_EQ(q->z, 0) << i;
        }
        // Every ruling keeps its 50; the edges run at right angles to it, 10 apart.
        const C3DPoint& p = b->List1->Item(i);
        const C3DPoint& q = b->List2->Item(i);
        EXPECT_NEAR(std::hypot(p.x - q.x, p.y - q.y), 50, 1e-9) << i;
        if (i > 1) {
            const C3DPoint& o = b->List1->Item(i - 1);
            EXPECT_NEAR(std::hypot(p.x - o.x, p.y - o.y), 10, 1e-9) << i;
            EXPECT_NEAR((p.x - o.x) * (q.x - p.x) + (p.y - o.y) * (q.y - p.y), 0, 1e-9) << i;
        }
    }
    const C3DPoint& c1 = b->List1->Item(1);
    const C3DPoint& c5 = b->List1->Item(5);
    EXPECT_NEAR(std::hypot(c5.x - c1.x, c5.y - c1.y), 40, 1e-9);
    // From the origin: the last model ruling's image lies at the origin along +x.
    EXPECT_NEAR(b->List1->Item(5).x, 0, 1e-12);
    EXPECT_NEAR(b->List1->Item(5).y, 0, 1e-12);
}

// Half a cylinder of radius 50, height 80, as an open mesh of 13 rulings: the pattern is a
// rectangle as wide as the 12 chords together, every ruling and chord kept.
TEST(ImportMesh, ACylinderMeshDevelopsToTheWidthOfItsSummedChords) {
    const int n = 13;
    std::vector<C3DPoint> bottom, top;
    for (int i = 0; i < n; ++i) {
        const double t = PI * i / (n - 1);
        bottom.push_back({50 * std::cos(t), 50 * std::sin(t), 0});
        top.push_back({50 * std::cos(t), 50 * std::sin(t), 80});
    }
    const SurfPtr pattern = Develop(Strip(bottom, top));
    const double chord = 2 * 50 * std::sin(PI / (n - 1) / 2);
    const C3DPoints& l1 = *pattern->List1;
    const C3DPoints& l2 = *pattern->List2;
    ASSERT_EQ(l1.Count(), n);
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(std::hypot(l1.Item(i).x - l2.Item(i).x, l1.Item(i).y - l2.Item(i).y), 80, 1e-9) << i;
        if (i > 1) {
            EXPECT_NEAR(std::hypot(l1.Item(i).x - l1.Item(i - 1).x, l1.Item(i).y - l1.Item(i - 1).y), chord,
                        1e-9 * chord)
                << i;
            EXPECT_NEAR(std::hypot(l2.Item(i).x - l2.Item(i - 1).x, l2.Item(i).y - l2.Item(i - 1).y), chord,
                        1e-9 * chord)
                << i;
        }
    }
    const double width = std::hypot(l1.Item(n).x - l1.Item(1).x, l1.Item(n).y - l1.Item(1).y);
    EXPECT_NEAR(width, (n - 1) * chord, 1e-9 * width);
    EXPECT_NEAR(std::hypot(l2.Item(n).x - l2.Item(1).x, l2.Item(n).y - l2.Item(1).y), width, 1e-9 * width);
}

} // namespace
} // namespace tessaro
