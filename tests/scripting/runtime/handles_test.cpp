// GC handles: native code's hold on script objects, and what a domain unload does to them.
#include <gtest/gtest.h>

#include <mono/metadata/mono-gc.h>

#include <thread>

#include "scripting/binding/script_function.h"
#include "scripting/runtime/gc_handle.h"
#include "tests/scripting/runtime/script_fixture.h"
#include "tests/scripting/runtime/test_natives.h"

namespace script_tests {
namespace {

class HandlesTest : public ScriptTest {
 protected:
  static void collect() { mono_gc_collect(mono_gc_max_generation()); }
  // A script object that nothing else refers to, made in a frame of its own so that no
  // stale pointer to it stays on this stack for the conservative scan.
  [[gnu::noinline]] scripting::GcHandle makeHandle(scripting::GcHandle::Kind kind) {
    scripting::DomainScope scope(domain());
    return scripting::GcHandle(scripting::construct(scriptClass("ScriptTests.Derived")), kind);
  }
};

TEST_F(HandlesTest, StrongHandleKeepsItsObjectWeakOneDoesNot) {
  scripting::GcHandle strong = makeHandle(scripting::GcHandle::Kind::Strong);
  std::size_t before = domain().liveHandleCount();
  collect();
  {
    scripting::DomainScope scope(domain());
    ASSERT_NE(strong.target(), nullptr);
    MonoMethod* who = scripting::findMethod(scriptClass("ScriptTests.Derived"), "Who", 0);
    EXPECT_EQ(scripting::Thunk<std::string()>(who)(strong.target()), "derived");
  }
  bool cleared = false;
  for (int attempt = 0; attempt < 5 && !cleared; ++attempt) {
    scripting::GcHandle weak = makeHandle(scripting::GcHandle::Kind::Weak);
    collect();
    cleared = weak.target() == nullptr;
  }
  EXPECT_TRUE(cleared);
  strong.reset();
  EXPECT_EQ(domain().liveHandleCount(), before - 1);
}

TEST_F(HandlesTest, UnloadFreesHandlesAndLeavesThemEmpty) {
  scripting::GcHandle held = makeHandle(scripting::GcHandle::Kind::Strong);
  call<void>("StoreTripler");
  EXPECT_EQ(storedFunction()(5), 15);
  EXPECT_GE(domain().liveHandleCount(), 2u);

  domain().unload();
  EXPECT_TRUE(domain().unloaded());
  EXPECT_EQ(domain().liveHandleCount(), 0u);
  EXPECT_EQ(held.target(), nullptr);
  held.reset();  // nothing left to free
  EXPECT_THROW(storedFunction()(5), engine::NullReferenceException);
  storedFunction() = nullptr;
}

TEST_F(HandlesTest, MovedHandleKeepsOneRegistration) {
  scripting::GcHandle first = makeHandle(scripting::GcHandle::Kind::Strong);
  std::size_t count = domain().liveHandleCount();
  scripting::GcHandle second = std::move(first);
  EXPECT_EQ(first.target(), nullptr);
  EXPECT_NE(second.target(), nullptr);
  EXPECT_EQ(domain().liveHandleCount(), count);
}

TEST_F(HandlesTest, HandleReleasedOnAThreadMonoNeverSaw) {
  scripting::GcHandle held = makeHandle(scripting::GcHandle::Kind::Strong);
  std::size_t count = domain().liveHandleCount();
  std::thread([&] { held.reset(); }).join();
  EXPECT_EQ(domain().liveHandleCount(), count - 1);
}

}  // namespace
}  // namespace script_tests
