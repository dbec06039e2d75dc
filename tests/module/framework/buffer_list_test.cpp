// ListBuffer, Pool_Class and List2.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/exception.h"
#include "module/framework/list2.h"
#include "module/framework/list_buffer.h"
#include "module/framework/pool_class.h"

namespace {

using kyFramework::List2;
using kyFramework::ListBuffer;
using kyFramework::Pool_Class;

// Reads through Count and operator[], so it shows the merged copy and not the pending list_buffer.
std::vector<int> snapshot(const ListBuffer<int>& buffer) {
  std::vector<int> out;
  for (int i = 0; i < buffer.Count(); ++i) out.push_back(buffer[i]);
  return out;
}

TEST(ListBuffer, ChangesReachTheSnapshotAtTheMerge) {
  ListBuffer<int> buffer;
  buffer.Add(1);
  buffer.Add(2);
  buffer.Add(1);  // no duplicates
  // Three adds have gone to list_buffer, where the second 1 was dropped, but Count reads the
  // merged copy, which stays empty until Merge.
  EXPECT_EQ(buffer.Count(), 0);
  buffer.Merge();
  EXPECT_EQ(snapshot(buffer), (std::vector<int>{1, 2}));

  buffer.Remove(1);
  EXPECT_EQ(snapshot(buffer), (std::vector<int>{1, 2}));
  // The merged copy goes from {1, 2} to {7, 2} while list_buffer stays {2}, so the next Merge
  // overwrites the 7.
  buffer[0] = 7;  // the snapshot only
  EXPECT_EQ(buffer.list_buffer, std::vector<int>{2});
  buffer.Merge();
  EXPECT_EQ(snapshot(buffer), std::vector<int>{2});
  EXPECT_EQ(buffer.list_buffer, std::vector<int>{2});  // kept across the merge
}

TEST(ListBuffer, RemoveCompareWalksFromTheBack) {
  ListBuffer<int> buffer;
  for (int v : {1, 2, 3, 4}) buffer.Add(v);
  buffer.Merge();
  std::vector<int> visited;
  // Returning true removes the visited element. Going from the back, a removal does not shift the
  // elements still to be visited.
  buffer.RemoveCompare([&](int v) {
    visited.push_back(v);
    return true;
  });
  EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_TRUE(buffer.list_buffer.empty());
  EXPECT_EQ(buffer.Count(), 4);
  buffer.Merge();
  EXPECT_EQ(buffer.Count(), 0);
}

TEST(ListBuffer, IndexingOutsideTheSnapshotRaises) {
  ListBuffer<int> buffer;
  buffer.Add(1);
  EXPECT_THROW(buffer[0], engine::ArgumentOutOfRangeException);  // not merged yet
  buffer.Merge();
  EXPECT_THROW(buffer[-1], engine::ArgumentOutOfRangeException);
  // The index itself raises, before the assignment could store anything.
  EXPECT_THROW(buffer[1] = 3, engine::ArgumentOutOfRangeException);
  // Clear empties both the merged copy and list_buffer, with no Merge needed.
  buffer.Clear();
  EXPECT_EQ(buffer.Count(), 0);
  EXPECT_TRUE(buffer.list_buffer.empty());
}

TEST(PoolClass, HandsOutTheLongestRecycledFirstThenNewObjects) {
  Pool_Class<std::vector<int>> pool;
  auto a = std::make_shared<std::vector<int>>(1, 1);
  auto b = std::make_shared<std::vector<int>>(1, 2);
  pool.Recycle(a);
  pool.Recycle(b);
  // Pointers are compared here, not contents: the pool must return the very object recycled first.
  EXPECT_EQ(pool.NewT(), a);
  EXPECT_EQ(pool.NewT(), b);
  auto fresh = pool.NewT();
  EXPECT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->empty());
  pool.Recycle(nullptr);  // accepted as it is
  // The recycled null takes a place in the pool like any object, so NewT hands it back instead of
  // making a new one.
  EXPECT_EQ(pool.NewT(), nullptr);
}

List2<int> rowsOneTwoThenNull() {
  List2<int> rows;
  rows.add(std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
  rows.add(List2<int>::Row());
  return rows;
}

TEST(List2, ToleratesBadRowIndices) {
  List2<int> rows = rowsOneTwoThenNull();
  EXPECT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows.get(1), nullptr);
  EXPECT_EQ(rows.get(2), nullptr);
  EXPECT_EQ(rows.get(-1), nullptr);
  // With two arguments a column past the end, or a null row, reads as 0, which a caller cannot
  // tell from a stored 0.
  EXPECT_EQ(rows.get(0, 1), 2);
  EXPECT_EQ(rows.get(0, 2), 0);
  EXPECT_EQ(rows.get(1, 0), 0);

  rows.addRange(std::make_shared<std::vector<int>>(1, 7), 1);
  EXPECT_EQ(rows.get(1), nullptr);  // a null row is not made by addRange
  // Unlike addRange, adding a single value creates the row when it is null.
  rows.add(5, 1);
  ASSERT_NE(rows.get(1), nullptr);
  EXPECT_EQ(*rows.get(1), std::vector<int>{5});
  // Row 2 is one past the end, so the value is dropped and the count stays 2; rows 5 and 7 below
  // are ignored likewise.
  rows.add(5, 2);
  rows.remove(9, 5);
  rows.removeAt(7, 0);
  EXPECT_EQ(rows.Count(), 2);
  // Row 1 exists and holds one value, so the bad column 3 raises where a bad row would be ignored.
  EXPECT_THROW(rows.removeAt(1, 3), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(rows.removeAt(2), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(rows.addRange(nullptr, 0), engine::ArgumentNullException);
}

TEST(List2, ChangesARowInPlace) {
  List2<int> rows = rowsOneTwoThenNull();
  // Source and destination are one vector, so growing it must not disturb the values still being
  // copied.
  rows.addRange(rows.get(0), 0);  // a row appended to itself
  EXPECT_EQ(*rows.get(0), (std::vector<int>{1, 2, 1, 2}));
  // Only the first 1 goes: {1, 2, 1, 2} becomes {2, 1, 2}, and removing column 0 then leaves {1,
  // 2}.
  rows.remove(1, 0);
  rows.removeAt(0, 0);
  EXPECT_EQ(*rows.get(0), (std::vector<int>{1, 2}));
  // With one argument the whole row is removed, and the null row moves up to index 0.
  rows.removeAt(0);
  EXPECT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows.get(0), nullptr);
}

}  // namespace
