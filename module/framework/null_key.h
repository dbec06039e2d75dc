#pragma once
// The keyed collections refuse a null key with an argument error before they change
// anything. Keys that can be null: kyFramework::Key, raw pointers and shared pointers.

#include <memory>
#include <type_traits>

#include "module/framework/collection_errors.h"

namespace kyFramework {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class K>
bool isNullKey(const K& key) {
  if constexpr (requires { key.isNull(); }) {
    return key.isNull();
  } else if constexpr (std::is_pointer_v<K> || detail::IsSharedPtr<K>::value) {
    return key == nullptr;
  } else {
    return false;
  }
}

template <class K>
void refuseNullKey(const K& key) {
  if (isNullKey(key)) throwNullArgument("key");
}

// Whether a value counts as null for the merge callbacks (a null result removes the key);
// values that are not pointers never do.
template <class V>
bool isNullValue(const V& value) {
  if constexpr (std::is_pointer_v<V> || detail::IsSharedPtr<V>::value) {
    return value == nullptr;
  } else {
    return false;
  }
}

}  // namespace kyFramework
