#pragma once
// The script objects that stand for engine objects, one per native object and domain.
//
// A script object of a bound engine class (Engine.Object and below) carries, in its field
// m_link, a pointer to its Link: a weak handle on the native object (engine::Ref) and a weak
// GC handle on the script object. Using a script object whose native object was destroyed
// throws engine::MissingReferenceException. A native object passed to scripts gets the
// script object already bound to it, or a new one of its most derived bound class (made
// without running a constructor). Links whose script object has been collected are swept
// away; all of them go when the domain unloads.
//
// Shared native values (a std::shared_ptr<X> bound with SCRIPTING_NATIVE_VALUE) keep one
// script object per native address in the same way, so that a value handed to scripts twice
// is the same script object both times while that object lives.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "scripting/runtime/gc_handle.h"

namespace scripting {

class BoundClass;
class Domain;

class ObjectLinks {
 public:
  explicit ObjectLinks(Domain& domain);
  ~ObjectLinks();
  ObjectLinks(const ObjectLinks&) = delete;
  ObjectLinks& operator=(const ObjectLinks&) = delete;

  // Null for null; the bound script object, else a new one.
  MonoObject* scriptObjectFor(engine::Object* object);
  // Binds a script object (one a constructor is making, or a script component's) to a native
  // object. Throws engine::InvalidOperationException when either side is already bound.
  void bind(MonoObject* scriptObject, engine::Object* object);

  // The native object behind a script object: null for null; throws
  // engine::NullReferenceException for a script object bound to nothing and
  // engine::MissingReferenceException for one whose native object was destroyed.
  static engine::Object* nativeOf(MonoObject* scriptObject);
  // The native object as a weak handle (destroyed or not); empty for null and for a script
  // object bound to nothing.
  static engine::Ref<engine::Object> refOf(MonoObject* scriptObject);
  // Bound to a native object that is alive.
  static bool alive(MonoObject* scriptObject);

  // The script object standing for the shared native value at `address` of type `type`:
  // the one made before while it lives and still holds that value (`holds` checks), else a
  // new one from `make`.
  using HoldsValue = bool (*)(MonoObject* scriptObject, const void* address);
  template <class Make>
  MonoObject* valueObjectFor(const std::type_info& type, const void* address, HoldsValue holds, Make&& make) {
    if (MonoObject* existing = findValueObject(type, address, holds)) return existing;
    MonoObject* made = make();
    return rememberValueObject(type, address, holds, made);
  }

  // The facade class of a bound class in this domain.
  MonoClass* monoClassOf(const BoundClass& bound);

  // Drops every link; only once the domain's script objects are gone.
  void clear();
  std::size_t size() const;

 private:
  struct Link {
    engine::Ref<engine::Object> object;
    GcHandle scriptObject;  // weak
  };
  struct ValueKey {
    const void* address;
    std::type_index type;
    bool operator==(const ValueKey&) const = default;
  };
  struct ValueKeyHash {
    std::size_t operator()(const ValueKey& key) const noexcept {
      return std::hash<const void*>()(key.address) * 31 + key.type.hash_code();
    }
  };
  MonoObject* findValueObject(const std::type_info& type, const void* address, HoldsValue holds);
  // Keeps `made` unless another thread made one meanwhile; returns the one kept.
  MonoObject* rememberValueObject(const std::type_info& type, const void* address, HoldsValue holds, MonoObject* made);

  static Link* linkOf(MonoObject* scriptObject);
  void setLink(MonoObject* scriptObject, Link* link);
  // Removes links whose script object was collected. Lock held.
  void sweep();

  Domain& domain_;
  mutable std::mutex mutex_;
  engine::OrderedDictionary<int, std::unique_ptr<Link>> links_;
  engine::OrderedDictionary<const BoundClass*, MonoClass*> classes_;
  engine::OrderedDictionary<ValueKey, GcHandle, ValueKeyHash> values_;  // weak handles
  std::size_t sweepAt_ = 256;
  std::size_t sweepValuesAt_ = 256;
};

}  // namespace scripting
