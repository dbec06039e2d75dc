// The log console: one per process, shown by any message, a line per message made on the
// main thread, the last hundred kept, and silent once destroyed.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/content/asset_store.h"
#include "engine/content/object_tree.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "module/billiards/console/ovk_console.h"
#include "module/billiards/console/ovk_console_log.h"
#include "module/billiards/console/ovk_console_resource.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using ovk::console::OvkConsole;
using ovk::console::OvkConsoleLog;

// Each test obtains its own console, and step() runs one engine frame, which is when waiting
// messages turn into lines.
class Console : public testing_support::EngineTest {
 protected:
  // The result refers into the line's own component, so it is good only while that line lives.
  static const OvkConsoleLog::Label& label(const Ref<GameObject>& line) {
    return line->GetComponent<OvkConsoleLog>()->_msgLabel;
  }
};

TEST_F(Console, MadeOnceFromTheBuiltInResourceAndKeptAcrossLoads) {
  OvkConsole* console = OvkConsole::GetInstance();
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(OvkConsole::GetInstance(), console);
  EXPECT_FALSE(console->isVisible());
  EXPECT_FALSE(console->_visual->activeSelf());
  EXPECT_EQ(console->_maximumLogInstances, 100);
  // Living in the kept scene is what lets the console outlast the unloading of scene 0 below.
  EXPECT_EQ(console->gameObject()->scene(), engine::kKeptScene);
  player().destroySceneObjects(0);
  EXPECT_EQ(OvkConsole::GetInstance(), console);
}

TEST_F(Console, AMessageShowsTheConsoleAndItsLineComesNextFrame) {
  OvkConsole* console = OvkConsole::GetInstance();
  // Nothing is published directly here, so this also proves that the console listens to the
  // engine's log.
  engine::Debug::Log("hello");
  EXPECT_TRUE(console->isVisible());
  EXPECT_TRUE(console->_visual->activeSelf());
  // Showing is immediate, but the message is still waiting: its line object is made by the next
  // step().
  EXPECT_TRUE(console->lines().empty());
  step();
  ASSERT_EQ(console->lines().size(), 1u);
  const Ref<GameObject>& line = console->lines().front();
  EXPECT_EQ(line->transform()->parent(), console->_spawnPoint.get());
  EXPECT_EQ(label(line).text, "hello");

  // Hidden, messages wait; the next message shows the console again.
  console->Hide();
  console->Publish("waiting");
  // Publish shows the console again, so it has to be hidden a second time before the step, or
  // "waiting" would become a line.
  console->Hide();
  step();
  EXPECT_EQ(console->lines().size(), 1u);
  EXPECT_EQ(console->pendingCount(), 1u);
  engine::Debug::LogError("boom");
  EXPECT_TRUE(console->isVisible());
  step();
  // The line already there, the held-back "waiting" and then "boom" make three, in the order they
  // were published.
  ASSERT_EQ(console->lines().size(), 3u);
  EXPECT_EQ(label(console->lines().back()).text, "boom");
  console->Toggle();
  EXPECT_FALSE(console->isVisible());
}

TEST_F(Console, TheHundredAndFirstLineDestroysTheFirst) {
  OvkConsole* console = OvkConsole::GetInstance();
  // This line gets a frame of its own so that a handle to it can be taken before the limit is
  // reached.
  console->Publish("line 0");
  step();
  // A copy of the handle, not a reference into lines(), because the front entry is dropped when
  // the list overflows. The copy can still be asked whether the object lives.
  const Ref<GameObject> first = console->lines().front();
  for (int i = 1; i <= 100; ++i) console->Publish("line " + std::to_string(i));
  step();
  EXPECT_EQ(console->lines().size(), 100u);
  EXPECT_FALSE(first.alive());
  EXPECT_EQ(label(console->lines().front()).text, "line 1");

  // Left waiting on purpose, so that Dispose has both a hundred lines and a pending message to
  // clear. The step afterwards would bring up the message if it had survived.
  console->Publish("one more");
  console->Dispose();
  step();
  EXPECT_TRUE(console->lines().empty());
  EXPECT_EQ(console->pendingCount(), 0u);
}

