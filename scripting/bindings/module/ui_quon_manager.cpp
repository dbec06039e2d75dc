// UIQuonManager and its UIQuonManager.LayerObj: the UI layers the scripts create and find.
// A LayerObj is a script object carrying a shared native layer key, so that the manager's
// table keys by the script object's identity for as long as the script holds it.
#include "module/ui/ui_quon_manager.h"

#include "scripting/binding/binding_unit.h"

// Nested in a class of the global namespace, which SCRIPTING_NATIVE_VALUE does not spell.
template <>
struct scripting::NativeValueClass<UIQuonManager::LayerKey> {
  static constexpr bool value = true;
  static constexpr const char* fullName = "UIQuonManager/LayerObj";
  static constexpr const char* csName = "global::UIQuonManager.LayerObj";
};

namespace {

using LayerObj = UIQuonManager::LayerObj;

void attachNew(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<LayerObj>()); }
std::string name(const LayerObj& layer) { return layer.lName; }
void setName(LayerObj& layer, std::string value) { layer.lName = std::move(value); }
int order(const LayerObj& layer) { return layer.lLayer; }
void setOrder(LayerObj& layer, int value) { layer.lLayer = value; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<UIQuonManager>("", "UIQuonManager")
      .base<engine::Behaviour>()
      .staticProperty<&UIQuonManager::Instance>("Instance")
      .method<&UIQuonManager::Init>("Init")
      .method<&UIQuonManager::CreateLayer>("CreateLayer", {"layer"})
      .method<&UIQuonManager::GetLayer>("GetLayer", {"layer"});

  table.bindClass<LayerObj>("", "UIQuonManager.LayerObj")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<&name, &setName>("lName")
      .property<&order, &setOrder>("lLayer");
}
