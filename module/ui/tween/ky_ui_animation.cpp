/*
 * Keeps the running tween clocks of UI animations in buffers by key and advances them once per
 * frame. A start takes a clock from the pool, resets it and puts it in its key's buffer; from then
 * on the frame pass steps it until its finish event, a failure or an explicit removal returns it
 * to the pool. Callbacks may start or remove tweeners in the middle of that pass, so the walk
 * position, the removed flags and the run numbers are kept correct while it runs. Emptied buffers
 * stay for reuse and are dropped only after the pass.
 */
#include "module/ui/tween/ky_ui_animation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"
#include "module/framework/pelmar_log.h"
#include "module/shell/game_manager.h"

namespace kyFramework {

// The function-local static gives each name a single Key object, built on first use. Since keys
// match by identity, a fresh Key with the same text would not find the tweeners started under this
// one.
#define KY_UI_ANIMATION_KEY(Name, Text) \
  const Key& ky_uiAnimation::Name() {   \
    static const Key key(Text);         \
    return key;                         \
  }
KY_UI_ANIMATION_KEY(kMoveTo, "animationMoveTo")
KY_UI_ANIMATION_KEY(kBezierMoveTo, "animationBezierMoveTo")
KY_UI_ANIMATION_KEY(kCatmullRomMoveTo, "animationCatmullRomMoveTo")
KY_UI_ANIMATION_KEY(kScaleTo, "animationScaleTo")
KY_UI_ANIMATION_KEY(kRotateTo, "animationRotateTo")
KY_UI_ANIMATION_KEY(kMoveAndRotateTo, "animationMoveAndRotateTo")
KY_UI_ANIMATION_KEY(kMoveAndScaleTo, "animationMoveAndScaleTo")
KY_UI_ANIMATION_KEY(kScaleAndRotateTo, "animationScaleAndRotateTo")
KY_UI_ANIMATION_KEY(kCandyDrop, "animationCandyDrop")
KY_UI_ANIMATION_KEY(kCandyJump, "animationCandyJump")
#undef KY_UI_ANIMATION_KEY

ky_uiAnimation* ky_uiAnimation::Instance() {
  // Also true once the object has been destroyed; the new component then starts with no buffers
  // and an empty pool.
  if (!instance.alive()) {
    engine::GameObject* object = engine::GameObject::Create("uiAnimation");
    engine::GameObject::DontDestroyOnLoad(object);
    instance = engine::Ref<ky_uiAnimation>(object->AddComponent<ky_uiAnimation>());
  }
  return instance.get();
}

std::shared_ptr<ky_tweener> ky_uiAnimation::Tweener(const Key& key, UpdateFn _update, float _duration, float _delay,
                                                    FinishFn _finish) {
  return TweenerWith(key, std::move(_update), _duration, _delay, std::move(_finish));
}

void ky_uiAnimation::RemoveTweener(const Key& key, const std::shared_ptr<ky_tweener>& t) {
  Instance()->removeTweener(key, t.get());
}

void ky_uiAnimation::ClearTweener(const Key& key) { Instance()->clearTweener(key); }

// Pooled clocks still carry settings of their last run until enlistTweener resets them. A handle
// kept after its run has ended may therefore refer to a clock that now serves another run.
std::shared_ptr<ky_tweener> ky_uiAnimation::takeTweener() {
  if (tweener_pool.empty()) return makeTweener();
  std::shared_ptr<ky_tweener> t = std::move(tweener_pool.front());
  tweener_pool.pop_front();
  return t;
}

void ky_uiAnimation::enlistTweener(const Key& key, const std::shared_ptr<ky_tweener>& t, std::function<void()> event,
                                   bool instant, float duration, float delay, FinishFn finish) {
  ky_tweener* raw = t.get();
  t->isRemove = false;
  t->SetCuve(nullptr);
  t->duration = instant ? 0.0f : duration;
  t->delay = delay;
  t->setUpdateEvent(std::move(event));
  engine::Ref<ky_uiAnimation> self(this);
  // The closure is stored on the clock itself, so it holds the raw pointer; a shared_ptr would
  // make the clock own itself. Removal comes before finish, so the callback can already reuse this
  // clock, and finish still runs if the component is gone.
  t->event_finish = [self, key, raw, finish] {
    if (ky_uiAnimation* live = self.tryGet()) live->removeTweener(key, raw);
    if (finish) finish();
  };
  t->PlayForwards();
  raw->run_ = ++nextRun_;

  BufferData* chosen = nullptr;
  BufferData* released = nullptr;
  // The search goes on past a released buffer, because a later one may already hold this key.
  // Retagging the released one too early would give the key two buffers.
  for (const std::shared_ptr<BufferData>& buffer : event_tweeners) {
    if (buffer->key.sameObject(key) || (buffer->key.isNull() && key.isNull())) {
      chosen = buffer.get();
      break;
    }
    if (!released && buffer->isRemoved) released = buffer.get();
  }
  if (!chosen) chosen = released;
  if (!chosen) chosen = event_tweeners.emplace_back(std::make_shared<BufferData>()).get();
  chosen->key = key;
  chosen->tweeners.push_back(t);
  // Revives a reused buffer: CheckRecycle skips it even if it came due earlier in this frame, and
  // its idle time starts again from 0.
  chosen->isRemoved = false;
  chosen->idleTime = 0.0f;
}

namespace {

bool sameKey(const Key& a, const Key& b) { return a.sameObject(b) || (a.isNull() && b.isNull()); }

// The walk of a long buffer is bound by memory: it asks for the clock 16 places ahead and
// for what the update event of the clock 8 places ahead reads first (that clock is in by
// then).
void prefetchAhead(const std::vector<std::shared_ptr<ky_tweener>>& tweeners, std::size_t at) {
  if (at + 16 < tweeners.size()) prefetchTweener(tweeners[at + 16].get());
  if (at + 8 < tweeners.size())
    if (const void* hint = tweeners[at + 8]->prefetchHint()) __builtin_prefetch(hint);
}

}  // namespace

void ky_uiAnimation::pool(const std::shared_ptr<ky_tweener>& t) {
  // A clock queued twice would be handed to two runs at once.
  if (std::find(tweener_pool.begin(), tweener_pool.end(), t) == tweener_pool.end()) tweener_pool.push_back(t);
}

void ky_uiAnimation::removeTweener(const Key& key, ky_tweener* t) {
  if (key.isNull() || !t) {
    Loger::Debug("ky_uiAnimation---RemoveTweener without key or tweener!");
    return;
  }
  t->Clear();
  // A second removal ends here, for example when finish throws after the finish event has already
  // removed the clock, so the clock is neither searched for nor pooled again.
  if (t->isRemove) return;
  t->isRemove = true;
  for (std::size_t b = 0; b < event_tweeners.size(); ++b) {
    std::shared_ptr<BufferData> buffer = event_tweeners[b];
    if (!sameKey(buffer->key, key)) continue;
    auto& list = buffer->tweeners;
    auto it = std::find_if(list.begin(), list.end(), [t](const auto& e) { return e.get() == t; });
    if (it != list.end()) {
      const int index = int(it - list.begin());
      std::shared_ptr<ky_tweener> held = *it;
      list.erase(it);
      // Keeps a running walk from skipping a tweener. With walk at 2, erasing index 2 sets it to
      // 1, and the loop's increment returns to 2, where the former index 3 now sits. Outside a
      // pass walk is -1 and never changes here.
      if (buffer->walk >= index) --buffer->walk;
      pool(held);
    } else {
      Pelmar_log::w("remove Tweener failed! no tweener in " + key.text(), "");
    }
    buffer->isRemoved = list.empty();
  }
}

void ky_uiAnimation::clearTweener(const Key& key) {
  if (key.isNull()) {
    Loger::Debug("ky_uiAnimation---ClearTweener without key!");
    return;
  }
  for (std::size_t b = 0; b < event_tweeners.size(); ++b) {
    std::shared_ptr<BufferData> buffer = event_tweeners[b];
    if (!sameKey(buffer->key, key) || buffer->isRemoved) continue;
    buffer->isRemoved = true;
    std::vector<std::shared_ptr<ky_tweener>> tweeners = std::move(buffer->tweeners);
    buffer->tweeners.clear();
    // If a callback clears the key during its own walk, the loop's increment brings this to 0. The
    // walk then ends on the empty list, or steps tweeners started under the key since the clear.
    buffer->walk = -1;
    for (const std::shared_ptr<ky_tweener>& t : tweeners) {
      t->Clear();
      t->isRemove = true;
      pool(t);
    }
  }
}

void ky_uiAnimation::LogicTweener(float _dt) {
  if (event_tweeners.empty()) return;
  // Read once, so buffers added by callbacks wait for the next frame. The tweener list's size
  // below is read every round, so a tweener added to the buffer being walked is stepped in this
  // same pass.
  const std::size_t count = event_tweeners.size();
  // Buffers leave the list only in CheckRecycle and tweeners always stay in a buffer or the
  // pool, so plain pointers hold for the whole pass.
  for (std::size_t b = 0; b < count; ++b) {
    BufferData* buffer = event_tweeners[b].get();
    if (buffer->isRemoved) {
      buffer->idleTime += _dt;
      if (buffer->idleTime >= RecycleTime) {
        if (!removed_tweener) removed_tweener = std::make_unique<std::vector<BufferData*>>();
        // Each buffer may be listed only once: CheckRecycle can free it at its first entry and
        // would read isRemoved through a dangling pointer at a second.
        if (std::find(removed_tweener->begin(), removed_tweener->end(), buffer) == removed_tweener->end())
          removed_tweener->push_back(buffer);
      }
      continue;
    }
    for (buffer->walk = 0; buffer->walk < int(buffer->tweeners.size()); ++buffer->walk) {
      prefetchAhead(buffer->tweeners, std::size_t(buffer->walk));
      ky_tweener* t = buffer->tweeners[std::size_t(buffer->walk)].get();
      if (t->isRemove) continue;
      // Taken before the step, which may end this run and start another on the same clock. If it
      // was 7 and reads 8 after a failure, the clock belongs to the new run.
      const std::uint64_t run = t->run_;
      try {
        t->tweenUpdate(_dt);
      } catch (const std::exception& e) {
        const Key key = buffer->key;
        Pelmar_log::e(e, (key.isNull() ? std::string() : key.text()) + ".LogicTweener");
        // A finish callback that started a new run on this clock keeps that run.
        if (t->run_ == run) removeTweener(key, t);
      }
    }
    buffer->walk = -1;
  }
}

void ky_uiAnimation::CheckRecycle() {
  if (!removed_tweener || removed_tweener->empty()) return;
  for (BufferData* dropped : *removed_tweener) {
    // A callback later in the pass may have reused the buffer after it came due.
    if (!dropped->isRemoved) continue;
    auto it = std::find_if(event_tweeners.begin(), event_tweeners.end(),
                           [dropped](const auto& b) { return b.get() == dropped; });
    if (it != event_tweeners.end()) event_tweeners.erase(it);
  }
  // The erased buffers' pointers must not survive into the next frame.
  removed_tweener->clear();
}

void ky_uiAnimation::LogTweeners() {
  if (!Manager::GameManager::TEST) return;
  engine::Debug::Log("ky_uiAnimation---Instance.event_tweeners : " + std::to_string(event_tweeners.size()));
  for (const std::shared_ptr<BufferData>& buffer : event_tweeners)
    engine::Debug::Log("ky_uiAnimation---" + buffer->key.text() +
                       " tweeners count:" + std::to_string(buffer->tweeners.size()));
}

void ky_uiAnimation::Start() {
  if (!Manager::GameManager::TEST) return;
  engine::Debug::Log(kStartLog);
  // The interval callback holds a Ref rather than a plain pointer, so a tick after the component
  // is destroyed does nothing.
  engine::Ref<ky_uiAnimation> self(this);
  ky_update::doInterval(
      Key(self),
      [self](int) {
        if (ky_uiAnimation* live = self.tryGet()) live->LogTweeners();
      },
      30.0f, -1);
}

void ky_uiAnimation::Update() {
  // Idle time grows by the same scaled step, so at a TimeScale of 0 no empty buffer comes closer
  // to being dropped. Recycling must follow the pass, which holds plain pointers to the buffers.
  LogicTweener(engine::Time::deltaTime() * ky_update::TimeScale);
  CheckRecycle();
}

}  // namespace kyFramework
