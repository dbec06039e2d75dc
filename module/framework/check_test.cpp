#include "module/framework/check_test.h"

#include "engine/core/game_object.h"
#include "module/shell/game_manager.h"

void CheckTest::Update() {
  // The engine removes the object at the end of the frame.
  if (!Manager::GameManager::TEST) engine::Object::Destroy(gameObject());
}
