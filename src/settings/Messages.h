#pragma once
// The numbered message table: every user-facing text that has a number.

#include <optional>
#include <string>

#include "settings/Comments.h"

namespace tessaro {

// The highest number the table can hold.
inline constexpr int kLastMessageNumber = 165;

// The text of message `number` (1..kLastMessageNumber; numbers without an entry have none). Reads
// gOptions.Language on every call: unless it is exactly "English" (case-sensitive,
// whole text) every number yields nothing. Entries 2 and 110 follow the current
// gAppTitle. A line break inside a text is "\r\n". Shows nothing itself.
std::optional<std::string> Message(int number);

// Message(number) with "nothing" read as the empty text: what a caller shows, joins
// or puts into a caption.
std::string MessageText(int number);

} // namespace tessaro
