// The DXF mesh reader on small inline files: which polyline it takes, the rows it returns
// and the messages it gives, for well-formed files, the files the original reader misread
// and damaged or hostile bytes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MeshDxfFixtures.h"
#include "items/misc/MeshDxfReader.h"

namespace tessaro {
namespace {

using namespace meshdxf;
using Notices = std::vector<std::string>;

// The notices as the message numbers of their boxes.
Notices NoticesOf(const MeshDxfReading& r) {
    Notices out;
    for (MeshDxfNotice n : r.notices) {
        switch (n) {
        case MeshDxfNotice::NoEntitiesSection: out.push_back("150+151"); break;
        case MeshDxfNotice::MeshLocated: out.push_back("153"); break;
        case MeshDxfNotice::NoSuitableMesh: out.push_back("152"); break;
        }
    }
    return out;
}

MeshDxfReading Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadMeshDxf(in);
}

const Notices kFound = {"153"};
const Notices kNone = {"152"};
const Notices kFailedVertices = {"153", "152"};

struct Case {
    std::string what;
    std::string bytes;
    Notices notices;
    int n = 0;                  // rows of n points; 0: no mesh
    Vertex first{}, last{};     // List1's first point, List2's last point
};

Lines Vertices(const std::vector<Vertex>& vertices) {
    Lines out;
    for (const Vertex& v : vertices) out = out + VertexLines(v);
    return out;
}

std::vector<Case> Cases() {
    const Lines good = Mesh(16, 2, 5, Grid(2, 5));
    const Vertex g1 = {1, 0.5, 0}, g10 = {41, 1.5, -1};
    const std::string cut = Text(File(good));
    std::vector<Case> cases = {
        {"a 2 by 5 mesh", Text(File(good)), kFound, 5, g1, g10},
        {"a 3 by 5 mesh, then a 2 by 5 one", Text(File(Mesh(16, 3, 5, Grid(3, 5)) + good)), kFound, 5, g1, g10},
        {"N = 2", Text(File(Mesh(16, 2, 2, Grid(2, 2)))), kFound, 2, g1, {11, 1.5, -1}},
        {"flags, M and N padded",
         Text(File(PolylineHead("    16", "     2", "     5") + Vertices(Grid(2, 5)) + SeqEnd())), kFound, 5, g1, g10},
        {"flags, M and N signed", Text(File(PolylineHead("+16", "+2", "+5") + Vertices(Grid(2, 5)) + SeqEnd())),
         kFound, 5, g1, g10},
        {"\"polyline\" in lower case with blanks",
         Text(File(PolylineHead("16", "2", "5", "  polyline ") + Vertices(Grid(2, 5)) + SeqEnd())), kFound, 5, g1,
         g10},
        {"closed in M (17)", Text(File(Mesh(17, 2, 5, Grid(2, 5)))), kNone},
        {"closed in N (48)", Text(File(Mesh(48, 2, 5, Grid(2, 5)))), kNone},
        {"closed both ways (49)", Text(File(Mesh(49, 2, 5, Grid(2, 5)))), kNone},
        {"flags 0", Text(File(Mesh(0, 2, 5, Grid(2, 5)))), kNone},
        {"closed mesh, then a suitable one", Text(File(Mesh(17, 2, 5, Grid(2, 5)) + good)), kFound, 5, g1, g10},
        {"N = 1", Text(File(Mesh(16, 2, 1, Grid(2, 1)))), kNone},
        {"first vertex in lower case", Text(File(Mesh(16, 2, 5, Grid(2, 5), "vertex"))), kNone},
        {"first vertex with a blank", Text(File(Mesh(16, 2, 5, Grid(2, 5), " VERTEX"))), kNone},
        // Kept as the program always read: the plain polyline's SEQEND ends the read.
        {"an ordinary polyline ahead of the mesh",
         Text(File(PolylineHead("8", "", "") + Vertices({{0, 0, 0}, {1, 1, 1}}) + SeqEnd() + good + good)), kNone},
        {"a mesh head without vertices, then a suitable mesh",
         Text(File(PolylineHead("16", "2", "3") + SeqEnd() + good)), kFound, 5, g1, g10},
        {"ENTITIES only on the last line", Text(Lines{"  0", "SECTION", "  2", "ENTITIES"}), {"150+151", "152"}},
        {"no ENTITIES section", Text(Lines{"  0", "SECTION", "  2", "HEADER"} + good), {"150+151", "152"}},
        {"an empty file", "", kNone},
        {"one line, not ENTITIES", "HELLO\n", kNone},
        {"one line, ENTITIES", "ENTITIES", kNone},
        {"CR LF line ends", Text(File(good), "\r\n"), kFound, 5, g1, g10},
        {"lone CR line ends", Text(File(good), "\r"), kFound, 5, g1, g10},
        {"no line end after the last line", cut.substr(0, cut.size() - 1), kFound, 5, g1, g10},
        // The printed value " 20 " of an x reads like the code of y, and so on: no value is
        // taken for a code.
        {"vertex values equal to the next codes",
         Text(File(Mesh(16, 2, 2, {{20, 30, 10}, {30, 10, 20}, {10, 20, 30}, {70, 72, 71}}))), kFound, 2,
         {20, 30, 10}, {70, 72, 71}},
        // Nothing is taken from the entities after the mesh.
        {"vertices missing before SEQEND, lines after it",
         Text(File(PolylineHead("16", "2", "2") + Vertices({{1, 2, 3}}) + SeqEnd() +
                   Line2({7, 8, 9}, {10, 11, 12}) + Line2({7, 8, 9}, {10, 11, 12}) + Line2({7, 8, 9}, {10, 11, 12}))),
         kFailedVertices},
        {"a file cut inside the vertices", cut.substr(0, cut.size() / 2), kFailedVertices},
        {"a file cut after an x code",
         Text(Lines{"ENTITIES"} + PolylineHead("16", "2", "2") + Lines{"  0", "VERTEX", " 10"}), kFailedVertices},
        {"a file cut after the M code", Text(Lines{"ENTITIES"} + PolylineHead("16", "", "") + Lines{" 71"}), kNone},
        {"N 32767 with few vertices",
         Text(File(PolylineHead("16", "2", "32767") + Vertices(Grid(2, 5)) + SeqEnd())), kFailedVertices},
        {"a suitable mesh, then N past the 16-bit range",
         Text(File(good + PolylineHead("16", "2", "32768"))), kFound, 5, g1, g10},
        {"N 32768", Text(File(PolylineHead("16", "2", "32768") + Vertices(Grid(2, 5)) + SeqEnd())), kNone},
        {"flags -32769", Text(File(PolylineHead("-32769", "2", "5") + Vertices(Grid(2, 5)) + SeqEnd())), kNone},
        {"flags in hex", Text(File(PolylineHead("0x10", "2", "5") + Vertices(Grid(2, 5)) + SeqEnd())), kNone},
        {"flags with trailing text", Text(File(PolylineHead("16 a", "2", "5") + Vertices(Grid(2, 5)) + SeqEnd())),
         kNone},
        {"an empty M", Text(File(PolylineHead("16", " ", "5") + Vertices(Grid(2, 5)) + SeqEnd())), kNone},
    };
    // Coordinates that are not plain decimals with ".": the y of the last vertex.
    for (const char* bad : {"nan", "NaN", "inf", "-inf", "1,5", "0x1p3", "1.5abc", "", "1e999", "--1"}) {
        Lines l = PolylineHead("16", "2", "2") + Vertices(Grid(2, 2));
        l[l.size() - 5] = bad;
        cases.push_back({std::string("a coordinate \"") + bad + "\"", Text(File(l + SeqEnd())), kFailedVertices});
    }
    // Decimals as writers write them.
    {
        Lines l = PolylineHead("16", "2", "2");
        const std::vector<std::string> values = {".5", "-.25 ", "1e3", " 2.5E-1", "+7", "8.", "\t9\t", "-0"};
        for (size_t k = 0; k < 4; ++k)
            l = l + Lines{"  0", "VERTEX", "  8", "Fold", " 10", values[2 * k], " 20", values[2 * k + 1], " 30", "0"};
        cases.push_back(
            {"decimals as writers write them", Text(File(l + SeqEnd())), kFound, 2, {0.5, -0.25, 0}, {9, -0.0, 0}});
    }
    // Over-long lines match nothing, whatever they start with.
    cases.push_back({"the only ENTITIES line over-long",
                     Text(Lines{"  0", "SECTION", "  2", "ENTITIES" + std::string(70000, ' ')} + good),
                     {"150+151", "152"}});
    cases.push_back({"an over-long line ahead of the section", Text(Lines{std::string(200000, 'x')} + File(good)),
                     kFound, 5, g1, g10});
    {
        Lines l = File(good);
        l[l.size() - 4 - 4 - 12 + 5] = "1" + std::string(70000, '0');  // the x of the last vertex
        cases.push_back({"an over-long coordinate", Text(l), kFailedVertices});
    }
    cases.push_back({"binary bytes", std::string("\0\xff\r\n\x80" "ENTITIES\0\n", 15), {"150+151", "152"}});
    return cases;
}

TEST(MeshDxfReader, FindsTheFirstOpenTwoByNMeshAndReportsWhatItFound) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const MeshDxfReading r = Read(c.bytes);
        EXPECT_EQ(NoticesOf(r), c.notices);
        if (c.n == 0) {
            EXPECT_FALSE(r.mesh);
            continue;
        }
        ASSERT_TRUE(r.mesh);
        ASSERT_TRUE(r.mesh->List1 && r.mesh->List2);
        ASSERT_EQ(r.mesh->List1->Count(), c.n);
        ASSERT_EQ(r.mesh->List2->Count(), c.n);
        EXPECT_FALSE(r.mesh->List3);
        EXPECT_FALSE(r.mesh->RefPoint);
        const C3DPoint& a = r.mesh->List1->Item(1);
        const C3DPoint& b = r.mesh->List2->Item(c.n);
        EXPECT_EQ(a.x, c.first[0]);
        EXPECT_EQ(a.y, c.first[1]);
        EXPECT_EQ(a.z, c.first[2]);
        EXPECT_EQ(b.x, c.last[0]);
        EXPECT_EQ(b.y, c.last[1]);
        EXPECT_EQ(b.z, c.last[2]);
        for (const auto* list : {r.mesh->List1.get(), r.mesh->List2.get()})
            for (const C3DPoint& p : *list) EXPECT_EQ(p.Flag, 5);
    }
}

