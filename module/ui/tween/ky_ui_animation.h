#pragma once
// ky_uiAnimation: a lazily made singleton component that runs the ready-made UI
// animations apart from the frame scheduler. It keeps its own pool of tween clocks, groups
// running tweeners in buffers by key (keys match by identity only), advances them once per
// frame with the scheduler's time scale, pools finished tweeners and forgets buffers that
// have stayed empty for 30 seconds of scaled time.
//
// The animation families (move, Bezier and Catmull-Rom moves, scale, rotate, their
// combinations and the candy drop and jump) capture their start values at the call and
// start one pooled tweener each whose step writes the objects and then calls `update`; a
// play-once tween calls `finish` at its end. `space` 1 is local to the parent, any other
// value world. The caller's lists are held by reference and read at every step.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/exception.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "module/framework/key.h"
#include "module/framework/ky_tweener.h"
#include "module/ui/tween/ky_list_ref.h"

namespace kyFramework {

class ky_uiAnimation : public engine::Behaviour {
 public:
  using Trans = engine::Ref<engine::Transform>;
  using TransList = ListArg<engine::Ref<engine::Transform>>;
  using Vec3 = engine::Vector3;
  using Vec3List = ListArg<engine::Vector3>;
  using UpdateFn = std::function<void(float)>;
  using FinishFn = std::function<void()>;

  static constexpr float RecycleTime = 30.0f;
  static constexpr const char* kStartLog = "ky_uiAnimation---测试环境打开间隔打印日志";
  static constexpr const char* kCatmullRomWarning = "ky_uiAnimation MoveWithCatmullRom atleast 2 count!";

  // The family keys of untagged calls: one key object each.
  static const Key& kMoveTo();
  static const Key& kBezierMoveTo();
  static const Key& kCatmullRomMoveTo();
  static const Key& kScaleTo();
  static const Key& kRotateTo();
  static const Key& kMoveAndRotateTo();
  static const Key& kMoveAndScaleTo();
  static const Key& kScaleAndRotateTo();
  static const Key& kCandyDrop();
  static const Key& kCandyJump();

  // The singleton; made on an object "uiAnimation" that survives scene loads when there is
  // none alive.
  static ky_uiAnimation* Instance();

  // Starts a pooled tweener under key. Its update event calls _update with the curved
  // progress (the end of the curve for a duration of 0 or less, which ends in the first
  // step); its finish event removes it and then calls _finish. Callers set the curve and
  // loop type on the returned tweener.
  static std::shared_ptr<ky_tweener> Tweener(const Key& key, UpdateFn _update, float _duration, float _delay = 0.0f,
                                             FinishFn _finish = nullptr);
  // The same for native callers whose update is a callable of their own type: it is kept
  // in the tweener's update event itself, so that an advance reaches it in one call and one
  // closure. The ready-made animations start their tweeners this way.
  template <class Update>
  static std::shared_ptr<ky_tweener> TweenerWith(const Key& key, Update _update, float _duration, float _delay = 0.0f,
                                                 FinishFn _finish = nullptr) {
    ky_uiAnimation* self = Instance();
    std::shared_ptr<ky_tweener> t = self->takeTweener();
    ky_tweener* raw = t.get();
    // A duration that is no positive number ends in the first step, which shows the end.
    const bool instant = !(_duration > 0.0f);
    auto step = [raw, instant, update = std::move(_update)] {
      if (!callable(update)) engine::throwNullReference();
      if (!instant) {
        update(raw->TweenValue());
        return;
      }
      const ky_delegate_ff& curve = raw->curve();
      update(curve ? curve(1.0f) : 1.0f);
    };
    self->enlistTweener(key, t, std::move(step), instant, _duration, _delay, std::move(_finish));
    // The closure the event keeps is what an advance reads first.
    t->setPrefetchHint(t->event_update.template target<decltype(step)>());
    return t;
  }
  // Ends one tweener of a key and pools it.
  static void RemoveTweener(const Key& key, const std::shared_ptr<ky_tweener>& t);
  // Ends every tweener of a key without their finish callbacks.
  static void ClearTweener(const Key& key);

