// DictionaryBuffer: what a pending write or removal shows before and after the merge, the
// slot order the merge keeps, and the callback merge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "module/framework/dictionary_buffer.h"
#include "module/framework/key.h"
#include "tests/module/framework/scheduler_fixture.h"

namespace {

using kyFramework::DictionaryBuffer;
using Buffer = DictionaryBuffer<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Entries come out in the order ForeachKV visits them, so comparing the result with expected
// Entries checks slot order as well as contents.
Entries walk(const Buffer& buffer) {
  Entries out;
  buffer.ForeachKV([&](const std::string& k, int v) { out.emplace_back(k, v); });
  return out;
}

// One sequence of requests on a buffer that starts from `merged`; what the buffer shows for
// key k before the merge, and the entries after it.
struct RequestCase {
  const char* name;
  Entries merged;
  // A plain function pointer is enough because the rows' lambdas capture nothing; each one works
  // only on the buffer it is handed.
  void (*requests)(Buffer& buffer);
  bool containsBefore;
  // Expected from buffer["k"] before the merge; 0 where k is neither merged nor pending.
  int readBefore;
  Entries after;
  bool clears = false;  // Clear empties the main table at once
};

// For lookups a merged value wins over a pending one: with k merged as 1 and 2 pending, reads give
// 1 until the merge. Only a key missing from the main table is read from the pending writes, as in
// the first row.
const RequestCase kRequestCases[] = {
    {"a pending write is seen by lookups only", {}, [](Buffer& b) { b.set("k", 2); }, true, 2, {{"k", 2}}},
    {"a replacement shows the old value and keeps its slot",
     {{"a", 0}, {"k", 1}, {"c", 3}},
     [](Buffer& b) { b.set("k", 2); },
     true,
     1,
     {{"a", 0}, {"k", 2}, {"c", 3}}},
    {"a removal waits for the merge", {{"k", 1}, {"c", 3}}, [](Buffer& b) { b.Remove("k"); }, true, 1, {{"c", 3}}},
    {"removal then write keeps the written value",
     {{"k", 1}},
     [](Buffer& b) {
       // The later write has to win. The removal must not swallow the 2 at the merge, and until
       // then lookups still find the merged 1.
       b.Remove("k");
       b.set("k", 2);
     },
     true,
     1,
     {{"k", 2}}},
    {"write then removal of a merged key leaves it absent",
     {{"k", 1}},
     [](Buffer& b) {
       // The removal must cancel the pending 2 as well as take out the merged 1. If the write
       // survived it, k would be back after the merge.
       b.set("k", 2);
       b.Remove("k");
     },
     true,
     1,
     {}},
    {"write then removal of a new key leaves it absent",
     {},
     [](Buffer& b) {
       // Here k was never merged, so the removal shows at once: lookups stop finding it before any
       // merge, unlike a merged key, which stays visible until then.
       b.set("k", 2);
       b.Remove("k");
     },
     false,
     0,
     {}},
    {"removing an absent key does nothing", {{"a", 0}}, [](Buffer& b) { b.Remove("k"); }, false, 0, {{"a", 0}}},
    {"a new key takes the slot freed last",
     {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}},
     [](Buffer& b) {
       // Slots start as a, b, c, d. Removing b and then c frees slot 1 and then slot 2; the slot
       // freed last is reused first, so k lands in slot 2 and y in slot 1, and the walk reads a,
       // y, k, d.
       b.Remove("b");
       b.Remove("c");
       b.set("k", 4);
       b.set("y", 5);
     },
     true,
     4,
     {{"a", 0}, {"y", 5}, {"k", 4}, {"d", 3}}},
    {"clear drops what is pending and refills from the first slot",
     {{"a", 0}, {"b", 1}},
     [](Buffer& b) {
       // x is pending when Clear runs and must not turn up at the merge. The writes after Clear
       // are pending as usual and fill slots from the start, so k comes before a although a was in
       // the first slot earlier.
       b.set("x", 9);
       b.Clear();
       b.set("k", 1);
       b.set("a", 2);
     },
     true,
     1,
     {{"k", 1}, {"a", 2}},
     true},
};

