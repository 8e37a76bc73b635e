#pragma once
// Texts drawn into 32-bit images glyph by glyph, the way QPainter's raster engine draws
// them, but with each glyph turned by our own code.
//
// For a turned text the raster engine has FreeType load, hint, turn and render every glyph
// anew for every turn and quarter-pixel place it meets. Here each glyph's hinted outline is
// loaded once for each font and pixel size (the same file, load flags and size as Qt's
// FreeType engine), turned with the painter's matrix and rendered, and the glyphs are set on
// the pixels and blended as the raster engine sets and blends them. Whether that gives the
// painter's pixels is decided once for each font in the process by drawing probe texts both
// ways (several turns, places and glyphs); a font, file or platform where it does not is
// left to QPainter.

#include <QFont>
#include <QRect>
#include <QTransform>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_Vector_;

namespace tessaro {

// The raster engine's blend of a text pixel of coverage a (1..254) in an opaque colour over
// an opaque pixel, to the last bit: the colour scaled by a over the pixel scaled by 255 - a,
// each channel rounded as the engine rounds.
inline quint32 ByteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// The opaque colour scaled by each coverage (entry 255 is the colour itself).
inline void FillBlendTable(std::array<quint32, 256>& table, quint32 colour) {
    for (quint32 a = 0; a < 256; ++a) table[a] = ByteMul(colour, a);
}

// The raster engine's blend of a text pixel of coverage a (1..255) over the opaque pixel
// d, in colour, with colour's blend table.
inline quint32 BlendPixel(quint32 d, quint32 a, quint32 colour, const std::array<quint32, 256>& table) {
    return a == 255 ? colour : table[a] + ByteMul(d, 255 - a);
}

// A text of printable ASCII only.
inline bool PlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Texts of signs, digits, letters and blanks: where laying out or measuring each pair of
// characters gives what Qt gives for all of these, texts of printable ASCII are laid out
// and measured pair by pair.
inline constexpr const char* kPairSamples[] = {"0.8 Agj",   "-1234.5678",   "90.125", "W.A.V.E To 7/1",
                                               "ffi fl Ty", "(10) [x] {y}", "  12  ", "x"};

class GlyphFace;

class CTextGlyphs {
public:
    CTextGlyphs();
    ~CTextGlyphs();
    CTextGlyphs(const CTextGlyphs&) = delete;
    CTextGlyphs& operator=(const CTextGlyphs&) = delete;

    // Makes the font current: the painter's font and the ascent the texts are drawn at below
    // the start point. True when the font's texts are drawn here with the painter's pixels
    // (see above); false leaves no font current.
    bool SetFont(const QFont& font, double ascent);

    // Draws the text in the current font as QPainter draws it with the transform world (a
    // move and a turn) at (0, ascent), in the opaque colour (ARGB) of the blend table (see
    // FillBlendTable) into the 32-bit pixels (bits, bytesPerLine), within clip. False, and
    // nothing drawn, when there is no current font, for a text other than plain printable
    // ASCII, one Qt lays out otherwise than one glyph for each character of the font, and
    // one placed too far off.
    bool Draw(uchar* bits, qsizetype bytesPerLine, const QRect& clip, const QTransform& world, const std::string& text,
              const std::array<quint32, 256>& table);

    // Glyphs turned and rendered since the object was made.
    std::size_t GlyphRenders() const { return renders_; }
    // The kept turned glyphs take at most this many bytes; beyond it they are all let go.
    static constexpr std::size_t kGlyphCacheBytes = std::size_t{8} << 20;

private:
    // A turned glyph's coverage, its top-left pixel relative to the glyph's origin pixel.
    struct Turned {
        std::int32_t left = 0, top = 0;
        std::int32_t width = 0, height = 0;
        std::size_t at = 0;       // its first coverage byte in pixels_
        std::size_t spansAt = 0;  // its first row's span in spans_
        std::uint64_t key = 0;    // see TurnedGlyph
        bool drawable = true;
    };
    // The covered pixels of a row of a turned glyph, from its first to its last one (none:
    // from = to).
    struct Span {
        std::uint16_t from, to;
    };
    struct MatrixKey {
        const GlyphFace* face;
        long xx, xy, yx, yy;
        bool operator==(const MatrixKey&) const = default;
    };
    // A glyph's places across: its quarter-pixel places, 0 to 4 (the last, a whole pixel
    // on, comes of the place's fraction plus a 64th).
    static constexpr std::size_t kPlaces = 5;
    // A glyph of a text placed: its box's top left pixel.
    struct Placed {
        int x, y;
        const Turned* glyph;
    };
    // A text laid out: each glyph's index and its place on the base line (26.6 fixed).
    struct Laid {
        bool drawable = false;
        std::vector<std::uint32_t> glyphs;
        std::vector<std::int32_t> x;
        // A matrix the text was drawn with, its number and the turned glyphs met with it,
        // kPlaces for each glyph (by its place; none where not met yet); good while the
        // turned glyphs of that generation are kept.
        struct Met {
            MatrixKey matrix{};
            std::uint64_t number = 0;
            std::uint64_t generation = 0;
            std::vector<const Turned*> turned;
            // The transform of the last draw with this matrix (its m11, m12, m21, m22, dx and
            // dy, the ascent taken in) and the glyphs it placed, when placed is kept.
            std::array<double, 6> at{};
            bool placedKept = false;
            std::vector<Placed> placed;
        };
        // The last two (a text often comes twice in a drawing, at two turns), the latest
        // first.
        std::array<Met, 2> met;
    };
    Laid& Layout(const std::string& text);
    // Places the text's glyphs, rendering those not at hand; none where the text is not
    // drawn here. The glyphs are good until the next text is laid out.
    const std::vector<Placed>* Place(const QTransform& world, const std::string& text);
    const Turned& TurnedGlyph(std::uint32_t glyph, int subPixel);

    std::shared_ptr<GlyphFace> face_;
    QFont font_;
    double ascent_ = 0;
    // The turned glyphs of each face and matrix, by glyph and quarter-pixel place.
    struct MatrixHash {
        std::size_t operator()(const MatrixKey& k) const;
    };
    // Each matrix met gets a number; the turned glyphs go by it, the glyph and the place.
    std::unordered_map<MatrixKey, std::uint64_t, MatrixHash> matrices_;
    // The turned glyphs (they stay where they are while more come), and an open table of
    // them by key (the matrix's number, the glyph and its place), kept at most half full.
    std::deque<Turned> turned_;
    struct Slot {
        std::uint64_t key = 0;
        const Turned* glyph = nullptr;  // none: the slot is empty
    };
    std::vector<Slot> slots_;  // a power of two of them
    std::size_t SlotOf(std::uint64_t key) const;
    MatrixKey currentKey_{};  // the last matrix, and its number
    std::uint64_t currentMatrix_ = 0;
    bool currentValid_ = false;
    std::uint64_t generation_ = 1;  // counts the times the turned glyphs were let go
    void ClearTurned();
    std::vector<uchar> pixels_;
    std::vector<Span> spans_;
    std::vector<::FT_Vector_> points_;  // the outline being turned
    const std::vector<Placed> noGlyphs_;  // those of a text without any
    std::size_t bytes_ = 0;
    std::size_t renders_ = 0;
    // Texts laid out, for each face, and those of the current face.
    std::unordered_map<const GlyphFace*, std::unordered_map<std::string, Laid>> laid_;
    std::unordered_map<std::string, Laid>* texts_ = nullptr;
};

} // namespace tessaro
