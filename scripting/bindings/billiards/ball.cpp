// The solver's ball record: the fields are the facade struct's own; what it computes runs
// natively so both sides agree to the bit.
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Ball;

Ball makeBall(int id, const engine::double3& pos, const engine::Quaternion& rot, double mass, double radius) {
  return Ball(id, pos, rot, mass, radius);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<engine::double3>("Engine", "double3");

  table.bindStruct<Ball>("ovk.objects", "Ball")
      .staticMethod<&makeBall>("Make", scripting::MemberOptions{"id", "pos", "rot", "mass", "radius"}.asInternal())
      .method<&Ball::CompareTo>("CompareTo", {"other"})
      .method<&Ball::Equals>("Equals", {"other"})
      .method<&Ball::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Ball::GetIdentifier>("GetIdentifier");
}
