#pragma once
// The scripts' arrays as the billiards code holds them: shared by reference (a copy of the
// handle is the same array) and possibly missing.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace ovk {

template <class T>
using Array = std::shared_ptr<std::vector<T>>;

template <class T>
Array<T> makeArray(std::vector<T> items = {}) {
  return std::make_shared<std::vector<T>>(std::move(items));
}

// The array's items; a missing array is a null-reference failure, as in script code.
template <class T>
std::vector<T>& require(const Array<T>& array) {
  if (!array) engine::throwNullReference();
  return *array;
}

}  // namespace ovk
