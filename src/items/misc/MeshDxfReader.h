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
// - flags, M and N are optionally signed decimal digits within the 16-bit range;
//   coordinates are decimals with "." (exponents allowed), never "nan", "inf", hex, ","
//   or trailing text; anything else ends the read without a mesh;
// - a line taken as a value is never looked at again as a group code;
// - every scan stops at the end of the input, so the read always ends.
// The bytes are compared as they are: the texts looked for are plain ASCII, which the
// Windows-1252 code page of DXF files shares.

#include <cstddef>
#include <istream>
#include <vector>

#include "kernel/Points.h"

namespace tessaro {

// The longest line the reader holds (bytes, without its line end).
inline constexpr std::size_t kMaxMeshDxfLine = 64 * 1024;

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
