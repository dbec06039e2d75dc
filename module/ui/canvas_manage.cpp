/*
 * Chooses a canvas's registration key from its object's name and, for "Canvas", also from the
 * player count.
 */
#include "module/ui/canvas_manage.h"

#include "engine/core/game_object.h"
#include "module/ui/load_scenes_manage.h"

void CanvasManage::Awake() {
  const std::string& objectName = gameObject()->name();
  if (objectName == "UIRootCanvas") {
    LoadScenesManage::AddCanvas("scene_main", gameObject());
  } else if (objectName == "Canvas") {
    // The count is read once, at creation, so it must be set before this canvas awakes.
    if (LoadScenesManage::pCout == 2) {
      LoadScenesManage::AddCanvas("scene_game", gameObject());
    } else if (LoadScenesManage::pCout == 4) {
      LoadScenesManage::AddCanvas("scene_game4", gameObject());
    }
  }
}
