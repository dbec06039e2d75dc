// The two scene containers are plain script classes (their arrays are the script's own);
// the managed scene's constructor from components converts natively, one array at a time,
// as BilliardSceneConversion does for scripts that call it.
#include <optional>
#include <vector>

#include "module/billiards/billiard_scene_conversion.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using namespace ovk::fendo;
using scripting::MemberOptions;

// A null array stays the null-reference failure of the conversion.
template <class Record, class Component>
std::vector<Record> toManaged(std::optional<std::vector<engine::Ref<Component>>> components) {
  ovk::Array<engine::Ref<Component>> items;
  if (components) items = ovk::makeArray(std::move(*components));
  return *ovk::BilliardSceneConversion::ToManaged(items);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindManagedClass("ovk", "BilliardManagedScene")
      .staticMethod<&toManaged<ovk::objects::Ball, FendoBall>>("ConvertBalls", MemberOptions{"balls"}.asInternal())
      .staticMethod<&toManaged<ovk::objects::Hole, FendoHole>>("ConvertHoles", MemberOptions{"holes"}.asInternal())
      .staticMethod<&toManaged<ovk::objects::Cushion, FendoCushion>>("ConvertCushions",
                                                                     MemberOptions{"cushions"}.asInternal())
      .staticMethod<&toManaged<ovk::objects::Polygon, FendoPolygon>>("ConvertPolygons",
                                                                     MemberOptions{"polygons"}.asInternal());
  // The conversion itself, by component kind.
  table.bindStaticClass("ovk", "BilliardSceneConversion")
      .doc(
          "Turns the table's scene components into the solver's records. A null array, or a null or destroyed "
          "component in it, throws NullReferenceException.")
      .staticMethod<&toManaged<ovk::objects::Ball, FendoBall>>(
          "ToManaged", MemberOptions{"balls"}.doc("One Ball per component, in order, each its Data."))
      .staticMethod<&toManaged<ovk::objects::Hole, FendoHole>>(
          "ToManaged", MemberOptions{"holes"}.doc("One Hole per component, in order, at its object's world position."))
      .staticMethod<&toManaged<ovk::objects::Cushion, FendoCushion>>(
          "ToManaged",
          MemberOptions{"cushions"}.doc("The cushion segments: a polyline of n points gives n - 1 segments with its "
                                        "Identifier and Height, polylines in order; fewer than 2 points give none."))
      .staticMethod<&toManaged<ovk::objects::Polygon, FendoPolygon>>(
          "ToManaged",
          MemberOptions{"polygons"}.doc("One Polygon per component, in order, of its Identifier and Points."));
}
