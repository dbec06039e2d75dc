/*
 * Runs the same rules over the two-, three- and four-component vectors: approximate ==, exact
 * Equals, normalization with a zero threshold, arithmetic, stepping, checked indexing and text.
 * Vector3 carries most of the cases, with the other two sampled where they share a rule. Equals is
 * used where the float result is exact, and a tolerance or == where rounding enters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/exception.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// == is approximate: the squared distance below 1e-10 (9.99999944e-11 in float).
TEST(Vector, EqualityIsApproximateAndEqualsIsExact) {
  struct Case {
    float offset;
    bool approximatelyEqual;
  };
  // Squared, 9.9e-6 gives 9.8e-11, just under the limit, and 1.1e-5 gives 1.21e-10, just over it.
  const Case cases[] = {{0.0f, true}, {5e-6f, true}, {9.9e-6f, true}, {1.1e-5f, false}, {2e-5f, false}};
  for (const auto& c : cases) {
    // The offset sits on a component that is otherwise zero, so the subtraction returns it without
    // rounding; added to 2 or 3 it would be rounded to the float grid there.
    Vector3 a(0, 2, 3), b(c.offset, 2, 3);
    EXPECT_EQ(a == b, c.approximatelyEqual) << c.offset;
    EXPECT_EQ(a != b, !c.approximatelyEqual) << c.offset;
    EXPECT_EQ(a.Equals(b), c.offset == 0.0f) << c.offset;
    EXPECT_EQ(Vector2(1, 0) == Vector2(1, c.offset), c.approximatelyEqual) << c.offset;
    EXPECT_EQ(Vector4(1, 2, 3, 0) == Vector4(1, 2, 3, c.offset), c.approximatelyEqual);
  }
}

TEST(Vector, NormalizedIsZeroAtOrBelowTheThreshold) {
  struct Case {
    Vector3 v;
    Vector3 normalized;
  };
  const Case cases[] = {
      {{1e-6f, 0, 0}, {0, 0, 0}}, {{1e-5f, 0, 0}, {0, 0, 0}},  // the length must be above 1e-5
      {{2e-5f, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {1, 0, 0}},     {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    expectNear(c.v.normalized(), c.normalized);
    // The in-place Normalize must follow the same threshold as normalized(), including the fall to
    // zero.
    Vector3 v = c.v;
    v.Normalize();
    expectNear(v, c.normalized);
    // z is 0 in each case, so dropping it leaves the length and the expected result unchanged.
    Vector2 v2 = static_cast<Vector2>(c.v);
    EXPECT_NEAR(v2.normalized().x, c.normalized.x, 1e-6f);
    EXPECT_NEAR(Vector4(c.v).normalized().y, c.normalized.y, 1e-6f);
  }
}

TEST(Vector, ProductsLengthsAndConversions) {
  Vector3 a(1, 2, 3), b(4, 5, 6);
  EXPECT_EQ(Vector3::Dot(a, b), 32.0f);
  // (y1 z2 - z1 y2, z1 x2 - x1 z2, x1 y2 - y1 x2)
  EXPECT_TRUE(Vector3::Cross(a, b).Equals(Vector3(-3, 6, -3)));
  // With the formula above, x cross y gives +z, which fixes the direction of forward relative to
  // right and up.
  EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
  EXPECT_TRUE(Vector3::Scale(a, b).Equals(Vector3(4, 10, 18)));
  EXPECT_TRUE((a * 2.0f).Equals(2.0f * a));
  EXPECT_TRUE((b / 2.0f).Equals(Vector3(2, 2.5f, 3)));
  EXPECT_TRUE((-a).Equals(Vector3(-1, -2, -3)));
  EXPECT_EQ(Vector2::Distance(Vector2(0, 0), Vector2(3, 4)), 5.0f);
  EXPECT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
  // 9 + 16 + 144 = 169, whose root 13 is a whole number, so exact comparison works.
  EXPECT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);

  Vector3 widened = Vector2(3, 4);
  EXPECT_TRUE(widened.Equals(Vector3(3, 4, 0)));
  EXPECT_TRUE(static_cast<Vector2>(Vector3(1, 2, 3)).Equals(Vector2(1, 2)));
  // w is filled with 0 and not 1, so the result acts as a direction when multiplied by a matrix.
  EXPECT_TRUE(Vector4(Vector3(1, 2, 3)).Equals(Vector4(1, 2, 3, 0)));

  // Division by zero follows float arithmetic.
  Vector3 d = Vector3(1, 0, -1) / 0.0f;
  // 0 / 0 is NaN, while 1 / 0 and -1 / 0 are infinities of opposite sign; isinf accepts both.
  EXPECT_TRUE(std::isinf(d.x) && std::isnan(d.y) && std::isinf(d.z));
}

TEST(Vector, InterpolationAndStepping) {
  Vector3 a(0, 0, 0), b(10, -10, 4);
  EXPECT_TRUE(Vector3::Lerp(a, b, 0.5f).Equals(Vector3(5, -5, 2)));
  EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f).Equals(b));  // clamped
  EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f).Equals(a));
  EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 2.0f).Equals(Vector3(20, -20, 8)));
  // Going back by one whole difference of (1, 2) from (1, 1) gives (0, -1).
  EXPECT_TRUE(Vector2::LerpUnclamped(Vector2(1, 1), Vector2(2, 3), -1.0f).Equals(Vector2(0, -1)));

  // MoveTowards steps by at most maxDelta and never overshoots.
  EXPECT_TRUE(Vector3::MoveTowards(a, Vector3(3, 4, 0), 1.0f) == Vector3(0.6f, 0.8f, 0));
  // The distance is exactly 5, so a step equal to it must land on the target itself, without
  // rounding.
  EXPECT_TRUE(Vector3::MoveTowards(a, Vector3(3, 4, 0), 5.0f).Equals(Vector3(3, 4, 0)));
  EXPECT_TRUE(Vector3::MoveTowards(a, Vector3(3, 4, 0), 99.0f).Equals(Vector3(3, 4, 0)));
  // Start and target coincide, so the distance is 0; dividing by it to find a direction would give
  // NaN.
  EXPECT_TRUE(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 1.0f).Equals(Vector2(1, 1)));
  EXPECT_TRUE(Vector4::MoveTowards(Vector4(), Vector4(0, 0, 0, 2), 0.5f).Equals(Vector4(0, 0, 0, 0.5f)));

  EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f, 1e-4f);
  EXPECT_EQ(Vector3::Angle(Vector3(1, 2, 3), Vector3(1, 2, 3)), 0.0f);
  // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
  EXPECT_EQ(Vector3::Angle(Vector3(), Vector3(1, 0, 0)), 0.0f);
  EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, 0)), 180.0f, 1e-4f);
}

TEST(Vector, IndexingIsChecked) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  // 1 + 2 + 7 shows that the write through v[2] reached the vector.
  EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
  EXPECT_THROW(v[3], engine::IndexOutOfRangeException);
  EXPECT_THROW(v[-1], engine::IndexOutOfRangeException);
  EXPECT_THROW(Vector2()[2], engine::IndexOutOfRangeException);
  EXPECT_THROW(Vector4()[4], engine::IndexOutOfRangeException);
}

TEST(Vector, TextUsesTheNumberFormat) {
  EXPECT_EQ(Vector2(12, 34.5f).ToString("F2"), "(12.00, 34.50)");
  // One decimal is the default. -2.25 is exact in binary, so -2.3 shows that ties round away from
  // zero.
  EXPECT_EQ(Vector3(1, -2.25f, 0).ToString(), "(1.0, -2.3, 0.0)");
  // G keeps up to seven significant digits here and writes the exponent without padding.
  EXPECT_EQ(Vector3(1, 0.3333333f, 1e10f).ToString("G"), "(1, 0.3333333, 1E+10)");
  EXPECT_EQ(Vector4(1, 2, 3, 4).ToString("F0"), "(1, 2, 3, 4)");
}
