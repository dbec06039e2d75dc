// The engine's value types: what the facade's structs compute natively (rotations, angles,
// Euler angles, texts in the engine's number format). Their arithmetic is written in the
// facade itself, in the same float operations.
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// A template argument in the table must name one function, and ToString has two overloads, so text
// and textIn each pick one. Any type with a const ToString() can be used as T.
template <class T>
std::string text(const T& value) {
  return value.ToString();
}
// Has its own name instead of overloading text, so that &textIn<T> stays unambiguous. The format
// is passed on unchecked.
template <class T>
std::string textIn(const T& value, const std::string& format) {
  return value.ToString(format);
}

// Gives the quaternion's operator* a plain function the table can bind. The rotation is the left
// operand and the point the right.
Vector3 rotate(const Quaternion& rotation, const Vector3& point) { return rotation * point; }
Quaternion euler(const Vector3& degrees) { return Quaternion::Euler(degrees); }
// The arguments come in x, y, z order, which is not the order the turns are applied in: z first,
// then x, then y.
Quaternion eulerXyz(float x, float y, float z) { return Quaternion::Euler(x, y, z); }
// Unlike the other functions here, this one changes its argument: the rotation comes by non-const
// reference and is overwritten in place, where the others return a new value.
void setEulerAngles(Quaternion& rotation, const Vector3& degrees) { rotation.setEulerAngles(degrees); }
// This overload leaves the up direction to the engine; lookRotationUp takes it from the caller.
Quaternion lookRotation(const Vector3& forward) { return Quaternion::LookRotation(forward); }
Quaternion lookRotationUp(const Vector3& forward, const Vector3& up) { return Quaternion::LookRotation(forward, up); }
// Returns a new quaternion and leaves q as it was: (0, 0, 0, 2) has length 2 and gives (0, 0, 0,
// 1).
Quaternion normalizedQuaternion(const Quaternion& q) { return q.normalized(); }
Color32 fromColor(const Color& c) { return Color32::FromColor(c); }

}  // namespace

