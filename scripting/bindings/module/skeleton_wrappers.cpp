// The skeleton graphic and the scripts' wrappers over it: ky_skelver (a shared native value,
// its SlotData a plain script class that SetSlot does not read), skelv_runer and ky_animator.
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "module/ui/skeleton/ky_animator.h"
#include "module/ui/skeleton/ky_skelver.h"
#include "module/ui/skeleton/skelv_runer.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPTING_NATIVE_VALUE_GLOBAL(std::shared_ptr<ky_skelver>, "ky_skelver")
SCRIPTING_NATIVE_VALUE_GLOBAL(std::shared_ptr<ky_animator>, "ky_animator")

namespace {

using scripting::MemberOptions;
using Finish = std::function<void()>;

void attachSkelver(MonoObject* self, engine::GameObject* go) {
  scripting::attachNativeValue(self, std::make_shared<ky_skelver>(go));
}
void playLooped(ky_skelver& s, const std::string& name, Finish finish, bool clear, bool loop) {
  s.Play(name, std::move(finish), clear, loop);
}
void playTimed(ky_skelver& s, const std::string& name, float time, Finish finish) {
  s.Play(name, time, std::move(finish));
}
std::shared_ptr<ky_skelver> playOn(engine::GameObject* go, const std::string& name, Finish finish) {
  return ky_skelver::Play(go, name, std::move(finish));
}
void setSlot(ky_skelver& s, const std::string& slotName, engine::Sprite* sp, MonoObject* /*data*/) {
  s.SetSlot(slotName, sp, nullptr);
}
engine::GameObject* skelverObject(ky_skelver& s) { return s.gameObject.tryGet(); }
void setSkelverObject(ky_skelver& s, engine::GameObject* go) { s.gameObject = go; }
engine::SkeletonGraphic* skelverGraphic(ky_skelver& s) { return s.graphic.tryGet(); }
void setSkelverGraphic(ky_skelver& s, engine::SkeletonGraphic* g) { s.graphic = g; }

void attachAnimator(MonoObject* self, engine::GameObject* go) {
  scripting::attachNativeValue(self, std::make_shared<ky_animator>(go));
}
engine::GameObject* animatorObject(ky_animator& a) { return a.gameObject.tryGet(); }
void setAnimatorObject(ky_animator& a, engine::GameObject* go) { a.gameObject = go; }

engine::SkeletonGraphic* runnerGraphic(skelv_runer& r) { return r.graphic.tryGet(); }

float graphicTimeScale(engine::SkeletonGraphic& g) { return g.timeScale; }
void setGraphicTimeScale(engine::SkeletonGraphic& g, float t) { g.timeScale = t; }
bool graphicFreeze(engine::SkeletonGraphic& g) { return g.freeze; }
void setGraphicFreeze(engine::SkeletonGraphic& g, bool f) { g.freeze = f; }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  table.bindClass<engine::SkeletonGraphic>("Engine.UI", "SkeletonGraphic")
      .doc("A UI graphic that plays a skeletal animation: each frame it advances its animation state by the frame "
           "time times timeScale (unless frozen), poses the skeleton and rebuilds its mesh.")
      .base<engine::MaskableGraphic>()
      .addable()
      .property<&graphicTimeScale, &setGraphicTimeScale>(
          "timeScale", doc("The speed of the animation: 1 (at first) plays at frame time, 0 holds it."))
      .property<&graphicFreeze, &setGraphicFreeze>(
          "freeze", doc("While true (false at first) the graphic neither advances its state nor poses its skeleton "
                        "again."))
      .method<&engine::SkeletonGraphic::Clear>(
          "Clear", doc("Empties every track (their entries end) and puts the skeleton in its setup pose."))
      .method<&engine::SkeletonGraphic::Initialize>(
          "Initialize", MemberOptions{"overwrite"}.doc(
                            "Builds the skeleton and its state again from the content when overwrite is set or none "
                            "exists yet; the new state has no tracks and no completion handlers."));

