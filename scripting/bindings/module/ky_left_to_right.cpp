// Right-to-left mirroring: ky_leftToRight.SetLR switches the direction of the whole UI; the
// mirroring components (positions, scale, texts) are added and found by scripts.
#include "module/ui/ky_left_to_right.h"

#include "module/ui/ky_lr_pos.h"
#include "module/ui/ky_lr_scale.h"
#include "module/ui/ky_lr_text.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_leftToRight>("", "ky_leftToRight")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&ky_leftToRight::isLR)>("isLR")
      .staticProperty<&ky_leftToRight::IsLR>("IsLR")
      .staticMethod<&ky_leftToRight::SetLR>("SetLR", {"lr"})
      .staticMethod<&ky_leftToRight::Register>("register", {"lr"})
      .staticMethod<&ky_leftToRight::unregister>("unregister", {"lr"})
      .staticMethod<&ky_leftToRight::clear>("clear")
      .method<&ky_leftToRight::changeLR>("changeLR", {"lr"})
      .method<&ky_leftToRight::ResetLR>("ResetLR");
  table.bindClass<ky_lrPos>("", "ky_lrPos").base<ky_leftToRight>().addable();
  table.bindClass<ky_lrScale>("", "ky_lrScale")
      .base<ky_leftToRight>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_lrScale::defScaleX)>("defScaleX");
  table.bindClass<ky_lrText>("", "ky_lrText").base<ky_leftToRight>().addable();
}
