/*
 * Answers what the canvas groups on an object and its ancestors add up to, by walking the parent
 * chain afresh on each query, so changed settings or parents count at once.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Calls visit for every enabled group from the object upwards until one that ignores its
// parents, or until visit returns false.
template <class Visit>
void forEachGroup(const GameObject* object, Visit visit) {
  if (!object) return;
  for (Transform* t = object->transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk either.
      if (!group->enabled()) continue;
      if (!visit(*group)) return;
      // Stopping waits until the object's other groups have been visited.
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha); }

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Object*) { return blocksRaycasts_; }

float CanvasGroup::alphaFor(const GameObject* object) {
  float alpha = 1.0f;
  forEachGroup(object, [&](CanvasGroup& g) {
    // Two nested groups at 0.5 give 0.25; no groups leave 1.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::interactableFor(const GameObject* object) {
  bool allowed = true;
  forEachGroup(object, [&](CanvasGroup& g) {
    if (!g.interactable()) allowed = false;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
