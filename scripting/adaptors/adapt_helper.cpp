/*
 * Finds script methods by name and parameter count and runs them on the script object an adaptor
 * holds. A call enters the domain, resolves its table index to a method, then invokes it on the
 * object. The table is built on the first call and keeps each method it finds, so later calls skip
 * the search.
 */
#include "scripting/adaptors/adapt_helper.h"

#include <mono/metadata/appdomain.h>

#include "scripting/runtime/invoke.h"

namespace {

// With no current domain, every class counts as native.
bool isNative(MonoClass* klass) {
  scripting::Domain* domain = scripting::Domain::current();
  return !(domain && domain->isScriptImage(mono_class_get_image(klass)));
}

}  // namespace

std::string AdaptHelper::NativeBaseName(MonoClass* type) {
  // The search starts at the parent, so the type itself is never the answer. A class deriving
  // straight from System.Object and implementing System.IComparable finds nothing here and gets
  // "System.IComparable" from the interface loop.
  for (MonoClass* base = type ? mono_class_get_parent(type) : nullptr; base; base = mono_class_get_parent(base))
    if (isNative(base) && base != mono_get_object_class()) return scripting::fullNameOf(base);
  for (MonoClass* k = type; k; k = mono_class_get_parent(k)) {
    void* iterator = nullptr;
    while (MonoClass* face = mono_class_get_interfaces(k, &iterator))
      if (isNative(face)) return scripting::fullNameOf(face);
  }
  return {};
}

MonoMethod* AdaptHelper::GetMethod(MonoClass* type, AdaptMethod& entry) {
  if (entry.Method) return entry.Method;
  entry.Method = scripting::findMethod(type, entry.Name.c_str(), entry.ParamCount);
  if (entry.Method) return entry.Method;
  throw engine::Exception("can't find the method: " + scripting::fullNameOf(type) + "." + entry.Name + ":" +
                          NativeBaseName(type) + ", paramCount=" + std::to_string(entry.ParamCount));
}

MyAdaptor::MyAdaptor(std::shared_ptr<scripting::Domain> appDomain, MonoObject* instance)
    : appDomain_(std::move(appDomain)), _instance(instance) {}

MyAdaptor::~MyAdaptor() = default;

scripting::Domain& MyAdaptor::domain() const {
  // The shared pointer keeps the Domain object alive past its unloading, so a non-null pointer
  // alone does not prove that scripts can still run.
  if (!appDomain_ || appDomain_->unloaded())
    throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return *appDomain_;
}

MonoObject* MyAdaptor::instanceOrThrow() const {
  MonoObject* instance = _instance.target();
  if (!instance) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return instance;
}

MonoMethod* MyAdaptor::resolve(int index) {
  // Built here and not in the constructor, where the derived class's override cannot be called
  // yet.
  if (!_methods) _methods = GetAdaptMethods();
  if (index < 0 || static_cast<std::size_t>(index) >= _methods->size())
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return AdaptHelper::GetMethod(mono_object_get_class(instanceOrThrow()), (*_methods)[static_cast<std::size_t>(index)]);
}

MonoObject* MyAdaptor::InvokeRaw(int index, void** args) {
  scripting::DomainScope scope(domain());
  MonoMethod* method = resolve(index);
  return scripting::invoke(method, instanceOrThrow(), args);
}

int MyAdaptor::unboxInt(MonoObject* result) {
  if (!result) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // The match is exact: a boxed long, or an enum based on int, is refused and not converted.
  if (mono_object_get_class(result) != mono_get_int32_class())
    throw engine::InvalidCastException("Specified cast is not valid.");
  return *static_cast<int*>(mono_object_unbox(result));
}
