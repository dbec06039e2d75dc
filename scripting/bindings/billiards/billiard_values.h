/*
 * Ties the native billiards types to the script classes they stand for, so that the binding units
 * including this header agree on how a value crosses. Plain records are registered as blittable
 * and travel as raw bytes; scenes, job outputs, polygons, solvers and jobs are registered as
 * native values attached to a script object. Solvers and jobs are held through a shared_ptr, the
 * other native values directly, and the Attach functions must attach exactly the registered form.
 */
#pragma once
// The billiards records that cross to scripts as the same bytes on both sides (facade
// structs under scripting/facade/Billiards).

#include "engine/math/double3.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/solvers/physics_solver.h"
#include "scripting/binding/marshal_struct.h"

// The two sides share one layout, so a field added, reordered or retyped in one of these records
// has to change in the facade struct as well.
SCRIPTING_BLITTABLE_STRUCT(engine::double3, "Engine", "double3")
SCRIPTING_BLITTABLE_STRUCT(ovk::objects::Ball, "ovk.objects", "Ball")
SCRIPTING_BLITTABLE_NESTED_STRUCT(ovk::solvers::PhysicsSolver::Event, "ovk.solvers", "PhysicsSolver", "Event")

#include <memory>

#include "engine/math/double2.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/solvers/physics_impact_parameters.h"
#include "module/billiards/solvers/physics_solver_constants.h"
#include "scripting/binding/native_value.h"

SCRIPTING_BLITTABLE_STRUCT(engine::double2, "Engine", "double2")
SCRIPTING_BLITTABLE_STRUCT(ovk::objects::Cue, "ovk.objects", "Cue")
SCRIPTING_BLITTABLE_STRUCT(ovk::solvers::PhysicsImpactParameters, "ovk.solvers", "PhysicsImpactParameters")
SCRIPTING_BLITTABLE_STRUCT(ovk::solvers::PhysicsSolverConstants, "ovk.solvers", "PhysicsSolverConstants")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<ovk::solvers::PhysicsSolver>, "ovk.solvers", "PhysicsSolver")

#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/solvers/physics_scene.h"

SCRIPTING_BLITTABLE_STRUCT(ovk::objects::Hole, "ovk.objects", "Hole")
SCRIPTING_BLITTABLE_STRUCT(ovk::objects::Cushion, "ovk.objects", "Cushion")
SCRIPTING_NATIVE_VALUE(ovk::solvers::PhysicsScene, "ovk.solvers", "PhysicsScene")

#include "module/billiards/solvers/poly2.h"
#include "module/billiards/solvers/poly4.h"

SCRIPTING_BLITTABLE_STRUCT(ovk::solvers::Poly2, "ovk.solvers", "Poly2")
SCRIPTING_BLITTABLE_STRUCT(ovk::solvers::Poly4, "ovk.solvers", "Poly4")

namespace billiard_bindings {
// A root finder's answer as it crosses to the facade, which hands it on as (bool, out root).
struct FoundRoot {
  // Handed to the finder by reference as its output; it means something only when Found is not 0.
  double Root = 0.0;
  // 1 for found, 0 for not. A fixed four-byte integer keeps the size the same on both sides, which
  // a bool would leave to each language's marshalling.
  std::int32_t Found = 0;
};
}  // namespace billiard_bindings

// The nested form also names the enclosing script class. Poly2's finders answer with this same
// record, although it sits under Poly4Solver.
SCRIPTING_BLITTABLE_NESTED_STRUCT(billiard_bindings::FoundRoot, "ovk.solvers", "Poly4Solver", "FoundRoot")

#include "module/billiards/solvers/physics_job.h"
#include "module/billiards/solvers/physics_job_constants.h"
#include "module/billiards/solvers/physics_job_output.h"

SCRIPTING_BLITTABLE_STRUCT(ovk::solvers::PhysicsJobConstants, "ovk.solvers", "PhysicsJobConstants")
SCRIPTING_NATIVE_VALUE(ovk::solvers::PhysicsJobOutput, "ovk.solvers", "PhysicsJobOutput")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<ovk::solvers::PhysicsJob>, "ovk.solvers", "PhysicsJob")

#include "module/billiards/objects/polygon.h"

SCRIPTING_NATIVE_VALUE(ovk::objects::Polygon, "ovk.objects", "Polygon")
