// TextManager (the clipboard), VectorManage (a point from one rectangle's space into
// another's) and NoDrawRaycast (a graphic that takes pointer events and draws nothing).
#include "engine/core/rect_transform.h"
#include "module/ui/no_draw_raycast.h"
#include "module/ui/text_manager.h"
#include "module/ui/vector_manage.h"
#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<TextManager>("", "TextManager").staticMethod<&TextManager::Copy>("Copy", {"info"});
  table.bindClass<VectorManage>("", "VectorManage")
      .staticMethod<&VectorManage::TransitionPostion>("TransitionPostion", {"refer", "traget"});
  table.bindClass<NoDrawRaycast>("", "NoDrawRaycast").base<engine::MaskableGraphic>().addable();
}
