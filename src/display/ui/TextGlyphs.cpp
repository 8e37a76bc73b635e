#include "display/ui/TextGlyphs.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace tessaro {

// A font file at one pixel size as Qt's FreeType engine loads it (load flags, sub-pixel
// places), with the hinted outlines of its glyphs. Shared by all devices of the process.
class GlyphFace {
public:
    GlyphFace(FT_Face face, FT_Int32 loadFlags, bool subPixel) : face_(face), loadFlags_(loadFlags), subPixel_(subPixel) {
        chars_.fill(kUnknown);
    }

    struct Outline {
        bool drawable = false;
        int flags = 0;
        std::vector<FT_Vector> points;
        std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags;
        std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> contours;
    };
    // The glyph's hinted outline, upright; turned says it is to be turned other than by a
    // multiple of 90 degrees (FreeType then does not auto-hint it).
    const Outline& OutlineOf(std::uint32_t glyph, bool turned) {
        const std::uint64_t key = (std::uint64_t{glyph} << 1) | (turned ? 1 : 0);
        if (const auto it = outlines_.find(key); it != outlines_.end()) return it->second;
        Outline o;
        FT_Set_Transform(face_, nullptr, nullptr);
        const FT_Int32 flags = loadFlags_ | FT_LOAD_NO_BITMAP | (turned ? FT_LOAD_NO_AUTOHINT : 0);
        if (FT_Load_Glyph(face_, glyph, flags) == 0 && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            const FT_Outline& source = face_->glyph->outline;
#ifdef FT_OUTLINE_OVERLAP
            // FreeType renders such glyphs oversampled; not done here.
            const bool overlap = (source.flags & FT_OUTLINE_OVERLAP) != 0;
#else
            const bool overlap = false;
#endif
            if (!overlap) {
                o.drawable = true;
                o.flags = source.flags;
                o.points.assign(source.points, source.points + source.n_points);
                o.tags.assign(source.tags, source.tags + source.n_points);
                o.contours.assign(source.contours, source.contours + source.n_contours);
            }
        }
        return outlines_.emplace(key, std::move(o)).first->second;
    }

    // The glyph of a printable ASCII character.
    std::uint32_t CharIndex(char c) {
        auto& index = chars_[static_cast<unsigned char>(c) & 0x7F];
        if (index == kUnknown) index = FT_Get_Char_Index(face_, static_cast<FT_ULong>(static_cast<unsigned char>(c)));
        return index;
    }

    bool SubPixel() const { return subPixel_; }

