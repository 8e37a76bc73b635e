#pragma once
// The program's version constants.

#include <string>

namespace tessaro {

// The program version, shown by the splash and About windows and written into the
// header of every parameter file: "3.3.3".
std::string VersionNumber();
// The build date (day.month.year): "20.01.2002".
std::string VersionDate();
// The version that the first line of "settings.ini" must hold: "3.b".
std::string IniFileVersion();

} // namespace tessaro
