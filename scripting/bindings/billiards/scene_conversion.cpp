// The conversion from the table's components to the solver's records for scripts: a script
// gathers the components, converts them and builds its physics scene from the records.
#include <optional>
#include <vector>

#include "module/billiards/billiard_scene_conversion.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using namespace ovk::fendo;

// A null array stays the null-reference failure of the conversion.
template <class Record, class Component>
std::vector<Record> toManaged(std::optional<std::vector<engine::Ref<Component>>> components) {
  ovk::Array<engine::Ref<Component>> items;
  if (components) items = ovk::makeArray(std::move(*components));
  return *ovk::BilliardSceneConversion::ToManaged(items);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("ovk", "BilliardSceneConversion")
      .staticMethod<&toManaged<ovk::objects::Ball, FendoBall>>("ToManaged", {"balls"})
      .staticMethod<&toManaged<ovk::objects::Hole, FendoHole>>("ToManaged", {"holes"})
      .staticMethod<&toManaged<ovk::objects::Cushion, FendoCushion>>("ToManaged", {"cushions"});
}
