/*
 * Records the left-to-right positions of direct children once and derives both directions from
 * that record, so repeated changes do not add up. Each change runs checkChild again, which takes
 * in children added since and drops destroyed ones.
 */
#include "module/ui/ky_lr_pos.h"

#include <algorithm>

void ky_lrPos::Awake() {
  checkChild();
  ky_leftToRight::Awake();
  setEnabled(false);
}

void ky_lrPos::checkChild() {
  engine::Transform* own = transform();
  for (int i = 0; i < own->childCount(); ++i) {
    engine::Transform* child = own->GetChild(i);
    engine::GameObject* go = child->gameObject();
    kyFramework::Key key(go);
    // The first record stands: reading a child at 120 again while it is mirrored would take -120
    // for its left-to-right x.
    if (childsPos.ContainsKey(key)) continue;
    bool ignored = std::any_of(ignoreLR.begin(), ignoreLR.end(), [&](const engine::Ref<engine::GameObject>& g) {
      return g.alive() && g.unsafeGet() == go;
    });
    if (ignored || child->localPosition().x == 0.0f) continue;
    childsPos.Add(key, ChildPosition{engine::Ref<engine::GameObject>(go), child->localPosition()});
  }
  forgetGone(childsPos, [](const ChildPosition& entry) { return entry.child.alive(); });
}

void ky_lrPos::onChangeLR(bool lr) {
  checkChild();
  for (auto& [key, entry] : childsPos) {
    engine::GameObject* go = entry.child.tryGet();
    if (!go) continue;
    engine::Transform* t = go->transform();
    engine::Vector3 now = t->localPosition();
    // Only x comes from the record; y and z keep their present values.
    float x = lr ? entry.position.x : -entry.position.x;
    t->setLocalPosition(engine::Vector3(x, now.y, now.z));
  }
}
