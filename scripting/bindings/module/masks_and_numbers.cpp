// ky_rMask's click callback and the text widget ky_number: its value, its rebuild and
// clearing, and its atlas.
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/ui/event_data_values.h"

namespace {

using kyFramework::ky_number;
using kyFramework::ky_rMask;
using scripting_ui::EventData;
using ScriptImageAction = std::function<void(engine::GameObject*, EventData)>;

// Scripts get the pointer event as event data of their own (a copy of the event).
ScriptImageAction eventClick(ky_rMask& mask) {
  if (!mask.EventClick) return nullptr;
  return [action = mask.EventClick](engine::GameObject* go, EventData data) {
    action(go, scripting_ui::pointerEventData(data));
  };
}
void setEventClick(ky_rMask& mask, ScriptImageAction action) {
  if (!action) {
    mask.EventClick = nullptr;
    return;
  }
  mask.EventClick = [action = std::move(action)](engine::GameObject* go, engine::PointerEventData& e) {
    action(go, std::make_shared<engine::PointerEventData>(e));
  };
}

std::string value(ky_number& n) { return n.value(); }
void setValue(ky_number& n, const std::string& v) { n.setValue(v); }
void updateNumber(ky_number& n) { n.update_number(); }
void clearNumber(ky_number& n) { n.clear_number(); }
engine::SpriteAtlas* atlas(ky_number& n) { return n.atlas.tryGet(); }
void setAtlas(ky_number& n, engine::SpriteAtlas* a) { n.atlas = a; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_rMask>("kyFramework", "ky_rMask")
      .base<engine::Mask>()
      .addable()
      .property<&eventClick, &setEventClick>("EventClick");
  table.bindClass<ky_number>("kyFramework", "ky_number")
      .base<engine::Behaviour>()
      .addable()
      .property<&value, &setValue>("value")
      .method<&updateNumber>("update_number")
      .method<&clearNumber>("clear_number")
      .property<&atlas, &setAtlas>("atlas");
}
