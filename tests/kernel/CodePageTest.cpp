// The Windows-1252 code page of the files and the UTF-8 the program holds in memory.

#include <gtest/gtest.h>

#include <string>

#include "kernel/CodePage.h"

namespace tessaro {
namespace {

TEST(CodePage, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Utf8ToDxfCp1252(utf8), all);  // nothing to escape
    EXPECT_FALSE(FirstCharOutsideCp1252(utf8));
}

TEST(CodePage, WesternCharactersTakeTheirOneByte) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"\xC3\x98", "\xD8"},              // Ø
        {"\xC2\xB0", "\xB0"},              // °
        {"\xC2\xB2", "\xB2"},              // ²
        {"\xC3\xBC", "\xFC"},              // ü
        {"\xE2\x82\xAC", "\x80"},          // €
        {"\xE2\x80\x9E", "\x84"},          // „
        {"\xC5\xB8", "\x9F"},              // Ÿ
        {"\xC2\xA0", "\xA0"},              // no-break space
        {"Stahl 600", "Stahl 600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(CodePage, CharactersOutsideTheCodePage) {
    struct Case {
        const char* utf8;
        const char* plain;     // written to a plain text file
        const char* dxf;       // written to a DXF file
        char32_t first;        // the first character outside
    };
    const Case cases[] = {
        {"\xCE\xA9 = 5", "? = 5", "\\U+03A9 = 5", 0x03A9},                           // Ω
        {"x\xE2\x89\xA4y", "x?y", "x\\U+2264y", 0x2264},                             // ≤
        {"\xC4\x8C\xC3\xBC", "?\xFC", "\\U+010C\xFC", 0x010C},                       // Čü
        {"\xF0\x9F\x98\x80", "?", "\\U+D83D\\U+DE00", 0x1F600},                     // beyond 16 bits
        {"\xC2\x80", "?", "\\U+0080", 0x80},  // a control character the code page gives to €
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.plain) << c.utf8;
        EXPECT_EQ(Utf8ToDxfCp1252(c.utf8), c.dxf) << c.utf8;
        EXPECT_EQ(DecodeDxfUnicode(Cp1252ToUtf8(Utf8ToDxfCp1252(c.utf8))), c.utf8) << c.utf8;
        ASSERT_TRUE(FirstCharOutsideCp1252(c.utf8)) << c.utf8;
        EXPECT_EQ(*FirstCharOutsideCp1252(c.utf8), c.first) << c.utf8;
    }
}

TEST(CodePage, BrokenUtf8BecomesAQuestionMark) {
    // A lone continuation byte, a cut sequence, an overlong form, a surrogate.
    for (const char* broken : {"a\x80z", "a\xC3", "a\xC0\xAFz", "a\xED\xA0\x80z"}) {
        const std::string plain = Utf8ToCp1252(broken);
        EXPECT_EQ(plain.front(), 'a') << broken;
        EXPECT_NE(plain.find('?'), std::string::npos) << broken;
        EXPECT_EQ(plain.find('\x80'), std::string::npos) << broken;
        EXPECT_TRUE(FirstCharOutsideCp1252(broken)) << broken;
        EXPECT_EQ(Utf8ToDxfCp1252(broken), plain) << broken;
    }
}

TEST(CodePage, DxfEscapesAreDecodedOnlyWhereWhole) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"\\U+00D8 600", "\xC3\x98 600"},
        {"\\u+00f8", "\xC3\xB8"},
        {"\\U+00D", "\\U+00D"},              // too short
        {"\\U+00G8", "\\U+00G8"},            // not hex
        {"C:\\Users", "C:\\Users"},
        {"\\U+D83D x", "\\U+D83D x"},        // a lone surrogate stays as written
        {"\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeDxfUnicode(c.in), c.out) << c.in;
}

TEST(CodePage, TheRefusalNamesTheCharacter) {
    EXPECT_EQ(CharacterName(0x03A9), "\"\xCE\xA9\" (U+03A9)");
    EXPECT_EQ(CharacterName(0x1F600), "\"\xF0\x9F\x98\x80\" (U+1F600)");
    EXPECT_NE(UnstorableCharacterMessage(0x03A9).find("\"\xCE\xA9\" (U+03A9)"), std::string::npos);
}

} // namespace
} // namespace tessaro
