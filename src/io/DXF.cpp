/*
 * Implements CDXF's line output, its entity writers and the WriteDXF driver that produces the
 * whole file. Each group code and value line goes through Code, Line or one of the number writers
 * into the single growing buffer. The entity writers combine these calls in a fixed line order.
 * WriteDXF runs OpenDXF, which empties the buffer and writes the section head, then writes each
 * surface and every annotation requested. CloseDXF adds the end markers and puts the buffer into
 * the file in one write.
 */
#include "io/DXF.h"

#include <new>

#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"

namespace tessaro {

namespace {

// Room the buffer starts with; it grows as needed.
constexpr std::size_t kInitialBuffer = 1 << 16;

// An absent list raises AbsentObject, so a surface without List1 or List2 ends the export instead
// of being skipped.
const C3DPoints& Need(const PointsPtr& L) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *L;
}

} // namespace

CDXF::~CDXF() = default;

// ---------------------------------------------------------------------------------------
// Lines and numbers

void CDXF::Buffer::Grow(std::size_t n) {
    // The first growth jumps to kInitialBuffer; after that capacity doubles until n free bytes
    // fit. With capacity 65536, size 65000 and n 1000, only 536 bytes are free, so capacity
    // becomes 131072.
    std::size_t capacity = capacity_ < kInitialBuffer ? kInitialBuffer : capacity_;
    while (capacity - size_ < n) capacity *= 2;
    void* data = std::realloc(data_, capacity);
    // When realloc fails it leaves the old block in place, so data_ still owns the bytes written
    // so far.
    if (!data) throw std::bad_alloc();
    data_ = static_cast<char*>(data);
    capacity_ = capacity;
}

void CDXF::Line(std::string_view text) {
    // A line break inside a value would shift every line after it: it becomes a blank.
    // Plain ASCII is its own code page form; anything else is converted.
    bool ascii = true;
    // The text is copied straight into reserved room, with line breaks blanked, but it is kept
    // only when Commit runs.
    char* const start = buffer_.Room(text.size() + 2);
    char* p = start;
    for (const char c : text) {
        *p++ = (c == '\r' || c == '\n') ? ' ' : c;
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    }
    if (!ascii) {
        // The raw copy is still uncommitted, so Append writes the converted bytes from that same
        // start over it. The conversion is held in its own string first because Append may move
        // the buffer.
        const std::string bytes = Utf8ToDxfCp1252(std::string_view(start, text.size()));
        buffer_.Append(bytes);
        buffer_.Append("\r\n");
        return;
    }
    *p++ = '\r';
    *p++ = '\n';
    // Commit sets the size to the end pointer, so the reserved bytes after it are dropped.
    buffer_.Commit(p);
}

void CDXF::Code(std::string_view code) {
    char* p = buffer_.Room(code.size() + 2);
    std::memcpy(p, code.data(), code.size());
    p += code.size();
    *p++ = '\r';
    *p++ = '\n';
    buffer_.Commit(p);
}

void CDXF::Number6(double v) { PrintedNumber(RoundHalfEven(Finite(v, "DXF number"), 6)); }

void CDXF::PrintedNumber(double v) {
    Finite(v, "DXF number");
    // PutPrintedForm fills the reserved room and returns the end of what it wrote; the two extra
    // bytes hold the line break.
    char* p = PutPrintedForm(buffer_.Room(kNumberFormRoom + 2), v);
    *p++ = '\r';
    *p++ = '\n';
    buffer_.Commit(p);
}

void CDXF::TextNumber(double v) {
    Finite(v, "DXF number");
    char* p = PutTextForm(buffer_.Room(kNumberFormRoom + 2), v);
    *p++ = '\r';
    *p++ = '\n';
    buffer_.Commit(p);
}

// With Decimals 0, the value 2.5 rounds to 2, because halves go to the even neighbour.
std::string CDXF::DecimalsText(double v) const { return TextForm(RoundHalfEven(Finite(v, "DXF number"), Decimals)); }

