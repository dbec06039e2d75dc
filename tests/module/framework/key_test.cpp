// Keys: equality and identity by kind, their text for error tags, and keys of objects that
// have been destroyed.
#include "module/framework/key.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ordered_dictionary.h"
#include "tests/module/framework/scheduler_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

using kyFramework::Key;
using kyFramework::KeyObject;

// A script object whose class defines equality by an id.
class ScriptObject : public KeyObject {
 public:
  explicit ScriptObject(int id, std::string text = "ScriptObject") : id_(id), text_(std::move(text)) {}
  // The cast gives null for an object of another class, which makes the two unequal instead of
  // failing.
  bool equals(const KeyObject& other) const override {
    auto* o = dynamic_cast<const ScriptObject*>(&other);
    return o && o->id_ == id_;
  }
  // Built from the same id that equals compares, so equal objects hash alike, as a table lookup
  // needs.
  std::size_t hash() const override { return std::size_t(id_); }
  // Identity goes by address, so two objects with id 7 are equal but not the same.
  bool sameObject(const KeyObject& other) const override { return &other == this; }
  std::string text() const override { return text_; }

 private:
  int id_;
  std::string text_;
};

// A script string: equal to native texts by value.
class ScriptText : public ScriptObject {
 public:
  // Every script text gets id 0, so the inherited equals and hash cannot tell two values apart.
  // The value reaches Key through textValue, and the row pairing this with a native "x" expects
  // both to hash alike.
  explicit ScriptText(std::string value) : ScriptObject(0, value), value_(std::move(value)) {}
  // Points into this object, so it is valid only while the object lives.
  const std::string* textValue() const override { return &value_; }

 private:
  std::string value_;
};

// The members are public because the row functions of the table below are not members and reach
// them through a KeyTest reference.
class KeyTest : public testing_support::EngineTest {
 public:
  engine::GameObject* a = engine::GameObject::Create("a");
  engine::GameObject* b = engine::GameObject::Create("b");
};

struct PairCase {
  const char* name;
  Key (*first)(KeyTest&);
  // Receives the first key so that a row can return a copy of it, which is how the copied text
  // comes to be the same object and not just equal.
  Key (*second)(KeyTest&, const Key& first);
  bool equal;
  bool same;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second googletest
// Test base beside the one KeyTest already has.
class KeyPairs : public KeyTest, public ::testing::WithParamInterface<PairCase> {};

// Each row builds its two keys from the fixture's objects.
const PairCase kPairs[] = {
    {"a copied text", [](KeyTest&) { return Key("x"); }, [](KeyTest&, const Key& first) { return first; }, true, true},
    {"two texts of one value", [](KeyTest&) { return Key("x"); },
     [](KeyTest&, const Key&) { return Key(std::string("x")); }, true, false},
    {"two texts", [](KeyTest&) { return Key("x"); }, [](KeyTest&, const Key&) { return Key("y"); }, false, false},
    {"one object twice", [](KeyTest& t) { return Key(t.a); }, [](KeyTest& t, const Key&) { return Key(t.a); }, true,
     true},
    {"two objects", [](KeyTest& t) { return Key(t.a); }, [](KeyTest& t, const Key&) { return Key(t.b); }, false, false},
    {"an object and its name", [](KeyTest& t) { return Key(t.a); }, [](KeyTest&, const Key&) { return Key("a"); },
     false, false},
    {"script objects equal by their class", [](KeyTest&) { return Key(std::make_shared<ScriptObject>(7)); },
     [](KeyTest&, const Key&) { return Key(std::make_shared<ScriptObject>(7)); }, true, false},
    {"script objects unequal by their class", [](KeyTest&) { return Key(std::make_shared<ScriptObject>(7)); },
     [](KeyTest&, const Key&) { return Key(std::make_shared<ScriptObject>(8)); }, false, false},
    {"a script text and a native text", [](KeyTest&) { return Key(std::make_shared<ScriptText>("x")); },
     [](KeyTest&, const Key&) { return Key("x"); }, true, false},
    {"two null keys", [](KeyTest&) { return Key(); }, [](KeyTest&, const Key&) { return Key(nullptr); }, true, true},
    {"null and a text", [](KeyTest&) { return Key(); }, [](KeyTest&, const Key&) { return Key(""); }, false, false},
};

TEST_P(KeyPairs, CompareByTheirKind) {
  Key first = GetParam().first(*this);
  Key second = GetParam().second(*this, first);
  EXPECT_EQ(first == second, GetParam().equal);
  // Checked in both directions because the operands may be of different kinds, such as a script
  // text and a native one, and equality must not depend on which is on the left.
  EXPECT_EQ(second == first, GetParam().equal);
  EXPECT_EQ(first.sameObject(second), GetParam().same);
  // Equal keys must hash alike, or a table would miss one of them. Unequal keys may collide, so
  // nothing is asked of their hashes.
  if (GetParam().equal) {
    EXPECT_EQ(first.hash(), second.hash());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyPairs, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return scheduler_testing::caseName(info.param.name); });

TEST_F(KeyTest, TheTextOfAKeyIsSafeOnceItsObjectIsDestroyed) {
  auto* component = a->AddComponent<scheduler_testing::Probe>();
  Key object(component);
  // The braces matter: with parentheses this would declare a function taking a Ref parameter named
  // component.
  Key ref{engine::Ref<scheduler_testing::Probe>(component)};
  EXPECT_EQ(object.text(), "a (Probe)");
  EXPECT_TRUE(object == ref);
  engine::Object::DestroyImmediate(a);
  step();  // the object's memory is freed at the end of the frame
  // The component's memory is gone, so the key must notice that without reading the object and
  // give "null" instead of the name.
  EXPECT_EQ(object.text(), "null");
  EXPECT_TRUE(object == ref);  // identity outlives the object
  EXPECT_FALSE(object == Key(b));
  EXPECT_EQ(Key("tag").text(), "tag");
  EXPECT_EQ(Key().text(), "null");
  EXPECT_EQ(Key(std::make_shared<ScriptObject>(1, "Player(1)")).text(), "Player(1)");
  // The casts pick the constructor for each pointer type. A null pointer of any of these types
  // must give the null key, not a text or object key holding nothing.
  EXPECT_TRUE(Key(static_cast<const char*>(nullptr)).isNull());
  EXPECT_TRUE(Key(static_cast<engine::Object*>(nullptr)).isNull());
  EXPECT_TRUE(Key(std::shared_ptr<const KeyObject>()).isNull());
}

// The three forms of "x" replace one another's value, 1 then 2 then 3, and the object's two keys
// do the same with 4 and 5, which leaves two entries.
TEST_F(KeyTest, EqualKeysShareOneEntryOfAnOrderedTable) {
  engine::OrderedDictionary<Key, int> table;
  table.Set("x", 1);
  table.Set(Key(std::string("x")), 2);
  table.Set(Key(std::make_shared<ScriptText>("x")), 3);
  table.Set(a, 4);
  table.Set(Key(a), 5);
  EXPECT_EQ(table.Count(), 2);
  // Looked up by native text, although the last write came through a script text.
  EXPECT_EQ(table.at("x"), 3);
  EXPECT_EQ(table.at(a), 5);
}

}  // namespace
