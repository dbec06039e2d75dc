/*
 * Hands out shared script references to JSON values through weak tables, a process-wide one for
 * roots and two in each reference for its members and elements. A child keeps its parent and one
 * step, not a pointer into the tree, so value() resolves the whole path again at each use. The
 * mutexes guard the tables only; reading or changing a tree takes no lock.
 */
#include "scripting/json/json_values.h"

#include <vector>

#include "engine/core/exception.h"
#include "scripting/binding/weak_table.h"

namespace scripting {

std::shared_ptr<JsonValueRef> JsonValueRef::of(JsonRoot root) {
  if (!root) return nullptr;
  static std::mutex mutex;
  static engine::OrderedDictionary<const kyFramework::Json*, std::weak_ptr<JsonValueRef>> roots;
  static int sweepAt = 64;
  std::lock_guard lock(mutex);
  // The key is a bare address that a later tree may reuse once the old one is freed; lock() then
  // fails and a new reference is made.
  if (auto* known = roots.find(root.get()))
    if (auto ref = known->lock(); ref && ref->root_ == root) return ref;
  sweepWhenGrown(roots, sweepAt, [](const std::weak_ptr<JsonValueRef>& weak) { return weak.expired(); });
  auto ref = std::make_shared<JsonValueRef>(root);
  roots.Set(root.get(), ref);
  return ref;
}

std::shared_ptr<JsonValueRef> JsonValueRef::holding(kyFramework::Json value) {
  return of(std::make_shared<kyFramework::Json>(std::move(value)));
}

kyFramework::Json& JsonValueRef::value() const {
  if (root_) return *root_;
  kyFramework::Json& parent = parent_->value();
  if (const auto* key = std::get_if<std::string>(&step_)) {
    // A parent that has meanwhile become an array or a number counts as lacking the key.
    auto found = parent.is_object() ? parent.find(*key) : parent.end();
    if (found == parent.end()) throw engine::KeyNotFoundException("The JSON member '" + *key + "' is no longer there.");
    return *found;
  }
  std::size_t index = std::get<std::size_t>(step_);
  // With three elements, index 3 throws; reading never extends the array.
  if (!parent.is_array() || index >= parent.size())
    throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  return parent[index];
}

std::shared_ptr<JsonValueRef> JsonValueRef::child(const Step& step) {
  std::lock_guard lock(childrenMutex_);
  auto find = [&](auto& table, int& sweepAt, const auto& key) -> std::shared_ptr<JsonValueRef> {
    if (auto* known = table.find(key))
      if (auto ref = known->lock()) return ref;
    sweepWhenGrown(table, sweepAt, [](const std::weak_ptr<JsonValueRef>& weak) { return weak.expired(); });
    // The child owns its parent while the table holds the child weakly, so they form no cycle.
    auto ref = std::make_shared<JsonValueRef>(shared_from_this(), step);
    table.Set(key, ref);
    return ref;
  };
  if (const auto* key = std::get_if<std::string>(&step)) return find(members_, membersSweepAt_, *key);
  return find(elements_, elementsSweepAt_, std::get<std::size_t>(step));
}

std::shared_ptr<JsonValueRef> JsonValueRef::member(const std::string& key) { return child(Step(key)); }
std::shared_ptr<JsonValueRef> JsonValueRef::element(std::size_t index) { return child(Step(index)); }

JsonRoot JsonValueRef::shared() const {
  if (root_) return root_;
  return std::make_shared<kyFramework::Json>(value());
}

}  // namespace scripting
