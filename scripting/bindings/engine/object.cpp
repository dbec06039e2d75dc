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

// Takes the raw script object instead of an engine::Object, because the question is asked about
// script objects whose engine object may already be gone.
bool isNativeAlive(MonoObject* object) { return scripting::ObjectLinks::alive(object); }
void destroy(engine::Ref<engine::Object> object) { engine::Object::Destroy(object); }
void destroyImmediate(engine::Ref<engine::Object> object) { engine::Object::DestroyImmediate(object); }
void dontDestroyOnLoad(engine::Object* object) { engine::GameObject::DontDestroyOnLoad(object); }

// Create is called both with and without a name. One wrapper for each gives the bindings a plain
// function per script constructor whose address they can take.
engine::GameObject* newGameObject() { return engine::GameObject::Create(); }
engine::GameObject* newNamedGameObject(const std::string& name) { return engine::GameObject::Create(name); }
engine::GameObject* findGameObject(const std::string& name) { return engine::GameObject::Find(name); }

// A native component class bound as addable, or a script class derived from
// Engine.Behaviour (hosted by an adaptor component).
engine::Component* addComponent(engine::GameObject& host, ScriptType type) {
  // A ScriptType without a class stands for a null type. The test has to come first, since the
  // lines below read the class's image and name.
  if (!type.klass) throw engine::ArgumentNullException(engine::ParamName("componentType"));
  scripting::Domain& domain = scripting::currentDomainOrThrow();
  // The image a class comes from picks the path. A facade class is looked up in the binding table
  // by namespace and name, while a class from another image is treated as a script class. A facade
  // class never goes on to the script path, so one without a component factory ends in
  // ArgumentException even when it derives from Engine.Behaviour.
  if (mono_class_get_image(type.klass) == domain.facadeImage()) {
    const scripting::BoundClass* bound = scripting::BindingTable::global().findByName(
        mono_class_get_namespace(type.klass), mono_class_get_name(type.klass));
    // Two cases fall through to the throw: a name that the table does not hold, and a bound class
    // that has no factory because it was not marked addable.
    if (bound && bound->componentFactory()) return bound->componentFactory()(host);
    throw engine::ArgumentException("AddComponent cannot add a " + scripting::fullNameOf(type.klass));
  }
  // Looked up through the current domain on each call instead of being kept in a static, so the
  // class pointer belongs to the same domain as the type it is compared with.
  MonoClass* behaviour =
      domain.facadeClass(QuonBehaviourAdapter::kBaseTypeNamespace, QuonBehaviourAdapter::kBaseTypeName);
  // With check_interfaces at 0 only the chain of base classes counts. Mono also calls a class a
  // subclass of itself, but the base class is a facade class and was dealt with above.
  if (!mono_class_is_subclass_of(type.klass, behaviour, /*check_interfaces=*/0))
    throw engine::ArgumentException("AddComponent takes a script class derived from Engine.Behaviour, not " +
                                    scripting::fullNameOf(type.klass));
  // The instance is made only after the type has passed, so a refused type leaves neither a script
  // object nor a component behind.
  MonoObject* instance = scripting::construct(type.klass);
  // shared_from_this hands the adaptor a shared_ptr to the domain, so it can share ownership
  // instead of relying on a plain reference.
  return QuonBehaviourAdapter::CreateCLRInstance(host, domain.shared_from_this(), instance);
}

// Matches on the script side: the script object of each live component is tested against the
// class, so engine components and script classes are found by the same test, and a base class or
// an interface matches too. The order of the component list decides: with a box collider before a
// circle collider, asking for Engine.Collider2D returns the box.
engine::Component* getComponent(const engine::GameObject& host, ScriptType type) {
  if (!type.klass) throw engine::ArgumentNullException(engine::ParamName("type"));
  scripting::ObjectLinks& links = scripting::currentDomainOrThrow().links();
  for (const auto& component : host.components()) {
    // A destroyed component can still be in the list. Returning it would give the script an object
    // that compares equal to null and hide a live match further on.
    if (!component->alive()) continue;
    if (mono_object_isinst(links.scriptObjectFor(component.get()), type.klass)) return component.get();
  }
  return nullptr;
}