    // A text of printable ASCII laid out by Qt as QPainter lays it out for drawing, in the
    // font: one glyph of this face for each character, their places on the base line.
    bool LayOut(const QFont& font, const QString& text, std::vector<std::uint32_t>& glyphs, std::vector<std::int32_t>& x) {
        glyphs.clear();
        x.clear();
        QTextLayout layout(text, font);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (!line.isValid() || runs.size() != 1) return false;
        const QList<quint32> indexes = runs[0].glyphIndexes();
        const QList<QPointF> places = runs[0].positions();
        if (indexes.size() != text.size() || places.size() != indexes.size()) return false;
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // On the base line, at a place of whole 64ths of a pixel.
            const double at = places[i].x() * 64;
            if (indexes[i] != CharIndex(static_cast<char>(text[i].unicode())) || places[i].y() != line.ascent() ||
                !(std::abs(at) < 1e9) || at != std::floor(at))
                return false;
            glyphs.push_back(indexes[i]);
            x.push_back(static_cast<std::int32_t>(at));
        }
        return true;
    }

    // The advance of character a followed by b (its kerning with b included), as Qt lays
    // the pair out; false where the pair is not one glyph for each character.
    bool PairAdvance(const QFont& font, char a, char b, std::int32_t& advance) {
        Pair& p = pairs_[static_cast<std::size_t>((a - 0x20) * 95 + (b - 0x20))];
        if (!p.known) {
            std::vector<std::uint32_t> glyphs;
            std::vector<std::int32_t> x;
            const char text[2] = {a, b};
            p.known = true;
            p.ok = LayOut(font, QString::fromLatin1(text, 2), glyphs, x) && x[0] == 0;
            p.advance = p.ok ? x[1] : 0;
        }
        advance = p.advance;
        return p.ok;
    }
    // The first length characters of a text of printable ASCII laid out pair by pair: each
    // character's glyph at the sum of the advances of the pairs before it. False where a
    // pair is not laid out as one glyph for each character.
    bool LayOutByPairs(const QFont& font, const char* text, std::size_t length, std::vector<std::uint32_t>& glyphs,
                       std::vector<std::int32_t>& x) {
        glyphs.clear();
        x.clear();
        glyphs.reserve(length);
        x.reserve(length);
        std::int32_t at = 0;
        for (std::size_t i = 0; i < length; ++i) {
            glyphs.push_back(CharIndex(text[i]));
            x.push_back(at);
            std::int32_t advance = 0;
            if (i + 1 < length && !PairAdvance(font, text[i], text[i + 1], advance)) return false;
            at += advance;
        }
        return true;
    }
    // Whether a lone character is laid out as its glyph at the start.
    bool Single(const QFont& font, char a) {
        Pair& p = singles_[static_cast<std::size_t>(a - 0x20)];
        if (!p.known) {
            std::vector<std::uint32_t> glyphs;
            std::vector<std::int32_t> x;
            p.known = true;
            p.ok = LayOut(font, QString(QLatin1Char(a)), glyphs, x) && x[0] == 0;
        }
        return p.ok;
    }
    // Texts are laid out pair by pair (Qt's kerning goes by pairs of glyphs) where that
    // gave Qt's places for the probes.
    bool byPairs = false;

private:
    struct Pair {
        bool known = false, ok = false;
        std::int32_t advance = 0;
    };
    std::array<Pair, 95 * 95> pairs_{};
    std::array<Pair, 95> singles_{};
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
    FT_Face face_;
    FT_Int32 loadFlags_;
    bool subPixel_;
    std::unordered_map<std::uint64_t, Outline> outlines_;
    std::array<std::uint32_t, 128> chars_;
};