  // --- the families (common trailing parameters: duration, delay, update, finish, curve,
  // the family's spaces, tweenType, tweenerTag) ---
  static void MoveTo(Trans trans, const Vec3& toPos, float duration, float delay = 0.0f, UpdateFn update = nullptr,
                     FinishFn finish = nullptr, ky_delegate_ff curve = nullptr, int space = 1,
                     ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());
  static void MoveTo(const TransList& transList, const Vec3List& toPosList, float duration, float delay = 0.0f,
                     UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                     int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());
  static void MoveTo(const TransList& transList, const Vec3List& fromPosList, const Vec3List& toPosList, float duration,
                     float delay = 0.0f, UpdateFn update = nullptr, FinishFn finish = nullptr,
                     ky_delegate_ff curve = nullptr, int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE,
                     const Key& tweenerTag = Key());

  // Quadratic: one control point.
  static void MoveWithBezier(Trans trans, const Vec3& fromPos, const Vec3& fixPosList, const Vec3& toPos,
                             float duration, float delay = 0.0f, UpdateFn update = nullptr, FinishFn finish = nullptr,
                             ky_delegate_ff curve = nullptr, int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE,
                             const Key& tweenerTag = Key());
  static void MoveWithBezier(const TransList& trans, const Vec3List& fromPos, const Vec3List& fixPosList,
                             const Vec3List& toPos, float duration, float delay = 0.0f, UpdateFn update = nullptr,
                             FinishFn finish = nullptr, ky_delegate_ff curve = nullptr, int space = 1,
                             ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());
  // Cubic: two control points. The list form starts one tweener per live object.
  static void MoveWithBezier(Trans trans, const Vec3& fromPos, const Vec3& fixPosList, const Vec3& fixPos2List,
                             const Vec3& toPos, float duration, float delay = 0.0f, UpdateFn update = nullptr,
                             FinishFn finish = nullptr, ky_delegate_ff curve = nullptr, int space = 1,
                             ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());
  static void MoveWithBezier(const TransList& trans, const Vec3List& fromPos, const Vec3List& fixPosList,
                             const Vec3List& fixPos2List, const Vec3List& toPos, float duration, float delay = 0.0f,
                             UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                             int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());

  // Through the points of posList, which is extended in place by a copy of its first point
  // in front and of its last point at the end.
  static void MoveWithCatmullRom(Trans trans, const Vec3List& posList, float duration, float delay = 0.0f,
                                 UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                                 int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE,
                                 const Key& tweenerTag = Key());

  static void ScaleTo(Trans trans, const Vec3& toScale, float duration, float delay = 0.0f, UpdateFn update = nullptr,
                      FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                      ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());
  static void ScaleTo(const TransList& transList, const Vec3List& toScaleList, float duration, float delay = 0.0f,
                      UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                      ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());

  static void RotateTo(Trans trans, const Vec3& toEuler, float duration, float delay = 0.0f, UpdateFn update = nullptr,
                       FinishFn finish = nullptr, ky_delegate_ff curve = nullptr, int space = 1,
                       ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());
  static void RotateTo(const TransList& transList, const Vec3List& toEulerList, float duration, float delay = 0.0f,
                       UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                       int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());

  static void MoveAndRotateTo(Trans trans, const Vec3& toPos, const Vec3& toEuler, float duration, float delay = 0.0f,
                              UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                              int spacePos = 1, int spaceRot = 1, ky_tweenType tweenType = ky_tweenType::ONCE,
                              const Key& tweenerTag = Key());
  static void MoveAndRotateTo(const TransList& trans, const Vec3List& toPos, const Vec3List& toEuler, float duration,
                              float delay = 0.0f, UpdateFn update = nullptr, FinishFn finish = nullptr,
                              ky_delegate_ff curve = nullptr, int spacePos = 1, int spaceRot = 1,
                              ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());

