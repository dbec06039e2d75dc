#pragma once
// DictionaryBuffer: a keyed table whose writes and removals wait in two pending tables until
// the owner merges them, so that the callbacks run by a walk over the main table may
// register and remove entries freely. All three tables keep the slot order of
// engine::OrderedDictionary, and so does the merge.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ordered_dictionary.h"
#include "module/framework/dictionary_buffer_extension.h"
#include "module/framework/ky_delegates.h"
#include "module/framework/null_key.h"

namespace kyFramework {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class DictionaryBuffer {
 public:
  using Table = engine::OrderedDictionary<K, V, Hash, KeyEqual>;
  using Combine = ky_delegate_JKW<V, V, V>;

  // The entries as of the last merge: Count and every walk see only these.
  Table dict_main;
  // Pending insertions and replacements, one value per key.
  Table dict_add;
  // Pending removals, with the value the key had in dict_main when it was removed (or
  // whatever the owner stored there).
  Table dict_remove;

  // The value in dict_main, else the pending value, else the default of V.
  V operator[](const K& key) const { return get(key); }
  V get(const K& key) const {
    refuseNullKey(key);
    if (const V* value = dict_main.find(key)) return *value;
    if (const V* value = dict_add.find(key)) return *value;
    return V();
  }
  // The write of the indexer: pending until the next merge.
  void set(const K& key, V value) {
    refuseNullKey(key);
    dict_add.Set(key, std::move(value));
  }

  int Count() const { return dict_main.Count(); }

  // True for a key of dict_main or dict_add; a pending removal does not count.
  bool ContainsKey(const K& key) const {
    refuseNullKey(key);
    return dict_main.ContainsKey(key) || dict_add.ContainsKey(key);
  }

  // Records a key of dict_main for removal and drops its pending write.
  void Remove(const K& key) {
    refuseNullKey(key);
    if (const V* value = dict_main.find(key)) dict_remove.Set(key, *value);
    dict_add.Remove(key);
  }

  // Empties all three tables; pending changes are dropped.
  void Clear() {
    dict_main.Clear();
    dict_add.Clear();
    dict_remove.Clear();
  }

  template <class Action>
  void ForeachKV(Action&& action) const {
    for (const auto& entry : dict_main) action(entry.first, entry.second);
  }
  template <class Action>
  void ForeachK(Action&& action) const {
    for (const auto& entry : dict_main) action(entry.first);
  }
  template <class Action>
  void ForeachV(Action&& action) const {
    for (const auto& entry : dict_main) action(entry.second);
  }

  // Pending removals first, then pending writes (a replacement keeps its slot).
  void Merge() {
    if (dict_remove.empty() && dict_add.empty()) return;
    for (const auto& entry : dict_remove) dict_main.Remove(entry.first);
    for (const auto& entry : dict_add) dict_main.Set(entry.first, entry.second);
    dict_remove.Clear();
    dict_add.Clear();
  }

  // The pending tables applied through callbacks: remove(current, removed) for each pending
  // removal, then add(current, added) for each pending write, where current is the key's
  // value in dict_main or the default of V. A null result drops the key from dict_main,
  // any other result is stored under it.
  //
  // A callback that throws stops the merge. The pending entries already applied are then
  // dropped from their pending table, so that the next merge does not apply them a second
  // time (a combining callback is not idempotent: it would append a list twice).
  void Merge(const Combine& add, const Combine& remove) {
    if (dict_remove.empty() && dict_add.empty()) return;
    applyThrough(dict_remove, remove);
    dict_remove.Clear();
    applyThrough(dict_add, add);
    dict_add.Clear();
  }

 private:
  void applyThrough(Table& pending, const Combine& combine) {
    int applied = 0;
    try {
      for (const auto& entry : pending) {
        V current = Extension::DictionaryBuffer_Extension::Get(dict_main, entry.first);
        V result = combine(std::move(current), entry.second);
        if (isNullValue(result))
          dict_main.Remove(entry.first);
        else
          dict_main.Set(entry.first, std::move(result));
        ++applied;
      }
    } catch (...) {
      dropFirst(pending, applied);
      throw;
    }
  }

  static void dropFirst(Table& table, int count) {
    std::vector<K> keys;
    for (const auto& entry : table) {
      if (int(keys.size()) == count) break;
      keys.push_back(entry.first);
    }
    for (const K& key : keys) table.Remove(key);
  }
};

}  // namespace kyFramework
