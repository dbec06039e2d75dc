#pragma once
// A new UI element (an object with a rectangle and component T) under parent, its centre
// `centre` units from the parent's centre, `size` units large.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace testing_support {

template <class T>
T* AddUiElement(const std::string& name, engine::Vector2 centre, engine::Vector2 size, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, true);
  go->transform()->SetParent(parent->transform(), false);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->setAnchoredPosition(centre);
  rt->setSizeDelta(size);
  return go->AddComponent<T>();
}

}  // namespace testing_support