  static void MoveAndScaleTo(Trans trans, const Vec3& toPos, const Vec3& toScale, float duration, float delay = 0.0f,
                             UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                             int spacePos = 1, ky_tweenType tweenType = ky_tweenType::ONCE,
                             const Key& tweenerTag = Key());
  static void MoveAndScaleTo(const TransList& trans, const Vec3List& toPos, const Vec3List& toScale, float duration,
                             float delay = 0.0f, UpdateFn update = nullptr, FinishFn finish = nullptr,
                             ky_delegate_ff curve = nullptr, int spacePos = 1,
                             ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());

  static void ScaleAnRotateTo(Trans trans, const Vec3& toScale, const Vec3& toEuler, float duration, float delay = 0.0f,
                              UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                              int spaceRot = 1, ky_tweenType tweenType = ky_tweenType::ONCE,
                              const Key& tweenerTag = Key());
  static void ScaleAnRotateTo(const TransList& trans, const Vec3List& toScale, const Vec3List& toEuler, float duration,
                              float delay = 0.0f, UpdateFn update = nullptr, FinishFn finish = nullptr,
                              ky_delegate_ff curve = nullptr, int spaceRot = 1,
                              ky_tweenType tweenType = ky_tweenType::ONCE, const Key& tweenerTag = Key());

  // Drops the objects (three-list MoveTo under "animationCandyDrop", no delay); when the
  // drop lands, calls finish and then jumps the first child of each live object.
  static void PlayDropAndJump(const TransList& transList, const Vec3List& fromPosList, const Vec3List& toPosList,
                              float jumpHeight, float duration, float jumpDuration, UpdateFn update = nullptr,
                              FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                              ky_delegate_ff jumpCurve = nullptr, int space = 1,
                              ky_tweenType tweenType = ky_tweenType::ONCE);
  // Writes (x, jumpHeight * v, 0) to each live object, keeping its x in the space.
  static void PlayCandyJump(const TransList& transList, float jumpHeight, float duration, float delay = 0.0f,
                            UpdateFn update = nullptr, FinishFn finish = nullptr, ky_delegate_ff curve = nullptr,
                            int space = 1, ky_tweenType tweenType = ky_tweenType::ONCE);

  void Start() override;
  void Update() override;

 private:
  // Tests read the buffers and the pool through it.
  friend class UiAnimationInspector;

  struct BufferData {
    Key key;
    std::vector<std::shared_ptr<ky_tweener>> tweeners;
    bool isRemoved = false;
    float idleTime = 0.0f;
    // The position of the pass's walk in tweeners, -1 outside it; removals before it move it.
    int walk = -1;
  };

  void LogicTweener(float _dt);
  void CheckRecycle();
  void LogTweeners();

  // A tweener from the pool (the oldest) or a new one.
  std::shared_ptr<ky_tweener> takeTweener();
  // Resets a taken tweener to run `event` on every advance and puts it in the key's buffer.
  void enlistTweener(const Key& key, const std::shared_ptr<ky_tweener>& t, std::function<void()> event, bool instant,
                     float duration, float delay, FinishFn finish);
  // An update is callable unless it is an empty function.
  template <class F>
  static bool callable(const F&) {
    return true;
  }
  template <class R, class... A>
  static bool callable(const std::function<R(A...)>& f) {
    return bool(f);
  }
  void removeTweener(const Key& key, ky_tweener* t);
  void clearTweener(const Key& key);
  void pool(const std::shared_ptr<ky_tweener>& t);

  static inline engine::Ref<ky_uiAnimation> instance;
  std::deque<std::shared_ptr<ky_tweener>> tweener_pool;
  std::vector<std::shared_ptr<BufferData>> event_tweeners;
  // Buffers due to be dropped at the end of the frame, in the order they came due.
  std::unique_ptr<std::vector<BufferData*>> removed_tweener;
  // Each start of a tweener gets a new number (kept on the tweener), so that a failure in a
  // finish callback ends only the run that failed, not a new run the callback started on
  // the same clock.
  std::uint64_t nextRun_ = 0;
};

}  // namespace kyFramework