// Row 1 holds the first N vertices of the file in order, row 2 the next N.
TEST(MeshDxfReader, RowsFollowTheFileOrder) {
    const MeshDxfReading r = Read(Text(File(Mesh(16, 2, 4, Grid(2, 4)))));
    ASSERT_TRUE(r.mesh);
    const auto grid = Grid(2, 4);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(r.mesh->List1->Item(j).x, grid[static_cast<size_t>(j - 1)][0]);
        EXPECT_EQ(r.mesh->List1->Item(j).y, 0.5);
        EXPECT_EQ(r.mesh->List2->Item(j).x, grid[static_cast<size_t>(j + 3)][0]);
        EXPECT_EQ(r.mesh->List2->Item(j).z, -1);
    }
}

// Flags, M and N are taken to the nearest whole number, halves to even, as the program
// reads every whole number from a file: a count written "16.0" is 16.
TEST(MeshDxfReader, WholeValuesWrittenWithAFractionAreRounded) {
    struct WholeCase {
        const char *flags, *m, *n;
        Notices notices;
        int rows;     // points in each row; 0: no mesh
        Vertex last;  // List2's last point
    };
    const Vertex g10 = {41, 1.5, -1};
    const std::vector<WholeCase> cases = {
        {"16.0", "2", "5", kFound, 5, g10},
        {"16.00", "2.0", "5.00", kFound, 5, g10},
        {" 16 ", " 2 ", " 5 ", kFound, 5, g10},
        {"\t16.0 ", "  2.000", "5.0\t", kFound, 5, g10},
        {"16.", "2.", "5.", kFound, 5, g10},
        {"1.6e1", "2E0", "0.5e1", kFound, 5, g10},
        {"16.4", "2", "5", kFound, 5, g10},
        {"16.5", "2", "5", kFound, 5, g10},   // a half goes to the even 16
        {"15.5", "2", "5", kFound, 5, g10},   // and so does this one
        {"16.6", "2", "5", kNone, 0, {}},     // 17
        {"17.5", "2", "5", kNone, 0, {}},     // 18
        {"16", "2.5", "5", kFound, 5, g10},   // M 2
        {"16", "1.5", "5", kFound, 5, g10},   // M 2
        {"16", "3.5", "5", kNone, 0, {}},     // M 4
        {"16", "2", "4.5", kFound, 4, {21, 1.5, -1}},  // N 4: rows of the first 8 vertices
        {"16", "2", "1.5", kFound, 2, {31, 0.5, 0}},   // N 2
        {"16", "2", "0.5", kNone, 0, {}},              // N 0
        {"-0.4", "2", "5", kNone, 0, {}},              // flags 0
        {"16", "2", "32766.5", kFailedVertices, 0, {}},
        {"16", "2", "32767.5", kNone, 0, {}},  // 32768: past the 16-bit range
        {"16.0.0", "2", "5", kNone, 0, {}},
        {"16,0", "2", "5", kNone, 0, {}},
        {"16.0 a", "2", "5", kNone, 0, {}},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(std::string("flags \"") + c.flags + "\", M \"" + c.m + "\", N \"" + c.n + "\"");
        const MeshDxfReading r = Read(Text(File(PolylineHead(c.flags, c.m, c.n) + Vertices(Grid(2, 5)) + SeqEnd())));
        EXPECT_EQ(NoticesOf(r), c.notices);
        if (c.rows == 0) {
            EXPECT_FALSE(r.mesh);
            continue;
        }
        ASSERT_TRUE(r.mesh);
        ASSERT_EQ(r.mesh->List1->Count(), c.rows);
        ASSERT_EQ(r.mesh->List2->Count(), c.rows);
        EXPECT_EQ(r.mesh->List1->Item(1).x, 1);
        const C3DPoint& last = r.mesh->List2->Item(c.rows);
        EXPECT_EQ(last.x, c.last[0]);
        EXPECT_EQ(last.y, c.last[1]);
        EXPECT_EQ(last.z, c.last[2]);
    }
}

