// Engine.UI.ScrollRect: the scrolling view's content, viewport, movement and position.
#include "engine/ui/scroll_rect.h"

#include "engine/core/rect_transform.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

// Opens the scrolling view to scripts: first the enum for its behaviour at the edges, then the
// class whose movementType uses it. Plain settings are bound as fields, while velocity and the
// normalised positions go through getters and setters, since they describe the content's motion
// and place. A drag moves the content, inertia and decelerationRate shape the glide that follows,
// and movementType with elasticity decides what happens past an edge.
SCRIPT_BINDINGS(table) {
  using engine::ScrollRect;
  // The numbers have to match ScrollRect::MovementType, because movementType holds a value of that
  // type. Elastic is 1, so the documented default is not the zero value.
  table
      .bindEnum<ScrollRect::MovementType>("Engine.UI", "ScrollRect.MovementType",
                                          {{"Unrestricted", 0, "The content moves freely past the edges."},
                                           {"Elastic", 1, "The content can be pulled past the edges and springs back."},
                                           {"Clamped", 2, "The content stops at the edges."}})
      .doc("What a scroll view's content does past the viewport's edges.");

  // Positions are shares of the scrollable distance, not of the content. Content 1000 wide in a
  // viewport 400 wide can travel 600, so a horizontal position of 0.5 leaves 300 hidden on the
  // left. A decelerationRate of 0.135 turns a speed of 1000 into 135 after one second and about 18
  // after two; a value nearer 1 glides longer. elasticity matters while movementType is Elastic,
  // and decelerationRate while inertia is on. A null viewport stands for the view's own rectangle,
  // so scripts have to expect null when reading it. dragging has no setter.
  table.bindClass<ScrollRect>("Engine.UI", "ScrollRect")
      .doc(
          "A scrolling view: a content rectangle dragged inside a viewport, horizontally, vertically or both; past "
          "the edges it is free, held or pulled back, and after a drag it glides on. Normalised positions run from "
          "0 at the content's left (bottom) edge to 1 at its right (top) edge.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ScrollRect::content)>("content", scripting::doc("The rectangle that scrolls."))
      .property<SCRIPTING_FIELD(&ScrollRect::viewport)>(
          "viewport", scripting::doc("The rectangle the content is seen through; null means the scroll view's "
                                     "own."))
      .property<SCRIPTING_FIELD(&ScrollRect::horizontal)>("horizontal", scripting::doc("Whether the content "
                                                                                       "scrolls sideways."))
      .property<SCRIPTING_FIELD(&ScrollRect::vertical)>("vertical", scripting::doc("Whether the content scrolls up "
                                                                                   "and down."))
      .property<SCRIPTING_FIELD(&ScrollRect::movementType)>(
          "movementType", scripting::doc("What happens past the edges (Elastic by default)."))
      .property<SCRIPTING_FIELD(&ScrollRect::elasticity)>(
          "elasticity", scripting::doc("Seconds the elastic pull takes to bring the content back (0.1 by "
                                       "default)."))
      .property<SCRIPTING_FIELD(&ScrollRect::inertia)>("inertia", scripting::doc("Whether the content glides on "
                                                                                 "after a drag."))
      .property<SCRIPTING_FIELD(&ScrollRect::decelerationRate)>(
          "decelerationRate", scripting::doc("The share of the velocity left after a second of gliding (0.135 by "
                                             "default)."))
      .property<&ScrollRect::velocity, &ScrollRect::setVelocity>(
          "velocity", scripting::doc("The content's speed in its units per second."))
      .property<&ScrollRect::dragging>("dragging", scripting::doc("Whether the content is being dragged now."))
      .property<&ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition>(
          "normalizedPosition", scripting::doc("The scroll position on both axes, each 0 to 1."))
      .property<&ScrollRect::horizontalNormalizedPosition, &ScrollRect::setHorizontalNormalizedPosition>(
          "horizontalNormalizedPosition", scripting::doc("The scroll position sideways: 0 at the left edge, 1 at the "
                                                         "right."))
      .property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::setVerticalNormalizedPosition>(
          "verticalNormalizedPosition", scripting::doc("The scroll position up and down: 0 at the bottom edge, 1 at "
                                                       "the top."))
      .method<&ScrollRect::StopMovement>("StopMovement", scripting::doc("Stops the gliding: the velocity becomes "
                                                                        "0."));
}