// Searches the component's own game object, so the component itself can be the result. Without a
// game object the answer is null and the type is not looked at.
engine::Component* getComponentOf(const engine::Component& component, ScriptType type) {
  engine::GameObject* host = component.gameObject();
  return host ? getComponent(*host, type) : nullptr;
}

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // A property given a getter and a setter can be written by scripts, as name can; one given a
  // getter alone, such as transform on GameObject, is read-only.
  table.bindClass<engine::Object>("Engine", "Object")
      .doc("The base of everything that stands for an engine object: game objects, components and assets. Once the "
           "engine object is destroyed, the script object compares equal to null and reads as false.")
      .property<&engine::Object::name, &engine::Object::setName>(
          "name", doc("The object's name; a component's name is its game object's."))
      .method<&engine::Object::GetInstanceID>("GetInstanceID",
                                              doc("A number no other engine object of this run has."))
      .staticMethod<&destroy>(
          "Destroy",
          MemberOptions{"obj"}.doc("Destroys the object at the end of the current frame (a game object with its "
                                   "children and components); a null or already destroyed object is ignored."))
      .staticMethod<&destroyImmediate>(
          "DestroyImmediate",
          MemberOptions{"obj"}.doc("Destroys the object now, with every notification it would get at the end of "
                                   "the frame; a null or already destroyed object is ignored."))
      .staticMethod<&dontDestroyOnLoad>(
          "DontDestroyOnLoad",
          MemberOptions{"target"}.doc("Keeps the root game object (of a component: its object) when scenes are "
                                      "unloaded; an object that is not a root is refused with a warning."))
      .staticMethod<&isNativeAlive>("IsNativeAlive", scripting::internalMember());

  // The layer property is not in this list: physics3d.cpp adds it with a second bindClass call for
  // the same type.
  table.bindClass<engine::GameObject>("Engine", "GameObject")
      .doc("A node of the scene: a name, a transform in the hierarchy, a layer and an ordered list of components.")
      .base<engine::Object>()
      .constructor<&newGameObject>()
      .constructor<&newNamedGameObject>(MemberOptions{"name"}.doc("A new active root object in the active scene."))
      .property<&engine::GameObject::transform>("transform", doc("Its transform: where it is in the hierarchy."))
      .property<&engine::GameObject::activeSelf>("activeSelf", doc("Its own active setting, as SetActive left it."))
      .property<&engine::GameObject::activeInHierarchy>(
          "activeInHierarchy", doc("True when it and every ancestor are active: only then do its components run."))
      .method<&engine::GameObject::SetActive>(
          "SetActive", MemberOptions{"value"}.doc("Activates or deactivates the object: its components, and those of "
                                                  "its children, run only while it is active in the hierarchy."))
      .method<&addComponent>(
          "AddComponent",
          MemberOptions{"componentType"}.doc(
              "Adds a component of the type and returns it, after its Awake ran: an engine component that scripts may "
              "add, or a script class derived from Engine.Behaviour. Any other type throws ArgumentException; null "
              "throws ArgumentNullException."))
      .method<&getComponent>(
          "GetComponent",
          MemberOptions{"type"}.doc("Its first live component of the type (or derived from it), or null; null "
                                    "type throws ArgumentNullException."))
      .staticMethod<&findGameObject>(
          "Find", MemberOptions{"name"}.doc("The first object active in the hierarchy with the name, in creation "
                                            "order; a path \"Root/Child/Leaf\" names a root and then children "
                                            "below it. Null when there is none."));

  table.bindClass<engine::Component>("Engine", "Component")
      .doc("The base of what lives on a game object.")
      .base<engine::Object>()
      .property<&engine::Component::gameObject>("gameObject", doc("The object it lives on."))
      .property<&engine::Component::transform>("transform", doc("The transform of the object it lives on."))
      .method<&getComponentOf>(
          "GetComponent",
          MemberOptions{"type"}.doc("The first live component of the type (or derived from it) on the same object, "
                                    "or null."));

  // Not marked addable here, so addComponent has no factory to use for the type itself; script
  // classes derived from it take the adaptor path instead.
  table.bindClass<engine::Behaviour>("Engine", "Behaviour")
      .doc("A component with a life cycle: Awake when added, OnEnable and OnDisable, Start before its first Update, "
           "Update and LateUpdate every frame, OnDestroy last. A script class derived from it can be added with "
           "AddComponent.")
      .base<engine::Component>()
      .property<&engine::Behaviour::enabled, &engine::Behaviour::setEnabled>(
          "enabled", doc("Whether it runs while its object is active; true at start."))
      .property<&engine::Behaviour::isActiveAndEnabled>(
          "isActiveAndEnabled", doc("True when it is enabled and its object is active in the hierarchy."));
}