namespace {

// The process's FreeType library, its opened faces and the faces chosen for each font.
struct Registry {
    FT_Library library = nullptr;
    bool failed = false;
    // By the font's key: the face whose glyphs give the painter's pixels, or none.
    std::unordered_map<QString, std::shared_ptr<GlyphFace>> chosen;
    ~Registry() {
        chosen.clear();
        if (library) FT_Done_FreeType(library);  // closes the faces too
    }
    FT_Library Library() {
        if (!library && !failed && FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            failed = true;
        }
        return library;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The font files fontconfig lists for the family, foundry and style Qt resolved the font
// to ("Family [foundry]" when the family comes from several foundries).
std::vector<std::pair<std::string, int>> FontFiles(const QFont& font) {
    std::vector<std::pair<std::string, int>> files;
    const QFontInfo info(font);
    QString family = info.family(), foundry;
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    if (bracket > 0 && family.endsWith(QLatin1Char(']'))) {
        foundry = family.mid(bracket + 2, family.size() - bracket - 3);
        family = family.left(bracket);
    }
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return files;
    const QByteArray familyUtf8 = family.toUtf8(), foundryUtf8 = foundry.toUtf8(), style = info.styleName().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyUtf8.constData()));
    if (!foundry.isEmpty()) FcPatternAddString(pattern, FC_FOUNDRY, reinterpret_cast<const FcChar8*>(foundryUtf8.constData()));
    if (!style.isEmpty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    FcFontSet* set = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    for (int i = 0; set && i < set->nfont && files.size() < 8; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        files.emplace_back(reinterpret_cast<const char*>(file), index);
    }
    if (set) FcFontSetDestroy(set);
    if (objects) FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

// The part of the box of width by height pixels at (x, y) within clip (empty where none), as
// QRect's intersection gives it; inline, as it is asked for every glyph set.
QRect Within(int x, int y, int width, int height, const QRect& clip) {
    return QRect(QPoint(std::max(x, clip.left()), std::max(y, clip.top())),
                 QPoint(std::min(x + width, clip.right() + 1) - 1, std::min(y + height, clip.bottom() + 1) - 1));
}

#if defined(__SSE2__)
// BlendPixel for the four pixels from d on, of which the first n (1 or more) take the
// coverages from a on; the bytes after those are read but not drawn. A coverage of 0 gives
// the pixel back and one of 255 the colour, so the four are blended alike, with ByteMul
// for each channel in 16 bits; the colour's channels twice over (those of the blend
// table's entries, see FillBlendTable) in colour.
void BlendFour(quint32* d, const uchar* a, int n, __m128i colour) {
    std::uint32_t four;
    std::memcpy(&four, a, sizeof four);
    if (n < 4) four &= (1u << (8 * n)) - 1;
    if (four == 0) return;
    const __m128i zero = _mm_setzero_si128();
    const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i a32 = _mm_unpacklo_epi16(a16, a16);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    // a for each channel of two pixels, and 255 - a.
    const __m128i low = _mm_unpacklo_epi32(a32, a32), high = _mm_unpackhi_epi32(a32, a32);
    const __m128i leftLow = _mm_sub_epi16(full, low), leftHigh = _mm_sub_epi16(full, high);
    auto byteMul = [&](__m128i x, __m128i by) {
        const __m128i t = _mm_mullo_epi16(x, by);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i kept = _mm_packus_epi16(byteMul(_mm_unpacklo_epi8(pixels, zero), leftLow),
                                          byteMul(_mm_unpackhi_epi8(pixels, zero), leftHigh));
    const __m128i ink = _mm_packus_epi16(byteMul(colour, low), byteMul(colour, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_add_epi32(ink, kept));
}
#endif

// The probes: texts with letters, digits and signs, upright, at the quarter turns and at
// turns that put their glyphs on all sorts of quarter-pixel places.
const char* const kProbeTexts[] = {"0.8 Agj", "1234567-9"};
const int kProbeTurns[] = {0, 900, 1800, 2700, 7, 333, 451, 1234, 2017, 3001};

} // namespace

std::size_t CTextGlyphs::MatrixHash::operator()(const MatrixKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.face);
    for (long v : {k.xx, k.xy, k.yx, k.yy}) h = h * 1000003u ^ std::hash<long>{}(v);
    return h;
}

CTextGlyphs::CTextGlyphs() = default;

void CTextGlyphs::ClearTurned() {
    turned_.clear();
    slots_.clear();
    matrices_.clear();
    pixels_.clear();
    spans_.clear();
    bytes_ = 0;
    currentValid_ = false;
    ++generation_;
}
CTextGlyphs::~CTextGlyphs() = default;

bool CTextGlyphs::SetFont(const QFont& font, double ascent) {
    face_.reset();
    texts_ = nullptr;
    font_ = font;
    ascent_ = ascent;
    // Qt draws the glyphs of larger fonts as paths.
    if (font.pixelSize() <= 0 || font.pixelSize() > 63) return false;
    Registry& registry = TheRegistry();
    const QString key = font.key() + QLatin1Char('|') + QString::number(ascent, 'g', 17);
    if (const auto it = registry.chosen.find(key); it != registry.chosen.end()) {
        face_ = it->second;
        return face_ != nullptr;
    }
    FT_Library library = registry.Library();
    std::shared_ptr<GlyphFace> chosen;
    if (library) {
        // The painter's pixels of each probe, black on white.
        struct Probe {
            QImage painted;
            QPoint at;
            int turn = 0;
            std::string text;
        };
        std::vector<Probe> probes;
        const QFontMetricsF metrics(font);
        for (const char* text : kProbeTexts) {
            const int side = static_cast<int>(std::ceil(2 * std::hypot(metrics.horizontalAdvance(QString::fromLatin1(text)),
                                                                      metrics.height()))) + 16;
            for (int turn : kProbeTurns) {
                Probe p;
                p.at = QPoint(side / 2 + turn % 3, side / 2 + turn % 5);
                p.turn = turn;
                p.text = text;
                p.painted = QImage(side, side, QImage::Format_RGB32);
                p.painted.fill(0xFFFFFFFF);
                QPainter painter(&p.painted);
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.translate(p.at.x(), p.at.y());
                if (turn != 0) painter.rotate(-turn / 10.0);
                painter.setFont(font);
                painter.setPen(QColor(0, 0, 0));
                painter.drawText(QPointF(0, ascent), QString::fromLatin1(text));
                probes.push_back(std::move(p));
            }
        }
        std::array<quint32, 256> black;
        FillBlendTable(black, 0xFF000000);
        // Qt's hinting as fontconfig or the platform sets it: light (with quarter-pixel
        // places), none, or full (whole pixels), each also auto-hinted.
        struct Way {
            FT_Int32 flags;
            bool subPixel;
        };
        const Way ways[] = {{FT_LOAD_TARGET_LIGHT, true},
                            {FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT, true},
                            {FT_LOAD_NO_HINTING, true},
                            {FT_LOAD_TARGET_NORMAL, false},
                            {FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT, false}};
        for (const auto& [file, index] : FontFiles(font)) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, file.c_str(), index, &face) != 0) continue;
            const FT_F26Dot6 size = static_cast<FT_F26Dot6>(font.pixelSize()) * 64;
            bool same = false;
            if (FT_IS_SCALABLE(face) && FT_Set_Char_Size(face, size, size, 0, 0) == 0) {
                for (const Way& way : ways) {
                    face_ = std::make_shared<GlyphFace>(face, FT_LOAD_DEFAULT | way.flags, way.subPixel);
                    same = true;
                    for (const Probe& p : probes) {
                        QImage own(p.painted.size(), QImage::Format_RGB32);
                        own.fill(0xFFFFFFFF);
                        QTransform world;
                        world.translate(p.at.x(), p.at.y());
                        if (p.turn != 0) world.rotate(-p.turn / 10.0);
                        if (!Draw(own.bits(), own.bytesPerLine(), own.rect(), world, p.text, black) ||
                            own != p.painted) {
                            same = false;
                            break;
                        }
                    }
                    // What this face left in the caches goes with it.
                    ClearTurned();
                    laid_.erase(face_.get());
                    texts_ = nullptr;
                    if (same) break;
                    face_.reset();
                }
            }
            if (same) {
                chosen = face_;
                // Laying texts out pair by pair gives Qt's places for texts of signs,
                // digits and letters, or texts are laid out whole.
                bool byPairs = true;
                for (const char* text : kPairSamples) {
                    std::vector<std::uint32_t> glyphs, pairGlyphs;
                    std::vector<std::int32_t> x, pairX;
                    if (!chosen->LayOut(font, QString::fromLatin1(text), glyphs, x)) continue;
                    if (!chosen->LayOutByPairs(font, text, std::strlen(text), pairGlyphs, pairX) || glyphs != pairGlyphs ||
                        x != pairX) {
                        byPairs = false;
                        break;
                    }
                }
                chosen->byPairs = byPairs;
                break;
            }
            face_.reset();
            FT_Done_Face(face);
        }
    }
    registry.chosen.emplace(key, chosen);
    face_ = chosen;
    return face_ != nullptr;
}

