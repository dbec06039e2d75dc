#pragma once
// A 3x3 matrix of doubles stored as three columns. Products sum in column order,
// (M v).i = (v.x*c0.i + v.y*c1.i) + v.z*c2.i, so results are reproducible bit for bit.

#include "engine/math/double3.h"

namespace engine {

struct double3x3 {
  double3 c0;
  double3 c1;
  double3 c2;

  constexpr double3x3() = default;
  constexpr double3x3(const double3& column0, const double3& column1, const double3& column2)
      : c0(column0), c1(column1), c2(column2) {}

  static constexpr double3x3 identity() { return {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}; }

  friend constexpr double3 operator*(const double3x3& m, const double3& v) {
    return {(v.x * m.c0.x + v.y * m.c1.x) + v.z * m.c2.x, (v.x * m.c0.y + v.y * m.c1.y) + v.z * m.c2.y,
            (v.x * m.c0.z + v.y * m.c1.z) + v.z * m.c2.z};
  }
  friend constexpr double3x3 operator*(const double3x3& a, const double3x3& b) {
    return {a * b.c0, a * b.c1, a * b.c2};
  }
  friend constexpr double3x3 operator*(const double3x3& m, double s) { return {m.c0 * s, m.c1 * s, m.c2 * s}; }
  friend constexpr double3x3 operator+(const double3x3& a, const double3x3& b) {
    return {a.c0 + b.c0, a.c1 + b.c1, a.c2 + b.c2};
  }
  friend constexpr double3x3 operator-(const double3x3& a, const double3x3& b) {
    return {a.c0 - b.c0, a.c1 - b.c1, a.c2 - b.c2};
  }
  friend constexpr bool operator==(const double3x3& a, const double3x3& b) = default;
};

constexpr double3x3 transpose(const double3x3& m) {
  return {{m.c0.x, m.c1.x, m.c2.x}, {m.c0.y, m.c1.y, m.c2.y}, {m.c0.z, m.c1.z, m.c2.z}};
}

// c0 . (c1 x c2).
constexpr double determinant(const double3x3& m) { return dot(m.c0, cross(m.c1, m.c2)); }

// The adjugate over the determinant. The rows of the adjugate are c1 x c2, c2 x c0 and
// c0 x c1; every entry is divided by the determinant (a singular matrix gives infinities or
// NaN, as the division does).
constexpr double3x3 inverse(const double3x3& m) {
  const double3 row0 = cross(m.c1, m.c2);
  const double3 row1 = cross(m.c2, m.c0);
  const double3 row2 = cross(m.c0, m.c1);
  const double det = determinant(m);
  return {{row0.x / det, row1.x / det, row2.x / det},
          {row0.y / det, row1.y / det, row2.y / det},
          {row0.z / det, row1.z / det, row2.z / det}};
}

// The matrix of the map a -> v x a.
constexpr double3x3 crossProductMatrix(const double3& v) {
  return {{0.0, v.z, -v.y}, {-v.z, 0.0, v.x}, {v.y, -v.x, 0.0}};
}

}  // namespace engine
