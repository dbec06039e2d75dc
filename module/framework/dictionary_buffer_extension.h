#pragma once
// Lookup with a default, used by DictionaryBuffer's callback merge.

#include "engine/core/ordered_dictionary.h"
#include "module/framework/null_key.h"

namespace kyFramework::Extension {

struct DictionaryBuffer_Extension {
  // The value of key in dict, or the default of V when absent; dict is not changed.
  template <class K, class V, class H, class E>
  static V Get(const engine::OrderedDictionary<K, V, H, E>& dict, const K& key) {
    refuseNullKey(key);
    const V* value = dict.find(key);
    return value ? *value : V();
  }
};

}  // namespace kyFramework::Extension
