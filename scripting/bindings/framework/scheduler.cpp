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

// The script-side type name for SetCuve's argument, handed to withType(0, kCurve) in the
// ky_tweener binding at the end. It is plain text to the C++ compiler, so renaming the delegate on
// the script side has to be repeated here by hand.
const char* const kCurve = "global::kyFramework.ky_delegate_ff";

// None without a live instance: null for the script.
template <class S>
MonoObject* tweener(const Key& key, std::function<void(float)> update, float _duration, float _delay,
                    std::function<void()> _finish) {
  // The two callbacks are moved on, so handing them over costs no copy and they are not to be used
  // here afterwards. Because this returns a bare MonoObject*, the C++ type no longer says which
  // script class comes back; the binding of "Tweener" therefore names it with withResultType.
  return scripting::nativeValueOrNull(S::Tweener(key, std::move(update), _duration, _delay, std::move(_finish)));
}

// The twin differs only in its guards, so the texts that speak of them are chosen here.
struct SchedulerTexts {
  // The whole class description, used as it stands. The three texts after it are instead added to
  // the end of a method's text, which is why each of them starts with a space.
  const char* summary;
  // Added to the text of both doUpdate and doLateUpdate, so its wording has to hold for both
  // tables.
  const char* updateFailure;
  const char* laterFailure;
  const char* quitFailure;
};

// Filled by position: summary, updateFailure, laterFailure, quitFailure. All four are plain
// character pointers, so two texts in the wrong order would still compile. Neighbouring literals
// join into one, and only a comma ends a field: with one comma lost, two fields would merge and
// quitFailure would be left null, which must not be added to a std::string as bindScheduler does.
const SchedulerTexts kGuarded{
    "The frame scheduler: per-frame, late, interval and delayed work and tweeners under keys of the script's "
    "choosing, stepped once a frame on the main thread by the one live instance (the start scene carries it). "
    "Without a live instance every call does nothing.",
    " With error_remove, an action that throws is reported to the host log and removed; without, it is reported "
    "every frame.",
    " An action that throws is reported to the host log.",
    " An action that throws is ignored and the next one runs.",
};
// The same four fields in the same order. The error_remove text is needed here too, because the
// shared template gives both classes the same parameter lists, including that parameter and its
// default of true.
const SchedulerTexts kUnguarded{
    "The frame scheduler's unguarded twin: the same operations on a state of its own, without exception guards, so "
    "the first exception from a callback ends that frame's step. Nothing of the module uses it.",
    " error_remove is kept and never read: an action that throws ends the frame's step.",
    " An action that throws stays queued and is due again the next frame.",
    " An action that throws ends the quit run.",
};

