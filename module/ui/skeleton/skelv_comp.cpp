/*
 * Plays an animation on track 0 and reports its completions through one handler in the animation
 * state. Play stores the callback before it subscribes, because SetOnComplete subscribes only when
 * cb is set. The handler reads cb each time it fires, so assigning another callback takes effect
 * without a new subscription.
 */
#include "module/ui/skeleton/skelv_comp.h"

#include "engine/core/object.h"

SkelvComp::SkelvComp(engine::GameObject* go)
    : gameObject(go), graphic(go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr) {}

SkelvComp::~SkelvComp() { removeHandler(); }

void SkelvComp::CtrlShow(bool isShow) {
  if (auto* go = gameObject.tryGet()) go->SetActive(isShow);
}

void SkelvComp::SetColor(const engine::Color& color) { graphic->setColor(color); }

void SkelvComp::SetTimeScale(float timeScale) {
  if (auto* g = graphic.tryGet()) g->timeScale = timeScale;
}

void SkelvComp::Play(const std::string& name, std::function<void()> finish, bool clear, bool loop) {
  cb = std::move(finish);
  if (clear && graphic->animationState()) graphic->animationState()->ClearTrack(0);
  graphic->Initialize(true);
  if (!graphic->animationState()) engine::throwNullReference();
  graphic->animationState()->SetAnimation(0, name, loop);
  SetOnComplete();
}

void SkelvComp::removeHandler() {
  if (handler_ == 0) return;
  if (auto* g = graphic.tryGet(); g && g->animationState()) g->animationState()->RemoveComplete(handler_);
  handler_ = 0;
}

void SkelvComp::SetOnComplete() {
  removeHandler();
  if (!cb) return;
  handler_ = graphic->animationState()->OnComplete([this](engine::TrackEntry& entry) { DoAnimComplete(entry); });
}

void SkelvComp::DoAnimComplete(engine::TrackEntry& /*trackEntry*/) {
  if (cb) cb();
}

void SkelvComp::DoDestroy() {
  // Emptying cb silences the handler at once; the subscription itself stays until the destructor
  // or the next SetOnComplete.
  cb = nullptr;
  if (auto* go = gameObject.tryGet()) engine::Object::Destroy(go);
  gameObject = nullptr;
}
