/*
 * Lets native animation code work on a list that lives in a script domain. ScriptListMarshal turns
 * the incoming object into a ScriptListRef, which keeps a GC handle to the list, a weak pointer to
 * its domain and four thunks looked up once at construction. From then on Count, Get, Insert and
 * Add go through call(), which checks the domain, enters it, resolves the list and runs the thunk.
 * The two Marshal specialisations at the end add the C# type name.
 */
#pragma once
// The script lists the ready-made animations take (List<Transform>, List<Vector3>): held by
// reference, so that the animation reads the script's list at every step and the
// Catmull-Rom move extends it in place. Each call goes into the list's domain.

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <memory>

#include "engine/core/exception.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "module/ui/tween/ky_list_ref.h"
#include "scripting/binding/marshal.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/gc_handle.h"

namespace scripting {

template <class T>
class ScriptListRef : public kyFramework::ListRef<T> {
 public:
  // A List<T> of the current domain.
  explicit ScriptListRef(MonoObject* list) : list_(list) {
    // Must run while the list's own domain is current, because that domain is the one entered for
    // every later call. Only a weak pointer is kept, so a forgotten animation does not hold the
    // Domain object in memory.
    Domain* domain = Domain::current();
    if (!domain) throw engine::InvalidOperationException("a script list outside its domain");
    domain_ = domain->weak_from_this();
    MonoClass* klass = mono_object_get_class(list);
    // The lookups go by name and parameter count, so an object lacking one of these methods is
    // refused here and not halfway through an animation.
    count_ = Thunk<int()>(method(klass, "get_Count", 0));
    get_ = Thunk<T(int)>(method(klass, "get_Item", 1));
    insert_ = Thunk<void(int, T)>(method(klass, "Insert", 2));
    add_ = Thunk<void(T)>(method(klass, "Add", 1));
  }

  int Count() const override {
    return call([&](MonoObject* list) { return count_(list); });
  }
  T Get(int index) const override {
    return call([&](MonoObject* list) { return get_(list, index); });
  }
  // Changes the script's own list, so the script sees the new item and later indices shift by one.
  void Insert(int index, T item) override {
    call([&](MonoObject* list) { insert_(list, index, item); });
  }
  void Add(T item) override {
    call([&](MonoObject* list) { add_(list, item); });
  }

 private:
  static MonoMethod* method(MonoClass* klass, const char* name, int params) {
    MonoMethod* m = mono_class_get_method_from_name(klass, name, params);
    if (!m) throw engine::InvalidCastException("Specified cast is not valid.");
    return m;
  }
  template <class F>
  auto call(F f) const {
    // The locked pointer keeps the Domain object in place for the whole call. It may still exist
    // after its unload, hence the second test.
    std::shared_ptr<Domain> domain = domain_.lock();
    if (!domain || domain->unloaded()) throw engine::NullReferenceException("the script list's domain is unloaded");
    DomainScope scope(*domain);
    // Resolved afresh on each call and only after entering the domain; the raw pointer goes no
    // further than f.
    MonoObject* list = list_.target();
    if (!list) throw engine::NullReferenceException("the script list was released");
    return f(list);
  }

  std::weak_ptr<Domain> domain_;
  GcHandle list_;
  Thunk<int()> count_;
  Thunk<T(int)> get_;
  Thunk<void(int, T)> insert_;
  Thunk<void(T)> add_;
};

// One-way marshalling shared by the list types below: scripts can pass a list in, but native code
// cannot pass one out.
template <class T>
struct ScriptListMarshal {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  using Value = kyFramework::ListArg<T>;
  // Null stays none.
  static Value fromIcall(MonoObject* list) {
    // A non-null list gets a new ScriptListRef on each crossing, so passing the same list twice
    // gives two references that read and write the same items.
    if (!list) return nullptr;
    return std::make_shared<ScriptListRef<T>>(list);
  }
  static MonoObject* toIcall(const Value&) {
    throw engine::NotSupportedException("a native list cannot be handed to scripts");
  }
  static MonoObject* toManaged(const Value& v) { return toIcall(v); }
  static Value fromManaged(MonoObject* list) { return fromIcall(list); }
  static MonoClass* elementClass() { return mono_get_object_class(); }
};

template <>
struct Marshal<kyFramework::ListArg<engine::Ref<engine::Transform>>>
    : ScriptListMarshal<engine::Ref<engine::Transform>> {
  // Built on first use and shared afterwards, so callers may keep the reference.
  static const CsType& cs() {
    static const CsType type = CsType::builtin("global::System.Collections.Generic.List<global::Engine.Transform>");
    return type;
  }
};

template <>
struct Marshal<kyFramework::ListArg<engine::Vector3>> : ScriptListMarshal<engine::Vector3> {
  static const CsType& cs() {
    static const CsType type = CsType::builtin("global::System.Collections.Generic.List<global::Engine.Vector3>");
    return type;
  }
};

}  // namespace scripting
