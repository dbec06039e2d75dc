// The ready-made animation families of ky_uiAnimation: each checks its arguments, captures
// its start values, and starts one pooled tweener whose step writes the objects.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/math/quaternion.h"
#include "module/ui/tween/ky_splines.h"
#include "module/ui/tween/ky_tween_data.h"
#include "module/ui/tween/ky_ui_animation.h"

namespace kyFramework {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using TransList = ky_uiAnimation::TransList;
using Vec3List = ky_uiAnimation::Vec3List;

namespace {

// The single-object forms ask this first and return when it is false, so for a dead target no
// tweener is started and neither callback is handed on.
bool live(const engine::Ref<Transform>& t) { return t.alive(); }

// Space 1 means local and any other number means world, so 0 and 2 behave alike. A position read
// in one space has to be written back in the same one, or the start and the end would be measured
// from different origins.
Vector3 positionIn(const Transform& t, int space) { return space == 1 ? t.localPosition() : t.position(); }
void setPositionIn(Transform& t, int space, const Vector3& p) {
  if (space == 1)
    t.setLocalPosition(p);
  else
    t.setPosition(p);
}
// Follows the same rule for space as positionIn. The families that move and rotate pass one number
// for each, so a position can run in local space while the rotation runs in world space.
Quaternion rotationIn(const Transform& t, int space) { return space == 1 ? t.localRotation() : t.rotation(); }
void setRotationIn(Transform& t, int space, const Quaternion& q) {
  if (space == 1)
    t.setLocalRotation(q);
  else
    t.setRotation(q);
}

// The value helpers: straight lines per channel (v unclamped) and the normalised
// interpolation of rotations.
void MoveTransformWithValue(Transform& trans, const Vector3& fromPos, const Vector3& toPos, int space, float v) {
  // With x going from 10 to 30, v = 0.5 gives 20 and v = 1.2 gives 34, so a curve that overshoots
  // carries the object past its target. The start is an argument and is not read from the object,
  // which has already moved by the second step.
  setPositionIn(trans, space, fromPos + (toPos - fromPos) * v);
}
void ScaleTransformWithValue(Transform& trans, const Vector3& fromScale, const Vector3& toScale, float v) {
  // Scale is read and written locally throughout, hence no space argument. From 1 to 0.5, v = 1.2
  // gives 0.4.
  trans.setLocalScale(fromScale + (toScale - fromScale) * v);
}
void RotateTransformWithValue(Transform& trans, const Quaternion& fromRot, const Quaternion& toRot, int space,
                              float v) {
  // Blends two orientations, not Euler angles. An orientation holds no count of turns, so a target
  // of two full turns does not make the object spin twice.
  setRotationIn(trans, space, Quaternion::Lerp(fromRot, toRot, v));
}

// Returns a reference to one of its arguments, so the result must be used within the calling
// expression; a fallback that is a temporary is gone after it. A null tag selects the family's own
// key.
const Key& keyOr(const Key& tag, const Key& fallback) { return tag.isNull() ? fallback : tag; }

// Starts the tweener of one animation. The step writes the objects and says whether the
// animation's update is due; a progress that is no number writes nothing.
template <class Step>
void start(const Key& key, Step step, float duration, float delay, ky_uiAnimation::UpdateFn update,
           ky_uiAnimation::FinishFn finish, const ky_delegate_ff& curve, ky_tweenType tweenType) {
  // Wraps the step and the caller's update into the one function the tweener calls with its
  // progress. The finish callback goes to the tweener separately, so a step that returns false
  // skips the update but does not itself end the tween or cancel the finish.
  auto t = ky_uiAnimation::TweenerWith(
      key,
      [step = std::move(step), update = std::move(update)](float v) {
        // The objects are written before the update runs, so the callback sees the new pose. A
        // false step means that the single target is gone. When v is NaN the steps return true
        // without writing, and the update still receives that NaN.
        if (!step(v)) return;
        if (update) update(v);
      },
      duration, delay, std::move(finish));
  // An empty curve leaves the tweener with the one it came with; the type is set in either case.
  if (curve) t->SetCuve(curve);
  t->TType = tweenType;
}

// A list of the same length as the transforms (the caller's own rule for list forms).
template <class T>
bool sameLength(const ListArg<T>& list, int count) {
  // A null list counts as a mismatch, so three transforms with two targets, or with no list at
  // all, start nothing.
  return list && list->Count() == count;
}

// Has to be asked before Count() is used on the list; the callers put it first in their conditions
// so that short-circuiting protects the later length checks.
bool usableTransforms(const TransList& list) { return list && list->Count() > 0; }

// What each entry captures at the call; a null or destroyed entry throws.
template <class F>
auto capture(const TransList& transList, F read) {
  // The element type follows from what read returns, so the same helper collects positions, scales
  // and rotations. The list must have passed usableTransforms.
  std::vector<decltype(read(std::declval<Transform&>()))> out;
  const int count = transList->Count();
  out.reserve(std::size_t(count));
  // Result i belongs to transform i, and the steps rely on that pairing. Being strict here, unlike
  // eachLive, keeps the indices aligned; the failure comes before start(), so no tweener exists
  // yet when it happens.
  for (int i = 0; i < count; ++i) out.push_back(read(*transList->Get(i).get()));
  return out;
}

// Walks the live entries up to `count` (the list's present length when negative).
template <class F>
void eachLive(const TransList& transList, int count, F apply) {
  // The index given to apply is the place in the list, not a count of the live entries. With
  // entries live, dead, live, apply gets 0 and 2, so the third object still meets its own start
  // and target.
  const int n = count < 0 ? transList->Count() : count;
  for (int i = 0; i < n; ++i)
    if (Transform* t = transList->Get(i).tryGet()) apply(*t, i);
}

}  // namespace

// --- MoveTo ---

void ky_uiAnimation::MoveTo(Trans trans, const Vec3& toPos, float duration, float delay, UpdateFn update,
                            FinishFn finish, ky_delegate_ff curve, int space, ky_tweenType tweenType,
                            const Key& tweenerTag) {
  if (!live(trans)) return;
  // The step outlives this call, so it keeps a Ref and asks it again on each run; the target may
  // be destroyed while the tween waits or plays.
  engine::Ref<Transform> target(trans);
  // The start is read now, before the delay has passed. If something else moves the object during
  // the delay, the first step puts it back on the line from this captured position.
  const Vector3 fromPos = positionIn(*trans, space);
  start(
      keyOr(tweenerTag, kMoveTo()),
      [target, fromPos, toPos, space](float v) {
        Transform* t = target.tryGet();
        // Two different early outs: a dead target returns false and silences the update, while a
        // NaN progress skips the write and still returns true.
        if (!t) return false;
        if (!std::isnan(v)) MoveTransformWithValue(*t, fromPos, toPos, space, v);
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// One tweener drives the whole list, so the update runs once per step and not once per object. The
// starts are captured here, which means that each entry must be alive at the call; entries
// destroyed later are skipped.
void ky_uiAnimation::MoveTo(const TransList& transList, const Vec3List& toPosList, float duration, float delay,
                            UpdateFn update, FinishFn finish, ky_delegate_ff curve, int space, ky_tweenType tweenType,
                            const Key& tweenerTag) {
  if (!usableTransforms(transList) || !sameLength(toPosList, transList->Count())) return;
  auto fromPos = capture(transList, [space](Transform& t) { return positionIn(t, space); });
  start(
      keyOr(tweenerTag, kMoveTo()),
      [transList, toPosList, fromPos = std::move(fromPos), space](float v) {
        if (std::isnan(v)) return true;
        // Walks the list's length at this moment. The list must not grow while the tween runs,
        // because fromPos.at throws for a live entry beyond the captured starts. The targets are
        // looked up in toPosList on each step.
        eachLive(transList, -1, [&](Transform& t, int i) {
          MoveTransformWithValue(t, fromPos.at(std::size_t(i)), toPosList->Get(i), space, v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// The starts come from the caller's list, so nothing is captured and a dead entry at the call is
// skipped instead of throwing. At v = 0 the objects are placed on fromPosList, wherever they stood
// before.
void ky_uiAnimation::MoveTo(const TransList& transList, const Vec3List& fromPosList, const Vec3List& toPosList,
                            float duration, float delay, UpdateFn update, FinishFn finish, ky_delegate_ff curve,
                            int space, ky_tweenType tweenType, const Key& tweenerTag) {
  if (!usableTransforms(transList) || !sameLength(fromPosList, transList->Count()) ||
      !sameLength(toPosList, transList->Count()))
    return;
  start(
      keyOr(tweenerTag, kMoveTo()),
      [transList, fromPosList, toPosList, space](float v) {
        if (std::isnan(v)) return true;
        // Both ends are looked up by the same index at each step, so the two lists have to keep
        // covering the transforms for as long as the tween plays.
        eachLive(transList, -1, [&](Transform& t, int i) {
          MoveTransformWithValue(t, fromPosList->Get(i), toPosList->Get(i), space, v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- MoveWithBezier ---

void ky_uiAnimation::MoveWithBezier(Trans trans, const Vec3& fromPos, const Vec3& fixPosList, const Vec3& toPos,
                                    float duration, float delay, UpdateFn update, FinishFn finish, ky_delegate_ff curve,
                                    int space, ky_tweenType tweenType, const Key& tweenerTag) {
  // The object's own position is never read: the path begins at fromPos, and an object standing
  // elsewhere jumps there with the first write. In this form fixPosList is a single control point,
  // despite its name.
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  start(
      keyOr(tweenerTag, kBezierMoveTo()),
      [target, fromPos, fixPosList, toPos, space](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        // The progress goes to the curve as it is, without clamping, so an eased value outside
        // 0..1 is evaluated too.
        if (!std::isnan(v)) setPositionIn(*t, space, ky_bezier::BezierCurve(fromPos, fixPosList, toPos, v));
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// One tweener serves all the entries, each with its own start, control point and end. The four
// lists must have equal lengths, or the call does nothing.
void ky_uiAnimation::MoveWithBezier(const TransList& trans, const Vec3List& fromPos, const Vec3List& fixPosList,
                                    const Vec3List& toPos, float duration, float delay, UpdateFn update,
                                    FinishFn finish, ky_delegate_ff curve, int space, ky_tweenType tweenType,
                                    const Key& tweenerTag) {
  if (!usableTransforms(trans)) return;
  const int count = trans->Count();
  if (!sameLength(fromPos, count) || !sameLength(fixPosList, count) || !sameLength(toPos, count)) return;
  start(
      keyOr(tweenerTag, kBezierMoveTo()),
      [trans, fromPos, fixPosList, toPos, space](float v) {
        if (std::isnan(v)) return true;
        eachLive(trans, -1, [&](Transform& t, int i) {
          setPositionIn(t, space, ky_bezier::BezierCurve(fromPos->Get(i), fixPosList->Get(i), toPos->Get(i), v));
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::MoveWithBezier(Trans trans, const Vec3& fromPos, const Vec3& fixPosList, const Vec3& fixPos2List,
                                    const Vec3& toPos, float duration, float delay, UpdateFn update, FinishFn finish,
                                    ky_delegate_ff curve, int space, ky_tweenType tweenType, const Key& tweenerTag) {
  // Same course as the form with one control point, with a second one shaping the path; both share
  // the key kBezierMoveTo() when no tag is given.
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  start(
      keyOr(tweenerTag, kBezierMoveTo()),
      [target, fromPos, fixPosList, fixPos2List, toPos, space](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (!std::isnan(v))
          setPositionIn(*t, space, ky_bezier::BezierCurve(fromPos, fixPosList, fixPos2List, toPos, v));
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// Unlike the list form with one control point, this one starts a separate tweener for each live
// entry by calling the single-object form.
void ky_uiAnimation::MoveWithBezier(const TransList& trans, const Vec3List& fromPos, const Vec3List& fixPosList,
                                    const Vec3List& fixPos2List, const Vec3List& toPos, float duration, float delay,
                                    UpdateFn update, FinishFn finish, ky_delegate_ff curve, int space,
                                    ky_tweenType tweenType, const Key& tweenerTag) {
  if (!usableTransforms(trans)) return;
  const int count = trans->Count();
  if (!sameLength(fromPos, count) || !sameLength(fixPosList, count) || !sameLength(fixPos2List, count) ||
      !sameLength(toPos, count))
    return;
  // Four entries of which one is dead lead to three calls. Each gets its own copy of the update,
  // the finish and the curve, so the callbacks belong to single objects here and not to the group
  // as a whole.
  for (int i = 0; i < trans->Count(); ++i) {
    Transform* t = trans->Get(i).tryGet();
    if (!t) continue;
    // The callbacks are passed as copies and not moved, because the next round of the loop needs
    // them again. The same key goes to each of the calls.
    MoveWithBezier(t, fromPos->Get(i), fixPosList->Get(i), fixPos2List->Get(i), toPos->Get(i), duration, delay, update,
                   finish, curve, space, tweenType, tweenerTag);
  }
}

// --- MoveWithCatmullRom ---

void ky_uiAnimation::MoveWithCatmullRom(Trans trans, const Vec3List& posList, float duration, float delay,
                                        UpdateFn update, FinishFn finish, ky_delegate_ff curve, int space,
                                        ky_tweenType tweenType, const Key& tweenerTag) {
  if (!live(trans) || !posList) return;
  // The count is taken before the list is padded; curveCount depends on this number of real
  // points. Two points are the least that make a segment, and fewer log a warning and start
  // nothing.
  const int n = posList->Count();
  if (n < 2) {
    engine::Debug::LogWarning(kCatmullRomWarning);
    return;
  }
  // A segment needs a neighbour on either side, so the first and the last point are doubled in the
  // list itself. Points A, B, C become A, A, B, C, C, and the path still runs from A to C.
  posList->Insert(0, posList->Get(0));
  posList->Add(posList->Get(posList->Count() - 1));
  // Three real points give two segments. After the padding, segment i reads the entries i to i + 3
  // and runs between the middle two.
  const int curveCount = n - 1;
  engine::Ref<Transform> target(trans);
  start(
      keyOr(tweenerTag, kCatmullRomMoveTo()),
      [target, posList, curveCount, space](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (std::isnan(v)) return true;
        // Spreads the progress evenly over the segments, whatever their lengths. With two
        // segments, v = 0.75 gives s = 1.5, so i = 1 and u = 0.5: halfway from B to C in the list
        // A, A, B, C, C.
        const float s = float(curveCount) * v;
        // Progress outside 0..1 continues the first or the last segment.
        int i = s < 0.0f ? 0 : (s >= float(curveCount) ? curveCount - 1 : int(std::floor(s)));
        if (i > curveCount - 1) i = curveCount - 1;
        // At v = 1 with two segments s is 2, i stays 1 and u becomes 1, the end of the last
        // segment. At v = 1.2, u is 1.4, and at v = -0.1 it is -0.2 on the first segment; i + 3
        // never passes the padded end.
        const float u = s - float(i);
        setPositionIn(*t, space,
                      ky_catmullrom::CatmullRomPoint(posList->Get(i), posList->Get(i + 1), posList->Get(i + 2),
                                                     posList->Get(i + 3), u));
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- ScaleTo ---

void ky_uiAnimation::ScaleTo(Trans trans, const Vec3& toScale, float duration, float delay, UpdateFn update,
                             FinishFn finish, ky_delegate_ff curve, ky_tweenType tweenType, const Key& tweenerTag) {
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  // Read at the call, ahead of any delay, like the start position of MoveTo.
  const Vector3 fromScale = trans->localScale();
  start(
      keyOr(tweenerTag, kScaleTo()),
      [target, fromScale, toScale](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (!std::isnan(v)) ScaleTransformWithValue(*t, fromScale, toScale, v);
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::ScaleTo(const TransList& transList, const Vec3List& toScaleList, float duration, float delay,
                             UpdateFn update, FinishFn finish, ky_delegate_ff curve, ky_tweenType tweenType,
                             const Key& tweenerTag) {
  if (!usableTransforms(transList) || !sameLength(toScaleList, transList->Count())) return;
  // Throws on a dead entry before any tweener is started. From then on the captured scales are the
  // fixed starts, while the end scales are looked up in toScaleList at each step.
  auto fromScale = capture(transList, [](Transform& t) { return t.localScale(); });
  start(
      keyOr(tweenerTag, kScaleTo()),
      [transList, toScaleList, fromScale = std::move(fromScale)](float v) {
        if (std::isnan(v)) return true;
        eachLive(transList, -1, [&](Transform& t, int i) {
          ScaleTransformWithValue(t, fromScale.at(std::size_t(i)), toScaleList->Get(i), v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- RotateTo ---

void ky_uiAnimation::RotateTo(Trans trans, const Vec3& toEuler, float duration, float delay, UpdateFn update,
                              FinishFn finish, ky_delegate_ff curve, int space, ky_tweenType tweenType,
                              const Key& tweenerTag) {
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  const Quaternion fromRot = rotationIn(*trans, space);
  // The Euler target is turned into a rotation once, so the steps blend between two fixed
  // orientations. The end is taken in the same space as fromRot.
  const Quaternion toRot = tweenEulerRotation(toEuler);
  start(
      keyOr(tweenerTag, kRotateTo()),
      [target, fromRot, toRot, space](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (!std::isnan(v)) RotateTransformWithValue(*t, fromRot, toRot, space, v);
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::RotateTo(const TransList& transList, const Vec3List& toEulerList, float duration, float delay,
                              UpdateFn update, FinishFn finish, ky_delegate_ff curve, int space, ky_tweenType tweenType,
                              const Key& tweenerTag) {
  if (!usableTransforms(transList) || !sameLength(toEulerList, transList->Count())) return;
  // Starts are captured as rotations, but the targets stay Euler angles in the caller's list.
  auto fromRot = capture(transList, [space](Transform& t) { return rotationIn(t, space); });
  start(
      keyOr(tweenerTag, kRotateTo()),
      [transList, toEulerList, fromRot = std::move(fromRot), space](float v) {
        if (std::isnan(v)) return true;
        eachLive(transList, -1, [&](Transform& t, int i) {
          // The target is converted again for each object on each step, in contrast to the
          // single-object form, which converts it once before the start.
          RotateTransformWithValue(t, fromRot.at(std::size_t(i)), tweenEulerRotation(toEulerList->Get(i)), space, v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- MoveAndRotateTo ---

void ky_uiAnimation::MoveAndRotateTo(Trans trans, const Vec3& toPos, const Vec3& toEuler, float duration, float delay,
                                     UpdateFn update, FinishFn finish, ky_delegate_ff curve, int spacePos, int spaceRot,
                                     ky_tweenType tweenType, const Key& tweenerTag) {
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  // Position and rotation are each read in their own space, and the step below must write them
  // with the same two numbers.
  const Vector3 fromPos = positionIn(*trans, spacePos);
  const Quaternion fromRot = rotationIn(*trans, spaceRot);
  const Quaternion toRot = tweenEulerRotation(toEuler);
  start(
      keyOr(tweenerTag, kMoveAndRotateTo()),
      [target, fromPos, toPos, fromRot, toRot, spacePos, spaceRot](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (std::isnan(v)) return true;
        // Both writes use the same v within one tweener, so the movement and the turn share delay,
        // curve and end and cannot drift apart.
        MoveTransformWithValue(*t, fromPos, toPos, spacePos, v);
        RotateTransformWithValue(*t, fromRot, toRot, spaceRot, v);
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::MoveAndRotateTo(const TransList& trans, const Vec3List& toPos, const Vec3List& toEuler,
                                     float duration, float delay, UpdateFn update, FinishFn finish,
                                     ky_delegate_ff curve, int spacePos, int spaceRot, ky_tweenType tweenType,
                                     const Key& tweenerTag) {
  if (!usableTransforms(trans) || !sameLength(toPos, trans->Count()) || !sameLength(toEuler, trans->Count())) return;
  // The number of entries is fixed here and handed to eachLive, whereas the list form of MoveTo
  // follows the present length. Transforms added to the list later are left alone, and the list
  // must not shrink during the tween.
  const int count = trans->Count();
  // The two captures run over the same list in the same order, so index i means the same object in
  // both.
  auto fromPos = capture(trans, [spacePos](Transform& t) { return positionIn(t, spacePos); });
  auto fromRot = capture(trans, [spaceRot](Transform& t) { return rotationIn(t, spaceRot); });
  start(
      keyOr(tweenerTag, kMoveAndRotateTo()),
      [trans, toPos, toEuler, fromPos = std::move(fromPos), fromRot = std::move(fromRot), spacePos, spaceRot,
       count](float v) {
        if (std::isnan(v)) return true;
        eachLive(trans, count, [&](Transform& t, int i) {
          MoveTransformWithValue(t, fromPos.at(std::size_t(i)), toPos->Get(i), spacePos, v);
          RotateTransformWithValue(t, fromRot.at(std::size_t(i)), tweenEulerRotation(toEuler->Get(i)), spaceRot, v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- MoveAndScaleTo ---

void ky_uiAnimation::MoveAndScaleTo(Trans trans, const Vec3& toPos, const Vec3& toScale, float duration, float delay,
                                    UpdateFn update, FinishFn finish, ky_delegate_ff curve, int spacePos,
                                    ky_tweenType tweenType, const Key& tweenerTag) {
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  const Vector3 fromPos = positionIn(*trans, spacePos);
  // Only the position has a choice of space; the scale is local on both ends.
  const Vector3 fromScale = trans->localScale();
  start(
      keyOr(tweenerTag, kMoveAndScaleTo()),
      [target, fromPos, toPos, fromScale, toScale, spacePos](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (std::isnan(v)) return true;
        MoveTransformWithValue(*t, fromPos, toPos, spacePos, v);
        ScaleTransformWithValue(*t, fromScale, toScale, v);
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::MoveAndScaleTo(const TransList& trans, const Vec3List& toPos, const Vec3List& toScale,
                                    float duration, float delay, UpdateFn update, FinishFn finish, ky_delegate_ff curve,
                                    int spacePos, ky_tweenType tweenType, const Key& tweenerTag) {
  if (!usableTransforms(trans) || !sameLength(toPos, trans->Count()) || !sameLength(toScale, trans->Count())) return;
  // Fixes the walk to the entries that have captured starts, as in the list form of
  // MoveAndRotateTo.
  const int count = trans->Count();
  auto fromPos = capture(trans, [spacePos](Transform& t) { return positionIn(t, spacePos); });
  auto fromScale = capture(trans, [](Transform& t) { return t.localScale(); });
  start(
      keyOr(tweenerTag, kMoveAndScaleTo()),
      [trans, toPos, toScale, fromPos = std::move(fromPos), fromScale = std::move(fromScale), spacePos,
       count](float v) {
        if (std::isnan(v)) return true;
        eachLive(trans, count, [&](Transform& t, int i) {
          MoveTransformWithValue(t, fromPos.at(std::size_t(i)), toPos->Get(i), spacePos, v);
          ScaleTransformWithValue(t, fromScale.at(std::size_t(i)), toScale->Get(i), v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- ScaleAnRotateTo ---

void ky_uiAnimation::ScaleAnRotateTo(Trans trans, const Vec3& toScale, const Vec3& toEuler, float duration, float delay,
                                     UpdateFn update, FinishFn finish, ky_delegate_ff curve, int spaceRot,
                                     ky_tweenType tweenType, const Key& tweenerTag) {
  if (!live(trans)) return;
  engine::Ref<Transform> target(trans);
  const Vector3 fromScale = trans->localScale();
  const Quaternion fromRot = rotationIn(*trans, spaceRot);
  // Converted once for the whole tween. The scale needs no conversion, as its start and end are
  // both plain vectors.
  const Quaternion toRot = tweenEulerRotation(toEuler);
  start(
      keyOr(tweenerTag, kScaleAndRotateTo()),
      [target, fromScale, toScale, fromRot, toRot, spaceRot](float v) {
        Transform* t = target.tryGet();
        if (!t) return false;
        if (std::isnan(v)) return true;
        ScaleTransformWithValue(*t, fromScale, toScale, v);
        RotateTransformWithValue(*t, fromRot, toRot, spaceRot, v);
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::ScaleAnRotateTo(const TransList& trans, const Vec3List& toScale, const Vec3List& toEuler,
                                     float duration, float delay, UpdateFn update, FinishFn finish,
                                     ky_delegate_ff curve, int spaceRot, ky_tweenType tweenType,
                                     const Key& tweenerTag) {
  if (!usableTransforms(trans) || !sameLength(toScale, trans->Count()) || !sameLength(toEuler, trans->Count())) return;
  // The step walks this many entries, matching the sizes of fromScale and fromRot, so .at stays in
  // range.
  const int count = trans->Count();
  auto fromScale = capture(trans, [](Transform& t) { return t.localScale(); });
  auto fromRot = capture(trans, [spaceRot](Transform& t) { return rotationIn(t, spaceRot); });
  start(
      keyOr(tweenerTag, kScaleAndRotateTo()),
      [trans, toScale, toEuler, fromScale = std::move(fromScale), fromRot = std::move(fromRot), spaceRot,
       count](float v) {
        if (std::isnan(v)) return true;
        eachLive(trans, count, [&](Transform& t, int i) {
          ScaleTransformWithValue(t, fromScale.at(std::size_t(i)), toScale->Get(i), v);
          RotateTransformWithValue(t, fromRot.at(std::size_t(i)), tweenEulerRotation(toEuler->Get(i)), spaceRot, v);
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

// --- the candy drop and jump ---

void ky_uiAnimation::PlayCandyJump(const TransList& transList, float jumpHeight, float duration, float delay,
                                   UpdateFn update, FinishFn finish, ky_delegate_ff curve, int space,
                                   ky_tweenType tweenType) {
  if (!usableTransforms(transList)) return;
  // No tag can be given here: the jump runs under the fixed key kCandyJump().
  start(
      kCandyJump(),
      [transList, jumpHeight, space](float v) {
        if (std::isnan(v)) return true;
        eachLive(transList, -1, [&](Transform& t, int) {
          // Only x is kept, and it is read afresh on each step, so sideways movement from
          // elsewhere survives. The height is absolute and not added to a start: a jumpHeight of
          // 40 at v = 0.5 puts y at 20, and a curve that returns to 0 brings the object to y = 0.
          // z is set to 0.
          const float x = positionIn(t, space).x;
          setPositionIn(t, space, Vector3(x, jumpHeight * v, 0.0f));
        });
        return true;
      },
      duration, delay, std::move(update), std::move(finish), curve, tweenType);
}

void ky_uiAnimation::PlayDropAndJump(const TransList& transList, const Vec3List& fromPosList, const Vec3List& toPosList,
                                     float jumpHeight, float duration, float jumpDuration, UpdateFn update,
                                     FinishFn finish, ky_delegate_ff curve, ky_delegate_ff jumpCurve, int space,
                                     ky_tweenType tweenType) {
  // Checked here although MoveTo checks the same again, so that no landing callback is built for
  // lists that cannot run.
  if (!usableTransforms(transList) || !sameLength(fromPosList, transList->Count()) ||
      !sameLength(toPosList, transList->Count()))
    return;
  // Chains the second animation onto the end of the first. The caller's finish runs before the
  // jump starts, so it reports the landing and not the end of the jump; objects it destroys are
  // then skipped.
  FinishFn landed = [transList, finish = std::move(finish), jumpHeight, jumpDuration, jumpCurve, space] {
    if (finish) finish();
    auto children = std::make_shared<VectorListRef<engine::Ref<Transform>>>();
    eachLive(transList, -1, [&](Transform& t, int) {
      // The jump moves the first child and leaves the landed object in place. Objects without
      // children add nothing, so this list can be shorter than transList; if it stays empty,
      // PlayCandyJump returns at once.
      if (t.childCount() > 0) children->Add(engine::Ref<Transform>(t.GetChild(0)));
    });
    // The jump takes its own duration and curve, has no delay and no callbacks, and is passed ONCE
    // whatever type the drop was given.
    PlayCandyJump(children, jumpHeight, jumpDuration, 0.0f, nullptr, nullptr, jumpCurve, space, ky_tweenType::ONCE);
  };
  // The drop uses the form with given starts, so dead entries do not throw. Its tag kCandyDrop()
  // keeps it apart from ordinary moves, which fall back to kMoveTo().
  MoveTo(transList, fromPosList, toPosList, duration, 0.0f, std::move(update), std::move(landed), curve, space,
         tweenType, kCandyDrop());
}

}  // namespace kyFramework
