#pragma once
// The lookup shared by the adaptors that forward native calls to script methods by name and
// parameter count (AdaptHelper), and their common base (MyAdaptor).
//
// A script class that derives from a native class or implements a native interface is held
// and called by native code through an adaptor: a native object that keeps the script object
// (by GC handle) and its domain, and forwards each member to the script method of the same
// name. Lookups search the class and its bases.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/exception.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/gc_handle.h"

class AdaptHelper {
 public:
  // One entry of an adaptor's method table.
  struct AdaptMethod {
    std::string Name;
    int ParamCount = 0;
    MonoMethod* Method = nullptr;  // resolved on first use, then kept
  };

  // entry.Method once found. A missing method throws, every time (nothing is cached), with
  // the message "can't find the method: {type}.{name}:{native base}, paramCount={count}".
  static MonoMethod* GetMethod(MonoClass* type, AdaptMethod& entry);

  // The full name of the script class's first native base class other than System.Object,
  // else of its first native interface, else empty. Native: not from a script assembly.
  static std::string NativeBaseName(MonoClass* type);
};

class MyAdaptor {
 public:
  MyAdaptor(std::shared_ptr<scripting::Domain> appDomain, MonoObject* instance);
  virtual ~MyAdaptor();
  MyAdaptor(const MyAdaptor&) = delete;
  MyAdaptor& operator=(const MyAdaptor&) = delete;

  const std::shared_ptr<scripting::Domain>& AppDomain() const { return appDomain_; }
  // The domain; engine::NullReferenceException when there is none any more.
  scripting::Domain& scriptDomain() const { return domain(); }
  virtual MonoObject* ILInstance() const { return _instance.target(); }

 protected:
  // A new method table, each call.
  virtual std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const = 0;

  // Runs table entry `index` on the script object with the arguments, inside the domain.
  // No domain: engine::NullReferenceException; an index past the table:
  // engine::IndexOutOfRangeException.
  template <class R, class... A>
  R Invoke(int index, A... args) {
    scripting::DomainScope scope(domain());
    MonoMethod* method = resolve(index);
    return scripting::Thunk<R(A...)>(method)(instanceOrThrow(), args...);
  }
  // The same with the result as the script method gave it (boxed for value types).
  MonoObject* InvokeRaw(int index, void** args);
  // An int result that arrived boxed: null fails with a null failure, another type with an
  // invalid-cast failure.
  static int unboxInt(MonoObject* result);
  // The domain; engine::NullReferenceException when there is none any more.
  scripting::Domain& domain() const;

 private:
  MonoObject* instanceOrThrow() const;
  MonoMethod* resolve(int index);

  std::shared_ptr<scripting::Domain> appDomain_;
  scripting::GcHandle _instance;
  std::optional<std::vector<AdaptHelper::AdaptMethod>> _methods;
};