CTextGlyphs::Laid& CTextGlyphs::Layout(const std::string& text) {
    if (!texts_) texts_ = &laid_[face_.get()];
    auto& texts = *texts_;
    if (const auto it = texts.find(text); it != texts.end()) return it->second;
    if (texts.size() >= 16384) texts.clear();
    Laid laid;
    // Trailing blanks leave no ink and move no glyph before them.
    std::size_t length = text.size();
    while (length > 0 && text[length - 1] == ' ') --length;
    const bool plain = PlainAscii(text);
    if (plain && length == 0) {
        laid.drawable = true;
    } else if (plain && face_->byPairs) {
        laid.drawable = (length > 1 || face_->Single(font_, text[0])) &&
                        face_->LayOutByPairs(font_, text.data(), length, laid.glyphs, laid.x);
    } else if (plain) {
        laid.drawable = face_->LayOut(font_, QString::fromLatin1(text.data(), static_cast<qsizetype>(length)),
                                      laid.glyphs, laid.x);
    }
    return texts.emplace(text, std::move(laid)).first->second;
}

const CTextGlyphs::Turned& CTextGlyphs::TurnedGlyph(std::uint32_t glyph, int subPixel) {
    const std::uint64_t key = (currentMatrix_ << 35) | (std::uint64_t{glyph} << 3) | static_cast<std::uint64_t>(subPixel >> 4);
    // The slot of the key, or the empty one where it goes.
    if (2 * (turned_.size() + 1) > slots_.size()) {
        // At most half full: the table twice as large, each glyph in its new slot.
        slots_.assign(std::max<std::size_t>(1024, 2 * slots_.size()), Slot{});
        for (std::size_t i = 0; i < turned_.size(); ++i) {
            std::size_t at = SlotOf(turned_[i].key);
            while (slots_[at].glyph) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = {turned_[i].key, &turned_[i]};
        }
    }
    std::size_t at = SlotOf(key);
    while (slots_[at].glyph) {
        if (slots_[at].key == key) return *slots_[at].glyph;
        at = (at + 1) & (slots_.size() - 1);
    }
    ++renders_;
    Turned t;
    const FT_Matrix matrix{currentKey_.xx, currentKey_.xy, currentKey_.yx, currentKey_.yy};
    const bool upright = (matrix.yx == 0 && matrix.xx != 0) || (matrix.xx == 0 && matrix.yx != 0);
    const GlyphFace::Outline& o = face_->OutlineOf(glyph, !upright);
    t.drawable = o.drawable;
    if (o.drawable && !o.points.empty()) {
        // Turned and moved to its quarter-pixel place as FreeType does it when loading with
        // the matrix and that offset, then rendered into a box of whole pixels around it.
        points_.assign(o.points.begin(), o.points.end());
        FT_Outline outline{};
        outline.n_contours = static_cast<decltype(outline.n_contours)>(o.contours.size());
        outline.n_points = static_cast<decltype(outline.n_points)>(o.points.size());
        outline.points = points_.data();
        outline.tags = const_cast<decltype(outline.tags)>(o.tags.data());
        outline.contours = const_cast<decltype(outline.contours)>(o.contours.data());
        outline.flags = o.flags;
        // FT_Outline_Transform's products of 16.16 fixed numbers (rounded half away from
        // zero), then the move; done here for speed.
        const auto mulFix = [](FT_Long a, FT_Long b) {
            const std::int64_t ab = static_cast<std::int64_t>(a) * b;
            return static_cast<FT_Long>((ab + 0x8000 - (ab < 0 ? 1 : 0)) >> 16);
        };
        for (FT_Vector& v : points_) {
            const FT_Pos x = v.x, y = v.y;
            v.x = mulFix(x, matrix.xx) + mulFix(y, matrix.xy) + subPixel;
            v.y = mulFix(x, matrix.yx) + mulFix(y, matrix.yy);
        }
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        const FT_Pos x0 = box.xMin & ~63, y0 = box.yMin & ~63;
        const FT_Pos x1 = (box.xMax + 63) & ~63, y1 = (box.yMax + 63) & ~63;
        t.width = static_cast<std::int32_t>((x1 - x0) >> 6);
        t.height = static_cast<std::int32_t>((y1 - y0) >> 6);
        t.left = static_cast<std::int32_t>(x0 >> 6);
        t.top = static_cast<std::int32_t>(y1 >> 6);
        if (t.width > 1024 || t.height > 1024) {
            t.drawable = false;
            t.width = t.height = 0;
        } else if (t.width > 0 && t.height > 0) {
            FT_Outline_Translate(&outline, -x0, -y0);
            t.at = pixels_.size();
            const std::size_t bytes = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
            if (pixels_.capacity() < t.at + bytes + 3)
                pixels_.reserve(std::max<std::size_t>(2 * (t.at + bytes + 3), 256 << 10));
            // Three bytes more: Draw reads a glyph's coverage four bytes at a time.
            pixels_.resize(t.at + bytes + 3, 0);
            FT_Bitmap bitmap{};
            bitmap.rows = static_cast<unsigned>(t.height);
            bitmap.width = static_cast<unsigned>(t.width);
            bitmap.pitch = t.width;
            bitmap.buffer = pixels_.data() + t.at;
            bitmap.num_grays = 256;
            bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
            if (FT_Outline_Get_Bitmap(TheRegistry().Library(), &outline, &bitmap) != 0) t.drawable = false;
            // Each row's inked pixels lie from its first to its last covered one.
            t.spansAt = spans_.size();
            for (std::int32_t y = 0; y < t.height; ++y) {
                const uchar* row = bitmap.buffer + static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width);
                std::int32_t from = 0, to = t.width;
                while (from < to && row[from] == 0) ++from;
                while (to > from && row[to - 1] == 0) --to;
                spans_.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to)});
            }
            bytes_ += bytes + 3 + static_cast<std::size_t>(t.height) * sizeof(Span);
        }
    }
    bytes_ += sizeof(Turned) + 32;
    t.key = key;
    turned_.push_back(t);
    slots_[at] = {key, &turned_.back()};
    return turned_.back();
}

