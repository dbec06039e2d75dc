// TextManager (the clipboard), VectorManage (a point from one rectangle's space into
// another's) and NoDrawRaycast (a graphic that takes pointer events and draws nothing).
#include "engine/core/rect_transform.h"
#include "module/ui/no_draw_raycast.h"
#include "module/ui/text_manager.h"
#include "module/ui/vector_manage.h"
#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<TextManager>("", "TextManager")
      .doc("The system clipboard.")
      .staticMethod<&TextManager::Copy>(
          "Copy", scripting::MemberOptions{"info"}.doc("Puts the text on the system clipboard."));
  table.bindClass<VectorManage>("", "VectorManage")
      .doc("Carries a position from one transform into the local space of a UI rectangle.")
      .staticMethod<&VectorManage::TransitionPostion>(
          "TransitionPostion",
          scripting::MemberOptions{"refer", "traget"}.doc(
              "The local position of refer (relative to its parent), projected by the main camera as if it were a "
              "world position, expressed in the local space of the rectangle traget. A null or destroyed transform "
              "throws NullReferenceException."));
  table.bindClass<NoDrawRaycast>("", "NoDrawRaycast")
      .doc("A graphic that draws nothing but still catches pointer rays: an invisible hit area.")
      .base<engine::MaskableGraphic>()
      .addable();
}
