#pragma once
// Keys from scripts: any non-null script object keys the framework's tables.
// - a script text is a text key: equal to native text keys of the same value, with the
//   identity of the very string object (so the same literal cancels what it registered);
// - a script object that stands for an engine object keys by that engine object;
// - any other script object (boxed numbers included) brings its class's own Equals and
//   GetHashCode: its hash is taken once, when the key is made, and Equals runs only when the
//   class overrides it (else identity). The key holds its object by GC handle; once the
//   domain is gone it equals only itself.
// Keys travel back to scripts as their texts or their script objects.

#include <mono/metadata/object.h>

#include <memory>
#include <optional>
#include <string>

#include "module/framework/key.h"
#include "scripting/binding/marshal.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/gc_handle.h"

namespace scripting {

class ScriptKeyObject : public kyFramework::KeyObject {
 public:
  // In the object's domain.
  explicit ScriptKeyObject(MonoObject* object);

  bool equals(const KeyObject& other) const override;
  std::size_t hash() const override { return hash_; }
  bool sameObject(const KeyObject& other) const override;
  std::string text() const override;
  const std::string* textValue() const override { return text_ ? &*text_ : nullptr; }
  MonoObject* target() const { return object_.target(); }

 private:
  std::weak_ptr<Domain> domain_;
  GcHandle object_;
  std::size_t hash_ = 0;
  std::optional<std::string> text_;
  bool ownEquals_ = false;
};

// The key for a script object, in its domain; the null key for null.
kyFramework::Key keyOf(MonoObject* object);
// The script object of a key: its text or its object; null for keys of other kinds.
MonoObject* scriptObjectOfKey(const kyFramework::Key& key);

template <>
struct Marshal<kyFramework::Key> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  static kyFramework::Key fromIcall(MonoObject* object) { return keyOf(object); }
  static MonoObject* toIcall(const kyFramework::Key& key) { return scriptObjectOfKey(key); }
  static MonoObject* toManaged(const kyFramework::Key& key) { return toIcall(key); }
  static kyFramework::Key fromManaged(MonoObject* object) { return fromIcall(object); }
  static MonoClass* elementClass() { return mono_get_object_class(); }
  static const CsType& cs() { return Marshal<MonoObject*>::cs(); }
};

}  // namespace scripting
