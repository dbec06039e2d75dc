#include "engine/core/ordered_dictionary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using engine::OrderedDictionary;

namespace {

using Table = OrderedDictionary<std::string, int>;

std::vector<std::string> keysOf(const Table& t) { return t.Keys(); }

// Applies a script of operations: "+k" adds k (value = running number), "-k" removes k,
// "=k" sets k to -1, "!" clears.
void run(Table& t, const std::vector<std::string>& script) {
  int n = 0;
  for (const auto& step : script) {
    std::string key = step.substr(1);
    switch (step[0]) {
      case '+':
        t.Add(key, ++n);
        break;
      case '-':
        t.Remove(key);
        break;
      case '=':
        t.Set(key, -1);
        break;
      case '!':
        t.Clear();
        break;
    }
  }
}

}  // namespace

TEST(OrderedDictionary, NewKeysTakeTheMostRecentlyFreedSlotElseASlotAfterTheLast) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"insertion order", {"+a", "+b", "+c"}, {"a", "b", "c"}},
      {"a freed slot is reused", {"+a", "+b", "+c", "-b", "+d"}, {"a", "d", "c"}},
      // Free slots form a stack: the last one freed is the first one taken.
      {"last freed first", {"+a", "+b", "+c", "+d", "-b", "-c", "+x", "+y"}, {"a", "y", "x", "d"}},
      {"all removed, refilled backwards", {"+a", "+b", "+c", "-a", "-b", "-c", "+x", "+y", "+z"}, {"z", "y", "x"}},
      {"free slots used up, then appended", {"+a", "+b", "-a", "+x", "+y"}, {"x", "b", "y"}},
      {"a removed key added again returns to its slot", {"+a", "+b", "+c", "-b", "+b"}, {"a", "b", "c"}},
      {"replacing keeps the slot", {"+a", "+b", "+c", "=a", "=c"}, {"a", "b", "c"}},
      {"set of a new key follows the slot rule", {"+a", "+b", "-a", "=z"}, {"z", "b"}},
      {"removing an absent key changes nothing", {"+a", "-q", "+b"}, {"a", "b"}},
      // After Clear the freed slots are forgotten: new keys fill from slot 0.
      {"clear refills from the first slot", {"+a", "+b", "+c", "-a", "!", "+x", "+y"}, {"x", "y"}},
      {"clear then free-slot rule again", {"+a", "+b", "!", "+p", "+q", "+r", "-p", "+s"}, {"s", "q", "r"}},
  };
  for (const auto& c : cases) {
    Table t;
    run(t, c.script);
    EXPECT_EQ(keysOf(t), c.order) << c.name;
    EXPECT_EQ(t.Count(), int(c.order.size())) << c.name;
  }
}

TEST(OrderedDictionary, ReplacedValueIsSeenInItsSlot) {
  Table t{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_FALSE(t.Set("b", 20));
  EXPECT_TRUE(t.Set("d", 4));
  EXPECT_EQ(t.Values(), (std::vector<int>{1, 20, 3, 4}));
}

// A reference model of the slot rule, checked against the table over many random steps
// with a small key space (so removals, re-adds and collisions are frequent).
TEST(OrderedDictionary, MatchesASlotModelOverRandomOperations) {
  std::vector<std::optional<std::pair<int, int>>> slots;
  std::vector<std::size_t> freed;
  auto modelFind = [&](int key) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (slots[i] && slots[i]->first == key) return i;
    return std::nullopt;
  };

  OrderedDictionary<int, int> table;
  std::mt19937 random(12345);
  for (int step = 0; step < 20000; ++step) {
    int key = int(random() % 64);
    int op = int(random() % 100);
    if (op < 50) {
      if (auto at = modelFind(key)) {
        slots[*at]->second = step;
      } else if (!freed.empty()) {
        slots[freed.back()] = std::pair{key, step};
        freed.pop_back();
      } else {
        slots.push_back(std::pair{key, step});
      }
      table.Set(key, step);
    } else if (op < 95) {
      auto at = modelFind(key);
      if (at) {
        slots[*at].reset();
        freed.push_back(*at);
      }
      ASSERT_EQ(table.Remove(key), at.has_value());
    } else if (op == 99) {
      slots.clear();
      freed.clear();
      table.Clear();
    }

    if (step % 97 == 0 || step > 19900) {
      std::vector<std::pair<int, int>> expected;
      for (const auto& s : slots)
        if (s) expected.push_back(*s);
      std::vector<std::pair<int, int>> actual;
      for (const auto& [k, v] : table) actual.emplace_back(k, v);
      ASSERT_EQ(actual, expected) << "after step " << step;
      for (int k = 0; k < 64; ++k) {
        auto at = modelFind(k);
        ASSERT_EQ(table.ContainsKey(k), at.has_value());
        if (at) {
          ASSERT_EQ(table.at(k), slots[*at]->second);
        }
      }
    }
  }
}

