// Vector and quaternion values in scripts compute what the engine computes, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Compares vector and quaternion results computed in C# with those of the engine. Each test
// flattens its native results into one list of floats, and the script's probe method returns its
// own list in the same order. The lists are matched position by position, so a line added, removed
// or moved here needs the same change in the script, and shifts the fixed indices checked
// afterwards. The last two tests pass quaternions to the script as arguments instead.
struct Values {
  std::vector<float> list;
  void add(const Vector3& v) { list.insert(list.end(), {v.x, v.y, v.z}); }
  void add(const Vector2& v) { list.insert(list.end(), {v.x, v.y}); }
  void add(const Quaternion& q) { list.insert(list.end(), {q.x, q.y, q.z, q.w}); }
  void add(bool b) { list.push_back(b ? 1.0f : 0.0f); }
  void add(float f) { list.push_back(f); }
};

class BindersTest : public ScriptTest {
 protected:
  std::vector<float> probe(const char* name) { return callStatic<std::vector<float>>("ScriptTests.BinderProbe", name); }
  // Bytes are compared rather than values: 0.0 and -0.0 count as different, and a NaN matches one
  // with the same bits. The length check returns first, so the loop never reads past the shorter
  // list.
  static void expectSameBits(const std::vector<float>& script, const std::vector<float>& native) {
    ASSERT_EQ(script.size(), native.size());
    for (std::size_t i = 0; i < script.size(); ++i)
      EXPECT_EQ(std::memcmp(&script[i], &native[i], sizeof(float)), 0)
          << "value " << i << ": script " << script[i] << ", engine " << native[i];
  }
};

TEST_F(BindersTest, VectorArithmeticMatchesTheEngine) {
  Values v;
  Vector3 a(1.5f, -2.25f, 3.125f), b(0.1f, 0.7f, -1.3f);
  v.add(Vector3(4, 5, 6));
  v.add(Vector3(7, 8));
  v.add(a + b);
  v.add(a - b);
  v.add(a * 0.3f);
  v.add(0.3f * a);
  v.add(a / 0.7f);
  v.add(-a);
  v.add(a == b);
  v.add(a != b);
  // Near 1.5 neighbouring floats are about 1.2e-7 apart, so adding 3e-6 gives a different x. The
  // entry records how == treats such a small difference, and both sides must agree.
  v.add(a == a + Vector3(3e-6f, 0, 0));
  v.add(Vector3::Dot(a, b));
  v.add(Vector3::Cross(a, b));
  v.add(Vector3::Distance(a, b));
  v.add(a.magnitude());
  v.add(a.sqrMagnitude());
  v.add(a.normalized());
  v.add(Vector3(1e-6f, 0, 0).normalized());
  v.add(Vector3(2, 0, 0).normalized());
  v.add(Vector3::one());
  v.add(Vector3::zero());
  // Gives infinities with the signs of a's components: plus, minus, plus. The x lands at index 49.
  v.add(a / 0.0f);
  Vector2 p(3, 4), q(-0.5f, 0.25f);
  v.add(p + q);
  v.add(p - q);
  v.add(p * 2.0f);
  v.add(2.0f * p);
  v.add(p / 3.0f);
  v.add(-p);
  v.add(p == q);
  v.add(p != q);
  v.add(Vector2::Dot(p, q));
  v.add(Vector2::Distance(Vector2(0, 0), p));
  v.add(p.magnitude());
  v.add(p.sqrMagnitude());
  v.add(p.normalized());
  v.add(Vector2::one());
  v.add(Vector2::zero());
  v.add(Vector3(p));
  v.add(static_cast<Vector2>(a));
  // Indices count floats, not lines: a Vector3 takes three places, a Vector2 two, and a bool or
  // float one. The first two vectors fill 0 to 5, which puts the z of Vector3(7, 8) at 5.
  std::vector<float> script = probe("Vectors");
  expectSameBits(script, v.list);
  // A few of the results the value types promise, read off the script's list.
  EXPECT_EQ(script[0], 4.0f);           // constructed in place
  EXPECT_EQ(script[5], 0.0f);           // the two-float constructor's z
  EXPECT_EQ(script[37], 0.0f);          // a tiny vector normalises to zero
  EXPECT_EQ(script[40], 1.0f);          // (2, 0, 0) normalised
  EXPECT_TRUE(std::isinf(script[49]));  // division by zero is float division
  EXPECT_EQ(script[67], 5.0f);          // the distance of (0, 0) and (3, 4)
}

