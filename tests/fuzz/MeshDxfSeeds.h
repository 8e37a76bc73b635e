#pragma once
// The seed corpus of fuzz_mesh_dxf: the mesh reader's test fixtures (good meshes, each line
// end, refused polylines, a file cut inside its vertices, a bad coordinate, the value that
// reads like the next code).

#include <functional>
#include <string>

#include "../items/misc/MeshDxfFixtures.h"

namespace tessaro::fuzz {

// Hands every seed, by name and bytes, to seed.
inline void MeshDxfSeeds(const std::function<void(const std::string&, const std::string&)>& seed) {
    using namespace meshdxf;
    const Lines good = Mesh(16, 2, 5, Grid(2, 5));
    seed("mesh", Text(File(good)));
    seed("mesh_crlf", Text(File(good), "\r\n"));
    seed("mesh_cr", Text(File(good), "\r"));
    seed("three_rows_then_two", Text(File(Mesh(16, 3, 5, Grid(3, 5)) + good)));
    seed("closed", Text(File(Mesh(48, 2, 4, Grid(2, 4)))));
    seed("polyline_first", Text(File(PolylineHead("8", "", "") + VertexLines({0, 0, 0}) + SeqEnd() + good)));
    seed("head_without_vertices", Text(File(PolylineHead("16", "2", "3") + SeqEnd() + good)));
    seed("codes_as_values", Text(File(Mesh(16, 2, 2, {{20, 30, 10}, {30, 10, 20}, {10, 20, 30}, {70, 72, 71}}))));
    const std::string whole = Text(File(good));
    seed("cut", whole.substr(0, whole.size() / 2));
    Lines bad = File(Mesh(16, 2, 2, Grid(2, 2)));
    bad[bad.size() - 4 - 4 - 12 + 7] = "1,5";
    seed("comma", Text(bad));
    seed("no_entities", Text({"  0", "SECTION", "  2", "HEADER"}));
}

} // namespace tessaro::fuzz
