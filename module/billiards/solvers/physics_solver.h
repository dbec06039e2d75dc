#pragma once
// The event-driven billiards solver. Between events every ball follows a closed-form motion,
// so the next event of a scene is computed exactly: GetNextEvent finds it and Step applies
// it. All arithmetic is double precision in a fixed evaluation order, so every peer that
// replays a shot gets the same events bit for bit.

#include <cfloat>
#include <cstdint>
#include <span>

#include "engine/math/double2.h"
#include "engine/math/double3.h"
#include "engine/math/double3x3.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/solvers/physics_scene_view.h"
#include "module/billiards/solvers/physics_solver_constants.h"

namespace ovk::solvers {

class PhysicsSolver {
 public:
  enum class EventType : std::int32_t {
    None = 0,
    StateTransition = 1,
    BallCollision = 2,
    CushionCollision = 3,
    PocketCollision = 4,
  };

  // All zero by default: the empty event.
  struct Event {
    double Time = 0.0;  // from the state searched; Infinity when nothing happens
    std::int32_t BallIndex = 0;
    std::int32_t OtherIndex = 0;   // second ball, cushion segment or hole
    std::int32_t VertexIndex = 0;  // cushion hits: -1 on the segment, 0 or 1 at an end
    EventType Type = EventType::None;
    // A transition's target motion; other events carry the earliest transition candidate's.
    objects::Ball::MotionType Motion{};
    std::int32_t BallId = 0;
    // A ball pair's second ball; other events carry the earliest pair candidate's.
    std::int32_t OtherBallId = 0;
  };

  // The largest finite double, not the IEEE infinity.
  static constexpr double Infinity = DBL_MAX;
  static constexpr std::int32_t StationaryMask = 9;  // Stationary | StationarySpin
  static constexpr std::int32_t MovementMask = -10;  // every other motion bit

  // How GetNextEvent and Step go about their work. Culled skips the candidates that provably
  // cannot be the earliest and does not advance balls lying still; Exhaustive evaluates every
  // candidate and advances every ball, as the search was first written. Both give the same
  // events and states bit for bit (docs/billiards_search_culling.md); Exhaustive is kept to
  // show it.
  enum class SearchMode { Culled, Exhaustive };

  explicit PhysicsSolver(const PhysicsSolverConstants& constants, SearchMode mode = SearchMode::Culled)
      : _constants(constants), _mode(mode) {}

  SearchMode Mode() const { return _mode; }

  // The earliest next event of the scene: motion transitions, then ball pairs, pockets and
  // cushion segments; ties go to the earlier stage and the lower index.
  Event GetNextEvent(const PhysicsSceneView& scene) const;
  // Advances every Normal ball by e.Time and resolves the event.
  void Step(const PhysicsSceneView& scene, const Event& e) const;
  // Samples the scene dt ahead into balls for display, keeping each entry's Rotation; the
  // scene is not changed.
  void Step(const PhysicsSceneView& scene, std::span<objects::Ball> balls, double dt) const;
  // Strikes b with the cue; false for a miscue, which leaves b unchanged. jaw and pitch are in
  // degrees, offset is the tip's place on the ball's face in ball radii.
  bool ResolveBallCueImpact(objects::Ball& b, const objects::Cue& cue, double vel, double jaw, double pitch,
                            const engine::double2& offset) const;
  // Fills the position polynomial of the ball's current motion.
  void CacheCoeff(objects::Ball& ball) const;

 private:
  using Ball = objects::Ball;
  using double3 = engine::double3;
  using double3x3 = engine::double3x3;

  static inline const double3 up{0.0, 1.0, 0.0};

  // Contact times: 0 when the bodies touch now, Infinity when they never do.
  double RunPolySolver(const double3& A, const double3& B, const double3& C, double D, double timeBound,
                       bool isUpperBound = false) const;
  double GetBall2BallCollisionEvent(const Ball& ball1, const Ball& ball2, double timeBound) const;
  double GetBall2PointCollisionEvent(const Ball& ball, const double3& p0, double timeBound) const;
  static double3 GetClosestPointOnLineSegment(const double3& pos, const double3& p0, const double3& dir, double dist);
  static bool IsBallUpperCushionBound(const Ball& ball, int cushionId);
  static bool IsBallUpperPocketBound(const Ball& ball, const objects::Hole& hole);
  // False only where IsBallUpperPocketBound is false for every hole: the ball lies inside
  // all four boundary lines.
  static bool MayBeBeyondPocketBound(const Ball& ball);
  double GetBall2CushionCollisionEvent(const Ball& ball, const objects::Cushion& cushion, double timeBound,
                                       int& vertex) const;
  double GetBall2PocketCollisionEvent(const Ball& ball, const objects::Hole& hole, double timeBound) const;

  // Motion laws.
  static double3 ContactPointVelocity(const Ball& ball);
  static Ball::MotionType CalculateMotion(const Ball& ball);
  double GetMotionTransitionEvent(const Ball& ball, Ball::MotionType& motion) const;
  double SpinningTime(const Ball& ball) const;
  double RollingTime(const Ball& ball) const;
  double SlidingTime(const Ball& ball) const;
  double AirborneTime(const Ball& ball) const;
  void StepBallState(Ball b0, Ball& b1, double dt) const;
  void SetPosition(Ball& b, const double3& position) const;
  void SetVelocity(Ball& b, double3 velocity) const;
  void SetAngularVelocity(Ball& b, const double3& angularVelocity) const;

  // Impacts.
  void ResolveBallSurfaceImpact(Ball& b) const;
  void ResolveBallCushionImpact(Ball& b, const objects::Cushion& cushion) const;
  void ResolveBallVertexImpact(Ball& b, const objects::Cushion& cushion, int vertex) const;
  void ResolveBallToBallImpact(Ball& b1, Ball& b2) const;
  // The velocity change a contact applies after the obstacle's point is known (the rest of
  // the cushion and vertex impacts share it).
  void ApplyFixedContactImpulse(Ball& b, const double3& n) const;
  static double3 BilinearCollisionLaw(const double3& v, const double3& n, const PhysicsImpactParameters& c,
                                      const double3& l);
  static double3x3 CalculateInverseInertiaMatrix(const double3& p1, const double3& p2, const double3& cp,
                                                 const double3x3& R1, const double3x3& R2, double im1, double im2,
                                                 const double3x3& iQ1, const double3x3& iQ2);
  static double3 SimpleAlgebraicImpulse(const double3x3& M, const double3& v, const double3& n, double mu, double e,
                                        double e_t);
  static double3x3 EulerZXY(const double3& angles);

  PhysicsSolverConstants _constants;
  SearchMode _mode;
};

}  // namespace ovk::solvers
