// Outlines on the table for scripts (Util's inside and outside questions take them).
#include <memory>
#include <vector>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Polygon;
using scripting::MemberOptions;

// The list is taken by value and moved into a vector made for this polygon, so a script that later
// edits its own array does not change the outline.
void attachPolygon(MonoObject* self, int id, std::vector<engine::Vector3> points) {
  scripting::attachNativeValue(self, Polygon(id, std::make_shared<std::vector<engine::Vector3>>(std::move(points))));
}
int identifier(Polygon& polygon) { return polygon.Identifier(); }
std::vector<engine::Vector3> points(Polygon& polygon) {
  // An outline without a list reads as an empty list, whereas getPoints on the scene components
  // returns null in that case. Either way the caller gets a copy.
  return polygon.Points() ? *polygon.Points() : std::vector<engine::Vector3>{};
}
// Only the identifiers are compared: two outlines with Identifier 3 are equal, and compareTo gives
// 0, even when their points differ.
bool equals(Polygon& polygon, const Polygon& other) { return polygon.Equals(other); }
int compareTo(Polygon& polygon, const Polygon& other) { return polygon.CompareTo(other); }
int hashCode(Polygon& polygon) { return polygon.GetHashCode(); }
int getIdentifier(Polygon& polygon) { return polygon.GetIdentifier(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // Both properties have a getter and no setter, which is what keeps the identifier and the points
  // fixed for scripts once Attach has run.
  table.bindClass<Polygon>("ovk.objects", "Polygon")
      .doc(
          "An outline on the table in the x-z plane (y is ignored), for the inside and outside ball queries; its "
          "points are fixed when it is made.")
      .staticMethod<&attachPolygon>("Attach", MemberOptions{"self", "id", "points"}.asInternal())
      .property<&identifier>("Identifier", scripting::doc("The outline's identifier."))
      .property<&points>("Points", scripting::doc("A copy of the outline's points, in order."))
      .method<&equals>("Equals", MemberOptions{"other"}.doc("Whether the two have the same Identifier."))
      .method<&compareTo>("CompareTo", MemberOptions{"other"}.doc("Orders by Identifier: -1, 0 or 1."))
      .method<&hashCode>("GetHashCode", scripting::overriding())
      .method<&getIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));
}
