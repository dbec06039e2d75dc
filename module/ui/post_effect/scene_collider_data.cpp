/*
 * Walks the object tree below the root, parents first, and files the corner points of the boxes on
 * each object under that object's key. InitData has to run before GetCorners can find anything,
 * and running it again replaces the table if the root is found.
 */
#include "module/ui/post_effect/scene_collider_data.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace PostEffect {

void SceneColliderData::InitData(SceneColliderType /*type*/) {
  engine::GameObject* root = engine::GameObject::Find("Obstacles");
  if (root == nullptr) return;
  allCorners.Clear();
  addBoxes(root);
}

void SceneColliderData::addBoxes(engine::GameObject* object) {
  // An inactive object ends the walk here, so its whole subtree is left out.
  if (!object->activeInHierarchy()) return;
  for (auto* box : object->GetComponents<engine::BoxCollider>()) {
    const kyFramework::Key key{engine::Ref<engine::GameObject>(object)};
    // Boxes on the same object share one entry: two boxes give eight points.
    if (!allCorners.ContainsKey(key)) {
      std::vector<engine::Vector3> fresh;
      fresh.reserve(BOX_CORNER_COUNT);
      allCorners.Add(key, std::move(fresh));
    }
    const engine::Vector3 c = box->center, s = box->size;
    // A centre height of 1 and a size of 2 put the top at 2, in local space.
    const float top = c.y + s.y / 2.0f;
    const engine::Vector3 local[BOX_CORNER_COUNT] = {{c.x - s.x / 2.0f, top, c.z - s.z / 2.0f},
                                                     {c.x + s.x / 2.0f, top, c.z - s.z / 2.0f},
                                                     {c.x + s.x / 2.0f, top, c.z + s.z / 2.0f},
                                                     {c.x - s.x / 2.0f, top, c.z + s.z / 2.0f}};
    auto& corners = *allCorners.find(key);
    for (const auto& corner : local) corners.push_back(object->transform()->TransformPoint(corner));
  }
  engine::Transform* transform = object->transform();
  for (int i = 0; i < transform->childCount(); ++i) addBoxes(transform->GetChild(i)->gameObject());
}

const std::vector<engine::Vector3>* SceneColliderData::GetCorners(const engine::GameObject* object) const {
  if (object == nullptr) return nullptr;
  return allCorners.find(kyFramework::Key(static_cast<const engine::Object*>(object)));
}

}  // namespace PostEffect
