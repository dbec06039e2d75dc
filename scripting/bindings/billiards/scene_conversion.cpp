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
      .staticMethod<&toManaged<ovk::objects::Ball, FendoBall>>("ToManaged", {"balls"})
      .staticMethod<&toManaged<ovk::objects::Hole, FendoHole>>("ToManaged", {"holes"})
      .staticMethod<&toManaged<ovk::objects::Cushion, FendoCushion>>("ToManaged", {"cushions"})
      .staticMethod<&toManaged<ovk::objects::Polygon, FendoPolygon>>("ToManaged", {"polygons"});
}
