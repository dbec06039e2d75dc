/*
 * Drives components through whole frames and checks the exact order of the life-cycle calls they
 * receive. A recording component appends tagged entries to a journal shared through the fixture,
 * and optional hooks let a test add, destroy or throw from inside a call. Tests usually clear the
 * journal after the setup frame, so the later comparison covers just the frames of interest. Ref
 * handles watch whether objects outlive a destroy call, since a raw pointer must not be used once
 * its object is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;

namespace {

using Journal = std::vector<std::string>;

// Writes every life-cycle call it gets into a journal, tagged with its own tag.
class Recorder : public Behaviour {
 public:
  // The journal is borrowed and must outlive the calls that note into it.
  Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  // Both hooks run after the entry is noted, so whatever a hook causes appears behind it:
  // "a.Start" comes before the "b.Awake" that its hook triggers.
  std::function<void()> onUpdate;
  std::function<void()> onStart;

  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override {
    note("Start");
    if (onStart) onStart();
  }
  void Update() override {
    note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { note("Quit"); }

 private:
  void note(const std::string& what) { journal_->push_back(tag_ + "." + what); }
  Journal* journal_;
  std::string tag_;
};

class LifeCycle : public testing_support::EngineTest {
 protected:
  Journal journal;
  // On an active object, Awake and OnEnable are already in the journal when this returns. Start
  // waits for a frame.
  Recorder* add(GameObject* go, const std::string& tag) { return go->AddComponent<Recorder>(&journal, tag); }
};

// The phases run across all components: both Starts come before the first Update, and both Updates
// before the first LateUpdate. Within a phase, the order is that of creation.
TEST_F(LifeCycle, FrameOrderAcrossComponents) {
  auto* a = add(GameObject::Create("a"), "a");
  auto* b = add(GameObject::Create("b"), "b");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  step();
  EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  journal.clear();
  step();
  EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  (void)a;
  (void)b;
}

TEST_F(LifeCycle, ComponentAddedDuringFrameStartsNextFrameThenUpdates) {
  auto* host = GameObject::Create("host");
  auto* a = add(host, "a");
  int frames = 0;
  a->onUpdate = [&] {
    // The counter limits this to one addition; without it, another component would be added in
    // each frame.
    if (++frames == 1) add(host, "late");
  };
  step();
  // Drops the first frame, including late's Awake and OnEnable. The "late.Start" seen afterwards
  // therefore belongs to the second frame.
  journal.clear();
  step();
  EXPECT_EQ(journal, (Journal{"late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifeCycle, ComponentAddedInStartWaitsForNextFrame) {
  auto* host = GameObject::Create("host");
  auto* a = add(host, "a");
  // Adding b while the Start pass is under way must not extend that pass. b wakes at once, but
  // gets neither Start nor Update in this frame.
  a->onStart = [&] { add(host, "b"); };
  step();
  EXPECT_EQ(journal,
            (Journal{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "a.Update", "a.LateUpdate"}));
  journal.clear();
  step();
  EXPECT_EQ(journal.front(), "b.Start");
}

TEST_F(LifeCycle, DeferredDestroyKeepsObjectUntilEndOfFrame) {
  auto* go = GameObject::Create("go");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(go->transform());
  Ref<Recorder> parentRecorder = add(go, "p");
  Ref<Recorder> childRecorder = add(child, "c");
  Ref<GameObject> goRef = go;
  step();
  journal.clear();

  // Destroy only schedules here, so the references stay alive until the step ends. OnDisable then
  // runs parent first and OnDestroy child first, which lets a parent's OnDestroy run after its
  // children's. The second call must not add a second pair of entries.
  Object::Destroy(go);
  Object::Destroy(go);  // repeat-safe
  EXPECT_TRUE(goRef.alive());
  EXPECT_TRUE(childRecorder.alive());
  step();
  EXPECT_FALSE(goRef.alive());
  EXPECT_FALSE(parentRecorder.alive());
  EXPECT_FALSE(childRecorder.alive());
  EXPECT_TRUE(goRef.destroyed());
  // Still updated in the frame of the call, then disabled and destroyed, children included.
  EXPECT_EQ(journal, (Journal{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                              "c.OnDestroy", "p.OnDestroy"}));
  EXPECT_EQ(player().objectCount(), 0u);
  journal.clear();
  step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifeCycle, DestroyedObjectThroughRefThrowsInsteadOfCrashing) {
  Ref<Recorder> recorder = add(GameObject::Create("go"), "r");
  Ref<Recorder> never;
  // Takes effect before returning, with no frame in between, so the checks below need no step.
  Object::DestroyImmediate(recorder->gameObject());
  EXPECT_FALSE(recorder.alive());
  // A Ref whose target was destroyed and one that never had a target fail with different
  // exceptions, and callers can tell them apart.
  EXPECT_THROW(recorder->enabled(), engine::MissingReferenceException);
  EXPECT_THROW(never->enabled(), engine::NullReferenceException);
  EXPECT_EQ(recorder.tryGet(), nullptr);
  EXPECT_TRUE(recorder == nullptr);
  step();  // the freed memory is never touched again
}

TEST_F(LifeCycle, DestroyingOneComponentLeavesTheObject) {
  auto* go = GameObject::Create("go");
  Ref<Recorder> r = add(go, "r");
  step();
  journal.clear();
  Object::Destroy(r);
  step();
  EXPECT_FALSE(r.alive());
  // The object itself is still usable through its raw pointer, because only the component was
  // destroyed.
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.back(), "r.OnDestroy");
  // The transform is part of the object and cannot go on its own.
  Object::DestroyImmediate(go->transform());
  EXPECT_NE(go->transform(), nullptr);
  EXPECT_TRUE(log().contains("not permitted"));
}

TEST_F(LifeCycle, DestroyFromOnDestroyAndDuringUpdateIsSafe) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  Ref<GameObject> bRef = b;
  auto* ra = add(a, "a");
  add(b, "b");
  // a destroys itself and b during its own Update.
  ra->onUpdate = [&] {
    // The running lambda is held by a's own recorder, and it still reads its captures on the next
    // line. The recorder's memory must therefore last until this Update returns, even though a is
    // destroyed immediately.
    Object::DestroyImmediate(a);
    Object::Destroy(bRef);
  };
  step();
  EXPECT_FALSE(bRef.alive());
  EXPECT_EQ(player().objectCount(), 0u);
}

TEST_F(LifeCycle, ThrowingUpdateIsLoggedAndFrameGoesOn) {
  // Created first so that it throws before good is updated; the good entries then show that the
  // loop carried on.
  auto* bad = add(GameObject::Create("bad"), "bad");
  add(GameObject::Create("good"), "good");
  bad->onUpdate = [] { throw engine::ArgumentException("broken", "at Bad.Update"); };
  step();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good.LateUpdate"), journal.end());
  auto entries = log().entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0].message, "broken");
  // The second argument ends up as the entry's stack and stays out of its message.
  EXPECT_EQ(entries[0].stack, "at Bad.Update");
}

TEST_F(LifeCycle, InactiveObjectsAreNotUpdatedAndAwakeWaitsForActivation) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  // The child's own flag is not touched; it becomes inactive through its parent.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  add(child, "c");
  EXPECT_TRUE(journal.empty());  // Awake waits until the object is active
  step();
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  // The calls arrive inside SetActive, before any step. Start, Update and LateUpdate follow in the
  // next frame.
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
  step();
  EXPECT_EQ(journal.back(), "c.LateUpdate");
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
}

TEST_F(LifeCycle, DisabledComponentSkipsUpdateButStaysAttached) {
  auto* r = add(GameObject::Create("go"), "r");
  step();
  r->setEnabled(false);
  EXPECT_EQ(journal.back(), "r.OnDisable");
  journal.clear();
  step();
  EXPECT_TRUE(journal.empty());
  // Enabling again brings OnEnable but no second Awake or Start, as those ran in the first frame.
  r->setEnabled(true);
  step();
  EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycle, PauseQuitAndTearDownNotify) {
  add(GameObject::Create("go"), "r");
  step();
  journal.clear();
  player().pause(true);
  player().pause(false);
  player().quit();
  EXPECT_TRUE(player().quitRequested());
  // Tears down inside the test body so the journal can still be checked. Quit has to come before
  // OnDisable and OnDestroy.
  shutDown();
  EXPECT_EQ(journal, (Journal{"r.Pause", "r.Resume", "r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifeCycle, FindByNameAndPathAndKeptObjectsSurviveSceneUnload) {
  auto* root = GameObject::Create("Root");
  auto* leaf = GameObject::Create("Leaf");
  leaf->transform()->SetParent(root->transform());
  auto* kept = GameObject::Create("Kept");
  GameObject::DontDestroyOnLoad(kept);
  // A bare name matches at any depth, while a path must run from parent to child, so the reversed
  // path finds nothing. An inactive object is not found even by its right name.
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Root/Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Leaf/Root"), nullptr);
  leaf->SetActive(false);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);

  Ref<GameObject> rootRef = root, keptRef = kept;
  // Kept belongs to no unloaded scene after DontDestroyOnLoad, so it stays while Root goes.
  player().destroySceneObjects(player().activeScene());
  EXPECT_FALSE(rootRef.alive());
  EXPECT_TRUE(keptRef.alive());
  EXPECT_EQ(GameObject::Find("Kept"), kept);
}

}  // namespace
