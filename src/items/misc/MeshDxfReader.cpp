#include "items/misc/MeshDxfReader.h"

#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "kernel/NumberText.h"

namespace tessaro {

namespace {

// The lines of the input, one at a time.
class MeshDxfLines {
public:
    explicit MeshDxfLines(std::istream& in) : buffer_(in.rdbuf()) {}

    // True when no byte follows the current line.
    bool AtEnd() const { return !buffer_ || Traits::eq_int_type(buffer_->sgetc(), Traits::eof()); }

    // Makes the next line the current one; false (and nothing read) at the end of the input.
    bool Next() {
        if (AtEnd()) return false;
        line_.clear();
        overlong_ = false;
        for (;;) {
            const Traits::int_type c = buffer_->sbumpc();
            if (Traits::eq_int_type(c, Traits::eof()) || c == '\n') break;
            if (c == '\r') {
                if (buffer_->sgetc() == '\n') buffer_->sbumpc();
                break;
            }
            if (line_.size() < kMaxMeshDxfLine) line_.push_back(Traits::to_char_type(c));
            else overlong_ = true;  // the rest of an over-long line is passed over
        }
        return true;
    }

    // The current line, blanks at both ends removed and in upper case, equals text.
    bool Reads(std::string_view text) const {
        if (overlong_) return false;
        std::string t = Trim(line_);
        if (t.size() != text.size()) return false;
        for (char& ch : t)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        return t == text;
    }

    // The current line is exactly text.
    bool Is(std::string_view text) const { return !overlong_ && line_ == text; }

    // The current line as a 16-bit whole number: optionally signed decimal digits.
    std::optional<std::int16_t> Int16() const {
        if (overlong_) return std::nullopt;
        const std::string t = Trim(line_);
        std::size_t i = 0;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        if (i == t.size()) return std::nullopt;
        long value = 0;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
            value = value * 10 + (t[i] - '0');
            if (value > 32768) return std::nullopt;
        }
        if (negative) value = -value;
        if (value > 32767) return std::nullopt;
        return static_cast<std::int16_t>(value);
    }

    // The current line as a coordinate: a finite decimal with ".".
    std::optional<double> Number() const {
        if (overlong_) return std::nullopt;
        return ParseNumber(line_);
    }

private:
    using Traits = std::streambuf::traits_type;
    std::streambuf* buffer_;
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