// A stream that never ends (a device, a FIFO, a huge file) ends the read with message 152
// once the reader is past what any mesh file needs; it does not read on.
TEST(MeshDxfReader, AStreamThatNeverEndsEndsTheReadWithoutAMesh) {
    const std::string entities = Text({"  0", "SECTION", "  2", "ENTITIES"});
    struct Endless {
        const char* what;
        std::string head, body;
        Notices notices;
    };
    const std::vector<Endless> cases = {
        {"zero bytes, never a line end", "", std::string(4096, '\0'), kNone},
        {"one endless line of text", "", "ENTITIES ", kNone},
        {"junk lines", "", "x\n", kNone},
        {"binary junk", "", std::string("\x80\xff\0 10\r\n\x01\r", 10), kNone},
        {"empty lines", "", "\r\n", kNone},
        {"comments before any section", "", "999\nwritten by hand\n", kNone},
        {"meshes of 3 rows, one after the other", entities, Text(Mesh(16, 3, 2, Grid(3, 2))), kNone},
        {"closed meshes, one after the other", entities, Text(Mesh(17, 2, 2, Grid(2, 2))), kNone},
        {"a polyline whose flags never come", entities + Text({"  0", "POLYLINE"}), Text({"999", "no flags"}),
         kNone},
        {"a polyline whose vertices never come", entities + Text(PolylineHead("16", "2", "5")),
         Text({"  8", "Fold"}), kNone},
        {"a 2 by 32767 mesh whose coordinates never come",
         entities + Text(PolylineHead("16", "2", "32767") + Lines{"  0", "VERTEX"}), Text({"  8", "Fold"}),
         kFailedVertices},
        {"a 2 by 32767 mesh whose x never ends",
         entities + Text(PolylineHead("16", "2", "32767") + Lines{"  0", "VERTEX", " 10"}), "1",
         kFailedVertices},
    };
    // Far past the bound: a reader that only stops when the stream does fails here.
    const std::uint64_t giveUp = 2 * kMaxMeshDxfBytes;
    for (const Endless& c : cases) {
        SCOPED_TRACE(c.what);
        EndlessDxf endless(c.head, c.body, giveUp);
        std::istream in(&endless);
        const auto start = std::chrono::steady_clock::now();
        const MeshDxfReading r = ReadMeshDxf(in);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(endless.RanDry()) << "read until the stream gave up, " << seconds << " s";
        EXPECT_LE(endless.HandedOut(), kMaxMeshDxfBytes + 256 * 1024) << seconds << " s";
        EXPECT_FALSE(r.mesh);
        EXPECT_EQ(NoticesOf(r), c.notices);
    }
}