// Binds one script surface for two unrelated C++ types, so every member named in the body must
// exist in S under that name and with fitting parameters; a member that only one class has must be
// bound outside, as TryRun is below. The word "template" before each member call is required
// because the type of the chain depends on S: without it the compiler would read the following "<"
// as a comparison.
template <class S>
void bindScheduler(scripting::BindingTable& table, const char* name, const SchedulerTexts& texts) {
  using std::string;
  // Default values are given by parameter position, counted from 0, and as the script text to
  // write there: in doUpdate key is 0, action 1 and error_remove 2, hence withDefault(2, "true").
  // Script defaults must sit at the end of the list, so in Tweener only _delay (3) and _finish (4)
  // have one, and _duration must be passed. Where a failure text is added, the first literal is
  // wrapped in string(...), since two character pointers cannot be added. The static operations go
  // through mainThreadOnly; the instance methods are bound directly.
  table.bindClass<S>("kyFramework", name)
      .doc(texts.summary)
      .template base<engine::Behaviour>()
      .addable()
      .template staticProperty<SCRIPTING_STATIC_FIELD(&S::ins)>(
          "ins", scripting::doc("The live scheduler, or null when there is none (a destroyed one counts as none). A "
                                "new instance destroys the old one's object and takes its place with empty tables."))
      .template staticProperty<SCRIPTING_STATIC_FIELD(&S::TimeScale)>(
          "TimeScale", scripting::doc("The factor applied to every frame time before anything is advanced (1 at "
                                      "start); 0 stops intervals, positive delays and tween progress."))
      .template staticProperty<SCRIPTING_STATIC_FIELD(&S::TotalTime)>(
          "TotalTime", scripting::doc("Seconds of scaled frame time since the class was first used; never reset, "
                                      "not even by CleanUp."))
      .template staticMethod<scripting::mainThreadOnly<&S::doUpdate>>(
          "doUpdate",
          MemberOptions{"key", "action", "error_remove"}.withDefault(2, "true").doc(
              string("Runs the action every frame with the scaled frame time in seconds, under the key (a new "
                     "action replaces the key's at the next merge); it first runs the next frame.") +
              texts.updateFailure))
      .template staticMethod<scripting::mainThreadOnly<&S::doLateUpdate>>(
          "doLateUpdate", MemberOptions{"key", "action", "error_remove"}.withDefault(2, "true").doc(
                              string("As doUpdate, on the late table, whose actions run right after every update "
                                     "action of the same frame.") +
                              texts.updateFailure))
      .template staticMethod<scripting::mainThreadOnly<&S::doInterval>>(
          "doInterval",
          MemberOptions{"key", "action", "_interval", "count"}.withDefault(3, "-1").doc(
              "Calls the action with 0 at once, then with 1, 2, ... every _interval seconds of scaled time (at most "
              "once a frame) under the key. A count n above 0 gives n calls in all and then removes the entry; 0 or "
              "less, calls without end."))
      .template staticMethod<scripting::mainThreadOnly<&S::doLater>>(
          "doLater", MemberOptions{"key", "action", "_later"}.doc(
                         string("Runs the action once, _later seconds of scaled time from now and never in the "
                                "current frame; calls under one key add up, calls due together run in the order "
                                "they were made. The key may be null.") +
                         texts.laterFailure))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveUpdate>>(
          "RemoveUpdate", MemberOptions{"key"}.doc("Ends the key's per-frame action; it is skipped from now on, "
                                                   "and an action set for the key earlier this frame is dropped too."))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveLateUpdate>>(
          "RemoveLateUpdate", MemberOptions{"key"}.doc("Ends the key's late action, as RemoveUpdate does."))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveInterval>>(
          "RemoveInterval", MemberOptions{"key"}.doc("Ends the key's interval action; it is not called again."))
      .template staticMethod<scripting::mainThreadOnly<&S::ClearLater>>(
          "ClearLater", MemberOptions{"key"}.doc("Cancels every delayed call made with that very key object (an "
                                                 "equal text that is another object cancels nothing); null does "
                                                 "nothing."))
      .template staticMethod<scripting::mainThreadOnly<&tweener<S>>>(
          "Tweener", MemberOptions{"key", "update", "_duration", "_delay", "_finish"}
                         .withDefault(3, "0f")
                         .withDefault(4, "null")
                         .withResultType(scripting::NativeValueClass<Tweener>::csName)
                         .doc("Starts a one-shot tweener under the key: after _delay seconds, update gets the progress "
                              "(0 to 1) every frame for _duration seconds, then _finish runs. Null without a live "
                              "instance. The tweener is pooled and handed out again once it ends: drop it then."))
      .template staticMethod<scripting::mainThreadOnly<&S::RemoveTweener>>(
          "RemoveTweener", MemberOptions{"key", "tweener"}.doc("Stops one tweener of the key at once: its events are "
                                                               "cleared and it is not advanced again."))
      .template staticMethod<scripting::mainThreadOnly<&S::ClearTweener>>(
          "ClearTweener", MemberOptions{"key"}.doc("Stops every tweener of the key, those started this frame too."))
      .template staticMethod<scripting::mainThreadOnly<&S::doApplicationQuit>>(
          "doApplicationQuit",
          MemberOptions{"key", "action"}.doc(
              string("Sets or replaces the key's action run when the application quits.") + texts.quitFailure))
      .template method<&S::CleanUp>(
          "CleanUp", scripting::doc("Empties every table: update, late, interval, delayed, tweener and quit work, "
                                    "and the tweener pool. TotalTime and TimeScale keep their values."))
      .template method<&S::Awake>(
          "Awake", scripting::doc("Makes this the live instance (destroying an older one's object) and keeps its "
                                  "object across scene loads; the engine calls it."))
      .template method<&S::Start>("Start",
                                  scripting::doc("Writes the start line to the host log; the engine calls it."))
      .template method<&S::Update>(
          "Update", scripting::doc("One frame step: tweeners, update, late, interval and delayed work, in that "
                                   "order; the engine calls it once a frame."));
}

