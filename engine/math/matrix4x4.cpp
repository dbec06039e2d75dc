/*
 * A 4x4 float matrix kept as sixteen values in column-major order, so the entry at (row, column)
 * sits at column * 4 + row. The builders fill that array, the products apply it to vectors with
 * the vector on the right, and inverse and determinant share one cofactor routine. Accessors that
 * take an index check it first; the arithmetic reads the array directly.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

#include "engine/core/exception.h"
#include "engine/text/number_format.h"

namespace engine {

namespace {

// Row and column are checked one at a time because a bad pair can still land inside the array: row
// 5 of column 0 would be index 5, which is row 1 of column 1.
void checkIndex(int index) {
  if (index < 0 || index > 3) throw IndexOutOfRangeException("Invalid matrix index!");
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
  SetColumn(0, c0);
  SetColumn(1, c1);
  SetColumn(2, c2);
  SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 m;
  // Row equals column on the diagonal, so its indices are multiples of five. The other twelve
  // entries stay as the default constructor leaves them.
  m.values[0] = m.values[5] = m.values[10] = m.values[15] = 1.0f;
  return m;
}

float Matrix4x4::operator()(int row, int column) const {
  checkIndex(row);
  checkIndex(column);
  return values[std::size_t(column * 4 + row)];
}

float& Matrix4x4::operator()(int row, int column) {
  checkIndex(row);
  checkIndex(column);
  return values[std::size_t(column * 4 + row)];
}

Vector4 Matrix4x4::GetColumn(int i) const {
  checkIndex(i);
  const float* c = &values[std::size_t(i * 4)];
  return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int i) const {
  checkIndex(i);
  // Neighbours in a row lie four apart, one per column; row 1 is indices 1, 5, 9 and 13.
  return {values[std::size_t(i)], values[std::size_t(4 + i)], values[std::size_t(8 + i)], values[std::size_t(12 + i)]};
}

void Matrix4x4::SetColumn(int i, const Vector4& c) {
  checkIndex(i);
  float* p = &values[std::size_t(i * 4)];
  p[0] = c.x;
  p[1] = c.y;
  p[2] = c.z;
  p[3] = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r) {
  checkIndex(i);
  values[std::size_t(i)] = r.x;
  values[std::size_t(4 + i)] = r.y;
  values[std::size_t(8 + i)] = r.z;
  values[std::size_t(12 + i)] = r.w;
}

// The result scales first, then rotates, then translates. With no rotation, scale 2 and
// translation (5, 0, 0), the point (1, 0, 0) goes to 1 * 2 + 5 = 7 on x.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
  // The rotation's columns, each scaled by its axis's scale, and the translation.
  Vector3 right = q * Vector3(1.0f, 0.0f, 0.0f);
  Vector3 up = q * Vector3(0.0f, 1.0f, 0.0f);
  Vector3 forward = q * Vector3(0.0f, 0.0f, 1.0f);
  return Matrix4x4(Vector4(right * s.x), Vector4(up * s.y), Vector4(forward * s.z), Vector4(t.x, t.y, t.z, 1.0f));
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) { return TRS(offset, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 m;
  m.values[0] = scale.x;
  m.values[5] = scale.y;
  m.values[10] = scale.z;
  m.values[15] = 1.0f;
  return m;
}

// Entry (row, column) is this matrix's row dotted with b's column, so (A * B) * v applies B first
// and A second. Swapping the operands generally changes the result. The sums go to a separate
// matrix because both operands are read until the last entry is done.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  Matrix4x4 r;
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += values[std::size_t(k * 4 + row)] * b.values[std::size_t(column * 4 + k)];
      r.values[std::size_t(column * 4 + row)] = sum;
    }
  return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  const auto& m = values;
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
  // The perspective divide: (2, 4, 6) with w = 2 becomes (1, 2, 3). A w of zero is not caught and
  // gives infinities or NaN.
  float inverseW = 1.0f / r.w;
  return {r.x * inverseW, r.y * inverseW, r.z * inverseW};
}

// Takes w as 1 and ignores the bottom row, which saves the divide. It agrees with MultiplyPoint,
// apart from rounding, only when the bottom row is (0, 0, 0, 1); a projection matrix needs
// MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  const auto& m = values;
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the fourth column, so translation has no effect: this is for directions and offsets,
// not positions. Scale still applies, so a unit vector may come back with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const auto& m = values;
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

namespace {

// The cofactor expansion of a column-major 4x4 matrix: inv receives the adjugate, the
// result is the determinant.
float adjugate(const std::array<float, 16>& m, std::array<float, 16>& inv) {
  // Each slot takes the signed 3x3 minor of the transposed position: inv[4], row 0 of column 1, is
  // the cofactor of m[1], row 1 of column 0. Because the transpose is built in, dividing by the
  // determinant is all that remains. m and inv must be different arrays, as every entry of m is
  // still read after the first writes to inv.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] -
           m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] +
           m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] -
           m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] +
            m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
            m[8] * m[2] * m[5];
  // Expands along the first column of m, reusing the cofactors already in row 0 of the adjugate.
  // For a diagonal of 2, 3, 4, 1, inv[0] is 3 * 4 * 1 = 12 and the determinant is 2 * 12 = 24.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

float Matrix4x4::determinant() const {
  // Needs no initial values, since adjugate writes all sixteen entries; they are then dropped and
  // only the determinant is kept.
  std::array<float, 16> adj;
  return adjugate(values, adj);
}

Matrix4x4 Matrix4x4::inverse() const {
  Matrix4x4 r;
  float det = adjugate(values, r.values);
  // A singular matrix, or one whose determinant overflowed or is NaN, yields the zero matrix
  // instead of an exception. Callers that must tell failure apart have to test for it. The test
  // comes before the division, which would otherwise spread infinities or NaN.
  if (det == 0.0f || !std::isfinite(det)) return zero();
  float inverseDet = 1.0f / det;
  // With the diagonal 2, 3, 4, 1 the first entry becomes 12 / 24 = 0.5, the reciprocal of 2.
  for (float& v : r.values) v *= inverseDet;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      r.values[std::size_t(row * 4 + column)] = values[std::size_t(column * 4 + row)];
  return r;
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

// Goes row by row although storage runs by column, so the text reads as the matrix is written on
// paper. Tabs separate the entries, and each row, the last included, ends with a newline.
std::string Matrix4x4::ToString(std::string_view format) const {
  std::string out;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (column > 0) out.push_back('\t');
      out += formatNumber(values[std::size_t(column * 4 + row)], format);
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace engine
