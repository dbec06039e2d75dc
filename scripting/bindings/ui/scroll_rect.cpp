// Engine.UI.ScrollRect: the scrolling view's content, viewport, movement and position.
#include "engine/ui/scroll_rect.h"

#include "engine/core/rect_transform.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::ScrollRect;

#define FIELD(Field)                                                      \
  auto get_##Field(const ScrollRect& o) { return o.Field; }               \
  void set_##Field(ScrollRect& o, decltype(ScrollRect::Field) v) { o.Field = std::move(v); }
FIELD(content)
FIELD(viewport)
FIELD(horizontal)
FIELD(vertical)
FIELD(movementType)
FIELD(elasticity)
FIELD(inertia)
FIELD(decelerationRate)
#undef FIELD

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<ScrollRect::MovementType>("Engine.UI", "ScrollRect.MovementType",
                                           {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

  table.bindClass<ScrollRect>("Engine.UI", "ScrollRect")
      .base<engine::Behaviour>()
      .addable()
      .property<&get_content, &set_content>("content")
      .property<&get_viewport, &set_viewport>("viewport")
      .property<&get_horizontal, &set_horizontal>("horizontal")
      .property<&get_vertical, &set_vertical>("vertical")
      .property<&get_movementType, &set_movementType>("movementType")
      .property<&get_elasticity, &set_elasticity>("elasticity")
      .property<&get_inertia, &set_inertia>("inertia")
      .property<&get_decelerationRate, &set_decelerationRate>("decelerationRate")
      .property<&ScrollRect::velocity, &ScrollRect::setVelocity>("velocity")
      .property<&ScrollRect::dragging>("dragging")
      .property<&ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition>("normalizedPosition")
      .property<&ScrollRect::horizontalNormalizedPosition, &ScrollRect::setHorizontalNormalizedPosition>(
          "horizontalNormalizedPosition")
      .property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::setVerticalNormalizedPosition>(
          "verticalNormalizedPosition")
      .method<&ScrollRect::StopMovement>("StopMovement");
}
