#pragma once
// Small DXF texts for the mesh reader: an entities section of polylines written line by
// line as DXF writers write them (group codes padded to three places, values after them).

#include <algorithm>
#include <array>
#include <cstdint>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "kernel/NumberText.h"

namespace tessaro::meshdxf {

using Lines = std::vector<std::string>;
using Vertex = std::array<double, 3>;

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A vertex: "0", "VERTEX" (or the given word), its layer, its point in the printed form
// and the mesh-vertex flag.
inline Lines VertexLines(const Vertex& v, const std::string& word = "VERTEX") {
    return {"  0", word, "  8", "Fold", " 10", PrintedForm(v[0]), " 20", PrintedForm(v[1]), " 30",
            PrintedForm(v[2]), " 70", "64"};
}

// The head of a polyline with the given flags, M and N texts (an empty text leaves the
// group out).
inline Lines PolylineHead(const std::string& flags, const std::string& m, const std::string& n,
                          const std::string& word = "POLYLINE") {
    Lines out = {"  0", word, "  8", "Fold", " 66", "1", " 10", " 0 ", " 20", " 0 ", " 30", " 0 "};
    if (!flags.empty()) out = out + Lines{" 70", flags};
    if (!m.empty()) out = out + Lines{" 71", m};
    if (!n.empty()) out = out + Lines{" 72", n};
    return out;
}

inline Lines SeqEnd() { return {"  0", "SEQEND", "  8", "Fold"}; }

// A whole polygon mesh: the head, the vertices (row after row), SEQEND.
inline Lines Mesh(int flags, int m, int n, const std::vector<Vertex>& vertices,
                  const std::string& firstVertexWord = "VERTEX") {
    Lines out = PolylineHead(std::to_string(flags), std::to_string(m), std::to_string(n));
    for (size_t i = 0; i < vertices.size(); ++i) out = out + VertexLines(vertices[i], i == 0 ? firstVertexWord : "VERTEX");
    return out + SeqEnd();
}

// M rows of N vertices: vertex j of row i at (10 j + 1, i + 0.5, -i).
inline std::vector<Vertex> Grid(int m, int n) {
    std::vector<Vertex> out;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) out.push_back({10.0 * j + 1, i + 0.5, -i * 1.0});
    return out;
}

inline Lines Line2(const Vertex& a, const Vertex& b) {
    return {"  0", "LINE", "  8", "Cut", " 10", PrintedForm(a[0]), " 20", PrintedForm(a[1]), " 30",
            PrintedForm(a[2]), " 11", PrintedForm(b[0]), " 21", PrintedForm(b[1]), " 31", PrintedForm(b[2])};
}

// The entities section around the given entities.
inline Lines File(const Lines& entities) {
    return Lines{"  0", "SECTION", "  2", "ENTITIES"} + entities + Lines{"  0", "ENDSEC", "  0", "EOF"};
}

// The lines joined with a line end after each.
inline std::string Text(const Lines& lines, const std::string& end = "\n") {
    std::string out;
    for (const std::string& l : lines) out += l + end;
    return out;
}

// A stream that never ends: its head once, then its body over and over. So that a reader
// that does not stop by itself fails its test instead of hanging it, the stream runs dry
// after `giveUpAfter` bytes, and says so.
class EndlessDxf : public std::streambuf {
public:
    EndlessDxf(std::string head, const std::string& body, std::uint64_t giveUpAfter)
        : head_(std::move(head)), limit_(giveUpAfter) {
        while (block_.size() < 64 * 1024) block_ += body;
    }

    // Bytes handed to the reader so far.
    std::uint64_t HandedOut() const { return handed_; }
    bool RanDry() const { return dry_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (handed_ >= limit_) {
            dry_ = true;
            return traits_type::eof();
        }
        std::string& next = headGiven_ ? block_ : head_;
        headGiven_ = true;
        if (next.empty()) return underflow();
        setg(next.data(), next.data(), next.data() + next.size());
        handed_ += next.size();
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string head_, block_;
    std::uint64_t limit_;
    std::uint64_t handed_ = 0;
    bool headGiven_ = false;
    bool dry_ = false;
};

} // namespace tessaro::meshdxf
