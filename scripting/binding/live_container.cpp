/*
 * Keeps one table of weak handles to native things, so repeated reads share a handle while it
 * lives. liveContainer goes through liveHandle, which returns a matching entry or makes and stores
 * a new one. One mutex guards all of it.
 */
#include "scripting/binding/live_container.h"

#include <mutex>

#include "scripting/binding/weak_table.h"

namespace scripting {
namespace {

struct LiveKey {
  const void* address;
  // Part of the key because an object and its first member can share an address.
  std::type_index type;
  bool operator==(const LiveKey&) const = default;
};
struct LiveKeyHash {
  std::size_t operator()(const LiveKey& key) const noexcept {
    return std::hash<const void*>()(key.address) * 31 + key.type.hash_code();
  }
};
struct LiveEntry {
  std::weak_ptr<void> container;
  engine::Ref<engine::Object> owner;
  // Tells an ownerless entry from one whose owner died, which the sweep may drop.
  bool owned = false;
};

}  // namespace

std::shared_ptr<void> liveHandle(const void* address, const std::type_info& type, engine::Ref<engine::Object> owner,
                                 const std::function<std::shared_ptr<void>()>& make) {
  static std::mutex mutex;
  static engine::OrderedDictionary<LiveKey, LiveEntry, LiveKeyHash> entries;
  static int sweepAt = 64;
  std::lock_guard lock(mutex);
  LiveKey key{address, std::type_index(type)};
  if (LiveEntry* entry = entries.find(key)) {
    // The same owner still alive (or none): the container the script objects already hold.
    bool sameOwner = entry->owned ? (owner.alive() && entry->owner == owner) : !owner.token();
    // A different owner at a reused address fails the test, so it gets a fresh handle.
    if (std::shared_ptr<void> existing = entry->container.lock(); existing && sameOwner) return existing;
  }
  // Entries whose script objects are gone, or whose owners are, go now and then.
  sweepWhenGrown(entries, sweepAt,
                 [](const LiveEntry& e) { return e.container.expired() || (e.owned && !e.owner.alive()); });
  // Runs with the mutex held, so make must not call liveHandle again.
  std::shared_ptr<void> made = make();
  bool owned = static_cast<bool>(owner.token());
  entries.Set(key, LiveEntry{made, std::move(owner), owned});
  return made;
}

std::shared_ptr<LiveContainer> liveContainer(const void* address, const std::type_info& type,
                                             engine::Ref<engine::Object> owner,
                                             const std::function<std::shared_ptr<LiveContainer>()>& make) {
  // The cast back is valid because the lambda converts from a LiveContainer pointer.
  return std::static_pointer_cast<LiveContainer>(
      liveHandle(address, type, std::move(owner), [&]() -> std::shared_ptr<void> { return make(); }));
}

}  // namespace scripting
