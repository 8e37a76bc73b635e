#pragma once
// The DXF mesh reader of the imported-mesh item: finds the first polyline of a DXF file's
// entities section that is an open 3-D polygon mesh of 2 by N vertices and returns its two
// rows.
//
// The reader does not pair group codes with their values: it scans the lines for certain
// texts. A line "reads" a text when, with blanks at both ends removed and in upper case, it
// equals that text. In this order it looks for
//   "ENTITIES"                  the section; the search starts at the first such line
//   "POLYLINE"                  a candidate mesh
//   "70", "71", "72"            each followed by its value: flags 16, M = 2, N >= 2
//   "VERTEX"                    the first vertex; this line must be exactly "VERTEX"
//   "10", "20", "30"            each followed by a vertex coordinate, N vertices per row
// A "SEQEND" met while looking for the flags, M or N ends the read without a mesh; met
// while looking for the first vertex it refuses the candidate and the search goes on; met
// while looking for a vertex's coordinates it ends the read without a mesh (nothing is
// taken from the entities after the mesh).
//
// The file is outside input, so the reader takes any bytes:
// - lines end at LF, CR LF or a lone CR; one line is held at a time, and a line longer
//   than kMaxMeshDxfLine is consumed in bounded pieces and reads nothing;
// - flags, M and N are numbers like the coordinates, taken to the nearest whole number
//   (halves to even: "16.0" and " 16 " are 16, "16.5" is 16 and "17.5" is 18) within the
//   16-bit range; coordinates are decimals with "." (exponents allowed), never "nan",
//   "inf", hex, "," or trailing text; anything else ends the read without a mesh;
// - a line taken as a value is never looked at again as a group code;
// - every scan stops at the end of the input, and the read stops past kMaxMeshDxfLines
//   lines or kMaxMeshDxfBytes bytes without a mesh (and without "No ENTITIES Section":
//   the input did not end, it was only too long), so the read always ends, even on a
//   stream that never does.
// The bytes are compared as they are: the texts looked for are plain ASCII, which the
// Windows-1252 code page of DXF files shares.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

#include "kernel/Points.h"

namespace tessaro {

// The longest line the reader holds (bytes, without its line end).
inline constexpr std::size_t kMaxMeshDxfLine = 64 * 1024;

// How far the reader goes before it gives up. The largest mesh it can take has 2 rows of
// 32767 vertices (N is a 16-bit number), 65534 vertices. A vertex as AutoCAD writes it is
// 11 groups: 22 lines, about 200 bytes. Allowing 32 groups (64 lines) a vertex for
// writers that add colours, line types, widths or extended data, the mesh takes at most
// 65534 * 64 = 4,194,176 lines. As many lines again are left for everything ahead of it
// (header, tables, blocks and other entities): 8 Mi lines in all, and at an average of 32
// bytes a line (DXF lines average about 10) 256 MiB. Only the lines up to the mesh's last
// vertex count; what follows the mesh is never read.
inline constexpr std::uint64_t kMaxMeshDxfLines = std::uint64_t{1} << 23;
inline constexpr std::uint64_t kMaxMeshDxfBytes = std::uint64_t{256} << 20;

// What the reader tells the user, in the order it happens.
enum class MeshDxfNotice {
    NoEntitiesSection,  // messages 150 and 151 in one box
    MeshLocated,        // message 153: a suitable mesh was found; its vertices follow
    NoSuitableMesh,     // message 152: the read ended without a mesh
};

struct MeshDxfReading {
    // The two rows as List1 and List2 (every point flagged 5); nullptr when no mesh was read.
    SurfPtr mesh;
    std::vector<MeshDxfNotice> notices;
};

// Reads the mesh from a byte stream. Never throws, whatever the stream holds; a read that
// ends without a mesh ends its notices with NoSuitableMesh.
MeshDxfReading ReadMeshDxf(std::istream& in);

} // namespace tessaro