TEST(OrderedDictionary, FailuresAreTheManagedOnesAndLeaveTheTableAsItWas) {
  Table t{{"a", 1}, {"b", 2}};
  EXPECT_THROW(t.Add("a", 9), engine::ArgumentException);
  EXPECT_EQ(t.at("a"), 1);
  EXPECT_EQ(t.Count(), 2);

  EXPECT_THROW(t.at("zz"), engine::KeyNotFoundException);
  int value = 7;
  EXPECT_FALSE(t.TryGetValue("zz", value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(t.TryGetValue("b", value));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(t.GetValueOrDefault("zz", -5), -5);
  EXPECT_EQ(t.find("zz"), nullptr);
  EXPECT_FALSE(t.Remove("zz"));
  EXPECT_TRUE(t.TryAdd("c", 3));
  EXPECT_FALSE(t.TryAdd("c", 4));
  EXPECT_EQ(t.at("c"), 3);
  int removed = 0;
  EXPECT_TRUE(t.Remove("c", removed));
  EXPECT_EQ(removed, 3);
  EXPECT_EQ(keysOf(t), (std::vector<std::string>{"a", "b"}));
}

TEST(OrderedDictionary, ChangingTheKeySetDuringEnumerationThrowsAtTheNextStep) {
  auto enumerateWhile = [](auto change) {
    Table t{{"a", 1}, {"b", 2}, {"c", 3}};
    for (auto& entry : t)
      if (entry.first == "a") change(t);
  };
  EXPECT_THROW(enumerateWhile([](Table& t) { t.Remove("c"); }), engine::InvalidOperationException);
  EXPECT_THROW(enumerateWhile([](Table& t) { t.Add("d", 4); }), engine::InvalidOperationException);
  EXPECT_THROW(enumerateWhile([](Table& t) { t.Clear(); }), engine::InvalidOperationException);
  // Replacing a value, or an operation that changes nothing, is not a change of the key set.
  EXPECT_NO_THROW(enumerateWhile([](Table& t) { t.Set("b", 20); }));
  EXPECT_NO_THROW(enumerateWhile([](Table& t) { t.Remove("absent"); }));

  Table t{{"a", 1}, {"b", 2}};
  for (auto& [key, value] : t) value *= 10;  // writing through the iterator is fine
  EXPECT_EQ(t.Values(), (std::vector<int>{10, 20}));
}

namespace {

// A key type of the module's kind: its own hash and equality, here case-insensitive and
// with every key in one bucket so that chains and removals inside chains are exercised.
struct NameKey {
  std::string text;
};
struct CollidingHash {
  std::size_t operator()(const NameKey&) const { return 42; }
};
struct CaseInsensitiveEqual {
  bool operator()(const NameKey& a, const NameKey& b) const {
    if (a.text.size() != b.text.size()) return false;
    for (std::size_t i = 0; i < a.text.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a.text[i])) != std::tolower(static_cast<unsigned char>(b.text[i])))
        return false;
    return true;
  }
};

struct ThrowingHash {
  bool* armed;
  std::size_t operator()(int key) const {
    if (*armed) throw engine::Exception("hash failed");
    return std::size_t(key);
  }
};

}  // namespace

