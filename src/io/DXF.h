#pragma once
// The DXF writer: writes the surfaces an item window shows (flat patterns or the wire-frame
// model) and, on request, the pattern's annotations as one ENTITIES section, with no header,
// tables or blocks. The same writer writes the transfer file that the AutoCAD link and the
// HPGL conversion replay; both read values by their position inside each entity, so the line
// order of every entity is fixed.
//
// Numbers: coordinates, radii and arc angles are rounded to 6 places (halves to even) and
// written in the printed form (" 12.5 ", "-.25 ", " 0 "); counts and the fixed flag lines in
// the text form. The decimal separator is always ".".
//
// Text: the file is in the Windows-1252 code page; a character outside it (in a text or
// a layer name) is written as the DXF escape "\U+XXXX".
//
// A writer is filled, written once with WriteDXF and dropped. WriteDXF shows nothing: every
// failure (the file cannot be opened or written, a missing list or point) is a TessaroError
// raised to the caller. The file is closed on every path; after a failure it holds what was
// written so far and no end-of-file marker.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "kernel/Points.h"
#include "kernel/Records.h"

namespace tessaro {

class CDXF {
public:
    // Properties: plain stored values; a new writer has every flag false, every number 0,
    // every string empty and every reference absent.
    bool AcadPolygonMesh = false;       // also write each surface as a 2-row polygon mesh
    std::int16_t Category = 0;          // held only
    bool Pattern = false;               // true: flat patterns; false: wire-frame model
    std::string DimensionLayer;         // dimension, diagonal, ordinate and frame lines
    std::string BorderLayer;            // held only; nothing is written on it
    PointPtr LabelPoint;                // insertion point of the first label line
    LabelsPtr LabelList;
    DimensionsPtr DimensionList;
    std::string FoldLayer;              // fold lines, lap outlines, polygon meshes
    std::string CutLayer;               // outlines, first and last ruling
    std::string TextLayer;              // every TEXT
    SurfsPtr SurfaceList;               // the surfaces to write, in list order
    bool Multiple = false;              // held only
    bool FrameRequested = false;
    bool CoordinatesRequested = false;
    bool DiagonalsRequested = false;
    bool TrueLengthsRequested = false;
    bool OutlinesRequested = false;
    bool BendLinesRequested = false;
    bool DimensionsRequested = false;
    bool LabelRequested = false;
    std::int16_t Decimals = 0;          // decimal places of the numbers shown in texts
    std::int16_t PolyMode = 0;          // 0: fit arcs to pattern outlines; other: polylines
    double TextSize = 0;                // height of every TEXT
    std::string FileName;

    CDXF() = default;
    CDXF(const CDXF&) = delete;
    CDXF& operator=(const CDXF&) = delete;
    ~CDXF();

    void WriteDXF();

    // The corner list of the last pattern extents computed (five points, the fifth the
    // first again); absent until the extents have been computed.
    const PointsPtr& FrameCorners() const { return frameCorners_; }

private:
    // File frame and entity writers.
    void OpenDXF();
    void CloseDXF();
    void WriteLineEntity(const C3DPoint& P1, const C3DPoint& P2, const std::string& layer);
    void WritePolylineEntity(const C3DPoints& L, const std::string& layer);
    void WriteMeshEntity(const C3DPoints& A, const C3DPoints& B, const std::string& layer);
    void WritePolylineHead(const std::string& layer);
    void WriteVertex(const C3DPoint& P, const std::string& layer, bool meshVertex);
    void WriteSeqEnd(const std::string& layer);
    void WriteArcEntity(const C3DPoint& S, const C3DPoint& E, const C3DPoint& C, const std::string& layer);
    void WriteTextEntity(const std::string& text, const C3DPoint& P, double angle, const std::string& layer,
                         std::int16_t justification);

    // Surfaces.
    void WriteSurface(const CRuleSurf& S);
    void WritePolyline(const C3DPoints& L, const std::string& layer);
    void WriteModelPolyline(const C3DPoints& L);

    // Arc fitting of pattern outlines.
    void WriteArcPolyline(const C3DPoints& L, const std::string& layer);
    static void ClassifyTriple(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, std::int16_t& code);
    static std::int16_t Classify(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3);
    void WriteSegmentOrArc(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, const std::string& layer,
                           int piece);
    static C3DPoint CircleThrough3Points(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3);

    // Annotations.
    void WriteDimensions();
    const C3DPoint* ResolveDimensionPoint1(const CDimension& d);
    const C3DPoint* ResolveDimensionPoint2(const CDimension& d);
    const C3DPoint* ResolveDimensionPoint(std::int16_t surfaceNo, std::int16_t listNo, std::int16_t pointNo);
    void WriteTrueLengths();
    void WriteDiagonals();
    void WriteLabels();
    void WriteCoordinates();
    void WriteCoordinateList(const C3DPoints& L);
    void WriteCoordinateText(const C3DPoint& P, const C3DPoint& Q);
    void WriteFrameWithSizes();
    void WriteFrame(bool withSizes);
    PointsPtr PatternExtents();
    void WriteDimensionText(const C3DPoint& P1, const C3DPoint& P2, const std::string& layer);

    // Line output. Every line goes into one growing buffer; the file is written once, at
    // the end (or, when a step fails, with what the buffer holds then).
    void Line(std::string_view text);  // a text or layer name (UTF-8): on one line, in the file's code page
    void Code(std::string_view code);  // a group code or fixed word, as it stands
    void Number6(double v);            // rounded to 6 places, printed form
    void Point6(std::string_view xCode, std::string_view yCode, std::string_view zCode, const C3DPoint& P);
    void PrintedNumber(double v);      // printed form, unrounded
    void TextNumber(double v);         // text form
    std::string DecimalsText(double v) const;  // rounded to Decimals places, text form
    void WriteBuffer();                // the buffer to the file; false state on failure
    const CRuleSurfs& Surfaces() const;

    // The bytes of the file, in one buffer that grows by realloc: large blocks are moved
    // without copying them.
    class Buffer {
    public:
        Buffer() = default;
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;
        ~Buffer() { std::free(data_); }
        // Room for n more bytes at the end; Commit(end) keeps what was written up to end.
        char* Room(std::size_t n) {
            if (capacity_ - size_ < n) Grow(n);
            return data_ + size_;
        }
        void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_); }
        void Append(std::string_view s) {
            char* p = Room(s.size());
            if (!s.empty()) std::memcpy(p, s.data(), s.size());
            size_ += s.size();
        }
        const char* data() const { return data_; }
        std::size_t size() const { return size_; }
        void Clear() { size_ = 0; }
    private:
        void Grow(std::size_t n);
        char* data_ = nullptr;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };

    Buffer buffer_;
    std::ofstream out_;
    PointsPtr frameCorners_;
};

} // namespace tessaro
