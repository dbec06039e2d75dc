/*
 * Start launches a coroutine that waits first and looks the graphic up only afterwards; a missing
 * graphic or animation state then throws inside the coroutine.
 */
#include "module/ui/skeleton/test_skelv.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"

void test_skelv::Start() { StartCoroutine(playLater()); }

engine::Routine test_skelv::playLater() {
  co_yield engine::WaitForSeconds(1.0f);
  engine::Debug::Log("播放动画");
  auto* graphic = GetComponent<engine::SkeletonGraphic>();
  if (!graphic || !graphic->animationState()) engine::throwNullReference();
  graphic->animationState()->SetAnimation(0, "2", true);
}
