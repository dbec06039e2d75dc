#pragma once
// The physics records on the script side: a collision record per notification (2D and 3D)
// and the native side of ray-cast hits, each a script object owning its copy.

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision2d.h"
#include "scripting/binding/native_value.h"

SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::Collision2D>, "Engine", "Collision2D")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::RaycastHit2D>, "Engine", "RaycastHit2DData")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::Collision>, "Engine", "Collision")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::RaycastHit>, "Engine", "RaycastHitData")
