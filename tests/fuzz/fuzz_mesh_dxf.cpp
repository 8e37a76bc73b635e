// The DXF mesh reader on any bytes: it never throws, never hangs (every scan ends at the end
// of the input, and the read past its line and byte bounds) and keeps its memory bounded
// (one piece of the input and one line of at most 64 KiB at a time); what it returns is a
// mesh of two rows of at least two finite points flagged 5, or nothing with message 152
// last; "Unsuitable DXF" comes only first, "Suitable mesh located" at most once and only
// before the rows are read.

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "items/misc/MeshDxfReader.h"

using namespace tessaro;
using tessaro::fuzz::PropertyFailed;

namespace {

void CheckRow(const PointsPtr& row, std::int32_t n, const char* which) {
    if (!row) PropertyFailed(std::string(which) + " is missing");
    if (row->Count() != n) PropertyFailed(std::string(which) + " has another length than the first row");
    for (const C3DPoint& p : *row) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            PropertyFailed(std::string(which) + " holds a coordinate that is not finite");
        if (p.Flag != 5) PropertyFailed(std::string(which) + " holds a point not flagged 5");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    MeshDxfReading r;
    try {
        r = ReadMeshDxf(in);
    } catch (...) {
        PropertyFailed("ReadMeshDxf let an exception out");
    }
    const auto& notices = r.notices;
    int located = 0;
    for (std::size_t i = 0; i < notices.size(); ++i) {
        if (notices[i] == MeshDxfNotice::NoEntitiesSection && i != 0) PropertyFailed("150 + 151 after another message");
        if (notices[i] == MeshDxfNotice::MeshLocated) ++located;
        if (notices[i] == MeshDxfNotice::NoSuitableMesh && i + 1 != notices.size())
            PropertyFailed("a message after 152");
    }
    if (located > 1) PropertyFailed("153 twice");
    if (r.mesh) {
        if (notices.size() != 1 || notices[0] != MeshDxfNotice::MeshLocated)
            PropertyFailed("a mesh without 153 alone");
        if (!r.mesh->List1) PropertyFailed("the first row is missing");
        const std::int32_t n = r.mesh->List1->Count();
        if (n < 2) PropertyFailed("a row of fewer than two points");
        CheckRow(r.mesh->List1, n, "the first row");
        CheckRow(r.mesh->List2, n, "the second row");
    } else if (notices.empty() || notices.back() != MeshDxfNotice::NoSuitableMesh) {
        PropertyFailed("no mesh without 152 last");
    }
    return 0;
}
