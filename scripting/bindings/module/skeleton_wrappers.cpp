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
  table.bindClass<engine::SkeletonGraphic>("Engine.UI", "SkeletonGraphic")
      .base<engine::MaskableGraphic>()
      .addable()
      .property<&graphicTimeScale, &setGraphicTimeScale>("timeScale")
      .property<&graphicFreeze, &setGraphicFreeze>("freeze")
      .method<&engine::SkeletonGraphic::Clear>("Clear")
      .method<&engine::SkeletonGraphic::Initialize>("Initialize", {"overwrite"});

  table.bindClass<ky_skelver>("", "ky_skelver")
      .staticMethod<&attachSkelver>("Attach", MemberOptions{"self", "go"}.asInternal())
      .property<&skelverObject, &setSkelverObject>("gameObject")
      .property<&skelverGraphic, &setSkelverGraphic>("graphic")
      .method<&ky_skelver::setColor>("setColor", {"color"})
      .method<&playLooped>("Play", {"name", "finish", "clear", "loop"})
      .method<&playTimed>("Play", {"name", "time", "finish"})
      .staticMethod<&playOn>("Play", {"go", "name", "finish"})
      .method<&ky_skelver::SetOnComplete>("SetOnComplete", {"finish"})
      .method<&ky_skelver::clear>("clear")
      .method<&ky_skelver::Pause>("Pause")
      .method<&ky_skelver::Resume>("Resume")
      .method<&setSlot>("SetSlot", MemberOptions{"slot_name", "sp", "data"}.withType(2, "global::ky_skelver.SlotData"))
      .method<&ky_skelver::ResetSlot>("ResetSlot", {"slotName"})
      .method<&ky_skelver::ClearSlots>("ClearSlots");

  table.bindClass<skelv_runer>("", "skelv_runer")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&skelv_runer::Anis)>("Anis")
      .property<SCRIPTING_FIELD(&skelv_runer::sp_type)>("sp_type")
      .property<SCRIPTING_FIELD(&skelv_runer::curIdx)>("curIdx", scripting::internalMember())
      .property<&runnerGraphic>("graphic", scripting::internalMember())
      .method<&skelv_runer::RePlay>("RePlay");

  table.bindClass<engine::Animator>("Engine", "Animator").base<engine::Behaviour>().addable();

  table.bindClass<ky_animator>("", "ky_animator")
      .staticMethod<&attachAnimator>("Attach", MemberOptions{"self", "go"}.asInternal())
      .property<&animatorObject, &setAnimatorObject>("gameObject")
      .method<&ky_animator::SetEnabled>("SetEnabled", {"enable"})
      .method<&ky_animator::Play>("Play", {"_name", "speed", "offset"})
      .method<&ky_animator::Stop>("Stop");
}
