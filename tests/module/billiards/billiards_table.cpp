/*
 * Builds the balls, cue and table the tests play on, drives the solver one event at a time and
 * turns the result into text. A caller takes the table, puts its own balls in and hands the scene
 * to the event loop. The loop searches, applies and then visits, changing the caller's scene in
 * place. A visitor can pass each event and scene on to the text writer, whose output is compared
 * exactly.
 */
#include "tests/module/billiards/billiards_table.h"

#include <cstdio>

namespace billiards_test {

namespace {

using engine::double3;

// Joins neighbouring points, so n points give n - 1 segments that share one id; a single point
// adds nothing.
void addPolyline(TableScene& scene, int id, std::initializer_list<double3> points, float height) {
  const double3* previous = nullptr;
  for (const double3& point : points) {
    if (previous) scene.cushions.emplace_back(id, *previous, point, height);
    previous = &point;
  }
}

// %a writes a finite double without rounding, so a change in the last bit changes the text.
std::string hex(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

std::string hex(const double3& v) { return hex(v.x) + "," + hex(v.y) + "," + hex(v.z); }

const char* typeName(EventType type) {
  switch (type) {
    case EventType::None:
      return "None";
    case EventType::StateTransition:
      return "StateTransition";
    case EventType::BallCollision:
      return "BallCollision";
    case EventType::CushionCollision:
      return "CushionCollision";
    case EventType::PocketCollision:
      return "PocketCollision";
  }
  return "?";
}

}  // namespace

Ball ballAt(int id, double x, double z) {
  return Ball(id, {x, 0.0, z}, engine::Quaternion::identity(), kBallMass, kBallRadius);
}

Cue standardCue() { return Cue(0, 0.567, 1.4732, 0.007, {0.75, 0.75, 0.87}); }

TableScene standardTable() {
  TableScene scene;
  const double corner = 1.12, side = 0.56;
  const double3 pockets[] = {{-corner, 0, -side}, {0, 0, -side}, {corner, 0, -side},
                             {corner, 0, side},   {0, 0, side},  {-corner, 0, side}};
  for (int i = 0; i < 6; ++i) scene.holes.emplace_back(i, 0.05, pockets[i]);

  const float height = static_cast<float>(0.4 * kBallRadius);
  // Cushions 0 and 2 on the z < 0 rail, 3 and 4 on z > 0, 1 at x < 0 and 5 at x > 0; each
  // is a jaw, the nose and a jaw.
  addPolyline(scene, 0, {{-1.092, 0, -0.615}, {-1.037, 0, -0.56}, {-0.0585, 0, -0.56}, {-0.0485, 0, -0.615}}, height);
  addPolyline(scene, 1, {{-1.175, 0, 0.532}, {-1.12, 0, 0.477}, {-1.12, 0, -0.477}, {-1.175, 0, -0.532}}, height);
  // Every polyline adds three segments, so this one fills indices 6 to 8 and its nose is 2 * 3 + 1
  // = 7, the index the impact tests pass. All six run the same way round the table; keep the order
  // of calls and points.
  addPolyline(scene, 2, {{0.0485, 0, -0.615}, {0.0585, 0, -0.56}, {1.037, 0, -0.56}, {1.092, 0, -0.615}}, height);
  addPolyline(scene, 3, {{1.092, 0, 0.615}, {1.037, 0, 0.56}, {0.0585, 0, 0.56}, {0.0485, 0, 0.615}}, height);
  addPolyline(scene, 4, {{-0.0485, 0, 0.615}, {-0.0585, 0, 0.56}, {-1.037, 0, 0.56}, {-1.092, 0, 0.615}}, height);
  addPolyline(scene, 5, {{1.175, 0, -0.532}, {1.12, 0, -0.477}, {1.12, 0, 0.477}, {1.175, 0, 0.532}}, height);
  return scene;
}

int runEvents(const PhysicsSolver& solver, TableScene& scene, int cap,
              const std::function<void(const Event&, const TableScene&)>& visit) {
  int count = 0;
  while (count < cap) {
    const Event e = solver.GetNextEvent(scene.view());
    ++count;
    // The None event is counted and visited but not applied: two collisions and then rest return
    // 3.
    if (e.Type == EventType::None) {
      if (visit) visit(e, scene);
      break;
    }
    solver.Step(scene.view(), e);
    if (visit) visit(e, scene);
  }
  return count;
}

std::string describe(const Event& e, const TableScene& scene) {
  std::string text = std::string(typeName(e.Type)) + " t=" + hex(e.Time) + " ball=" + std::to_string(e.BallIndex) +
                     " other=" + std::to_string(e.OtherIndex) + " vertex=" + std::to_string(e.VertexIndex) +
                     " motion=" + std::to_string(static_cast<int>(e.Motion)) + " id=" + std::to_string(e.BallId) +
                     " otherId=" + std::to_string(e.OtherBallId) + "\n";
  for (std::size_t i = 0; i < scene.balls.size(); ++i) {
    const Ball& b = scene.balls[i];
    // State and motion are written as enumerator numbers, so renumbering either enum changes the
    // text. Ball orientation is not written.
    text += "  " + std::to_string(i) + " state=" + std::to_string(static_cast<int>(b.State)) +
            " motion=" + std::to_string(static_cast<int>(b.Motion)) + " p=" + hex(b.Position) +
            " v=" + hex(b.Velocity) + " w=" + hex(b.AngularVelocity) + "\n";
  }
  return text;
}

}  // namespace billiards_test
