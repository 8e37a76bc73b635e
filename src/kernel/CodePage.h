#pragma once
// The code page of the program's files. In memory every text is Unicode (UTF-8); every
// file the program reads or writes (parameter files, "settings.ini", DXF, the transfer
// file, the plot file, "Coordinates.txt") holds its text in the Western single-byte code
// page Windows-1252. The conversion happens where a file is read or written, nowhere else.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// Windows-1252 bytes to UTF-8. Every byte converts: the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// value, as Windows converts them, so they come back unchanged when written again.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character the code page cannot hold, and a byte that is not
// part of valid UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 to Windows-1252 for DXF: a character outside the code page is written as the DXF
// escape "\U+XXXX" (four hex digits of its UTF-16 code unit; a character beyond 16 bits
// as its two surrogates); a byte that is not valid UTF-8 becomes "?".
std::string Utf8ToDxfCp1252(std::string_view utf8);

// Replaces every DXF escape "\U+XXXX" of a UTF-8 text by the character it stands for
// (a surrogate pair by its one character); anything else is kept as it is.
std::string DecodeDxfUnicode(std::string_view utf8);

// The first character of a UTF-8 text that Windows-1252 cannot hold (its code point),
// or nothing when the code page holds the whole text. A byte that is not valid UTF-8
// counts as such a character (U+FFFD).
std::optional<char32_t> FirstCharOutsideCp1252(std::string_view utf8);

// A character for a message: the character itself in quotes and its code point,
// "\"Ω\" (U+03A9)".
std::string CharacterName(char32_t c);

// The refusal of a character the files cannot hold, naming it: "The character "Ω"
// (U+03A9) cannot be stored: files hold only the characters of the Western
// (Windows-1252) code page."
std::string UnstorableCharacterMessage(char32_t c);

} // namespace tessaro