// The bound leaves room: the largest mesh there can be, 2 by 32767 vertices written with
// every group AutoCAD writes and more, behind a long header and other entities, is read whole.
TEST(MeshDxfReader, TheLargestMeshIsReadWhole) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "999\nheader, tables and blocks\n";
    text += Text({"  0", "SECTION", "  2", "ENTITIES"});
    for (int i = 0; i < 20000; ++i)
        text += Text(Line2({1.25 * i, 2, 3}, {4, 5.5, 6}));
    text += Text(PolylineHead("    16", "     2", " 32767"));
    const int n = 32767;
    for (int k = 0; k < 2 * n; ++k) {
        const int row = k / n, j = k % n;
        text += "  0\r\nVERTEX\r\n  5\r\n1A3F\r\n330\r\n1A3E\r\n100\r\nAcDbEntity\r\n  8\r\nMesh layer\r\n"
                "  6\r\nCONTINUOUS\r\n 62\r\n     7\r\n370\r\n    -1\r\n100\r\nAcDbVertex\r\n"
                "100\r\nAcDbPolygonMeshVertex\r\n 10\r\n" +
                PrintedForm(0.125 * j - 1000.0) + "\r\n 20\r\n" + PrintedForm(row * 250.0 + 0.5) +
                "\r\n 30\r\n" + PrintedForm(-1234.5678901234 * row) + "\r\n 70\r\n    64\r\n";
    }
    text += Text(SeqEnd());
    const MeshDxfReading r = Read(text);
    EXPECT_EQ(NoticesOf(r), kFound);
    ASSERT_TRUE(r.mesh);
    ASSERT_EQ(r.mesh->List1->Count(), n);
    ASSERT_EQ(r.mesh->List2->Count(), n);
    EXPECT_EQ(r.mesh->List1->Item(1).x, -1000);
    EXPECT_EQ(r.mesh->List2->Item(n).x, 0.125 * (n - 1) - 1000.0);
    EXPECT_EQ(r.mesh->List2->Item(n).y, 250.5);
    EXPECT_EQ(r.mesh->List2->Item(n).z, -1234.5678901234);
}

// A stream that cannot be read gives no mesh and no exception.
TEST(MeshDxfReader, AFailedStreamGivesNoMesh) {
    std::istringstream in(Text(File(Mesh(16, 2, 4, Grid(2, 4)))));
    static_cast<std::ios&>(in).rdbuf(nullptr);
    MeshDxfReading r;
    EXPECT_NO_THROW(r = ReadMeshDxf(in));
    EXPECT_FALSE(r.mesh);
    EXPECT_EQ(NoticesOf(r), kNone);
}

} // namespace
} // namespace tessaro
