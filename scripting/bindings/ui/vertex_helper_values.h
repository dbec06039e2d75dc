#pragma once
// The UI mesh builder on the script side (Engine.UI.VertexHelper): a script object owning a
// native mesh builder, which scripts fill and hand to mesh effects; its vertices cross as
// Engine.UIVertex.

#include <memory>

#include "engine/core/exception.h"
#include "engine/ui/ui_vertex.h"
#include "engine/ui/vertex_helper.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/native_value.h"

SCRIPTING_BLITTABLE_STRUCT(engine::UIVertex, "Engine", "UIVertex")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::VertexHelper>, "Engine.UI", "VertexHelper")

namespace scripting_ui {

using VertexHelperBox = std::shared_ptr<engine::VertexHelper>;

// The mesh builder a script handed over; throws ArgumentNullException for none.
inline engine::VertexHelper& vertexHelperOf(const VertexHelperBox& vh) {
  if (!vh) throw engine::ArgumentNullException("vh");
  return *vh;
}

}  // namespace scripting_ui
