#pragma once
// Angle constants as the decimal literals patterns have always been computed with.
// They are deliberately not the nearest doubles to pi: printed full-size results and
// stored drawings (the projection's exact test of the elevation) depend on them.

namespace tessaro {

inline constexpr double PI = 3.14159265358979;
inline constexpr double HALF_PI = 1.570796326794895;
inline constexpr double THREE_HALF_PI = 4.712388980384685;
inline constexpr double TWO_PI = 6.28318530717958;

} // namespace tessaro
