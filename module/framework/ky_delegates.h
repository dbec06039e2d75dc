#pragma once
// The small delegate types of the framework's collections.

#include <functional>

namespace kyFramework {

// Takes k and w, returns J: the merge callbacks of a DictionaryBuffer.
template <class J, class K, class W>
using ky_delegate_JKW = std::function<J(K k, W w)>;

// Takes t, returns bool: the predicate of ListBuffer::RemoveCompare.
template <class T>
using ky_delegate_bt = std::function<bool(T t)>;

// Takes k, returns J.
template <class J, class K>
using ky_delegate_JK = std::function<J(K k)>;

}  // namespace kyFramework
