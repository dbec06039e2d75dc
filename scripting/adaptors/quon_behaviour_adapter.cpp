/*
 * Forwards a native component's Awake, Start and Update to methods of the attached script object.
 * All three go through run, which checks domain and object, looks the method up on first use and
 * calls it inside the domain. Attaching also records the link between script object and component
 * in the domain.
 */
#include "scripting/adaptors/quon_behaviour_adapter.h"

#include "scripting/adaptors/script_text.h"
#include "scripting/binding/class_cache.h"
#include "scripting/binding/object_links.h"
#include "scripting/runtime/invoke.h"

QuonBehaviourAdapter::Adaptor::Adaptor(std::shared_ptr<scripting::Domain> domain, MonoObject* scriptObject)
    : appdomain(std::move(domain)) {
  setILInstance(scriptObject);
}

QuonBehaviourAdapter::Adaptor::~Adaptor() = default;

void QuonBehaviourAdapter::Adaptor::setILInstance(MonoObject* scriptObject) {
  if (!scriptObject) {
    instance.reset();
    return;
  }
  // A component created without a domain adopts the one current at the time of attaching; with no
  // current domain this throws.
  if (!appdomain) appdomain = scripting::currentDomainOrThrow().shared_from_this();
  scripting::DomainScope scope(*appdomain);
  appdomain->links().bind(scriptObject, this);
  instance = scripting::GcHandle(scriptObject);
}

void QuonBehaviourAdapter::Adaptor::run(Step& step, const char* name) {
  // A step with no live domain or no script object is skipped quietly, so the component can
  // outlive its scripts.
  if (!appdomain || appdomain->unloaded()) return;
  scripting::DomainScope scope(*appdomain);
  MonoObject* self = instance.target();
  // Leaves before the lookup is marked as done, so an object attached later still gets its method
  // looked up.
  if (!self) return;
  if (!step.got) {
    step.method = scripting::Thunk<void()>(scripting::findMethod(mono_object_get_class(self), name, 0));
    step.got = true;
  }
  if (step.method) step.method(self);
}

void QuonBehaviourAdapter::Adaptor::Awake() {
  if (instance.target()) run(mAwakeMethod, "Awake");
}

void QuonBehaviourAdapter::Adaptor::Start() { run(mStartMethod, "Start"); }

void QuonBehaviourAdapter::Adaptor::Update() { run(mUpdateMethod, "Update"); }

std::string QuonBehaviourAdapter::Adaptor::ToString() const {
  // Checked first because the text is produced by script code, which needs a loaded domain.
  if (!appdomain || appdomain->unloaded()) return "null";
  scripting::DomainScope scope(*appdomain);
  return scripting::scriptObjectText(instance.target());
}

QuonBehaviourAdapter::Adaptor* QuonBehaviourAdapter::CreateCLRInstance(engine::GameObject& host,
                                                                       std::shared_ptr<scripting::Domain> appdomain,
                                                                       MonoObject* instance) {
  return host.AddComponent<Adaptor>(std::move(appdomain), instance);
}