// Functions with a single signature, such as Vector2::Angle, are bound by their own address;
// overloads, operators and conversions go through the small functions above. The names in
// MemberOptions follow the order of the C++ parameters, so changing one means changing the other.
SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  // A squared distance below 1e-10 means a distance below 0.00001. Two vectors 0.000008 apart are
  // ==, but three in a row at that spacing are not all equal: the outer two are 0.000016 apart. So
  // == cannot be used to group values; Equals can. MoveTowards from (0, 0) to (3, 4), a distance
  // of 5, with a limit of 2 gives (1.2, 1.6); with a limit of 10 it gives (3, 4).
  table.bindStruct<Vector2>("Engine", "Vector2")
      .doc("A 2D vector or point in single precision. == compares approximately (squared distance below 1e-10); "
           "Equals compares exactly.")
      .method<&text<Vector2>>("ToString", scripting::overriding())
      .method<&textIn<Vector2>>(
          "ToString",
          MemberOptions{"format"}.doc("The text \"(x, y)\" with each component in the number format (such as "
                                      "\"F2\")."))
      .staticMethod<&Vector2::Angle>(
          "Angle", MemberOptions{"from", "to"}.doc(
                       "The unsigned angle between the vectors in degrees, 0 to 180; 0 when either is (nearly) zero."))
      .staticMethod<&Vector2::MoveTowards>(
          "MoveTowards", MemberOptions{"current", "target", "maxDistanceDelta"}.doc(
                             "current moved towards target by at most maxDistanceDelta, never past it."));

  // Project and ProjectOnPlane split a vector in two parts that add up to it: for (2, 3, 0) and
  // the normal (0, 5, 0) they give (0, 3, 0) and (2, 0, 0). Reflect needs a normal of unit length:
  // (1, -1, 0) off (0, 1, 0) gives (1, 1, 0). ClampMagnitude keeps the direction: (3, 4, 0) has
  // length 5 and becomes (1.5, 2, 0) for a maxLength of 2.5.
  table.bindStruct<Vector3>("Engine", "Vector3")
      .doc("A 3D vector or point in single precision. == compares approximately (squared distance below 1e-10); "
           "Equals compares exactly.")
      .method<&text<Vector3>>("ToString", scripting::overriding())
      .method<&textIn<Vector3>>(
          "ToString",
          MemberOptions{"format"}.doc("The text \"(x, y, z)\" with each component in the number format (such as "
                                      "\"F2\")."))
      .staticMethod<&Vector3::Angle>(
          "Angle", MemberOptions{"from", "to"}.doc(
                       "The unsigned angle between the vectors in degrees, 0 to 180; 0 when either is (nearly) zero."))
      .staticMethod<&Vector3::MoveTowards>(
          "MoveTowards", MemberOptions{"current", "target", "maxDistanceDelta"}.doc(
                             "current moved towards target by at most maxDistanceDelta, never past it."))
      .staticMethod<&Vector3::Project>(
          "Project", MemberOptions{"vector", "onNormal"}.doc(
                         "The part of vector along onNormal; zero when onNormal is (nearly) zero."))
      .staticMethod<&Vector3::ProjectOnPlane>(
          "ProjectOnPlane", MemberOptions{"vector", "planeNormal"}.doc(
                                "vector with its part along planeNormal taken away: its shadow on that plane."))
      .staticMethod<&Vector3::Reflect>(
          "Reflect", MemberOptions{"inDirection", "inNormal"}.doc(
                         "inDirection reflected off the plane with the (unit) normal inNormal."))
      .staticMethod<&Vector3::ClampMagnitude>(
          "ClampMagnitude", MemberOptions{"vector", "maxLength"}.doc(
                                "vector shortened to maxLength when it is longer; otherwise vector itself."));

  // Only the two text forms are bound for this type; it has no native angle or movement functions
  // here.
  table.bindStruct<Vector4>("Engine", "Vector4")
      .doc("A 4D vector in single precision (shader values, tangents, extra vertex channels). == compares "
           "approximately (squared distance below 1e-10); Equals compares exactly.")
      .method<&text<Vector4>>("ToString", scripting::overriding())
      .method<&textIn<Vector4>>(
          "ToString",
          MemberOptions{"format"}.doc("The text \"(x, y, z, w)\" with each component in the number format (such "
                                      "as \"F2\")."));

  // For unit quaternions, a dot product above 0.999999 means rotations less than about 0.16
  // degrees apart. A quaternion and its negative are the same rotation but have a dot product of
  // -1, so == calls them different; Angle is the better test. Angles may not read back as written:
  // an x of -30 reads as 330. Lerp and Slerp agree at the ends and the middle only: over a 90
  // degree turn, t = 0.25 gives about 21.6 degrees with Lerp and 22.5 with Slerp.
  table.bindStruct<Quaternion>("Engine", "Quaternion")
      .doc("A rotation as a single-precision quaternion (x, y, z, w). Euler angles are in degrees, applied z first, "
           "then x, then y. == compares approximately (dot product above 0.999999); Equals compares exactly.")
      .method<&text<Quaternion>>("ToString", scripting::overriding())
      .method<&textIn<Quaternion>>(
          "ToString",
          MemberOptions{"format"}.doc("The text \"(x, y, z, w)\" with each component in the number format (such "
                                      "as \"F2\")."))
      .property<&Quaternion::eulerAngles, &setEulerAngles>(
          "eulerAngles", scripting::doc("The rotation as Euler angles in degrees, each read back in [0, 360); at the "
                                        "poles (x 90 or 270) the turn about the vertical goes to y and z reads 0."))
      .property<&normalizedQuaternion>(
          "normalized", scripting::doc("This rotation scaled to unit length; identity when its length is (nearly) "
                                       "zero."))
      .staticMethod<&rotate>("Rotate", scripting::internalMember())
      .staticMethod<&euler>("Euler", MemberOptions{"euler"}.doc("The rotation for Euler angles in degrees."))
      .staticMethod<&eulerXyz>(
          "Euler", MemberOptions{"x", "y", "z"}.doc(
                       "The rotation for Euler angles in degrees: z about forward, then x about right, then y about "
                       "up."))
      .staticMethod<&Quaternion::Angle>(
          "Angle", MemberOptions{"a", "b"}.doc("The angle in degrees between two rotations, 0 to 180."))
      .staticMethod<&Quaternion::AngleAxis>(
          "AngleAxis", MemberOptions{"angle", "axis"}.doc(
                           "The rotation by angle degrees about axis (normalised here); identity for a zero axis."))
      .staticMethod<&lookRotation>(
          "LookRotation", MemberOptions{"forward"}.doc(
                              "The rotation that turns forward (z) into forward with up as close to world up as it "
                              "can be; identity for a zero forward."))
      .staticMethod<&lookRotationUp>(
          "LookRotation", MemberOptions{"forward", "upwards"}.doc(
                              "The rotation that turns forward (z) into forward with up as close to upwards as it "
                              "can be; identity for a zero forward."))
      .staticMethod<&Quaternion::FromToRotation>(
          "FromToRotation", MemberOptions{"fromDirection", "toDirection"}.doc(
                                "The shortest rotation that turns fromDirection into toDirection."))
      .staticMethod<&Quaternion::Inverse>(
          "Inverse", MemberOptions{"rotation"}.doc("The rotation that undoes rotation."))
      .staticMethod<&Quaternion::Lerp>(
          "Lerp", MemberOptions{"a", "b", "t"}.doc(
                      "From a (t = 0) to b (t = 1) along the shorter arc, interpolated linearly and normalised; t is "
                      "clamped to [0, 1]."))
      .staticMethod<&Quaternion::Slerp>(
          "Slerp", MemberOptions{"a", "b", "t"}.doc(
                       "From a (t = 0) to b (t = 1) along the shorter arc at an even angular speed; t is clamped to "
                       "[0, 1]."))
      .staticMethod<&Quaternion::RotateTowards>(
          "RotateTowards", MemberOptions{"from", "to", "maxDegreesDelta"}.doc(
                               "from turned towards to by at most maxDegreesDelta degrees, never past it."));

  // The range 0 to 1 is usual but not required of a channel. Lerp clamps t, not the channels: from
  // 0.2 to 0.6 at t = 0.25 gives 0.3, and t = 2 gives b itself.
  table.bindStruct<Color>("Engine", "Color")
      .doc("A colour as four floats (r, g, b, a), normally 0 to 1. == compares approximately (squared distance "
           "below 1e-10); Equals compares exactly.")
      .method<&text<Color>>("ToString", scripting::overriding())
      .method<&textIn<Color>>(
          "ToString",
          MemberOptions{"format"}.doc("The text \"RGBA(r, g, b, a)\" with each channel in the number format (such "
                                      "as \"F2\")."))
      .staticMethod<&Color::Lerp>(
          "Lerp", MemberOptions{"a", "b", "t"}.doc(
                      "From a (t = 0) to b (t = 1), channel by channel; t is clamped to [0, 1]."));

  // Truncation makes Lerp lean low between bytes: from 0 to 255 at t = 0.5 the exact 127.5 becomes
  // 127, not 128. Unlike the other structs here, this one has no ToString with a format.
  table.bindStruct<Color32>("Engine", "Color32")
      .doc("A colour as four bytes (r, g, b, a), 0 to 255: the form of pixels and vertex colours. It converts "
           "implicitly to and from Color.")
      .method<&text<Color32>>("ToString", scripting::overriding())
      .staticMethod<&fromColor>("FromColor", scripting::internalMember())
      .staticMethod<&Color32::Lerp>(
          "Lerp", MemberOptions{"a", "b", "t"}.doc(
                      "From a (t = 0) to b (t = 1), channel by channel, each truncated towards zero; t is clamped to "
                      "[0, 1]."));
}
