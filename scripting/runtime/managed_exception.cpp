#include "scripting/runtime/managed_exception.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/exception.h>

#include <new>

#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_string.h"

namespace scripting {
namespace {

// The text of a parameterless string property of System.Exception, through the override the
// object's class has; empty when that throws too.
std::string exceptionText(MonoObject* exception, const char* getter) {
  MonoMethod* base = mono_class_get_method_from_name(mono_get_exception_class(), getter, 0);
  if (!base) return {};
  MonoObject* failure = nullptr;
  MonoObject* text = mono_runtime_invoke(virtualOf(exception, base), exception, nullptr, &failure);
  if (failure || !text) return {};
  return toUtf8(reinterpret_cast<MonoString*>(text));
}

MonoImage* imageWith(const std::string& nameSpace, const std::string& name) {
  if (mono_class_from_name(mono_get_corlib(), nameSpace.c_str(), name.c_str())) return mono_get_corlib();
  if (Domain* domain = Domain::current(); domain && domain->facadeImage() &&
      mono_class_from_name(domain->facadeImage(), nameSpace.c_str(), name.c_str()))
    return domain->facadeImage();
  return nullptr;
}

MonoException* exceptionByName(const std::string& typeName, const std::string& message) {
  std::string nameSpace = "System";
  std::string name = "Exception";
  if (auto dot = typeName.rfind('.'); dot != std::string::npos) {
    nameSpace = typeName.substr(0, dot);
    name = typeName.substr(dot + 1);
  }
  MonoImage* image = imageWith(nameSpace, name);
  if (!image) {
    image = mono_get_corlib();
    nameSpace = "System";
    name = "Exception";
  }
  // These two take the parameter name first.
  if (image == mono_get_corlib() && nameSpace == "System" &&
      (name == "ArgumentNullException" || name == "ArgumentOutOfRangeException"))
    return mono_exception_from_name_two_strings(image, nameSpace.c_str(), name.c_str(), nullptr,
                                                newManagedString(message));
  return mono_exception_from_name_msg(image, nameSpace.c_str(), name.c_str(), message.c_str());
}

}  // namespace

ManagedException::ManagedException(MonoObject* exception)
    : ManagedException(exception, fullNameOf(mono_object_get_class(exception)),
                       exceptionText(exception, "get_Message"),
                       exceptionText(exception, "get_StackTrace")) {}

ManagedException::ManagedException(MonoObject* exception, std::string typeName,
                                   std::string message, std::string stack)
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
