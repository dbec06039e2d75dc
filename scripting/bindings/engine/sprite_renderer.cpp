// Engine.SpriteRenderer: the sprite an object shows in the world.
#include "engine/image/sprite_renderer.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<engine::SpriteRenderer>("Engine", "SpriteRenderer")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&engine::SpriteRenderer::sprite)>("sprite");
}
