#pragma once
// Shared pieces of the DXF writer tests: a fixture that writes into a temporary folder,
// reads every file back line by line and through the independent reader, and a small
// reader of the entities by their group codes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "io/DXF.h"
#include "kernel/NumberText.h"
#include "settings/Options.h"
#include "support/DxfReader.h"

namespace tessaro::dxftest {

// One entity with its (group code, value) pairs after the name; a POLYLINE keeps its
// VERTEX and SEQEND records.
struct Entity {
    std::string name;
    std::string layer;
    std::vector<std::pair<std::string, std::string>> pairs;

    // The first value of a group code, as a number.
    double Num(const std::string& code) const {
        for (const auto& [c, v] : pairs)
            if (c == code) return ParseNumber(v).value();
        ADD_FAILURE() << "no group " << code << " in " << name;
        return 0;
    }
    std::string Text(const std::string& code) const {
        for (const auto& [c, v] : pairs)
            if (c == code) return v;
        ADD_FAILURE() << "no group " << code << " in " << name;
        return {};
    }
    // The whole entity as written, from its "0" on.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out{"0", name};
        for (const auto& [c, v] : pairs) {
            out.push_back(c);
            out.push_back(v);
        }
        return out;
    }
};

inline std::vector<Entity> ParseEntities(const std::vector<std::string>& lines) {
    std::vector<Entity> out;
    for (std::size_t i = 4; i + 1 < lines.size(); i += 2) {
        const std::string& code = lines[i];
        const std::string& value = lines[i + 1];
        if (code == "0" && value == "ENDSEC") break;
        if (code == "0" && value != "VERTEX" && value != "SEQEND") {
            out.push_back(Entity{value, "", {}});
            continue;
        }
        if (out.empty()) {
            ADD_FAILURE() << "group before the first entity at line " << i;
            break;
        }
        out.back().pairs.emplace_back(code, value);
        if (code == "8" && out.back().layer.empty()) out.back().layer = value;
    }
    return out;
}

inline std::vector<Entity> OfType(const std::vector<Entity>& all, const std::string& name) {
    std::vector<Entity> out;
    for (const Entity& e : all)
        if (e.name == name) out.push_back(e);
    return out;
}

// Lines of a file split at CR LF; fails the test on a bare LF.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t lf = all.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(all.substr(start));
            ADD_FAILURE() << "last line without line end";
            break;
        }
        if (lf == start || all[lf - 1] != '\r') ADD_FAILURE() << "line without CR LF at byte " << lf;
        std::size_t end = lf > start && all[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back(all.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

inline C3DPoint Pt(double x, double y, std::int16_t flag = 0) { return C3DPoint(x, y, 0, flag); }

inline PointsPtr List(std::initializer_list<C3DPoint> pts) {
    auto L = NewPoints();
    for (const C3DPoint& p : pts) L->Add(p);
    return L;
}

inline SurfPtr Surface(PointsPtr l1, PointsPtr l2) {
    auto S = NewSurf();
    S->List1 = std::move(l1);
    S->List2 = std::move(l2);
    return S;
}

inline SurfsPtr Surfaces(std::initializer_list<SurfPtr> surfaces) {
    auto list = std::make_shared<CRuleSurfs>();
    for (const SurfPtr& s : surfaces) list->Add(*s);
    return list;
}

class DxfFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("tessaro-dxf-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A writer with the layers and text size of the default options and no requests.
    static std::unique_ptr<CDXF> NewWriter(SurfsPtr surfaces) {
        const COptions defaults;
        auto w = std::make_unique<CDXF>();
        w->SurfaceList = std::move(surfaces);
        w->CutLayer = defaults.DXFCutLayer;
        w->FoldLayer = defaults.DXFFoldLayer;
        w->TextLayer = defaults.DXFTextLayer;
        w->DimensionLayer = defaults.DXFDimensionLayer;
        w->BorderLayer = defaults.DXFBorderLayer;
        w->TextSize = defaults.DXFTextSize;
        return w;
    }

    // Writes the file, checks that the independent reader accepts it with the same entity
    // counts by type and layer as found here, and returns its lines.
    std::vector<std::string> Write(CDXF& w, const std::string& name = "out.dxf") {
        w.FileName = (dir_ / name).string();
        w.WriteDXF();
        lines_ = ReadLines(w.FileName);
        entities_ = ParseEntities(lines_);
        readBack_ = testsupport::ReadBackDxf(w.FileName);
        EXPECT_TRUE(readBack_.ok) << readBack_.output;
        EXPECT_EQ(readBack_.auditErrors, 0) << readBack_.output;
        std::map<std::string, std::map<std::string, int>> mine;
        for (const Entity& e : entities_) ++mine[e.name][e.layer];
        EXPECT_EQ(readBack_.counts, mine) << readBack_.output;
        for (const Entity& e : entities_) EXPECT_NE(e.layer, w.BorderLayer) << e.name;
        return lines_;
    }

    std::filesystem::path dir_;
    std::vector<std::string> lines_;
    std::vector<Entity> entities_;
    testsupport::DxfReadBack readBack_;
};

} // namespace tessaro::dxftest