TEST_F(BindersTest, QuaternionArithmeticMatchesTheEngine) {
  Values v;
  Quaternion a(0.1f, 0.2f, 0.3f, 0.9273618f);
  Quaternion b = Quaternion::Euler(30, 45, 60);
  v.add(Quaternion(1, 2, 3, 4));
  v.add(a * b);
  v.add(b * Vector3(1, 2, 3));
  v.add(a == b);
  v.add(a != b);
  v.add(Quaternion::Dot(a, b));
  v.add(Quaternion::Angle(a, b));
  // Negating all four components leaves the rotation the same but turns the dot product to about
  // -1, so an angle of 0 needs the sign to be ignored.
  v.add(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)));
  // 370 and -20 lie outside [0, 360), so the conversion is also compared for angles beyond one
  // turn.
  v.add(Quaternion::Euler(Vector3(10, 370, -20)));
  v.add(b);
  v.add(b.eulerAngles());
  v.add(Quaternion::identity());
  std::vector<float> script = probe("Rotations");
  expectSameBits(script, v.list);
  EXPECT_EQ(script[15], 0.0f);  // the angle between a rotation and its negation
  // b.eulerAngles() starts at 24: seven entries of 4, 4, 3, 1, 1, 1 and 1 floats fill 0 to 14, the
  // zero angle is 15, and two quaternions fill 16 to 23.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(script[24 + i], 0.0f);  // Euler angles read back in [0, 360)
    EXPECT_LT(script[24 + i], 360.0f);
  }
}

TEST_F(BindersTest, QuaternionCrossesUnchangedWithItsW) {
  scripting::DomainScope scope(domain());
  // The value goes in as a quaternion and comes back as a list in the order x, y, z, w. The four
  // components differ in size, so swapped ones would show.
  scripting::Thunk<std::vector<float>(Quaternion)> echo(method("ScriptTests.BinderProbe", "Echo", 1));
  EXPECT_EQ(echo.invokeStatic(Quaternion(0.25f, -0.5f, 0.75f, -0.125f)),
            (std::vector<float>{0.25f, -0.5f, 0.75f, -0.125f}));
}

TEST_F(BindersTest, QuaternionsWhoseDotIsExactlyTheThresholdAreNotEqual) {
  // Unit quaternions at a known dot product: (0, 0, 0, 1) and (s, 0, 0, c) with c = 0.999999.
  float c = 0.999999f;
  Quaternion a = Quaternion::identity();
  // The x of about 0.001414 makes the length 1. It adds nothing to the dot product with the
  // identity, which is exactly c, as the next line confirms.
  Quaternion b(std::sqrt(1.0f - c * c), 0, 0, c);
  ASSERT_EQ(Quaternion::Dot(a, b), c);
  scripting::DomainScope scope(domain());
  scripting::Thunk<bool(Quaternion, Quaternion)> equal(method("ScriptTests.BinderProbe", "Equal", 2));
  EXPECT_FALSE(equal.invokeStatic(a, b));
  // A dot product of about 0.9999999 is above the threshold, so these are equal. With the line
  // before, this shows that equality needs a dot product strictly greater than 0.999999.
  EXPECT_TRUE(equal.invokeStatic(a, Quaternion(0.0005f, 0, 0, 0.9999999f)));
}

}  // namespace
}  // namespace script_tests
