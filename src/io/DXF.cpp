#include "io/DXF.h"

#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"

namespace tessaro {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

const C3DPoints& Need(const PointsPtr& L) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *L;
}

bool IsFoldFlag(std::int16_t flag) { return flag == 1 || flag == 3 || flag == 5 || flag == 7; }

} // namespace

CDXF::~CDXF() = default;

// ---------------------------------------------------------------------------------------
// Lines and numbers

void CDXF::Line(const std::string& text) {
    const std::string bytes = Utf8ToDxfCp1252(text);
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.write("\r\n", 2);
    if (!out_) throw TessaroError(ErrorKind::Io, "Error writing the DXF file " + FileName);
}

void CDXF::Code(const char* code) { Line(code); }

void CDXF::Number6(double v) { Line(PrintedForm(RoundHalfEven(Finite(v, "DXF number"), 6))); }

void CDXF::PrintedNumber(double v) { Line(PrintedForm(Finite(v, "DXF number"))); }

void CDXF::TextNumber(double v) { Line(TextForm(Finite(v, "DXF number"))); }

std::string CDXF::DecimalsText(double v) const { return TextForm(RoundHalfEven(Finite(v, "DXF number"), Decimals)); }

const CRuleSurfs& CDXF::Surfaces() const {
    if (!SurfaceList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *SurfaceList;
}

// ---------------------------------------------------------------------------------------
// File frame

void CDXF::OpenDXF() {
    if (out_.is_open()) out_.close();
    out_.clear();
    if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
    out_.rdbuf()->pubsetbuf(buffer_.get(), static_cast<std::streamsize>(kBufferSize));
    out_.open(FileName, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) throw TessaroError(ErrorKind::Io, "Cannot open the DXF file " + FileName);
    Code("0");
    Line("SECTION");
    Code("2");
    Line("ENTITIES");
}

void CDXF::CloseDXF() {
    Code("0");
    Line("ENDSEC");
    Code("0");
    Line("EOF");
    out_.flush();
    bool ok = static_cast<bool>(out_);
    out_.close();
    if (!ok || !out_) throw TessaroError(ErrorKind::Io, "Error writing the DXF file " + FileName);
}

// ---------------------------------------------------------------------------------------
// Entities

// A point as its three coordinate groups, each rounded to 6 places.
void CDXF::Point6(const char* xCode, const char* yCode, const char* zCode, const C3DPoint& P) {
    Code(xCode);
    Number6(P.x);
    Code(yCode);
    Number6(P.y);
    Code(zCode);
    Number6(P.z);
}

void CDXF::WriteLineEntity(const C3DPoint& P1, const C3DPoint& P2, const std::string& layer) {
    Code("0");
    Line("LINE");
    Code("8");
    Line(OneLine(layer));
    Point6("10", "20", "30", P1);
    Point6("11", "21", "31", P2);
}

// The head of a POLYLINE record, shared by plain polylines and meshes: the layer, the
// vertices-follow flag and the elevation point of three printed zeros.
void CDXF::WritePolylineHead(const std::string& layer) {
    Code("0");
    Line("POLYLINE");
    Code("8");
    Line(layer);
    Code("66");
    Line("1");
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
    Line("VERTEX");
    Code("8");
    Line(layer);
    Point6("10", "20", "30", P);
    if (meshVertex) {
        Code("70");
        Line("64");
    }
}

void CDXF::WriteSeqEnd(const std::string& layer) {
    Code("0");
    Line("SEQEND");
    Code("8");
    Line(layer);
}

void CDXF::WritePolylineEntity(const C3DPoints& L, const std::string& layer) {
    const std::string lay = OneLine(layer);
    WritePolylineHead(lay);
    for (const C3DPoint& P : L) WriteVertex(P, lay, false);
    WriteSeqEnd(lay);
}

void CDXF::WriteMeshEntity(const C3DPoints& A, const C3DPoints& B, const std::string& layer) {
    const std::string lay = OneLine(layer);
    WritePolylineHead(lay);
    Code("70");
    Line("16");
    Code("71");
    Line("2");
    Code("72");
    TextNumber(A.Count());
    for (const C3DPoints* row : {&A, &B})
        for (const C3DPoint& P : *row) WriteVertex(P, lay, true);
    WriteSeqEnd(lay);
}

void CDXF::WriteArcEntity(const C3DPoint& S, const C3DPoint& E, const C3DPoint& C, const std::string& layer) {
    double r = Distance3D(C, S);
    double a = RadToDeg(PlanAngle(C, S));
    double b = RadToDeg(PlanAngle(C, E));
    Code("0");
    Line("ARC");
    Code("8");
    Line(OneLine(layer));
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
    Line("TEXT");
    Code("8");
    Line(OneLine(layer));
    Point6("10", "20", "30", P);
    Code("40");
    PrintedNumber(TextSize);
    Point6("11", "21", "31", P);
    Code("72");
    PrintedNumber(justification);
    Code("1");
    Line(OneLine(text));
    Code("50");
    PrintedNumber(RadToDeg(angle));
}

// ---------------------------------------------------------------------------------------
// The drawing

void CDXF::WriteDXF() {
    // The file is closed on every path, also when a step fails.
    struct Closer {
        std::ofstream& f;
        ~Closer() {
            if (f.is_open()) f.close();
        }
    } closer{out_};

    OpenDXF();
    for (const CRuleSurf& S : Surfaces()) WriteSurface(S);
    if (DimensionsRequested) WriteDimensions();
    if (TrueLengthsRequested) WriteTrueLengths();
    if (DiagonalsRequested) WriteDiagonals();
    if (LabelRequested) WriteLabels();
    if (CoordinatesRequested) WriteCoordinates();
    if (FrameRequested) WriteFrameWithSizes();
    CloseDXF();
}

void CDXF::WriteSurface(const CRuleSurf& S) {
    const C3DPoints& L1 = Need(S.List1);
    const std::int32_t N = L1.Count();

    if (AcadPolygonMesh) WriteMeshEntity(L1, Need(S.List2), FoldLayer);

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
        if (S.List3 && S.List3->Count() >= 2) WritePolyline(*S.List3, CutLayer);
        if (S.LapList1 && S.LapList1->Count() >= 2) WritePolyline(*S.LapList1, FoldLayer);
        if (S.LapList2 && S.LapList2->Count() >= 2) WritePolyline(*S.LapList2, FoldLayer);
    }
}

void CDXF::WritePolyline(const C3DPoints& L, const std::string& layer) {
    if (!Pattern) {
        WriteModelPolyline(L);
    } else if (L.Count() < 3 || PolyMode != 0) {
        WritePolylineEntity(L, layer);
    } else {
        WriteArcPolyline(L, layer);
    }
}

void CDXF::WriteModelPolyline(const C3DPoints& L) {
    for (std::int32_t i = 1; i <= L.Count() - 1; ++i) {
        if (Distance3D(L.Item(i), L.Item(i + 1)) > 0) WriteLineEntity(L.Item(i), L.Item(i + 1), CutLayer);
    }
}

} // namespace tessaro
