// Engine.UI.ScrollRect: the scrolling view's content, viewport, movement and position.
#include "engine/ui/scroll_rect.h"

#include "engine/core/rect_transform.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  using engine::ScrollRect;
  // These values are literals too, so they must be kept equal to the native MovementType: a
  // script's Clamped arrives as 2.
  table.bindEnum<ScrollRect::MovementType>("Engine.UI", "ScrollRect.MovementType",
                                           {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

  // The settings from content to decelerationRate are data members bound through SCRIPTING_FIELD,
  // with no setter function named for them. Velocity and the three normalized positions go through
  // getter and setter functions, so a script's write runs the native setter's code. A change that
  // must react to a write of one of the plain settings would need a setter bound here. The
  // property dragging has only a getter, and StopMovement is the one method offered.
  table.bindClass<ScrollRect>("Engine.UI", "ScrollRect")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ScrollRect::content)>("content")
      .property<SCRIPTING_FIELD(&ScrollRect::viewport)>("viewport")
      .property<SCRIPTING_FIELD(&ScrollRect::horizontal)>("horizontal")
      .property<SCRIPTING_FIELD(&ScrollRect::vertical)>("vertical")
      .property<SCRIPTING_FIELD(&ScrollRect::movementType)>("movementType")
      .property<SCRIPTING_FIELD(&ScrollRect::elasticity)>("elasticity")
      .property<SCRIPTING_FIELD(&ScrollRect::inertia)>("inertia")
      .property<SCRIPTING_FIELD(&ScrollRect::decelerationRate)>("decelerationRate")
      .property<&ScrollRect::velocity, &ScrollRect::setVelocity>("velocity")
      .property<&ScrollRect::dragging>("dragging")
      .property<&ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition>("normalizedPosition")
      .property<&ScrollRect::horizontalNormalizedPosition, &ScrollRect::setHorizontalNormalizedPosition>(
          "horizontalNormalizedPosition")
      .property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::setVerticalNormalizedPosition>(
          "verticalNormalizedPosition")
      .method<&ScrollRect::StopMovement>("StopMovement");
}
