// The solver as a script object holding its constants, with the calls a script makes on one
// ball: the cue strike and the position polynomial of the ball's motion.
#include <memory>
#include <span>
#include <vector>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"
#include "scripting/bindings/engine/native_buffer.h"

namespace {

using ovk::objects::Ball;
using ovk::objects::Cue;
using ovk::solvers::PhysicsImpactParameters;
using ovk::solvers::PhysicsSolver;
using ovk::solvers::PhysicsSolverConstants;

// The solver keeps its own copy of the constants, so editing the record afterwards has no effect
// on it. It is held by shared pointer, the same form in which the job's Solver property takes and
// returns solvers.
void attachNew(MonoObject* self, const PhysicsSolverConstants& constants) {
  scripting::attachNativeValue(self, std::make_shared<PhysicsSolver>(constants));
}

// Mass, length and radius are three doubles in a row, so two swapped arguments would still
// compile. The order here has to match the names listed for Make in the bindings below.
Cue makeCue(int id, double mass, double length, double radius, const PhysicsImpactParameters& parameters) {
  return Cue(id, mass, length, radius, parameters);
}

// The solver walks the scene's buffers, which another script thread may dispose meanwhile:
// each call holds them.
template <class Step>
auto withSceneHeld(const ovk::solvers::PhysicsScene& scene, Step step) {
  // All three buffers are held for the whole step, and the step's result is passed back to the
  // caller. A solver call that reads a scene belongs inside this wrapper, or a dispose on another
  // thread could release memory in use.
  return engine_bindings::whileHeld(step, scene.Balls, scene.Holes, scene.Cushions);
}
// The event is returned by value, so it remains valid after the scene's buffers are let go.
PhysicsSolver::Event nextEvent(PhysicsSolver& solver, const ovk::solvers::PhysicsScene& scene) {
  return withSceneHeld(scene, [&] { return solver.GetNextEvent(scene); });
}
// The scene is const, yet its balls change, because they live in buffers the scene only refers to.
// The event has to come from nextEvent on the scene as it stands now: its Time is counted from
// that state, so applying it twice or late would move the balls by the wrong amount.
void stepEvent(PhysicsSolver& solver, const ovk::solvers::PhysicsScene& scene, const PhysicsSolver::Event& e) {
  withSceneHeld(scene, [&] { solver.Step(scene, e); });
}

// The display step: the sampled balls come back as a new array the facade copies into the
// script's own.
std::vector<Ball> stepBalls(PhysicsSolver& solver, const ovk::solvers::PhysicsScene& scene, std::vector<Ball> balls,
                            double dt) {
  // The vector is this function's own copy, and the solver writes the sampled balls into it
  // through the span. A span owns nothing, so the vector must keep its size and storage until the
  // call returns.
  withSceneHeld(scene, [&] { solver.Step(scene, std::span<Ball>(balls), dt); });
  // A parameter returned by name is moved, so the balls are not copied a second time.
  return balls;
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // The offset is measured in ball radii and not in metres: x = 0.5 on a ball of radius 0.028575 m
  // means a point 0.0142875 m from the centre.
  table.bindStruct<engine::double2>("Engine", "double2").doc("Two doubles (x, y): a cue tip's offset on the ball.");
  table.bindStruct<PhysicsImpactParameters>("ovk.solvers", "PhysicsImpactParameters")
      .doc(
          "The law of one kind of impact: restitution along the contact normal, restitution of the tangential "
          "contact velocity, and the friction coefficient.");
  table.bindStruct<PhysicsSolverConstants>("ovk.solvers", "PhysicsSolverConstants")
      .doc(
          "The billiards solver's tuning. The module gives no defaults: a new record is all zero, and the game "
          "supplies every number.");

  // CompareTo gives 0 exactly where Equals gives true, since both look at Identifier alone. Two
  // cues that share a number but differ in mass count as the same cue.
  table.bindStruct<Cue>("ovk.objects", "Cue")
      .doc("The cue as the solver's cue strike sees it: its mass, length, tip radius and tip-to-ball impact law.")
      .staticMethod<&makeCue>("Make",
                              scripting::MemberOptions{"id", "mass", "length", "radius", "parameters"}.asInternal())
      .method<&Cue::CompareTo>("CompareTo", scripting::MemberOptions{"other"}.doc("Orders by Identifier: -1, 0 or 1."))
      .method<&Cue::Equals>("Equals", scripting::MemberOptions{"other"}.doc(
                                          "Whether the two have the same Identifier, whatever their other fields."))
      .method<&Cue::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Cue::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));

  // A script steps a shot by calling GetNextEvent and passing the result to Step, until the event
  // has Type None. Infinity is exposed because that last event carries it as Time: it is a finite
  // number, so an ordinary IEEE infinity test returns false for it, and the script has to compare
  // with this constant or check the Type.
  table.bindClass<PhysicsSolver>("ovk.solvers", "PhysicsSolver")
      .doc(
          "The event-driven billiards solver over a copy of its constants: between events every ball follows a "
          "closed-form motion, so the next event of a scene is computed exactly. It searches the next event, "
          "applies events, samples the scene for display and resolves the cue strike.")
      .constant("Infinity", PhysicsSolver::Infinity,
                "The time of an event that never comes: the largest finite double, not the IEEE infinity.")
      .staticMethod<&attachNew>("Attach", scripting::MemberOptions{"self", "constants"}.asInternal())
      .method<&PhysicsSolver::ResolveBallCueImpact>(
          "ResolveBallCueImpact",
          scripting::MemberOptions{"b", "cue", "vel", "jaw", "pitch", "offset"}.doc(
              "Strikes the ball with the cue: vel is the cue's speed along its axis (m/s), jaw and pitch its "
              "direction in degrees (0 and 0 aim along +z; a positive pitch tilts it down), offset the tip's "
              "point on the ball's face in ball radii. Sets the ball's velocity and angular velocity and returns "
              "true; returns false, leaving the ball unchanged, for a miscue (an offset too far out for the tip's "
              "friction). Set the ball's State to Struck afterwards."))
      .method<&PhysicsSolver::CacheCoeff>(
          "CacheCoeff", scripting::MemberOptions{"ball"}.doc(
                            "Sets the ball's VelCoeff and AccCoeff for its Motion. A Motion other than Stationary, "
                            "StationarySpin, Rolling, Sliding or Airborne throws ArgumentOutOfRangeException."))
      .method<&nextEvent>("GetNextEvent",
                          scripting::MemberOptions{"scene"}.doc(
                              "Finds the earliest next event of the scene: a motion change, a ball-ball, "
                              "ball-cushion or ball-pocket contact. Its Time is counted from now; with nothing to "
                              "come it has Type None and Time Infinity. The scene is not changed."))
      .method<&stepEvent>(
          "Step", scripting::MemberOptions{"scene", "e"}.doc(
                      "Applies an event that GetNextEvent found: advances every ball in State Normal by e.Time, "
                      "then resolves the event on its balls (a pocketed ball becomes Stationary and Pocketed). An "
                      "event of Type None does nothing."))
      .method<&stepBalls>("StepBalls", scripting::MemberOptions{"scene", "balls", "dt"}.asInternal());
}
