// UIQuonManager and its UIQuonManager.LayerObj: the UI layers the scripts create and find.
// A LayerObj is a script object carrying a shared native layer key, so that the manager's
// table keys by the script object's identity for as long as the script holds it.
#include "module/ui/ui_quon_manager.h"

#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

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

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<UIQuonManager>("", "UIQuonManager")
      .base<engine::Behaviour>()
      .staticProperty<&UIQuonManager::Instance>("Instance")
      .method<&UIQuonManager::Init>("Init")
      .method<&UIQuonManager::CreateLayer>("CreateLayer", {"layer"})
      .method<&UIQuonManager::GetLayer>("GetLayer", {"layer"})
      .method<&UIQuonManager::CreateLayers>("CreateLayers", {"list"})
      .method<&UIQuonManager::Clear>("Clear")
      .method<&UIQuonManager::CleanUp>("CleanUp");

  table.bindClass<LayerObj>("", "UIQuonManager.LayerObj")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<SCRIPTING_FIELD(&LayerObj::lName)>("lName")
      .property<SCRIPTING_FIELD(&LayerObj::lLayer)>("lLayer");
}
