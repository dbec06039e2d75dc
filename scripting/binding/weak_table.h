#pragma once
// Tables of weak entries (script-held handles by native address): entries whose handle has
// gone are dropped once the table has grown to a mark, and the mark then waits for the table
// to double, so that a table of many live entries is not walked on every insertion.

#include <algorithm>
#include <vector>

namespace scripting {

template <class Table, class Gone>
void sweepWhenGrown(Table& table, int& sweepAt, Gone gone) {
  if (table.Count() < sweepAt) return;
  std::vector<typename Table::key_type> dead;
  for (const auto& [key, entry] : table)
    if (gone(entry)) dead.push_back(key);
  for (const auto& key : dead) table.Remove(key);
  sweepAt = std::max(64, table.Count() * 2);
}

}  // namespace scripting