const CRuleSurfs& CDXF::Surfaces() const {
    if (!SurfaceList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *SurfaceList;
}

// ---------------------------------------------------------------------------------------
// File frame

void CDXF::OpenDXF() {
    // Reopening starts from nothing: clear resets the stream's failure state and trunc empties an
    // existing file.
    if (out_.is_open()) out_.close();
    out_.clear();
    buffer_.Clear();
    out_.open(FileName, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) throw TessaroError(ErrorKind::Io, "Cannot open the DXF file " + FileName);
    Code("0");
    Code("SECTION");
    Code("2");
    Code("ENTITIES");
}

void CDXF::WriteBuffer() {
    // A failed write only sets the stream's state; CloseDXF is where that state is checked.
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    out_.flush();
    buffer_.Clear();
}

void CDXF::CloseDXF() {
    Code("0");
    Code("ENDSEC");
    Code("0");
    Code("EOF");
    WriteBuffer();
    // The state is taken after the write and flush but before close, and close is checked as well,
    // so both kinds of failure are reported.
    bool ok = static_cast<bool>(out_);
    out_.close();
    if (!ok || !out_) throw TessaroError(ErrorKind::Io, "Error writing the DXF file " + FileName);
}

// ---------------------------------------------------------------------------------------
// Entities

// A point as its three coordinate groups, each rounded to 6 places.
void CDXF::Point6(std::string_view xCode, std::string_view yCode, std::string_view zCode, const C3DPoint& P) {
    Code(xCode);
    Number6(P.x);
    Code(yCode);
    Number6(P.y);
    Code(zCode);
    Number6(P.z);
}

void CDXF::WriteLineEntity(const C3DPoint& P1, const C3DPoint& P2, const std::string& layer) {
    Code("0");
    Code("LINE");
    Code("8");
    Line(layer);
    Point6("10", "20", "30", P1);
    Point6("11", "21", "31", P2);
}

// The head of a POLYLINE record, shared by plain polylines and meshes: the layer, the
// vertices-follow flag and the elevation point of three printed zeros.
void CDXF::WritePolylineHead(const std::string& layer) {
    Code("0");
    Code("POLYLINE");
    Code("8");
    Line(layer);
    Code("66");
    Code("1");
    Code("10");
    PrintedNumber(0);
    Code("20");
    PrintedNumber(0);
    Code("30");
    PrintedNumber(0);
}

// One VERTEX record; a mesh vertex carries the mesh flag "70", "64" after its point.
void CDXF::WriteVertex(const C3DPoint& P, const std::string& layer, bool meshVertex) {
    Code("0");
    Code("VERTEX");
    Code("8");
    Line(layer);
    Point6("10", "20", "30", P);
    if (meshVertex) {
        Code("70");
        Code("64");
    }
}

void CDXF::WriteSeqEnd(const std::string& layer) {
    Code("0");
    Code("SEQEND");
    Code("8");
    Line(layer);
}

void CDXF::WritePolylineEntity(const C3DPoints& L, const std::string& layer) {
    WritePolylineHead(layer);
    for (const C3DPoint& P : L) WriteVertex(P, layer, false);
    WriteSeqEnd(layer);
}

void CDXF::WriteMeshEntity(const C3DPoints& A, const C3DPoints& B, const std::string& layer) {
    WritePolylineHead(layer);
    // Group 70 16 marks a polygon mesh, 71 gives 2 rows and 72 gives the points per row. That
    // count is taken from A alone, and B's points follow A's, so B is expected to hold as many
    // points.
    Code("70");
    Code("16");
    Code("71");
    Code("2");
    Code("72");
    TextNumber(A.Count());
    for (const C3DPoints* row : {&A, &B})
        for (const C3DPoint& P : *row) WriteVertex(P, layer, true);
    WriteSeqEnd(layer);
}

void CDXF::WriteArcEntity(const C3DPoint& S, const C3DPoint& E, const C3DPoint& C, const std::string& layer) {
    // The radius is measured from the centre to S, and both angles are plan angles seen from the
    // centre. The arc runs counter-clockwise from S's angle to E's angle.
    double r = Distance3D(C, S);
    double a = RadToDeg(PlanAngle(C, S));
    double b = RadToDeg(PlanAngle(C, E));
    Code("0");
    Code("ARC");
    Code("8");
    Line(layer);
    Point6("10", "20", "30", C);
    Code("40");
    Number6(r);
    Code("50");
    Number6(a);
    Code("51");
    Number6(b);
}

void CDXF::WriteTextEntity(const std::string& text, const C3DPoint& P, double angle, const std::string& layer,
                           std::int16_t justification) {
    Code("0");
    Code("TEXT");
    Code("8");
    Line(layer);
    Point6("10", "20", "30", P);
    Code("40");
    PrintedNumber(TextSize);
    // The alignment point repeats the insertion point, so the justification in group 72 governs
    // where the text sits.
    Point6("11", "21", "31", P);
    Code("72");
    PrintedNumber(justification);
    Code("1");
    Line(text);
    Code("50");
    PrintedNumber(RadToDeg(angle));
}

// ---------------------------------------------------------------------------------------
// The drawing

void CDXF::WriteDXF() {
    OpenDXF();
    try {
        // Surfaces() raises AbsentObject when no surface list is set, before anything is written.
        for (const CRuleSurf& S : Surfaces()) WriteSurface(S);
        if (DimensionsRequested) WriteDimensions();
        if (TrueLengthsRequested) WriteTrueLengths();
        if (DiagonalsRequested) WriteDiagonals();
        if (LabelRequested) WriteLabels();
        if (CoordinatesRequested) WriteCoordinates();
        if (FrameRequested) WriteFrameWithSizes();
    } catch (...) {
        // The file is closed on every path: after a failed step it holds what was written
        // before it, without the end of file.
        WriteBuffer();
        out_.close();
        throw;
    }
    CloseDXF();
}

void CDXF::WriteSurface(const CRuleSurf& S) {
    const C3DPoints& L1 = Need(S.List1);
    const std::int32_t N = L1.Count();

    if (AcadPolygonMesh) WriteMeshEntity(L1, Need(S.List2), FoldLayer);

    // With N = 5, rulings 1 and 5 go on the cut layer when outlines are requested. Rulings 2 to 4
    // are written on the fold layer only when their List1 point carries a fold flag. With N = 1,
    // the single ruling counts as both the first and the last.
    for (std::int32_t i = 1; i <= N; ++i) {
        if (i == 1 || i == N) {
            if (OutlinesRequested) WriteLineEntity(L1.Item(i), Need(S.List2).Item(i), CutLayer);
        } else if (BendLinesRequested && IsFoldFlag(L1.Item(i).Flag)) {
            WriteLineEntity(L1.Item(i), Need(S.List2).Item(i), FoldLayer);
        }
    }

    if (OutlinesRequested) {
        WritePolyline(L1, CutLayer);
        WritePolyline(Need(S.List2), CutLayer);
        // A List3 or lap list with fewer than 2 points is not an outline, so it is left out.
        if (S.List3 && S.List3->Count() >= 2) WritePolyline(*S.List3, CutLayer);
        if (S.LapList1 && S.LapList1->Count() >= 2) WritePolyline(*S.LapList1, FoldLayer);
        if (S.LapList2 && S.LapList2->Count() >= 2) WritePolyline(*S.LapList2, FoldLayer);
    }
}

void CDXF::WritePolyline(const C3DPoints& L, const std::string& layer) {
    // In the wire-frame model every polyline becomes separate LINE entities on CutLayer, whatever
    // layer is passed.
    if (!Pattern) {
        WriteModelPolyline(L);
    } else if (L.Count() < 3 || PolyMode != 0) {
        WritePolylineEntity(L, layer);
    } else {
        WriteArcPolyline(L, layer);
    }
}

void CDXF::WriteModelPolyline(const C3DPoints& L) {
    // Lists of 0 or 1 point write nothing, and a segment whose two ends coincide is skipped.
    for (std::int32_t i = 1; i <= L.Count() - 1; ++i) {
        if (Distance3D(L.Item(i), L.Item(i + 1)) > 0) WriteLineEntity(L.Item(i), L.Item(i + 1), CutLayer);
    }
}

} // namespace tessaro
