/*
 * Converts text between UTF-8 and Windows-1252 bytes, and between UTF-8 and the DXF escape form
 * "\U+XXXX". Each public conversion returns an all-ASCII input unchanged, since both encodings
 * share every byte below 0x80. Reading UTF-8 goes through NextChar one character at a time, and
 * writing it goes through AppendUtf8. Mapping to and from bytes uses kHigh for 0x80–0x9F only;
 * bytes 0xA0–0xFF stand for the code points of the same value.
 */
#include "kernel/CodePage.h"

#include <array>
#include <cstdint>

namespace tessaro {

namespace {

// The characters of bytes 0x80 to 0x9F; 0 where the code page defines none.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

constexpr char32_t kInvalid = 0xFFFD;

// Only bytes 0x80–0x9F are looked up; all others are their own code point.
char32_t ByteToChar(unsigned char b) {
    if (b < 0x80 || b >= 0xA0) return b;
    const char16_t c = kHigh[b - 0x80];
    return c ? c : b;  // an undefined byte stands for the control character of its value
}

// The byte for a character, or -1 when the code page has none.
int CharToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // A code point in 0x80–0x9F maps back to its own byte only where kHigh holds 0. That lets the
    // control characters ByteToChar gives for undefined bytes round-trip; any other code point in
    // that range has no byte.
    if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80] == 0 ? static_cast<int>(c) : -1;
    // A linear search of the 32 entries, where a match at index i gives byte 0x80 + i.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// The byte count is chosen by range: one below 0x80, two below 0x800, three below 0x10000, else
// four. For example, U+00E9 gives C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the character at text[i] and moves i past it. A byte that does not start a
// valid sequence (overlong forms, surrogates and values past U+10FFFF included) gives
// kInvalid and moves i by one byte.
char32_t NextChar(std::string_view text, std::size_t& i) {
    // Casting to unsigned char lets high bytes compare as 0x80–0xFF instead of negative values.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // The lead byte sets the length, its payload bits and the least value that length may encode.
    // The least value rejects overlong forms: C0 80 would decode to 0, below 0x80.
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, least = 0x10000;
    } else {
        // A continuation byte (10xxxxxx) or a byte from 0xF8 cannot start a sequence.
        ++i;
        return kInvalid;
    }
    // A sequence cut off by the end of the text.
    if (i + length > text.size()) {
        ++i;
        return kInvalid;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Every failure moves on by one byte only, so the following byte is tried as a fresh start. An
    // ASCII byte after a bad lead therefore still decodes.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += length;
    return c;
}

bool IsAscii(std::string_view text) {
    for (unsigned char b : text)
        if (b >= 0x80) return false;
    return true;
}

const char kHexDigits[] = "0123456789ABCDEF";

// Exactly four hex digits, high nibble first, so only the low 16 bits of unit are written; 0x3A9
// gives "\U+03A9".
void AppendDxfEscape(std::string& out, char32_t unit) {
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

int HexValue(char h) {
    if (h >= '0' && h <= '9') return h - '0';
    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
    return -1;
}

// The code unit of an escape "\U+XXXX" at text[i], or -1 when none starts there.
long EscapeAt(std::string_view text, std::size_t i) {
    // Needs all seven characters in range. It accepts "U" or "u", and HexValue accepts digits of
    // either case.
    if (i + 7 > text.size() || text[i] != '\\' || (text[i + 1] != 'U' && text[i + 1] != 'u') || text[i + 2] != '+')
        return -1;
    long unit = 0;
    for (std::size_t k = i + 3; k < i + 7; ++k) {
        const int h = HexValue(text[k]);
        if (h < 0) return -1;
        unit = unit * 16 + h;
    }
    return unit;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    // Also gives an empty input back as it is.
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    // Each high byte grows to two or three bytes, so half again is only a first estimate.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (unsigned char b : bytes) AppendUtf8(out, ByteToChar(b));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextChar(utf8, i);
        // An invalid sequence yields one "?" per failed lead byte, the same as a character with no
        // byte.
        const int b = c == kInvalid ? -1 : CharToByte(c);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string Utf8ToDxfCp1252(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextChar(utf8, i);
        if (c == kInvalid) {
            out += '?';
            continue;
        }
        const int b = CharToByte(c);
        if (b >= 0) {
            out += static_cast<char>(b);
        } else if (c < 0x10000) {
            AppendDxfEscape(out, c);
        } else {
            const char32_t v = c - 0x10000;
            AppendDxfEscape(out, 0xD800 + (v >> 10));
            AppendDxfEscape(out, 0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string DecodeDxfUnicode(std::string_view utf8) {
    // A text without a backslash can hold no escape.
    if (utf8.find('\\') == std::string_view::npos) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long unit = EscapeAt(utf8, i);
        if (unit < 0) {
            out += utf8[i++];
            continue;
        }
        // A high-surrogate escape joins only with a low-surrogate escape directly after it,
        // consuming 14 characters. "\U+D83D\U+DE00" becomes U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const long low = EscapeAt(utf8, i + 7);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                    (static_cast<char32_t>(low) - 0xDC00));
                i += 14;
                continue;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A lone surrogate is no character: the escape stays as written.
            out.append(utf8.substr(i, 7));
        } else {
            // Any non-surrogate unit, "\U+0000" included, is written as that character.
            AppendUtf8(out, static_cast<char32_t>(unit));
        }
        i += 7;
    }
    return out;
}

std::optional<char32_t> FirstCharOutsideCp1252(std::string_view utf8) {
    if (IsAscii(utf8)) return std::nullopt;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextChar(utf8, i);
        // A byte that is not valid UTF-8 is reported as kInvalid (U+FFFD), as is a character with
        // no byte.
        if (c == kInvalid || CharToByte(c) < 0) return c;
    }
    return std::nullopt;
}

std::string CharacterName(char32_t c) {
    std::string out = "\"";
    AppendUtf8(out, c);
    out += "\" (U+";
    std::string hex;
    // Prepends digits until the value is used up and at least four digits exist. 0 gives "0000",
    // 0x3A9 gives "03A9" and 0x1F600 gives "1F600".
    for (char32_t v = c; v != 0 || hex.size() < 4; v >>= 4) hex.insert(hex.begin(), kHexDigits[v & 0xF]);
    out += hex + ")";
    return out;
}

std::string UnstorableCharacterMessage(char32_t c) {
    return "The character " + CharacterName(c) +
           " cannot be stored: files hold only the characters of the Western (Windows-1252) code page.";
}

} // namespace tessaro
