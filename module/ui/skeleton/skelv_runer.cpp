/*
 * Plays a list of animation names in sequence. The handler subscribed in Awake moves curIdx on by
 * one at each completion, and an index past the end goes to finish, which acts on sp_type.
 */
#include "module/ui/skeleton/skelv_runer.h"

#include "engine/core/game_object.h"

void skelv_runer::Awake() {
  graphic = GetComponent<engine::SkeletonGraphic>();
  auto* g = graphic.tryGet();
  // Without a skeleton there is nothing to play.
  if (!g || !g->animationState()) return;
  handler_ = g->animationState()->OnComplete([this](engine::TrackEntry&) { play(curIdx + 1); });
  play(0);
}

void skelv_runer::OnEnable() { play(0); }

void skelv_runer::RePlay() { play(0); }

void skelv_runer::OnDestroy() {
  if (auto* g = graphic.tryGet(); g && g->animationState()) g->animationState()->RemoveComplete(handler_);
  handler_ = 0;
}

void skelv_runer::play(int idx) {
  curIdx = idx;
  if (idx >= int(Anis.size())) {
    finish();
    return;
  }
  auto* g = graphic.tryGet();
  if (!g || !g->animationState()) return;
  g->animationState()->SetAnimation(0, Anis[std::size_t(idx)], false);
}

void skelv_runer::finish() {
  // An empty list has no first or last animation: it only stops (or, "once", goes).
  if (sp_type == "loop") {
    // On an empty list play(0) would call finish again, without end.
    if (!Anis.empty()) play(0);
  } else if (sp_type == "loop_end") {
    auto* g = graphic.tryGet();
    // Each loop end is a completion too, so the handler comes back here with a higher curIdx and
    // sets the last animation anew.
    if (!Anis.empty() && g && g->animationState()) g->animationState()->SetAnimation(0, Anis.back(), true);
  } else if (sp_type == "once") {
    engine::Object::Destroy(gameObject());
  }
}
