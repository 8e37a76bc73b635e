#pragma once
// The user's number format. The core keeps the decimal separator it shows and reads
// numbers with (kernel/UserNumbers.h); at start-up it is taken from the toolkit's locale,
// which follows the user's regional settings unless a default locale was set.

namespace tessaro {

// Sets the core's decimal separator from QLocale() (the default locale).
void ApplyUserLocale();

} // namespace tessaro