TEST_F(Console, LinesAreColouredByLevel) {
  OvkConsole* console = OvkConsole::GetInstance();
  // A line template that starts green.
  console->_logTemplate = engine::AssetStore::current().create<engine::GameObjectTemplate>(
      nlohmann::ordered_json::parse(
          R"({"name": "line", "components": [{"type": "OvkConsoleLog", "properties": {"color": [0, 1, 0, 1]}}]})"),
      "");
  // Green is the template's own colour, so level 1 is expected to end up with it, while 0 and -1
  // must replace it with white and red.
  const struct {
    int level;
    engine::Color color;
  } cases[] = {{0, engine::Color::white()}, {-1, engine::Color::red()}, {1, engine::Color::green()}};
  for (const auto& c : cases) console->Publish(c.level, "level " + std::to_string(c.level));
  step();
  ASSERT_EQ(console->lines().size(), 3u);
  // Lines keep the order of publishing, so line i belongs to cases[i].
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(label(console->lines()[i]).color.Equals(cases[i].color)) << cases[i].level;
  }
}

TEST_F(Console, AConsoleInTheSceneIsTheOneAndASecondDestroysItself) {
  // The tree below names its component by a string, so the type has to be registered before the
  // tree is built.
  ovk::console::RegisterConsoleComponents();
  GameObject* fromScene = engine::BuildObjectTree(
      nlohmann::ordered_json::parse(R"({"name": "Scene Console", "components": [{"type": "OvkConsole"}],
                                        "children": [{"name": "Panel", "active": false}]})"),
      nullptr, engine::AssetResolver());
  OvkConsole* console = fromScene->GetComponent<OvkConsole>();
  // This is the first request for the instance in the test, so it has to find the console from the
  // scene instead of making one.
  EXPECT_EQ(OvkConsole::GetInstance(), console);

  GameObject* other = GameObject::Create("Another Console");
  other->AddComponent<OvkConsole>();
  // The object is expected to be gone after the step, when the raw pointer could no longer be
  // used; the handle can still tell.
  const Ref<GameObject> second(other);
  step();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(OvkConsole::GetInstance(), console);
}

TEST_F(Console, MessagesFromOtherThreadsShowOnTheNextFrame) {
  OvkConsole* console = OvkConsole::GetInstance();
  // Joining at once means the worker's message has been delivered before the checks, so they do
  // not depend on timing.
  std::thread([] { engine::Debug::Log("from a worker"); }).join();
  // A message from another thread is queued but does not touch visibility; the main thread shows
  // the console during the next step.
  EXPECT_FALSE(console->isVisible());
  EXPECT_EQ(console->pendingCount(), 1u);
  step();
  EXPECT_TRUE(console->isVisible());
  ASSERT_EQ(console->lines().size(), 1u);
  EXPECT_EQ(label(console->lines().front()).text, "from a worker");
}

// A destroyed console no longer hears the log, from any thread; a new one is made when asked.
TEST_F(Console, ADestroyedConsoleStopsListening) {
  OvkConsole* console = OvkConsole::GetInstance();
  // Taken before the destruction, after which the raw pointer must not be used.
  const Ref<OvkConsole> handle(console);
  engine::Object::DestroyImmediate(console->gameObject());
  EXPECT_FALSE(handle.alive());
  engine::Debug::Log("after");
  std::thread([] { engine::Debug::Log("after, from a worker"); }).join();
  step();
  OvkConsole* fresh = OvkConsole::GetInstance();
  // Handles are compared instead of addresses, since a new console could be allocated where the
  // old one was.
  EXPECT_NE(Ref<OvkConsole>(fresh), handle);
  // Messages logged while no console existed are not saved up for the next one, which therefore
  // also starts hidden.
  EXPECT_EQ(fresh->pendingCount(), 0u);
  EXPECT_FALSE(fresh->isVisible());
}

}  // namespace
