#pragma once
// Calls into scripts and the lookups they need. All of these run in the current domain: the
// caller enters it first (DomainScope).

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>

namespace scripting {

// mono_runtime_invoke with the exception out-parameter; a script exception is thrown as a
// ManagedException. Value-type results come boxed.
MonoObject* invoke(MonoMethod* method, void* self, void** args);

// A method by name and parameter count in the class or, failing that, its base classes
// (Mono's own lookup searches the class alone); null when none has it. A negative count
// matches any.
MonoMethod* findMethod(MonoClass* klass, const char* name, int paramCount);
// The override that runs for this object (virtual and interface methods); the method itself
// when it is not virtual.
MonoMethod* virtualOf(MonoObject* object, MonoMethod* method);

// A new object of the class with its constructor of `argCount` parameters run through
// invoke (so that a throwing constructor becomes a ManagedException instead of ending the
// process).
MonoObject* construct(MonoClass* klass, void** args = nullptr, int argCount = 0);

// "Namespace.Outer+Inner".
std::string fullNameOf(MonoClass* klass);
int parameterCountOf(MonoMethod* method);

}  // namespace scripting