  table.bindClass<ky_skelver>("", "ky_skelver")
      .doc("A few calls over one object's skeleton graphic: play on track 0 with a one-shot completion callback, "
           "play for a while and freeze, pause and resume, and put a sprite on a slot's mesh. Calls other than "
           "clear throw when the object has no live skeleton graphic.")
      .staticMethod<&attachSkelver>("Attach", MemberOptions{"self", "go"}.asInternal())
      .property<&skelverObject, &setSkelverObject>("gameObject", doc("The wrapped object."))
      .property<&skelverGraphic, &setSkelverGraphic>(
          "graphic", doc("The object's skeleton graphic, found when the wrapper was made; null when it had none."))
      .method<&ky_skelver::setColor>("setColor", MemberOptions{"color"}.doc("Tints the skeleton graphic."))
      .method<&playLooped>(
          "Play", MemberOptions{"name", "finish", "clear", "loop"}.doc(
                      "Plays the animation name on track 0 (after resetting the graphic when clear is set) and "
                      "calls finish once at the next completion, replacing an earlier Play's callback."))
      .method<&playTimed>("Play", MemberOptions{"name", "time", "finish"}.doc(
                                      "Plays the animation name on track 0, looping, and after time seconds freezes "
                                      "the graphic where it is and calls finish. Destroying the object, or clear, "
                                      "first cancels both."))
      .staticMethod<&playOn>("Play", MemberOptions{"go", "name", "finish"}.doc(
                                         "A new wrapper of go that plays name once from a reset graphic and calls "
                                         "finish at its completion; returns the wrapper."))
      .method<&ky_skelver::SetOnComplete>(
          "SetOnComplete", MemberOptions{"finish"}.doc(
                               "Calls finish once at the next completion on the graphic, replacing the callback set "
                               "before; null only removes it."))
      .method<&ky_skelver::clear>(
          "clear", doc("Resets the graphic (when it lives), cancels a timed Play's freeze and drops the completion "
                       "callback."))
      .method<&ky_skelver::Pause>("Pause", doc("Freezes the graphic with time scale 0."))
      .method<&ky_skelver::Resume>("Resume", doc("Unfreezes the graphic with time scale 1."))
      .method<&setSlot>(
          "SetSlot", MemberOptions{"slot_name", "sp", "data"}
                         .withType(2, "global::ky_skelver.SlotData")
                         .doc("Shows the sprite sp on the slot's mesh (a premultiplied copy, at scale 0.01), "
                              "remembering the slot's attachment from before its first SetSlot. A slot that does "
                              "not exist is logged (\"没有Slot:\" + name) and left; a remembered attachment that is "
                              "not a mesh throws InvalidCastException. data is not read."))
      .method<&ky_skelver::ResetSlot>(
          "ResetSlot", MemberOptions{"slotName"}.doc("Gives the slot back the attachment it had before its first "
                                                     "SetSlot; nothing for a slot never set."))
      .method<&ky_skelver::ClearSlots>(
          "ClearSlots", doc("ResetSlot for every slot SetSlot changed that still exists."));

  table.bindClass<skelv_runer>("", "skelv_runer")
      .doc("Plays its list of animations on track 0 one after another, each once, then acts by sp_type. It starts "
           "the list when created and whenever its object is enabled.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&skelv_runer::Anis)>("Anis", doc("The animation names, in play order."))
      .property<SCRIPTING_FIELD(&skelv_runer::sp_type)>(
          "sp_type", doc("What follows the last animation: \"loop\" starts the list again, \"loop_end\" loops "
                         "the last animation, \"once\" destroys the object; any other value, the default "
                         "\"Loop_end\" among them, stops."))
      .property<SCRIPTING_FIELD(&skelv_runer::curIdx)>("curIdx", scripting::internalMember())
      .property<&runnerGraphic>("graphic", scripting::internalMember())
      .method<&skelv_runer::RePlay>("RePlay", doc("Starts the list again from its first animation."));

  table.bindClass<engine::Animator>("Engine", "Animator")
      .doc("The engine's animation controller: it plays the states of its object's animation content.")
      .base<engine::Behaviour>()
      .addable();

  table.bindClass<ky_animator>("", "ky_animator")
      .doc("A few calls on one object's animation controller.")
      .staticMethod<&attachAnimator>("Attach", MemberOptions{"self", "go"}.asInternal())
      .property<&animatorObject, &setAnimatorObject>("gameObject", doc("The wrapped object."))
      .method<&ky_animator::SetEnabled>("SetEnabled",
                                        MemberOptions{"enable"}.doc("Enables or disables the animation controller."))
      .method<&ky_animator::Play>(
          "Play", MemberOptions{"_name", "speed", "offset"}.doc(
                      "Plays the state _name on layer 0 at speed, from normalised time offset, or from 1 - offset "
                      "when speed is negative (a reversed play starts from the end)."))
      .method<&ky_animator::Stop>("Stop", doc("Holds the animation: speed 0."));
}