TEST(OrderedDictionary, CustomHashAndEqualityPlugIn) {
  OrderedDictionary<NameKey, int, CollidingHash, CaseInsensitiveEqual> t;
  for (int i = 0; i < 50; ++i) t.Add(NameKey{"key" + std::to_string(i)}, i);
  EXPECT_THROW(t.Add(NameKey{"KEY7"}, 0), engine::ArgumentException);
  EXPECT_TRUE(t.Remove(NameKey{"Key10"}));
  EXPECT_TRUE(t.Remove(NameKey{"key0"}));
  t.Set(NameKey{"new"}, 100);
  EXPECT_EQ(t.begin()->first.text, "new");  // took slot 0, freed last
  EXPECT_EQ(t.at(NameKey{"KEY49"}), 49);
  EXPECT_FALSE(t.ContainsKey(NameKey{"key10"}));
  EXPECT_EQ(t.Count(), 49);
}

TEST(OrderedDictionary, AThrowingHashLeavesTheTableUnchanged) {
  bool armed = false;
  OrderedDictionary<int, int, ThrowingHash> t(ThrowingHash{&armed});
  t.Add(1, 10);
  t.Add(2, 20);
  armed = true;
  EXPECT_THROW(t.Add(3, 30), engine::Exception);
  EXPECT_THROW(t.Remove(1), engine::Exception);
  armed = false;
  EXPECT_EQ(t.Keys(), (std::vector<int>{1, 2}));
  t.Add(3, 30);
  EXPECT_EQ(t.Keys(), (std::vector<int>{1, 2, 3}));
}

TEST(OrderedDictionary, GrowingKeepsSlotsAndHoldsMoveOnlyValues) {
  OrderedDictionary<int, std::unique_ptr<int>> t;
  for (int i = 0; i < 1000; ++i) t.Add(i, std::make_unique<int>(i));
  for (int i = 0; i < 1000; i += 2) EXPECT_TRUE(t.Remove(i));
  // Re-added keys take the freed slots from the most recent: 998's slot first.
  for (int i = 0; i < 500; ++i) t.Add(10000 + i, std::make_unique<int>(-i));
  for (int i = 0; i < 100; ++i) t.Add(20000 + i, std::make_unique<int>(0));
  std::vector<int> keys = t.Keys();
  ASSERT_EQ(keys.size(), 1100u);
  EXPECT_EQ(keys[0], 10499);  // slot 0 was freed first, so it is taken last
  EXPECT_EQ(keys[1], 1);
  EXPECT_EQ(keys[998], 10000);  // slot 998 was freed last
  EXPECT_EQ(keys[999], 999);
  EXPECT_EQ(keys[1000], 20000);
  EXPECT_EQ(*t.at(999), 999);
  EXPECT_EQ(*t.at(10001), -1);
}

TEST(OrderedDictionary, CopiesAndMovesKeepSlotsAndLeaveTheSourceUsable) {
  Table source;
  run(source, {"+a", "+b", "+c", "-a"});  // slot 0 free
  Table copy = source;
  copy.Add("x", 9);  // the copy has its own free slot
  EXPECT_EQ(keysOf(copy), (std::vector<std::string>{"x", "b", "c"}));

  Table moved = std::move(source);
  EXPECT_EQ(keysOf(moved), (std::vector<std::string>{"b", "c"}));
  moved.Add("y", 1);
  EXPECT_EQ(keysOf(moved), (std::vector<std::string>{"y", "b", "c"}));
  EXPECT_EQ(source.Count(), 0);  // NOLINT: the moved-from table is empty and usable
  source.Add("z", 2);
  EXPECT_EQ(keysOf(source), (std::vector<std::string>{"z"}));

  auto it = copy.begin();
  copy = moved;  // an iterator over the replaced content ends
  EXPECT_THROW(++it, engine::InvalidOperationException);
}
