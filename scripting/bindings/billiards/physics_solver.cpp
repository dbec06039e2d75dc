// The solver as a script object holding its constants, with the calls a script makes on one
// ball: the cue strike and the position polynomial of the ball's motion.
#include <memory>
#include <span>
#include <vector>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Ball;
using ovk::objects::Cue;
using ovk::solvers::PhysicsImpactParameters;
using ovk::solvers::PhysicsSolver;
using ovk::solvers::PhysicsSolverConstants;

void attachNew(MonoObject* self, const PhysicsSolverConstants& constants) {
  scripting::attachNativeValue(self, std::make_shared<PhysicsSolver>(constants));
}

Cue makeCue(int id, double mass, double length, double radius, const PhysicsImpactParameters& parameters) {
  return Cue(id, mass, length, radius, parameters);
}

PhysicsSolver::Event nextEvent(PhysicsSolver& solver, const ovk::solvers::PhysicsScene& scene) {
  return solver.GetNextEvent(scene);
}
void stepEvent(PhysicsSolver& solver, const ovk::solvers::PhysicsScene& scene, const PhysicsSolver::Event& e) {
  solver.Step(scene, e);
}

// The display step: the sampled balls come back as a new array the facade copies into the
// script's own.
std::vector<Ball> stepBalls(PhysicsSolver& solver, const ovk::solvers::PhysicsScene& scene, std::vector<Ball> balls,
                            double dt) {
  solver.Step(scene, std::span<Ball>(balls), dt);
  return balls;
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<engine::double2>("Engine", "double2");
  table.bindStruct<PhysicsImpactParameters>("ovk.solvers", "PhysicsImpactParameters");
  table.bindStruct<PhysicsSolverConstants>("ovk.solvers", "PhysicsSolverConstants");

  table.bindStruct<Cue>("ovk.objects", "Cue")
      .staticMethod<&makeCue>("Make",
                              scripting::MemberOptions{"id", "mass", "length", "radius", "parameters"}.asInternal())
      .method<&Cue::CompareTo>("CompareTo", {"other"})
      .method<&Cue::Equals>("Equals", {"other"})
      .method<&Cue::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Cue::GetIdentifier>("GetIdentifier");

  table.bindClass<PhysicsSolver>("ovk.solvers", "PhysicsSolver")
      .constant("Infinity", PhysicsSolver::Infinity)
      .staticMethod<&attachNew>("Attach", scripting::MemberOptions{"self", "constants"}.asInternal())
      .method<&PhysicsSolver::ResolveBallCueImpact>("ResolveBallCueImpact",
                                                    {"b", "cue", "vel", "jaw", "pitch", "offset"})
      .method<&PhysicsSolver::CacheCoeff>("CacheCoeff", {"ball"})
      .method<&nextEvent>("GetNextEvent", {"scene"})
      .method<&stepEvent>("Step", {"scene", "e"})
      .method<&stepBalls>("StepBalls", scripting::MemberOptions{"scene", "balls", "dt"}.asInternal());
}
