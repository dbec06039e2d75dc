// kyFramework.ky_update and ky_update_unsafe (the frame scheduler and its unguarded twin) and
// kyFramework.ky_tweener (one tween's clock).
#include "module/framework/ky_tweener.h"
#include "module/framework/ky_update.h"
#include "module/framework/ky_update_unsafe.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/main_thread_only.h"
#include "scripting/bindings/framework/tweener_value.h"

namespace {

using kyFramework::Key;
using kyFramework::ky_tweener;
using kyFramework::ky_tweenType;
using Tweener = std::shared_ptr<ky_tweener>;
using scripting::MemberOptions;

const char* const kCurve = "global::kyFramework.ky_delegate_ff";

// None without a live instance: null for the script.
template <class S>
MonoObject* tweener(const Key& key, std::function<void(float)> update, float _duration, float _delay,
                    std::function<void()> _finish) {
  return scripting::nativeValueOrNull(S::Tweener(key, std::move(update), _duration, _delay, std::move(_finish)));
}

template <class S>
void bindScheduler(scripting::BindingTable& table, const char* name) {
  table.bindClass<S>("kyFramework", name)
      .template base<engine::Behaviour>()
      .addable()
      .template staticProperty<SCRIPTING_STATIC_FIELD(&S::ins)>("ins")
      .template staticProperty<SCRIPTING_STATIC_FIELD(&S::TimeScale)>("TimeScale")
      .template staticProperty<SCRIPTING_STATIC_FIELD(&S::TotalTime)>("TotalTime")
      .template staticMethod<scripting::mainThreadOnly<&S::doUpdate>>(
          "doUpdate",
          MemberOptions{"key", "action", "error_remove"}.withDefault(2, "true").doc(
              "Runs the action every frame with the frame time, under the key (a new action replaces the key's); "
              "from the next frame on. With error_remove, an action that throws is reported and removed."))
      .template staticMethod<scripting::mainThreadOnly<&S::doLateUpdate>>(
          "doLateUpdate", MemberOptions{"key", "action", "error_remove"}.withDefault(2, "true"))
      .template staticMethod<scripting::mainThreadOnly<&S::doInterval>>(
          "doInterval", MemberOptions{"key", "action", "_interval", "count"}.withDefault(3, "-1"))
      .template staticMethod<scripting::mainThreadOnly<&S::doLater>>(
          "doLater",
          MemberOptions{"key", "action", "_later"}.doc("Runs the action once, _later seconds from now and never in the "
                                                       "current frame; calls under one key add up."))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveUpdate>>(
          "RemoveUpdate", MemberOptions{"key"}.doc("Ends the key's per-frame action."))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveLateUpdate>>("RemoveLateUpdate", {"key"})
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveInterval>>("RemoveInterval", {"key"})
      .template staticMethod<scripting::mainThreadOnly<&S::ClearLater>>(
          "ClearLater", MemberOptions{"key"}.doc("Cancels every delayed call of the key."))
      .template staticMethod<scripting::mainThreadOnly<&tweener<S>>>(
          "Tweener", MemberOptions{"key", "update", "_duration", "_delay", "_finish"}
                         .withDefault(3, "0f")
                         .withDefault(4, "null")
                         .withResultType(scripting::NativeValueClass<Tweener>::csName))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveTweener>>("RemoveTweener", {"key", "tweener"})
      .template staticMethod<scripting::mainThreadOnly<&S::ClearTweener>>("ClearTweener", {"key"})
      .template staticMethod<scripting::mainThreadOnly<&S::doApplicationQuit>>("doApplicationQuit", {"key", "action"})
      .template method<&S::CleanUp>("CleanUp")
      .template method<&S::Awake>("Awake")
      .template method<&S::Start>("Start")
      .template method<&S::Update>("Update");
}

void attachNew(MonoObject* self) { scripting::attachNativeValue(self, kyFramework::makeTweener()); }

#define TWEENER_FIELD(Field)                                                \
  auto get_##Field(ky_tweener& t) { return scripting::readField(t.Field); } \
  void set_##Field(ky_tweener& t, decltype(ky_tweener::Field) v) { t.Field = std::move(v); }
TWEENER_FIELD(tween_id)
TWEENER_FIELD(event_finish)
TWEENER_FIELD(isRemove)
TWEENER_FIELD(TType)
TWEENER_FIELD(duration)
TWEENER_FIELD(delay)
TWEENER_FIELD(isForward)
TWEENER_FIELD(isPlaying)
TWEENER_FIELD(isFinish)
#undef TWEENER_FIELD
// A native event gets its identity through the tweener's own setter, which keeps a running
// event alive until it returns.
std::function<void()> get_event_update(ky_tweener& t) {
  if (scripting::hasNoIdentity(t.event_update)) t.setUpdateEvent(scripting::identifiedFunction(t.event_update));
  return t.event_update;
}
// Through the tweener's own setter: a script may replace the event from inside it.
void set_event_update(ky_tweener& t, std::function<void()> v) { t.setUpdateEvent(std::move(v)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<ky_tweenType>("kyFramework", "ky_tweenType", {{"ONCE", 0}, {"LOOP", 1}, {"PINGPONG", 2}});

  bindScheduler<kyFramework::ky_update>(table, "ky_update");
  table.bindClass<kyFramework::ky_update>("kyFramework", "ky_update")
      .staticMethod<&kyFramework::ky_update::TryRun>("TryRun", {"action"});
  bindScheduler<kyFramework::ky_update_unsafe>(table, "ky_update_unsafe");

  table.bindClass<ky_tweener>("kyFramework", "ky_tweener")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .staticProperty<SCRIPTING_STATIC_FIELD(&ky_tweener::TWEENID)>("TWEENID")
      .property<&get_tween_id, &set_tween_id>("tween_id")
      .property<&get_event_finish, &set_event_finish>("event_finish")
      .property<&get_event_update, &set_event_update>("event_update")
      .property<&get_isRemove, &set_isRemove>("isRemove")
      .property<&get_TType, &set_TType>("TType")
      .property<&get_duration, &set_duration>("duration")
      .property<&get_delay, &set_delay>("delay")
      .property<&get_isForward, &set_isForward>("isForward")
      .property<&get_isPlaying, &set_isPlaying>("isPlaying")
      .property<&get_isFinish, &set_isFinish>("isFinish")
      .property<&ky_tweener::TweenValue>("TweenValue")
      .method<&ky_tweener::SetCuve>("SetCuve", MemberOptions{"_curve"}.withType(0, kCurve))
      .method<&ky_tweener::Reset>("Reset")
      .method<&ky_tweener::PlayForwards>("PlayForwards")
      .method<&ky_tweener::PlayBackwards>("PlayBackwards")
      .method<&ky_tweener::Play>(
          "Play", scripting::MemberOptions{"_type"}.withDefault(0, "global::kyFramework.ky_tweenType.ONCE"))
      .method<&ky_tweener::Pause>("Pause")
      .method<&ky_tweener::Clear>("Clear")
      .method<&ky_tweener::tweenUpdate>("tweenUpdate", {"_dt"});
}
