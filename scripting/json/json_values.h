#pragma once
// JSON on the script side: Engine.JsonData, a script object over the framework's native JSON
// object model (kyFramework::Json). What a script listener receives, what typed
// deserialisation into script classes (Engine.JsonMapper) reads, and what native members
// taking or giving JSON exchange.
//
// A JsonData stands for a value inside a tree: the tree's root, or a member or element of
// another JsonData found again by its key or index at each use, so a write through it
// reaches the tree, and a change to the tree is what it reads. One value reached the same
// way is one script object while that object lives.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "engine/core/ordered_dictionary.h"
#include "module/framework/host_message.h"
#include "scripting/binding/native_value.h"

namespace scripting {

using JsonRoot = std::shared_ptr<kyFramework::Json>;

class JsonValueRef : public std::enable_shared_from_this<JsonValueRef> {
 public:
  // The one reference to this root while one is held; null for none.
  static std::shared_ptr<JsonValueRef> of(JsonRoot root);
  // A new tree holding the value.
  static std::shared_ptr<JsonValueRef> holding(kyFramework::Json value);

  // The value now; a member or element that is no longer in its parent throws
  // KeyNotFoundException or ArgumentOutOfRangeException.
  kyFramework::Json& value() const;
  // A member or element of this value (which need not exist yet).
  std::shared_ptr<JsonValueRef> member(const std::string& key);
  std::shared_ptr<JsonValueRef> element(std::size_t index);
  // The steps from the tree's root: 0 for the root.
  std::size_t depth() const { return parent_ ? parent_->depth() + 1 : 0; }
  // The root shared as it is; a member or element as a new tree holding a copy.
  JsonRoot shared() const;

  using Step = std::variant<std::string, std::size_t>;
  explicit JsonValueRef(JsonRoot root) : root_(std::move(root)) {}
  JsonValueRef(std::shared_ptr<JsonValueRef> parent, Step step) : parent_(std::move(parent)), step_(std::move(step)) {}

 private:
  std::shared_ptr<JsonValueRef> child(const Step& step);

  JsonRoot root_;  // a root's value
  std::shared_ptr<JsonValueRef> parent_;
  Step step_;
  std::mutex childrenMutex_;
  engine::OrderedDictionary<std::string, std::weak_ptr<JsonValueRef>> members_;
  engine::OrderedDictionary<std::size_t, std::weak_ptr<JsonValueRef>> elements_;
  int membersSweepAt_ = 64;
  int elementsSweepAt_ = 64;
};

using JsonBox = std::shared_ptr<JsonValueRef>;

}  // namespace scripting

SCRIPTING_NATIVE_VALUE(scripting::JsonBox, "Engine", "JsonData")

namespace scripting {

// A JSON value by value: a new tree each way.
template <>
struct Marshal<kyFramework::Json> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  // Null is the JSON null.
  static kyFramework::Json fromIcall(MonoObject* object) {
    JsonBox box = Marshal<JsonBox>::fromIcall(object);
    return box ? box->value() : kyFramework::Json();
  }
  static MonoObject* toIcall(const kyFramework::Json& value) {
    return Marshal<JsonBox>::toIcall(JsonValueRef::holding(value));
  }
  static MonoObject* toManaged(const kyFramework::Json& value) { return toIcall(value); }
  static kyFramework::Json fromManaged(MonoObject* object) { return fromIcall(object); }
  static MonoClass* elementClass() { return Marshal<JsonBox>::elementClass(); }
  static const CsType& cs() { return Marshal<JsonBox>::cs(); }
};

}  // namespace scripting
