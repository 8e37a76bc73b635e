#pragma once
// The user's number format. The core keeps the decimal separator it shows and reads
// numbers with (kernel/UserNumbers.h); start-up sets it from here, from the toolkit's
// locale, which follows the user's regional settings unless a default locale was set.

#include <string>

namespace tessaro {

// The decimal separator of QLocale() (the default locale).
std::string UserDecimalSeparator();

} // namespace tessaro
