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

template <class T>
std::string text(const T& value) {
  return value.ToString();
}
template <class T>
std::string textIn(const T& value, const std::string& format) {
  return value.ToString(format);
}

Vector3 rotate(const Quaternion& rotation, const Vector3& point) { return rotation * point; }
Quaternion euler(const Vector3& degrees) { return Quaternion::Euler(degrees); }
Quaternion eulerXyz(float x, float y, float z) { return Quaternion::Euler(x, y, z); }
void setEulerAngles(Quaternion& rotation, const Vector3& degrees) { rotation.setEulerAngles(degrees); }
Quaternion lookRotation(const Vector3& forward) { return Quaternion::LookRotation(forward); }
Quaternion lookRotationUp(const Vector3& forward, const Vector3& up) { return Quaternion::LookRotation(forward, up); }
Quaternion normalizedQuaternion(const Quaternion& q) { return q.normalized(); }
Color32 fromColor(const Color& c) { return Color32::FromColor(c); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<Vector2>("Engine", "Vector2")
      .method<&text<Vector2>>("ToString", scripting::overriding())
      .method<&textIn<Vector2>>("ToString", {"format"})
      .staticMethod<&Vector2::Angle>("Angle", {"from", "to"})
      .staticMethod<&Vector2::MoveTowards>("MoveTowards", {"current", "target", "maxDistanceDelta"});

  table.bindStruct<Vector3>("Engine", "Vector3")
      .method<&text<Vector3>>("ToString", scripting::overriding())
      .method<&textIn<Vector3>>("ToString", {"format"})
      .staticMethod<&Vector3::Angle>("Angle", {"from", "to"})
      .staticMethod<&Vector3::MoveTowards>("MoveTowards", {"current", "target", "maxDistanceDelta"})
      .staticMethod<&Vector3::Project>("Project", {"vector", "onNormal"})
      .staticMethod<&Vector3::ProjectOnPlane>("ProjectOnPlane", {"vector", "planeNormal"})
      .staticMethod<&Vector3::Reflect>("Reflect", {"inDirection", "inNormal"})
      .staticMethod<&Vector3::ClampMagnitude>("ClampMagnitude", {"vector", "maxLength"});

  table.bindStruct<Vector4>("Engine", "Vector4")
      .method<&text<Vector4>>("ToString", scripting::overriding())
      .method<&textIn<Vector4>>("ToString", {"format"});

  table.bindStruct<Quaternion>("Engine", "Quaternion")
      .method<&text<Quaternion>>("ToString", scripting::overriding())
      .method<&textIn<Quaternion>>("ToString", {"format"})
      .property<&Quaternion::eulerAngles, &setEulerAngles>("eulerAngles")
      .property<&normalizedQuaternion>("normalized")
      .staticMethod<&rotate>("Rotate", scripting::internalMember())
      .staticMethod<&euler>("Euler", {"euler"})
      .staticMethod<&eulerXyz>("Euler", {"x", "y", "z"})
      .staticMethod<&Quaternion::Angle>("Angle", {"a", "b"})
      .staticMethod<&Quaternion::AngleAxis>("AngleAxis", {"angle", "axis"})
      .staticMethod<&lookRotation>("LookRotation", {"forward"})
      .staticMethod<&lookRotationUp>("LookRotation", {"forward", "upwards"})
      .staticMethod<&Quaternion::FromToRotation>("FromToRotation", {"fromDirection", "toDirection"})
      .staticMethod<&Quaternion::Inverse>("Inverse", {"rotation"})
      .staticMethod<&Quaternion::Lerp>("Lerp", {"a", "b", "t"})
      .staticMethod<&Quaternion::Slerp>("Slerp", {"a", "b", "t"})
      .staticMethod<&Quaternion::RotateTowards>("RotateTowards", {"from", "to", "maxDegreesDelta"});

  table.bindStruct<Color>("Engine", "Color")
      .method<&text<Color>>("ToString", scripting::overriding())
      .method<&textIn<Color>>("ToString", {"format"})
      .staticMethod<&Color::Lerp>("Lerp", {"a", "b", "t"});

  table.bindStruct<Color32>("Engine", "Color32")
      .method<&text<Color32>>("ToString", scripting::overriding())
      .staticMethod<&fromColor>("FromColor", scripting::internalMember())
      .staticMethod<&Color32::Lerp>("Lerp", {"a", "b", "t"});
}
