/*
 * Returns the program's fixed version strings.
 */
#include "settings/Comments.h"

namespace tessaro {

std::string VersionNumber() { return "3.3.3"; }
std::string VersionDate() { return "20.01.2002"; }
std::string IniFileVersion() { return "3.b"; }

} // namespace tessaro