std::size_t CTextGlyphs::SlotOf(std::uint64_t key) const {
    // Fibonacci hashing: the top bits of the key times 2^64 over the golden ratio.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots_.size())));
}

const std::vector<CTextGlyphs::Placed>* CTextGlyphs::Place(const QTransform& world, const std::string& text) {
    if (!face_ || world.type() > QTransform::TxRotate) return nullptr;
    Laid& laid = Layout(text);
    if (!laid.drawable) return nullptr;
    if (laid.glyphs.empty()) return &noGlyphs_;
    // The painter's transform with the text's start moved down by the ascent, and the
    // matrix Qt's FreeType engine turns the glyphs with.
    QTransform m = world;
    m.translate(0, ascent_);
    const bool transformed = m.m11() != 1. || m.m12() != 0. || m.m21() != 0. || m.m22() != 1.;
    if (!(std::abs(m.dx()) < 1e6 && std::abs(m.dy()) < 1e6)) return nullptr;
    const MatrixKey key{face_.get(), static_cast<long>(static_cast<FT_Fixed>(m.m11() * 65536)),
                        static_cast<long>(static_cast<FT_Fixed>(-m.m21() * 65536)),
                        static_cast<long>(static_cast<FT_Fixed>(-m.m12() * 65536)),
                        static_cast<long>(static_cast<FT_Fixed>(m.m22() * 65536))};
    if (bytes_ > kGlyphCacheBytes) ClearTurned();
    auto metWith = [&](const Laid::Met& met) { return met.generation == generation_ && met.matrix == key; };
    if (!metWith(laid.met[0])) {
        // The other one comes first, or gives its place to this matrix.
        std::swap(laid.met[0], laid.met[1]);
        Laid::Met& met = laid.met[0];
        if (!metWith(met)) {
            if (!currentValid_ || !(currentKey_ == key))
                currentMatrix_ = matrices_.emplace(key, matrices_.size()).first->second;
            met.matrix = key;
            met.number = currentMatrix_;
            met.generation = generation_;
            met.turned.assign(kPlaces * laid.glyphs.size(), nullptr);
            met.placedKept = false;
        }
    }
    Laid::Met& met = laid.met[0];
    // Drawn where it was drawn last with this matrix, the text's glyphs fall where they fell.
    const std::array<double, 6> at{m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
    if (met.placedKept && met.at == at) return &met.placed;
    met.placedKept = false;
    met.placed.clear();
    met.placed.reserve(laid.glyphs.size());
    currentMatrix_ = met.number;
    currentKey_ = key;
    currentValid_ = true;
    // Each glyph's place as the raster engine works it out: the start of the glyph on the
    // base line mapped by the transform (or moved, when not turned), in 64ths of a pixel
    // cut towards zero; a quarter-pixel place across (the fraction plus a 64th, in whole
    // quarters); the glyph's box at the whole pixel left of the place and the nearest
    // pixel line.
    const std::int32_t startX = transformed ? 0 : static_cast<std::int32_t>(m.dx() * 64);
    const std::int32_t startY = transformed ? 0 : static_cast<std::int32_t>(m.dy() * 64);
    const bool subPixels = face_->SubPixel();
    for (std::size_t i = 0; i < laid.glyphs.size(); ++i) {
        std::int32_t px, py;
        if (transformed) {
            // m.map(QPointF(x, 0)) but for the sign of a zero, which the cut drops.
            const double x = laid.x[i] / 64.0;
            px = static_cast<std::int32_t>((m.m11() * x + m.dx()) * 64);
            py = static_cast<std::int32_t>((m.m12() * x + m.dy()) * 64);
        } else {
            px = startX + laid.x[i];
            py = startY;
        }
        int subPixel = 0;
        if (subPixels && px != 0) subPixel = ((((px & 63) + 1) * 4) >> 6) * 16;
        const Turned*& kept = met.turned[kPlaces * i + static_cast<std::size_t>(subPixel >> 4)];
        if (!kept) kept = &TurnedGlyph(laid.glyphs[i], subPixel);
        const Turned& t = *kept;
        if (!t.drawable) return nullptr;
        met.placed.push_back({(px >> 6) + t.left, ((py + 32) >> 6) - t.top, &t});
    }
    met.at = at;
    met.placedKept = true;
    return &met.placed;
}

bool CTextGlyphs::Draw(uchar* bits, qsizetype bytesPerLine, const QRect& clip, const QTransform& world,
                       const std::string& text, const std::array<quint32, 256>& table) {
    const std::vector<Placed>* placed = Place(world, text);
    if (!placed) return false;
    const quint32 colour = table[255];
#if defined(__SSE2__)
    // Fours of pixels that start left of this lie within the clip.
    const int foursTo = clip.right() - 2;
    const __m128i colours = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
#endif
    // The glyphs are set one after the other.
    for (const Placed& g : *placed) {
        const Turned& t = *g.glyph;
        const QRect box = Within(g.x, g.y, t.width, t.height, clip);
        if (box.isEmpty()) continue;
        // The rows' coverage, spans and pixels, from the box's top row on.
        const uchar* coverage =
            pixels_.data() + t.at + static_cast<std::size_t>(box.top() - g.y) * static_cast<std::size_t>(t.width);
        const Span* span = spans_.data() + t.spansAt + static_cast<std::size_t>(box.top() - g.y);
        uchar* row = bits + static_cast<qsizetype>(box.top()) * bytesPerLine;
        const int left = box.left(), right = box.right() + 1;
        for (int y = box.top(); y <= box.bottom(); ++y, coverage += t.width, ++span, row += bytesPerLine) {
            auto* line = reinterpret_cast<quint32*>(row);
            const int to = std::min(right, g.x + span->to);
            int x = std::max(left, g.x + span->from);
#if defined(__SSE2__)
            for (const int fours = std::min(to, foursTo); x < fours; x += 4)
                BlendFour(line + x, coverage + (x - g.x), to - x, colours);
#endif
            for (; x < to; ++x) {
                const quint32 a = coverage[x - g.x];
                if (a != 0) line[x] = BlendPixel(line[x], a, colour, table);
            }
        }
    }
    return true;
}

} // namespace tessaro
