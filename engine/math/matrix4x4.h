#pragma once
// A 4x4 single-precision matrix acting on column vectors (p' = M p), stored column by column.

#include <array>
#include <string>
#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
  // Column-major: element (row, column) is values[column * 4 + row].
  std::array<float, 16> values{};

  // The zero matrix.
  constexpr Matrix4x4() = default;
  // From four columns.
  Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 identity();

  // Element access; a row or column outside [0, 4) throws IndexOutOfRangeException.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);

  // Translation, then rotation, then scale as one matrix: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);

  Matrix4x4 operator*(const Matrix4x4& b) const;
  Vector4 operator*(const Vector4& v) const;

  // A point through the full matrix, divided by the resulting w (a projective transform).
  Vector3 MultiplyPoint(const Vector3& point) const;
  // A point through the upper 3x4 part: rotation, scale and translation, no projection.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // A direction through the upper 3x3 part: no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;

  float determinant() const;
  // The inverse; the zero matrix when this matrix is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const;

  // Exact element-wise comparison.
  bool operator==(const Matrix4x4& b) const { return values == b.values; }
  bool operator!=(const Matrix4x4& b) const { return !(*this == b); }

  // Four rows of four numbers, tab-separated, each row ending in a line feed
  // (default format "F5").
  std::string ToString() const { return ToString("F5"); }
  std::string ToString(std::string_view format) const;
};

}  // namespace engine
