#pragma once
// Script exceptions on the native side, and native failures on the script side.
//
// Every call into scripts passes an exception out-parameter (without one, a script exception
// ends the process); what comes back becomes a ManagedException: an engine::ScriptException
// with the script's type name, message and stack text, which also keeps the original
// exception object so that it can be raised again unchanged in a calling script.

#include <mono/metadata/object.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/core/exception.h"
#include "scripting/runtime/gc_handle.h"

namespace scripting {

class ManagedException : public engine::ScriptException {
 public:
  explicit ManagedException(MonoObject* exception);
  // The original exception object, while its domain lives; else null.
  MonoObject* exceptionObject() const { return original_ ? original_->target() : nullptr; }

 private:
  ManagedException(MonoObject* exception, std::string typeName, std::string message, std::string stack);
  std::shared_ptr<GcHandle> original_;
};

// Throws a ManagedException for a non-null exception object.
inline void throwIfException(MonoObject* exception) {
  if (exception) throw ManagedException(exception);
}

// The managed exception to raise for a native failure, in the current domain: the original
// object for a ManagedException of this domain, else a new exception of the managed type the
// failure names (System.ArgumentException for engine::ArgumentException, ...), with its
// message; System.Exception when no such type is found.
MonoException* toManagedException(const std::exception_ptr& failure);

// An object's text (its ToString), or a placeholder when that throws.
std::string describeManagedObject(MonoObject* object);

}  // namespace scripting
