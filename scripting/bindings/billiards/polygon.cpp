// Outlines on the table for scripts (Util's inside and outside questions take them).
#include <memory>
#include <vector>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Polygon;
using scripting::MemberOptions;

// Takes the list by value and moves it into a vector of the polygon's own, so the script's array
// and the outline are separate from then on.
void attachPolygon(MonoObject* self, int id, std::vector<engine::Vector3> points) {
  scripting::attachNativeValue(self, Polygon(id, std::make_shared<std::vector<engine::Vector3>>(std::move(points))));
}
int identifier(Polygon& polygon) { return polygon.Identifier(); }
std::vector<engine::Vector3> points(Polygon& polygon) {
  // A polygon without points reads as an empty list, unlike the Points of a FendoPolygon, which
  // reads as null. Either way the script gets a copy.
  return polygon.Points() ? *polygon.Points() : std::vector<engine::Vector3>{};
}
bool equals(Polygon& polygon, const Polygon& other) { return polygon.Equals(other); }
int compareTo(Polygon& polygon, const Polygon& other) { return polygon.CompareTo(other); }
int hashCode(Polygon& polygon) { return polygon.GetHashCode(); }
int getIdentifier(Polygon& polygon) { return polygon.GetIdentifier(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // Identifier and Points have no setters: both are fixed by Attach, and a different outline takes
  // a new Polygon.
  table.bindClass<Polygon>("ovk.objects", "Polygon")
      .staticMethod<&attachPolygon>("Attach", MemberOptions{"self", "id", "points"}.asInternal())
      .property<&identifier>("Identifier")
      .property<&points>("Points")
      .method<&equals>("Equals", {"other"})
      .method<&compareTo>("CompareTo", {"other"})
      .method<&hashCode>("GetHashCode", scripting::overriding())
      .method<&getIdentifier>("GetIdentifier");
}
