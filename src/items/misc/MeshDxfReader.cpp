#include "items/misc/MeshDxfReader.h"

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/NumberText.h"

namespace tessaro {

namespace {

// Raised when the input runs past kMaxMeshDxfLines or kMaxMeshDxfBytes: no mesh file is
// that long, so the read ends without a mesh.
struct PastTheBounds {};

// The lines of the input, one at a time, taken from the stream in large pieces.
class MeshDxfLines {
public:
    explicit MeshDxfLines(std::istream& in) : source_(in.rdbuf()), piece_(kPiece) {}

    // True when no byte follows the current line.
    bool AtEnd() { return !Fill(); }

    // Makes the next line the current one; false (and nothing read) at the end of the input.
    bool Next() {
        if (AtEnd()) return false;
        if (++lines_ > kMaxMeshDxfLines) throw PastTheBounds{};
        line_.clear();
        overlong_ = false;
        while (Fill()) {
            const char* begin = piece_.data() + pos_;
            const char* end = piece_.data() + end_;
            const char* stop = begin;
            while (stop != end && *stop != '\n' && *stop != '\r') ++stop;
            Keep(begin, stop);
            Consume(static_cast<std::size_t>(stop - begin));
            if (stop != end) {
                Consume(1);
                if (*stop == '\r' && Fill() && piece_[pos_] == '\n') Consume(1);
                break;
            }
        }
        return true;
    }

    // The current line, blanks at both ends removed and in upper case, equals text.
    bool Reads(std::string_view text) const {
        if (overlong_) return false;
        const std::string_view t = Trimmed();
        if (t.size() != text.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char ch = t[i] >= 'a' && t[i] <= 'z' ? static_cast<char>(t[i] - 'a' + 'A') : t[i];
            if (ch != text[i]) return false;
        }
        return true;
    }

    // The current line is exactly text.
    bool Is(std::string_view text) const { return !overlong_ && line_ == text; }

    // The current line as a 16-bit whole number: a number as the coordinates are written,
    // taken to the nearest whole number, halves to even.
    std::optional<std::int16_t> Int16() const {
        const std::optional<double> value = Number();
        if (!value) return std::nullopt;
        const double whole = RoundHalfEven(*value, 0);
        if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
        return static_cast<std::int16_t>(whole);
    }

    // The current line as a coordinate: a finite decimal with ".".
    std::optional<double> Number() const {
        if (overlong_) return std::nullopt;
        return ParseNumber(line_);
    }

private:
    static constexpr std::size_t kPiece = 64 * 1024;

    // True when a byte of the input is at hand in the piece.
    bool Fill() {
        if (pos_ < end_) return true;
        if (!source_ || ended_) return false;
        const std::streamsize got = source_->sgetn(piece_.data(), static_cast<std::streamsize>(piece_.size()));
        pos_ = 0;
        end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
        ended_ = end_ == 0;
        return !ended_;
    }

    void Consume(std::size_t count) {
        pos_ += count;
        bytes_ += count;
        if (bytes_ > kMaxMeshDxfBytes) throw PastTheBounds{};
    }

    // Adds the bytes to the current line as far as it may grow.
    void Keep(const char* begin, const char* end) {
        const std::size_t count = static_cast<std::size_t>(end - begin);
        const std::size_t room = kMaxMeshDxfLine - line_.size();
        if (count > room) overlong_ = true;  // the rest of an over-long line is passed over
        line_.append(begin, count > room ? room : count);
    }

    std::string_view Trimmed() const {
        std::string_view t = line_;
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        return t;
    }

    std::streambuf* source_;
    std::vector<char> piece_;
    std::size_t pos_ = 0, end_ = 0;
    bool ended_ = false;
    std::uint64_t lines_ = 0, bytes_ = 0;
    std::string line_;
    bool overlong_ = false;
};

// Reads lines until the current one reads code or "SEQEND", starting with the current
// line. True when it stopped on code with a line (its value) still to come.
bool ScanToCode(MeshDxfLines& lines, std::string_view code) {
    while (!lines.Reads(code) && !lines.Reads("SEQEND") && !lines.AtEnd()) lines.Next();
    return !lines.AtEnd() && lines.Reads(code);
}

// The group code's value as a 16-bit number: the scan from the current line, then the
// value line, which becomes the current line.
std::optional<std::int16_t> ReadWholeValue(MeshDxfLines& lines, std::string_view code) {
    if (!ScanToCode(lines, code) || !lines.Next()) return std::nullopt;
    return lines.Int16();
}

std::optional<double> ReadCoordinate(MeshDxfLines& lines, std::string_view code) {
    if (!ScanToCode(lines, code) || !lines.Next()) return std::nullopt;
    return lines.Number();
}

SurfPtr ReadMesh(std::istream& in, std::vector<MeshDxfNotice>& notices) {
    MeshDxfLines lines(in);
    if (!lines.Next()) return nullptr;

    // The entities section.
    while (!lines.Reads("ENTITIES") && !lines.AtEnd()) {
        lines.Next();
        if (lines.AtEnd()) {
            notices.push_back(MeshDxfNotice::NoEntitiesSection);
            return nullptr;
        }
    }

    // The first polyline that is an open 2 by N mesh with a vertex.
    bool found = false;
    std::int16_t n = 0;
    while (!found && !lines.AtEnd()) {
        while (!lines.Reads("POLYLINE") && !lines.AtEnd()) lines.Next();
        if (lines.AtEnd()) return nullptr;
        const auto flags = ReadWholeValue(lines, "70");
        if (!flags || !lines.Next()) return nullptr;
        const auto m = ReadWholeValue(lines, "71");
        if (!m || !lines.Next()) return nullptr;
        const auto count = ReadWholeValue(lines, "72");
        if (!count || !lines.Next()) return nullptr;
        while (!lines.Reads("VERTEX") && !lines.Reads("SEQEND") && !lines.AtEnd()) lines.Next();
        if (lines.AtEnd()) return nullptr;
        // A polyline whose vertices end before the first one is refused; so is a vertex line
        // written other than exactly "VERTEX". The search goes on from this line.
        found = lines.Is("VERTEX") && *flags == 16 && *m == 2 && *count >= 2;
        if (found) n = *count;
    }
    if (!found) return nullptr;
    notices.push_back(MeshDxfNotice::MeshLocated);

    // Row 1, then row 2; the first scan starts at the "VERTEX" line.
    PointsPtr rows[2] = {NewPoints(), NewPoints()};
    bool first = true;
    for (PointsPtr& row : rows) {
        row->Reserve(n);
        for (std::int16_t i = 0; i < n; ++i) {
            double v[3] = {0, 0, 0};
            static constexpr std::string_view kCodes[3] = {"10", "20", "30"};
            for (int k = 0; k < 3; ++k) {
                if (!first && !lines.Next()) return nullptr;  // past the value just taken
                first = false;
                const auto value = ReadCoordinate(lines, kCodes[k]);
                if (!value) return nullptr;
                v[k] = *value;
            }
            row->Add(v[0], v[1], v[2], 5);
        }
    }
    SurfPtr mesh = NewSurf();
    mesh->List1 = rows[0];
    mesh->List2 = rows[1];
    return mesh;
}

} // namespace

MeshDxfReading ReadMeshDxf(std::istream& in) {
    MeshDxfReading reading;
    try {
        reading.mesh = ReadMesh(in, reading.notices);
    } catch (...) {
        // A stream that fails, or memory that runs out: no mesh.
        reading.mesh = nullptr;
    }
    if (!reading.mesh) reading.notices.push_back(MeshDxfNotice::NoSuitableMesh);
    return reading;
}

} // namespace tessaro
