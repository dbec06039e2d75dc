// Engine.Object, GameObject, Component and Behaviour: the engine objects scripts hold.
#include <mono/metadata/class.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "scripting/adaptors/quon_behaviour_adapter.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/runtime/invoke.h"

namespace {

using scripting::ScriptType;

bool isNativeAlive(MonoObject* object) { return scripting::ObjectLinks::alive(object); }
void destroy(engine::Ref<engine::Object> object) { engine::Object::Destroy(object); }
void destroyImmediate(engine::Ref<engine::Object> object) { engine::Object::DestroyImmediate(object); }
void dontDestroyOnLoad(engine::Object* object) { engine::GameObject::DontDestroyOnLoad(object); }

engine::GameObject* newGameObject() { return engine::GameObject::Create(); }
engine::GameObject* newNamedGameObject(const std::string& name) { return engine::GameObject::Create(name); }
engine::GameObject* findGameObject(const std::string& name) { return engine::GameObject::Find(name); }

// A native component class bound as addable, or a script class derived from
// Engine.Behaviour (hosted by an adaptor component).
engine::Component* addComponent(engine::GameObject& host, ScriptType type) {
  if (!type.klass) throw engine::ArgumentNullException(engine::ParamName("componentType"));
  scripting::Domain& domain = scripting::currentDomainOrThrow();
  if (mono_class_get_image(type.klass) == domain.facadeImage()) {
    const scripting::BoundClass* bound = scripting::BindingTable::global().findByName(
        mono_class_get_namespace(type.klass), mono_class_get_name(type.klass));
    if (bound && bound->componentFactory()) return bound->componentFactory()(host);
    throw engine::ArgumentException("AddComponent cannot add a " + scripting::fullNameOf(type.klass));
  }
  MonoClass* behaviour =
      domain.facadeClass(QuonBehaviourAdapter::kBaseTypeNamespace, QuonBehaviourAdapter::kBaseTypeName);
  if (!mono_class_is_subclass_of(type.klass, behaviour, /*check_interfaces=*/0))
    throw engine::ArgumentException("AddComponent takes a script class derived from Engine.Behaviour, not " +
                                    scripting::fullNameOf(type.klass));
  MonoObject* instance = scripting::construct(type.klass);
  return QuonBehaviourAdapter::CreateCLRInstance(host, domain.shared_from_this(), instance);
}

engine::Component* getComponent(const engine::GameObject& host, ScriptType type) {
  if (!type.klass) throw engine::ArgumentNullException(engine::ParamName("type"));
  scripting::ObjectLinks& links = scripting::currentDomainOrThrow().links();
  for (const auto& component : host.components()) {
    if (!component->alive()) continue;
    if (mono_object_isinst(links.scriptObjectFor(component.get()), type.klass)) return component.get();
  }
  return nullptr;
}

engine::Component* getComponentOf(const engine::Component& component, ScriptType type) {
  engine::GameObject* host = component.gameObject();
  return host ? getComponent(*host, type) : nullptr;
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<engine::Object>("Engine", "Object")
      .property<&engine::Object::name, &engine::Object::setName>("name")
      .method<&engine::Object::GetInstanceID>("GetInstanceID")
      .staticMethod<&destroy>("Destroy")
      .staticMethod<&destroyImmediate>("DestroyImmediate")
      .staticMethod<&dontDestroyOnLoad>("DontDestroyOnLoad")
      .staticMethod<&isNativeAlive>("IsNativeAlive", scripting::internalMember());

  table.bindClass<engine::GameObject>("Engine", "GameObject")
      .base<engine::Object>()
      .constructor<&newGameObject>()
      .constructor<&newNamedGameObject>({"name"})
      .property<&engine::GameObject::transform>("transform")
      .property<&engine::GameObject::activeSelf>("activeSelf")
      .property<&engine::GameObject::activeInHierarchy>("activeInHierarchy")
      .method<&engine::GameObject::SetActive>("SetActive", {"value"})
      .method<&addComponent>("AddComponent", {"componentType"})
      .method<&getComponent>("GetComponent", {"type"})
      .staticMethod<&findGameObject>("Find", {"name"});

  table.bindClass<engine::Component>("Engine", "Component")
      .base<engine::Object>()
      .property<&engine::Component::gameObject>("gameObject")
      .property<&engine::Component::transform>("transform")
      .method<&getComponentOf>("GetComponent", {"type"});

  table.bindClass<engine::Behaviour>("Engine", "Behaviour")
      .base<engine::Component>()
      .property<&engine::Behaviour::enabled, &engine::Behaviour::setEnabled>("enabled")
      .property<&engine::Behaviour::isActiveAndEnabled>("isActiveAndEnabled");
}
