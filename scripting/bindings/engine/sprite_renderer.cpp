// Engine.SpriteRenderer: the sprite an object shows in the world.
#include "engine/image/sprite_renderer.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<engine::SpriteRenderer>("Engine", "SpriteRenderer")
      .doc("Shows a sprite in the world at its object's transform.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::SpriteRenderer::sprite)>(
          "sprite", scripting::doc("The sprite it shows; null when none or destroyed."));
}