class Requests : public ::testing::TestWithParam<RequestCase> {};

// Each row runs in three stages: merge the starting entries, make the requests and look at the
// buffer, then merge and look again. A fault in the pending view thus fails apart from a fault in
// the merge itself.
TEST_P(Requests, TakeEffectAtTheMerge) {
  const auto& c = GetParam();
  Buffer buffer;
  // The starting entries take the same route as any write, so they need the Merge below before
  // they count as merged.
  for (auto& [k, v] : c.merged) buffer.set(k, v);
  buffer.Merge();
  const int countBefore = buffer.Count();
  const Entries entriesBefore = walk(buffer);

  c.requests(buffer);
  EXPECT_EQ(buffer.ContainsKey("k"), c.containsBefore);
  // Indexing an absent key must not create it: the row that removes an absent k reads it here and
  // still ends with a alone.
  EXPECT_EQ(buffer["k"], c.readBefore);
  // Count and the walk cover the main table only, so pending requests must leave both unchanged.
  // Clear is the exception, since it empties that table at once.
  if (!c.clears) {
    EXPECT_EQ(buffer.Count(), countBefore);
    EXPECT_EQ(walk(buffer), entriesBefore);
  }
  buffer.Merge();
  EXPECT_EQ(walk(buffer), c.after);
  EXPECT_EQ(buffer.Count(), int(c.after.size()));
  // Requests left in these tables would be applied again by the next merge.
  EXPECT_TRUE(buffer.dict_add.empty());
  EXPECT_TRUE(buffer.dict_remove.empty());
}

// googletest accepts no spaces in a parameterized test's name, so the row descriptions go through
// caseName. The descriptions must also stay distinct, as duplicate names are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, Requests, ::testing::ValuesIn(kRequestCases),
                         [](const auto& info) { return scheduler_testing::caseName(info.param.name); });

TEST(DictionaryBuffer, AWalkThatChangesTheBufferSeesItsOwnChangesOnlyAfterTheMerge) {
  Buffer buffer;
  buffer.set("a", 1);
  buffer.set("b", 2);
  buffer.Merge();
  Entries seen;
  buffer.ForeachKV([&](const std::string& k, int v) {
    seen.emplace_back(k, v);
    // Writing during the walk is allowed because it only queues. Neither a+ nor b+ is visited,
    // otherwise the walk would go on to a++ and beyond.
    buffer.set(k + "+", v * 10);
    // Requested on both visits, the second time with the removal already pending. b is still
    // visited with its 2, which is where b+ gets its 20.
    buffer.Remove("b");
    EXPECT_TRUE(buffer.ContainsKey("b"));
  });
  EXPECT_EQ(seen, (Entries{{"a", 1}, {"b", 2}}));
  buffer.Merge();
  EXPECT_EQ(walk(buffer), (Entries{{"a", 1}, {"a+", 10}, {"b+", 20}}));
}

// Lookups refuse the null key just as changes do, instead of reporting it absent. The two checks
// at the end make sure a refused call has queued nothing.
TEST(DictionaryBuffer, EveryKeyedOperationRefusesTheNullKey) {
  DictionaryBuffer<kyFramework::Key, int> buffer;
  const kyFramework::Key null;
  EXPECT_THROW(buffer.set(null, 1), engine::ArgumentNullException);
  EXPECT_THROW(buffer.Remove(null), engine::ArgumentNullException);
  EXPECT_THROW(buffer.ContainsKey(null), engine::ArgumentNullException);
  EXPECT_THROW(buffer[null], engine::ArgumentNullException);
  EXPECT_TRUE(buffer.dict_add.empty());
  EXPECT_TRUE(buffer.dict_remove.empty());
}

// The callback merge, with list values the way the scheduler's tweener table uses it.
using ListBuffer = DictionaryBuffer<std::string, std::shared_ptr<std::vector<int>>>;
using List = std::shared_ptr<std::vector<int>>;

List list(std::vector<int> values) { return std::make_shared<std::vector<int>>(std::move(values)); }

