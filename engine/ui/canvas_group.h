#pragma once
// Settings for a whole UI subtree: its alpha, whether its elements take input, and whether
// it stops pointer rays. Groups nest: alpha multiplies and the flags must all allow, up to a
// group that ignores its parents.

#include "engine/core/component.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; NaN reads as 0.
  void setAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void setInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // A group that does not block rays lets them through to what lies behind.
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Object* eventCamera) override;

  // The product of the enabled groups' alphas on the object and above it.
  static float alphaFor(const GameObject* object);
  // Whether every enabled group on the object and above it lets its elements take input.
  static bool interactableFor(const GameObject* object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
