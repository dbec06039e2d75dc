/*
 * Builds a solver ball from the component's fields and the scene object's current position and
 * rotation.
 */
#include "module/billiards/fendo/fendo_ball.h"

#include "engine/core/transform.h"
#include "module/billiards/fendo/widen.h"

namespace ovk::fendo {

objects::Ball FendoBall::Data() const {
  return objects::Ball(Identifier, widen(transform()->position()), transform()->rotation(), Mass, Radius);
}

}  // namespace ovk::fendo