// A null current means the key is not in the main table yet, and the added list itself becomes the
// value. Otherwise the current list grows in place, so other holders of the same pointer see the
// new items.
const ListBuffer::Combine kAppend = [](List current, List added) {
  if (!current) return added;
  current->insert(current->end(), added->begin(), added->end());
  return current;
};
// Returning null tells the merge to drop the key, so a list that becomes empty does not stay
// behind as an entry. std::erase takes out every element equal to v, not just one.
const ListBuffer::Combine kTakeOut = [](List current, List removed) -> List {
  if (!current) return nullptr;
  for (int v : *removed) std::erase(*current, v);
  return current->empty() ? nullptr : current;
};

TEST(DictionaryBuffer, TheCallbackMergeCombinesRemovalsFirstAndNullRemoves) {
  ListBuffer buffer;
  buffer.set("a", list({1, 2}));
  buffer.set("b", list({3}));
  buffer.Merge();
  std::vector<std::string> calls;
  // Filled directly because Remove takes a key alone, while the callback needs the list of values
  // to take out.
  buffer.dict_remove.Set("b", list({3}));
  buffer.dict_remove.Set("absent", list({9}));
  buffer.set("a", list({4}));
  buffer.set("c", list({5}));
  buffer.Merge(
      [&](List current, List added) {
        calls.push_back(std::string("add ") + (current ? "current" : "null"));
        return kAppend(current, added);
      },
      [&](List current, List removed) {
        calls.push_back(std::string("remove ") + (current ? "current" : "null"));
        return kTakeOut(current, removed);
      });
  // Both removals come before both additions, each group in the order it was queued. A callback
  // also runs for a key missing from the main table, with null as current.
  EXPECT_EQ(calls, (std::vector<std::string>{"remove current", "remove null", "add current", "add null"}));
  EXPECT_EQ(buffer.Count(), 2);
  EXPECT_EQ(*buffer["a"], (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(*buffer["c"], (std::vector<int>{5}));
  // Taking {3} out of {3} empties b's list, so the callback returns null and the key goes. For
  // "absent" the null result must not create an entry.
  EXPECT_FALSE(buffer.ContainsKey("b"));
  EXPECT_FALSE(buffer.ContainsKey("absent"));
}

// A callback that fails stops the merge. What was applied before the failure leaves the
// pending tables, so the next merge does not append the same list a second time.
TEST(DictionaryBuffer, AFailedCallbackMergeIsNotAppliedTwice) {
  ListBuffer buffer;
  buffer.set("a", list({1}));
  buffer.set("b", list({2}));
  buffer.Merge();
  buffer.set("a", list({10}));
  buffer.set("b", list({20}));
  bool fail = true;
  // Only b's pending list starts with 20, so a is combined first and the failure hits the second
  // key.
  auto failOnB = [&](List current, List added) {
    if (fail && (*added)[0] == 20) throw engine::InvalidOperationException("combine failed");
    return kAppend(current, added);
  };
  EXPECT_THROW(buffer.Merge(failOnB, kTakeOut), engine::InvalidOperationException);
  EXPECT_EQ(*buffer["a"], (std::vector<int>{1, 10}));
  fail = false;
  buffer.Merge(failOnB, kTakeOut);
  // Only b was still pending for the second merge. Had a's list stayed queued, this would read {1,
  // 10, 10}.
  EXPECT_EQ(*buffer["a"], (std::vector<int>{1, 10}));
  EXPECT_EQ(*buffer["b"], (std::vector<int>{2, 20}));
  EXPECT_TRUE(buffer.dict_add.empty());
}

// The count at the end shows that asking for b did not add it to the table.
TEST(DictionaryBuffer, ExtensionGetGivesTheDefaultForAnAbsentKey) {
  engine::OrderedDictionary<std::string, int> table{{"a", 1}};
  EXPECT_EQ(kyFramework::Extension::DictionaryBuffer_Extension::Get(table, std::string("a")), 1);
  EXPECT_EQ(kyFramework::Extension::DictionaryBuffer_Extension::Get(table, std::string("b")), 0);
  EXPECT_EQ(table.Count(), 1);
}

}  // namespace
