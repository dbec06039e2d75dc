// The solver's ball record: the fields are the facade struct's own; what it computes runs
// natively so both sides agree to the bit.
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Ball;

// Wraps the constructor in a plain function, since C++ gives no address for a constructor and
// staticMethod takes its target as a template argument.
Ball makeBall(int id, const engine::double3& pos, const engine::Quaternion& rot, double mass, double radius) {
  return Ball(id, pos, rot, mass, radius);
}

}  // namespace

// Both are bound as structs, so scripts hold values and not links to native objects. Make goes
// through makeBall, while the other members name Ball's own functions directly: a change to how
// those compare or hash reaches scripts with no edit here, but their doc texts must then be kept
// in step by hand.
SCRIPT_BINDINGS(table) {
  table.bindStruct<engine::double3>("Engine", "double3")
      .doc("Three doubles (x, y, z): the billiards solver's positions, velocities and angular velocities.");

  table.bindStruct<Ball>("ovk.objects", "Ball")
      .doc(
          "A ball as the billiards solver sees it, a value copied field by field. Units are metres, kilograms "
          "and seconds; y is up, the table lies in the x-z plane, and a ball on the cloth has Position.y 0.")
      .staticMethod<&makeBall>("Make", scripting::MemberOptions{"id", "pos", "rot", "mass", "radius"}.asInternal())
      .method<&Ball::CompareTo>("CompareTo", scripting::MemberOptions{"other"}.doc("Orders by Identifier: -1, 0 or 1."))
      .method<&Ball::Equals>("Equals", scripting::MemberOptions{"other"}.doc(
                                           "Whether the two have the same Identifier, whatever their other fields."))
      .method<&Ball::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Ball::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));
}
