// Angles of the game: degrees as the rules give them, turning clockwise on the
// screen (y grows downwards). Every turned offset of bars, rings and the world
// turn goes through here, so they all round the same way.
#pragma once

#include <cmath>

namespace tamaruke {

inline constexpr double pi = 3.14159265358979323846;

constexpr double radians(double degrees) { return degrees * pi / 180.0; }

// A turn by a fixed angle, its cosine and sine taken once.
struct Turn {
  double cs, sn;
  explicit Turn(double radians) : cs(std::cos(radians)), sn(std::sin(radians)) {}
  void apply(double& x, double& y) const {
    const double nx = x * cs - y * sn;
    y = x * sn + y * cs;
    x = nx;
  }
};

}  // namespace tamaruke
