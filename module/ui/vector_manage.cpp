/*
 * Maps a position in two steps, to a screen point and from there into the target rectangle,
 * passing the same camera to both.
 */
#include "module/ui/vector_manage.h"

#include "engine/core/exception.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform_utility.h"

engine::Vector2 VectorManage::TransitionPostion(engine::Transform* refer, engine::RectTransform* traget) {
  // A destroyed transform counts as missing too, so alive() is asked before either one is used.
  if (!refer || !refer->alive() || !traget || !traget->alive())
    throw engine::NullReferenceException("Object reference not set to an instance of an object.");
  engine::Camera* camera = engine::Camera::main();
  engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, refer->localPosition());
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*traget, screen, camera, local);
  return local;
}