// Works in the opposite direction to tweener<S>: there the native tweener comes first and is
// turned into a script object, while here the script object already exists and gets a new native
// tweener from makeTweener attached to it. It is bound as the internal member "Attach".
void attachNew(MonoObject* self) { scripting::attachNativeValue(self, kyFramework::makeTweener()); }

// Makes a named getter and setter for one field, because the property binding takes functions as
// template arguments. TWEENER_FIELD(delay) gives get_delay and set_delay. The setter's parameter
// type is read from the field itself with decltype, so a change of the field's type in ky_tweener
// is followed here without an edit. Both work on the tweener passed by reference, so a write is
// seen by everyone who shares it.
#define TWEENER_FIELD(Field)                                                \
  auto get_##Field(ky_tweener& t) { return scripting::readField(t.Field); } \
  void set_##Field(ky_tweener& t, decltype(ky_tweener::Field) v) { t.Field = std::move(v); }
// These setters assign the field and do nothing more: writing isFinish or isPlaying from a script
// flips the flag but calls no event and leaves the other fields alone. event_update is missing
// from the list because its pair is written by hand below, under the same naming pattern. A new
// field needs a line here and a property line in the class binding.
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
  // Reading can therefore write to the tweener. The identified function is stored back rather than
  // only returned, so that a later read can hand out the stored one instead of wrapping the native
  // event again. The new function is built completely from the old one before the setter replaces
  // it.
  if (scripting::hasNoIdentity(t.event_update)) t.setUpdateEvent(scripting::identifiedFunction(t.event_update));
  // Read after the possible replacement, so the caller gets the identified function. It is
  // returned by value: the caller's copy stays usable when the tweener's event is later replaced
  // or cleared.
  return t.event_update;
}
// Through the tweener's own setter: a script may replace the event from inside it.
void set_event_update(ky_tweener& t, std::function<void()> v) { t.setUpdateEvent(std::move(v)); }

}  // namespace

