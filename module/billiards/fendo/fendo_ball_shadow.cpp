/*
 * Passes the given position to the shadow's transform, adding no offset.
 */
#include "module/billiards/fendo/fendo_ball_shadow.h"

#include "engine/core/transform.h"

namespace ovk::fendo {

void FendoBallShadow::SetPos(const engine::Vector3& pos) { transform()->setPosition(pos); }

}  // namespace ovk::fendo
