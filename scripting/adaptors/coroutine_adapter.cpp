/*
 * Lets the engine's routine runner drive a script enumerator: MoveNext advances the script, and
 * Current translates the object it yielded into an engine Yield. Every operation enters the script
 * domain first, then finds its method through a cached lookup and runs it on the object held by
 * the GC handle. A yielded enumerator gets an adaptor of its own, so nesting repeats the same path
 * one level down.
 */
#include "scripting/adaptors/coroutine_adapter.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>

#include "scripting/adaptors/script_text.h"
#include "scripting/binding/native_value.h"
#include "scripting/bindings/engine/routine_values.h"
#include "scripting/runtime/invoke.h"

namespace {

// Waits until another routine has ended.
class WaitForRoutine : public engine::IEnumerator {
 public:
  explicit WaitForRoutine(engine::RoutineHandle handle) : handle_(std::move(handle)) {}
  // Polled: as Current asks for the next frame, the other routine's state is looked at again on
  // each step until it has ended.
  bool MoveNext() override { return handle_.running(); }
  engine::Yield Current() override { return engine::Yield::nextFrame(); }

 private:
  engine::RoutineHandle handle_;
};

MonoClass* corlibClass(const char* nameSpace, const char* name) {
  return mono_class_from_name(mono_get_corlib(), nameSpace, name);
}

}  // namespace

CoroutineAdapter::Adaptor::Adaptor(std::shared_ptr<scripting::Domain> domain, MonoObject* scriptEnumerator)
    : instance(scriptEnumerator), appdomain(std::move(domain)) {}

scripting::Domain& CoroutineAdapter::Adaptor::domain() {
  // An unloaded domain is treated like none, so no operation enters a domain whose script code is
  // gone.
  if (!appdomain || appdomain->unloaded())
    throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return *appdomain;
}

MonoMethod* CoroutineAdapter::Adaptor::find(Lookup& lookup, const char* name, const char* fallback) {
  // The flag, not the method pointer, marks a finished lookup; a null method is a valid outcome
  // and is not searched for again.
  if (!lookup.got) {
    MonoObject* self = instance.target();
    if (self) {
      MonoClass* klass = mono_object_get_class(self);
      lookup.method = scripting::findMethod(klass, name, 0);
      // An explicitly implemented interface member carries its full interface name, so the short
      // name alone would miss it.
      if (!lookup.method && fallback) lookup.method = scripting::findMethod(klass, fallback, 0);
    }
    lookup.got = true;
  }
  return lookup.method;
}

MonoObject* CoroutineAdapter::Adaptor::run(MonoMethod* method) {
  MonoObject* self = instance.target();
  // Null stands for a missing method, a collected object or a script result of null; callers that
  // must tell these apart check beforehand.
  if (!method || !self) return nullptr;
  return scripting::invoke(method, self, nullptr);
}

MonoObject* CoroutineAdapter::Adaptor::get_Current() {
  scripting::DomainScope scope(domain());
  return run(find(mCurrentMethod, "get_Current", "System.Collections.IEnumerator.get_Current"));
}

bool CoroutineAdapter::Adaptor::MoveNext() {
  scripting::DomainScope scope(domain());
  MonoMethod* method = find(mMoveNextMethod, "MoveNext", nullptr);
  // Tested before run, whose null for a missing method would otherwise end in the exception below
  // instead of a normal end of the routine.
  if (!method) return false;
  MonoObject* result = run(method);
  if (!result) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // The class is checked before unboxing because the cast reads raw memory; a boxed int would
  // otherwise be read as a boolean.
  if (mono_object_get_class(result) != mono_get_boolean_class())
    throw engine::InvalidCastException("Specified cast is not valid.");
  return *static_cast<MonoBoolean*>(mono_object_unbox(result)) != 0;
}

void CoroutineAdapter::Adaptor::Reset() {
  scripting::DomainScope scope(domain());
  run(find(mResetMethod, "Reset", nullptr));
}

void CoroutineAdapter::Adaptor::Dispose() {
  scripting::DomainScope scope(domain());
  run(find(mDisposeMethod, "Dispose", "System.IDisposable.Dispose"));
}

engine::Yield CoroutineAdapter::Adaptor::Current() {
  scripting::DomainScope scope(domain());
  MonoObject* current = run(find(mCurrentMethod, "get_Current", "System.Collections.IEnumerator.get_Current"));
  if (!current) return engine::Yield::nextFrame();
  MonoClass* klass = mono_object_get_class(current);
  scripting::Domain& d = domain();
  // Classes are compared exactly here and for the next two cases, so an instance of a derived
  // class does not match; AsyncOperation below also accepts subclasses.
  if (klass == d.facadeClass("Engine", "WaitForSeconds")) {
    float seconds = 0;
    mono_field_get_value(current, mono_class_get_field_from_name(klass, "m_Seconds"), &seconds);
    return engine::Yield::waitSeconds(seconds);
  }
  if (klass == d.facadeClass("Engine", "WaitForEndOfFrame")) return engine::Yield::endOfFrame();
  if (klass == d.facadeClass("Engine", "Coroutine"))
    return engine::Yield::waitFor(
        std::make_shared<WaitForRoutine>(scripting::Marshal<engine::RoutineHandle>::fromIcall(current)));
  if (mono_class_is_subclass_of(klass, d.facadeClass("Engine", "AsyncOperation"), 0))
    return engine::Yield::waitFor(scripting::Marshal<std::shared_ptr<engine::AsyncOperation>>::fromIcall(current));
  // An interface needs an instance test, as a class comparison would never match the concrete
  // iterator class.
  if (mono_object_isinst(current, corlibClass("System.Collections", "IEnumerator")))
    return engine::Yield::waitFor(std::make_shared<Adaptor>(appdomain, current));
  return engine::Yield::nextFrame();
}

std::string CoroutineAdapter::Adaptor::ToString() {
  scripting::DomainScope scope(domain());
  return scripting::scriptObjectText(instance.target());
}