SCRIPT_BINDINGS(table) {
  // The numbers are literals, not casts of the C++ enumerators, so a change to the values of
  // ky_tweenType has to be carried over by hand. The names matter elsewhere too: the default of
  // Play is the text "global::kyFramework.ky_tweenType.ONCE", which stops resolving if ONCE is
  // renamed here alone.
  table
      .bindEnum<ky_tweenType>(
          "kyFramework", "ky_tweenType",
          {{"ONCE", 0, "One run from 0 to 1; the tween then finishes and calls its finish event."},
           {"LOOP", 1, "Runs from 0 to 1 again and again; never finishes on its own."},
           {"PINGPONG", 2, "Runs from 0 to 1 and back again and again; never finishes on its own."}})
      .doc("How a tween's progress runs over time.");

  // Class, script name and texts are three separate arguments with nothing to tie them together.
  // Passing kUnguarded here would compile and describe the wrong behaviour on exceptions.
  bindScheduler<kyFramework::ky_update>(table, "ky_update", kGuarded);
  // Opens the same class again, with the same namespace and name, to add a member that the shared
  // template does not bind. It is bound directly, without the mainThreadOnly wrapper that the
  // template puts around the static operations.
  table.bindClass<kyFramework::ky_update>("kyFramework", "ky_update")
      .staticMethod<&kyFramework::ky_update::TryRun>(
          "TryRun", MemberOptions{"action"}.doc("Calls the action (null does nothing), catching what it throws: "
                                                "the message and stack text go to the error log while "
                                                "Loger.isDebug is set. Needs no live instance."));
  // Tweeners from this scheduler are declared with the same script class as those from ky_update,
  // since the result type in the template comes from Tweener and not from S. The one ky_tweener
  // binding below serves both.
  bindScheduler<kyFramework::ky_update_unsafe>(table, "ky_update_unsafe", kUnguarded);

  // Most state is bound as a getter and setter pair, so scripts can write it directly; TweenValue
  // is given a single function and is read-only, being worked out from the other state. The clock
  // has no frame step of its own: it moves when someone calls tweenUpdate, which a scheduler does
  // for the tweeners in its table and a script must do for one it created itself. SetCuve
  // overrides the script type of its argument 0 with kCurve.
  table.bindClass<ky_tweener>("kyFramework", "ky_tweener")
      .staticMethod<&attachNew>("Attach", scripting::internalMember())
      .doc(
          "The clock of one tween: it adds up play time, waits out a delay, turns the time into a progress from 0 "
          "to 1 by its loop type and curve, calls its update event on every advance and its finish event once when "
          "a one-shot run ends. It knows nothing of what is animated.")
      .staticProperty<SCRIPTING_STATIC_FIELD(&ky_tweener::TWEENID)>(
          "TWEENID", scripting::doc("The identifier the next new tweener takes; starts at 0 and is never reset."))
      .property<&get_tween_id, &set_tween_id>(
          "tween_id", scripting::doc("This tweener's identifier, given at construction; a pooled tweener keeps it."))
      .property<&get_event_finish, &set_event_finish>(
          "event_finish", scripting::doc("Called once when a one-shot run ends, right after the update event that "
                                         "saw the end; cleared before the call. What it throws reaches the caller "
                                         "of tweenUpdate."))
      .property<&get_event_update, &set_event_update>(
          "event_update", scripting::doc("Called on every advance once the delay has passed; read TweenValue in it. "
                                         "What it throws is caught and logged, and the tween goes on."))
      .property<&get_isRemove, &set_isRemove>(
          "isRemove", scripting::doc("The owner's mark: the tweener has left its owner's table and is no longer "
                                     "advanced."))
      .property<&get_TType, &set_TType>("TType", scripting::doc("The loop type; only ONCE tweens finish."))
      .property<&get_duration, &set_duration>(
          "duration", scripting::doc("Seconds of one run (1 after construction); 0 or less gives a progress of 0."))
      .property<&get_delay, &set_delay>(
          "delay", scripting::doc("Seconds of play time that pass before the tween starts; no update event is "
                                  "called meanwhile."))
      .property<&get_isForward, &set_isForward>(
          "isForward", scripting::doc("The direction the play calls last set; the progress does not depend on it."))
      .property<&get_isPlaying, &set_isPlaying>("isPlaying", scripting::doc("Whether tweenUpdate advances the clock."))
      .property<&get_isFinish, &set_isFinish>(
          "isFinish", scripting::doc("Whether the tween has finished; a finished tween reads a progress of 1 and "
                                     "advances no more."))
      .property<&ky_tweener::TweenValue>(
          "TweenValue", scripting::doc("The progress: elapsed run time over duration, held at 1 (ONCE), wrapped "
                                       "(LOOP) or mirrored every other run (PINGPONG); 1 once finished; then "
                                       "passed through the curve if one is set. 0 when duration is 0 or less."))
      .method<&ky_tweener::SetCuve>(
          "SetCuve", MemberOptions{"_curve"}.withType(0, kCurve).doc("Sets the curve the progress is passed "
                                                                     "through; null removes it."))
      .method<&ky_tweener::Reset>("Reset",
                                  scripting::doc("Back to the start, stopped: play time 0, not playing, not finished."))
      .method<&ky_tweener::PlayForwards>(
          "PlayForwards", scripting::doc("Restarts from time 0 as a playing one-shot tween, finished or not."))
      .method<&ky_tweener::PlayBackwards>(
          "PlayBackwards", scripting::doc("As PlayForwards, with isForward false; the progress still runs from 0 "
                                          "to 1."))
      .method<&ky_tweener::Play>(
          "Play", scripting::MemberOptions{"_type"}
                      .withDefault(0, "global::kyFramework.ky_tweenType.ONCE")
                      .doc("Resumes with the given loop type, keeping the play time; a finished tween stays "
                           "finished."))
      .method<&ky_tweener::Pause>("Pause", scripting::doc("Stops advancing without losing the play time."))
      .method<&ky_tweener::Clear>("Clear", scripting::doc("Drops the update and finish events."))
      .method<&ky_tweener::tweenUpdate>(
          "tweenUpdate", MemberOptions{"_dt"}.doc("Advances the clock by _dt seconds: nothing while paused or "
                                                  "finished; the update event once past the delay; for ONCE, the "
                                                  "finish event when the run is over."));
}
