#include "scripting/runtime/managed_exception.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/exception.h>

#include <new>
#include <string_view>

#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_string.h"
#include "scripting/runtime/script_time_limit.h"

namespace scripting {
namespace {

// The text of a parameterless string property of System.Exception, through the override the
// object's class has; empty when that throws too.
std::string exceptionText(MonoObject* exception, const char* getter) {
  MonoMethod* base = mono_class_get_method_from_name(mono_get_exception_class(), getter, 0);
  if (!base) return {};
  MonoObject* failure = nullptr;
  // Not through invoke: that would throw a ManagedException, whose constructor calls this function
  // again, and a getter that keeps throwing would recurse without end.
  MonoObject* text = mono_runtime_invoke(virtualOf(exception, base), exception, nullptr, &failure);
  if (failure || !text) return {};
  return toUtf8(reinterpret_cast<MonoString*>(text));
}

MonoClass* exceptionClassNamed(const std::string& nameSpace, const std::string& name) {
  // The core library is searched first, so a facade class of the same full name is used only when
  // the core library has none.
  MonoClass* klass = mono_class_from_name(mono_get_corlib(), nameSpace.c_str(), name.c_str());
  if (!klass)
    if (Domain* domain = Domain::current(); domain && domain->facadeImage())
      klass = mono_class_from_name(domain->facadeImage(), nameSpace.c_str(), name.c_str());
  // A class that is not an exception counts as not found, since the result is going to be raised.
  if (klass && !mono_class_is_subclass_of(klass, mono_get_exception_class(), 0)) klass = nullptr;
  return klass;
}

// The constructor of `klass` whose parameters are all strings, `count` of them.
MonoMethod* stringConstructor(MonoClass* klass, int count) {
  void* iterator = nullptr;
  while (MonoMethod* method = mono_class_get_methods(klass, &iterator)) {
    // The count alone would not do: an exception class may have one-parameter constructors of
    // other types, and passing a string to those would be wrong.
    if (std::string_view(mono_method_get_name(method)) != ".ctor") continue;
    MonoMethodSignature* signature = mono_method_signature(method);
    if (static_cast<int>(mono_signature_get_param_count(signature)) != count) continue;
    bool allStrings = true;
    void* params = nullptr;
    while (MonoType* type = mono_signature_get_params(signature, &params))
      if (mono_type_get_type(type) != MONO_TYPE_STRING) allStrings = false;
    if (allStrings) return method;
  }
  return nullptr;
}

// A new exception through its constructor, run with an exception out-parameter (Mono's own
// helpers end the process when a class lacks the constructor they expect); null when that
// fails. An argument failure gets the parameter it names.
MonoException* newException(MonoClass* klass, const std::string& message, const std::string& paramName) {
  static MonoClass* const argumentClass = mono_class_from_name(mono_get_corlib(), "System", "ArgumentException");
  bool argument = mono_class_is_subclass_of(klass, argumentClass, 0);
  // The runtime's two classes that take the parameter name first.
  std::string_view name = mono_class_get_name(klass);
  bool paramNameFirst = mono_class_get_image(klass) == mono_get_corlib() &&
                        (name == "ArgumentNullException" || name == "ArgumentOutOfRangeException");
  bool twoTexts = paramNameFirst || (argument && !paramName.empty());
  MonoMethod* constructor = stringConstructor(klass, twoTexts ? 2 : 1);
  if (!constructor && twoTexts && !paramNameFirst) {
    twoTexts = false;  // an argument class of the facade with a message constructor only
    constructor = stringConstructor(klass, 1);
  }
  if (!constructor) return nullptr;
  MonoObject* object = mono_object_new(currentMonoDomain(), klass);
  if (!object) return nullptr;
  MonoString* text = newManagedString(message);
  MonoString* parameter = paramName.empty() ? nullptr : newManagedString(paramName);
  void* oneArg[] = {text};
  void* twoArgs[] = {paramNameFirst ? parameter : text, paramNameFirst ? text : parameter};
  MonoObject* failure = nullptr;
  mono_runtime_invoke(constructor, object, twoTexts ? twoArgs : oneArg, &failure);
  return failure ? nullptr : reinterpret_cast<MonoException*>(object);
}

MonoException* exceptionByName(const std::string& typeName, const std::string& message,
                               const std::string& paramName = {}) {
  std::string nameSpace = "System";
  std::string name = "Exception";
  if (auto dot = typeName.rfind('.'); dot != std::string::npos) {
    nameSpace = typeName.substr(0, dot);
    name = typeName.substr(dot + 1);
  }
  if (MonoClass* klass = exceptionClassNamed(nameSpace, name))
    if (MonoException* exception = newException(klass, message, paramName)) return exception;
  return newException(mono_get_exception_class(), message, {});
}

// The message of a script exception; the abort that stopped a call past the time limit says
// so instead of Mono's "Thread was being aborted.".
std::string messageOf(MonoObject* exception) {
  static MonoClass* const abortClass =
      mono_class_from_name(mono_get_corlib(), "System.Threading", "ThreadAbortException");
  if (mono_object_get_class(exception) == abortClass && ScriptTimeLimit::stoppingThisCall())
    return ScriptTimeLimit::stopMessage();
  return exceptionText(exception, "get_Message");
}

}  // namespace

ManagedException::ManagedException(MonoObject* exception)
    : ManagedException(exception, fullNameOf(mono_object_get_class(exception)), messageOf(exception),
                       exceptionText(exception, "get_StackTrace")) {}

ManagedException::ManagedException(MonoObject* exception, std::string typeName, std::string message, std::string stack)
    : engine::ScriptException(std::move(typeName), message, std::move(stack)),
      original_(std::make_shared<GcHandle>(exception)) {}

MonoException* toManagedException(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ManagedException& e) {
    MonoObject* original = e.exceptionObject();
    if (original && mono_object_get_domain(original) == currentMonoDomain())
      return reinterpret_cast<MonoException*>(original);
    return exceptionByName(e.typeName(), e.message());
  } catch (const engine::ArgumentException& e) {
    return exceptionByName(e.typeName(), e.plainMessage(), e.paramName());
  } catch (const engine::Exception& e) {
    return exceptionByName(e.typeName(), e.message());
  } catch (const std::bad_alloc&) {
    return exceptionByName("System.OutOfMemoryException", "out of native memory");
  } catch (const std::exception& e) {
    return exceptionByName("System.Exception", e.what());
  } catch (...) {
    return exceptionByName("System.Exception", "an unknown native failure");
  }
}

std::string describeManagedObject(MonoObject* object) {
  if (!object) return "null";
  MonoObject* failure = nullptr;
  MonoString* text = mono_object_to_string(object, &failure);
  if (failure || !text) return "<" + fullNameOf(mono_object_get_class(object)) + ">";
  return toUtf8(text);
}

}  // namespace scripting
