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
using scripting::MemberOptions;

void attachNew(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<LayerObj>()); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<UIQuonManager>("", "UIQuonManager")
      .doc("The UI layers: each layer is a child canvas of the scene object \"UIRootCanvas\" that fills it and "
           "draws at its own sorting order, keyed by the LayerObj the script made. Start-up adds the manager; "
           "tear-down destroys every layer.")
      .base<engine::Behaviour>()
      .staticProperty<&UIQuonManager::Instance>(
          "Instance", scripting::doc("The live manager; null when there is none or its component was destroyed."))
      .method<&UIQuonManager::Init>("Init", scripting::doc("Does nothing; the manager needs no set-up."))
      .method<&UIQuonManager::CreateLayer>(
          "CreateLayer",
          MemberOptions{"layer"}.doc(
              "Makes sure the layer exists: for a new key, or one whose object was destroyed, it adopts the child "
              "of \"UIRootCanvas\" named lName unchanged, or else builds one on the render layer \"UI\" with a "
              "canvas at sorting order lLayer and a raycaster. Without a \"UIRootCanvas\" a layer that must be built "
              "throws NullReferenceException (MissingReferenceException once the root was destroyed) and nothing "
              "is registered. A null layer throws ArgumentNullException."))
      .method<&UIQuonManager::GetLayer>(
          "GetLayer", MemberOptions{"layer"}.doc("The transform stored for the key, also when its object has been "
                                                 "destroyed since; null for a key CreateLayer never registered. "
                                                 "It never creates."))
      .method<&UIQuonManager::CreateLayers>(
          "CreateLayers", MemberOptions{"list"}.doc("CreateLayer for each element, in array order."))
      .method<&UIQuonManager::Clear>(
          "Clear", scripting::doc("Destroys every layer object and forgets every key; the root stays known."))
      .method<&UIQuonManager::CleanUp>(
          "CleanUp", scripting::doc("Ends the manager, as tear-down does: Clear, then its own object is destroyed and "
                                    "Instance reads null."));

  table.bindClass<LayerObj>("", "UIQuonManager.LayerObj")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .property<SCRIPTING_FIELD(&LayerObj::lName)>(
          "lName", scripting::doc("The name of the layer's object under \"UIRootCanvas\" (empty at first)."))
      .property<SCRIPTING_FIELD(&LayerObj::lLayer)>(
          "lLayer", scripting::doc("The layer canvas's sorting order (0 at first): a higher value draws above a "
                                   "lower one. Read only when the layer is built."));
}
