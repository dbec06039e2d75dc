#pragma once
// Every billiards record and table component answers its identifier, so that lookups by
// identifier work over any of them.

#include <concepts>

namespace ovk::objects {

template <class T>
concept IIdentifiable = requires(const T& item) {
  { item.GetIdentifier() } -> std::same_as<int>;
};

// The records order and compare by identifier only: -1, 0 or 1.
constexpr int compareIdentifiers(int mine, int other) {
  if (mine < other) return -1;
  if (mine > other) return 1;
  return 0;
}

}  // namespace ovk::objects
