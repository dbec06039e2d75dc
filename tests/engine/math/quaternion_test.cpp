/*
 * Checks quaternion construction, products, comparison and interpolation by comparing results with
 * independently built rotations or with the vectors they turn. A rotation has two quaternions, q
 * and -q, and many sets of Euler angles, so the helpers compare rotations by the absolute dot
 * product and angles modulo 360 instead of component by component. Exact Equals is kept for
 * results with known components, such as identity fallbacks and whole-number products. Angles are
 * in degrees throughout.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/exception.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same rotation: q or -q.
void expectSameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f) {
  // The dot product of two unit quaternions is the cosine of half the angle between their
  // rotations, and the absolute value makes q and -q count as one. Normalizing first keeps the
  // length out of the result. Near 1 the cosine is flat, so a tolerance of 1e-5 still lets through
  // about half a degree.
  float d = std::fabs(Quaternion::Dot(a.normalized(), b.normalized()));
  EXPECT_NEAR(d, 1.0f, tolerance) << a.ToString("F5") << " vs " << b.ToString("F5");
}

// Angles in degrees, equal modulo 360.
void expectSameAngles(const Vector3& actual, const Vector3& expected, float tolerance) {
  // Takes the shorter way round the circle: 359.9 against 0.1 differs by 359.8, and the smaller of
  // 359.8 and 0.2 is what meets the tolerance.
  for (int i = 0; i < 3; ++i) {
    float difference = std::fmod(std::fabs(actual[i] - expected[i]), 360.0f);
    EXPECT_LT(std::fmin(difference, 360.0f - difference), tolerance)
        << actual.ToString("F4") << " vs " << expected.ToString("F4");
  }
}

}  // namespace

// Applied Z first, then X, then Y: Euler(x, y, z) = Ry(y) * Rx(x) * Rz(z).
TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Vector3 angles[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {30, 45, 60}, {-80, 170, -10}, {90, 90, 90}};
  for (const auto& e : angles) {
    // The rightmost factor acts first, so z stands last in the product.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    expectSameRotation(Quaternion::Euler(e), composed);
    Vector3 p(0.3f, -1.2f, 2.0f);
    Quaternion qy = Quaternion::Euler(0, e.y, 0), qx = Quaternion::Euler(e.x, 0, 0), qz = Quaternion::Euler(0, 0, e.z);
    expectNear(Quaternion::Euler(e) * p, qy * (qx * (qz * p)), 1e-5f);
  }
  // A quarter turn about y takes forward to right; about x, forward to down; about z,
  // right to up.
  expectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  expectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  expectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // At the poles y and z turn about the same line, so only their combination survives: at x = 90
  // it is y - z, 30 - 20 = 10, and at x = 270 it is y + z, 30 + 20 = 50. Past the pole, x = 100
  // reads back as 180 - 100 = 80 with y and z each turned by 180.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{350, 10, 5}, {350, 10, 5}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, 720.5f, -0.5f}, {0, 0.5f, 359.5f}},
      {{89, 0, 0}, {89, 0, 0}},
      {{-89.5f, 123, 45}, {270.5f, 123, 45}},
      // Beyond 90 the same rotation reads back with x in the other half.
      {{100, 0, 0}, {80, 180, 180}},
      // At the poles the rotation about the vertical goes to y, z reads 0.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{270, 30, 20}, {270, 50, 0}},
  };
  for (const auto& c : cases) {
    Vector3 out = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      // The range needs its own check because expectSameAngles works modulo 360 and would accept
      // -10 in place of 350.
      EXPECT_GE(out[i], 0.0f);
      EXPECT_LT(out[i], 360.0f);
    }
    expectSameAngles(out, c.out, 2e-3f);
    expectSameRotation(Quaternion::Euler(out), Quaternion::Euler(c.in));
  }
}

TEST(Quaternion, EulerRoundTripsOverManyRotations) {
  // The fixed seed repeats the same rotations on each run of a build, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> anyAngle(-720.0f, 720.0f);
  for (int i = 0; i < 2000; ++i) {
    Vector3 e(anyAngle(random), anyAngle(random), anyAngle(random));
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.eulerAngles();
    // The angles read back may differ from e, which spans several turns, so the rotations are
    // compared and not the angles.
    expectSameRotation(Quaternion::Euler(back), q, 2e-6f);
    // Read back twice gives the same angles.
    expectSameAngles(Quaternion::Euler(back).eulerAngles(), back, 5e-3f);
  }
}

TEST(Quaternion, ProductFollowsTheGivenFormula) {
  Quaternion a(1, 2, 3, 4), b(5, 6, 7, 8);
  // For x: 4·5 + 1·8 + 2·7 - 3·6 = 24; for w: 4·8 - 5 - 12 - 21 = -6. The order matters, as b * a
  // would give (32, 32, 56, -6).
  EXPECT_TRUE((a * b).Equals(Quaternion(24, 48, 48, -6)));
  EXPECT_TRUE((Quaternion::identity() * a).Equals(a));
  Quaternion c = a;
  c *= b;
  EXPECT_TRUE(c.Equals(a * b));
}

TEST(Quaternion, EqualityAngleAndDot) {
  // Equal when the dot product is above 0.999999; exactly 0.999999 is not equal.
  Quaternion one = Quaternion::identity();
  EXPECT_FALSE(one == Quaternion(0, 0, 0, 0.999999f));
  EXPECT_TRUE(one == Quaternion(0, 0, 0, 0.9999995f));
  EXPECT_TRUE(one != Quaternion(0, 0, 0, 0.999999f));
  // q and -q are the same rotation: not ==, yet 0 degrees apart.
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // Its dot product with q is about -1, far below the threshold of ==, while Angle disregards the
  // sign.
  Quaternion minusQ(-q.x, -q.y, -q.z, -q.w);
  EXPECT_FALSE(q == minusQ);
  EXPECT_EQ(Quaternion::Angle(q, minusQ), 0.0f);
  EXPECT_NEAR(Quaternion::Angle(one, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // The short way from 10 to 350 degrees passes through 0, so the answer is 20 and not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Dot(Quaternion(1, 2, 3, 4), Quaternion(5, 6, 7, 8)), 70.0f);
  EXPECT_THROW(one[4], engine::IndexOutOfRangeException);
}

TEST(Quaternion, InterpolationTakesTheShorterArc) {
  Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
  // Precondition for the two checks below: Euler(0, 350, 0) has a half angle of 175 degrees and so
  // a negative w, which makes the dot product about -0.985. With a positive one, the sign handling
  // would go untested.
  ASSERT_LT(Quaternion::Dot(a, b), 0.0f);  // the representations lie on opposite sides
  // Halfway between +10 and -10 degrees is 0 degrees, not 180.
  EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity()), 0.05f);
  // A dot product one float step below 1 already stands for about 0.04 degrees, hence the loose
  // bound.
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()), 0.05f);

  Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
  expectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
  // Lerp and Slerp agree at the midpoint by symmetry; at other fractions they differ slightly.
  expectSameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
  expectSameRotation(Quaternion::Lerp(from, to, 3.0f), to);  // clamped
  expectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0));
  Quaternion lerped = Quaternion::LerpUnclamped(from, to, 0.3f);
  // At 0.3 the straight line between the two cuts inside the unit sphere; its squared length would
  // be about 0.88 without the normalization.
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);  // normalised
  expectSameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0));
  expectSameRotation(Quaternion::RotateTowards(from, to, 200.0f), to);
}

TEST(Quaternion, InverseAxisAngleAndLookRotation) {
  Quaternion q = Quaternion::Euler(12, -70, 33);
  expectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
  Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);  // not unit
  Quaternion product = scaled * Quaternion::Inverse(scaled);
  // The length is 2, so the inverse has to divide by the squared length 4. The conjugate alone
  // would give w = 4.
  EXPECT_NEAR(product.w, 1.0f, 1e-5f);
  Vector3 p(1, 2, 3);
  expectNear(Quaternion::Inverse(q) * (q * p), p);

  // The axis has length 2 and must not affect the angle.
  expectNear(Quaternion::AngleAxis(90, Vector3(0, 0, 2)) * Vector3::right(), Vector3::up());
  EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero()).Equals(Quaternion::identity()));
  EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).Equals(Quaternion::identity()));

  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -5, 0}};
  for (const auto& d : directions) {
    Quaternion look = Quaternion::LookRotation(d);
    expectNear(look * Vector3::forward(), d.normalized());
    // Leaves out the straight up and down directions, where looking along the vertical leaves no
    // level reference for roll.
    if (std::fabs(d.normalized().y) < 0.99f) {
      EXPECT_NEAR((look * Vector3::right()).y, 0.0f, 1e-5f);  // no roll: right stays level
      // A level right vector alone would also allow an upside-down view.
      EXPECT_GT((look * Vector3::up()).y, 0.0f);
    }
    // For (0, 0, -1) the two vectors are opposite, so their cross product is zero and gives no
    // axis. The same holds for right to left below; any perpendicular axis will do, so only the
    // end point is compared.
    expectNear(Quaternion::FromToRotation(Vector3::forward(), d) * Vector3::forward(), d.normalized());
  }
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
  expectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left());
}
