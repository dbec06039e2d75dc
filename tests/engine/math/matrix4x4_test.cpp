/*
 * Checks the 4×4 matrix against the vector and quaternion operations it stands for: points sent
 * through a TRS matrix must land where scaling, rotating and adding the position by hand puts
 * them, and an inverse must lead back to the start. The two helpers compare element by element
 * with a tolerance, since the products carry float rounding. The constants in the unnamed
 * namespace are shared by the first two tests and never written, so the tests can run in any
 * order.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/core/exception.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void expectNearIdentity(const Matrix4x4& m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
}

const Vector3 kPosition(1, -2, 3);
const Quaternion kRotation = Quaternion::Euler(30, 60, 90);
// The scales differ per axis, so scaling after the rotation would give other points than scaling
// before it.
const Vector3 kScale(2, 0.5f, 3);

}  // namespace

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  Matrix4x4 m = Matrix4x4::TRS(kPosition, kRotation, kScale);
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -4, 2}};
  for (const auto& p : points) {
    Vector3 expected = kPosition + kRotation * Vector3::Scale(kScale, p);
    expectNear(m.MultiplyPoint3x4(p), expected);
    expectNear(m.MultiplyPoint(p), expected);                                // w stays 1 for an affine matrix
    expectNear(m.MultiplyVector(p), kRotation * Vector3::Scale(kScale, p));  // no translation
  }
  // The product applies the right-hand matrix first.
  Matrix4x4 a = Matrix4x4::Translate(Vector3(5, 0, 0)), b = Matrix4x4::Scale(Vector3(2, 2, 2));
  // b doubles (1, 1, 1) to (2, 2, 2), then a adds 5 to x, giving 7. In the swapped product below,
  // x goes to 6 first and is then doubled to 12.
  expectNear((a * b).MultiplyPoint3x4(Vector3(1, 1, 1)), Vector3(7, 2, 2));
  expectNear((b * a).MultiplyPoint3x4(Vector3(1, 1, 1)), Vector3(12, 2, 2));
  expectNear(Matrix4x4::Rotate(kRotation).MultiplyVector(Vector3(0, 0, 1)), kRotation * Vector3(0, 0, 1));
}

TEST(Matrix4x4, InverseTransposeAndDeterminant) {
  Matrix4x4 m = Matrix4x4::TRS(kPosition, kRotation, kScale);
  expectNearIdentity(m * m.inverse());
  expectNearIdentity(m.inverse() * m);
  Vector3 p(3, 1, -7);
  expectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);  // the product of the scales
  EXPECT_EQ(m.transpose().transpose(), m);
  // m(3, 0) is 0 in an affine matrix, while m(0, 3) holds the position's x of 1, so an
  // untransposed matrix would fail here.
  EXPECT_EQ(m.transpose()(0, 3), m(3, 0));
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
  EXPECT_TRUE(Matrix4x4::identity().inverse().isIdentity());
  // A singular matrix has no inverse: the zero matrix.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, ProjectivePointsAreDividedByW) {
  Matrix4x4 m = Matrix4x4::identity();
  m.SetRow(3, Vector4(0, 0, 1, 0));  // w = z
  // w is the point's z, 2, so each coordinate is halved. MultiplyPoint3x4 leaves the last row out
  // and returns the point as it was.
  expectNear(m.MultiplyPoint(Vector3(2, 4, 2)), Vector3(1, 2, 1));
  expectNear(m.MultiplyPoint3x4(Vector3(2, 4, 2)), Vector3(2, 4, 2));
}

TEST(Matrix4x4, RowsColumnsAndCheckedIndexing) {
  Matrix4x4 m(Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8), Vector4(9, 10, 11, 12), Vector4(13, 14, 15, 16));
  EXPECT_EQ(m(1, 0), 2.0f);  // columns are given
  EXPECT_EQ(m(0, 3), 13.0f);
  EXPECT_TRUE(m.GetRow(2).Equals(Vector4(3, 7, 11, 15)));
  EXPECT_TRUE(m.GetColumn(3).Equals(Vector4(13, 14, 15, 16)));
  // Adds column 0 and column 3: 1 + 13 = 14, 2 + 14 = 16 and so on.
  EXPECT_TRUE((m * Vector4(1, 0, 0, 1)).Equals(Vector4(14, 16, 18, 20)));
  EXPECT_THROW(m(4, 0), engine::IndexOutOfRangeException);
  EXPECT_THROW(m.GetColumn(-1), engine::IndexOutOfRangeException);
  EXPECT_EQ(Matrix4x4::identity().ToString("F0"), "1\t0\t0\t0\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1\n");
}
