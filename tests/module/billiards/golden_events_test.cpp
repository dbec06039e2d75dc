// Fixed shots whose every event and every ball state after it are kept as exact text in
// golden/. Peers replay shots bit for bit, so any change in these files is a change in
// behaviour. Set BILLIARDS_WRITE_GOLDEN=1 to write the files again after a deliberate change.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/module/billiards/billiards_table.h"

namespace {

using namespace billiards_test;

struct Shot {
  const char* name;
  bool planar;
  // Balls placed on the standard table; the first is struck.
  std::vector<Ball> balls;
  double speed, jaw, pitch;
  engine::double2 offset;
};

std::vector<Shot> shots() {
  const double toCorner = std::atan2(1.12 - 0.7, -0.56 + 0.2) * 57.29577951308232;
  return {
      // Straight at the z < 0 rail with some follow; the cushion line is raised.
      {"rail", false, {ballAt(0, 0.3, 0.0)}, 2.0, 180.0, 0.0, {0.0, 0.2}},
      // A slightly cut shot on a second ball, with side and draw.
      {"two_balls", true, {ballAt(0, -0.6, 0.0), ballAt(3, 0.1, 0.02)}, 3.0, 90.0, 0.0, {0.1, -0.2}},
      // Into the corner pocket at (1.12, -0.56).
      {"pocket", true, {ballAt(0, 0.7, -0.2)}, 2.5, toCorner, 0.0, {0.0, 0.0}},
      // Struck down into the slate: the ball jumps, flies over and bounces.
      {"jump", false, {ballAt(0, -0.5, 0.0), ballAt(1, -0.3, 0.0)}, 3.0, 90.0, 20.0, {0.0, 0.3}},
  };
}

std::string play(const Shot& shot) {
  const PhysicsSolver solver(tableConstants(shot.planar));
  TableScene scene = standardTable();
  scene.balls = shot.balls;
  EXPECT_TRUE(
      solver.ResolveBallCueImpact(scene.balls[0], standardCue(), shot.speed, shot.jaw, shot.pitch, shot.offset));
  scene.balls[0].State = State::Struck;
  std::string text = std::string("# ") + shot.name + "\n";
  int rest = 0;
  runEvents(solver, scene, 400, [&](const Event& e, const TableScene& after) {
    text += describe(e, after);
    if (e.Type == EventType::None) ++rest;
  });
  EXPECT_EQ(rest, 1) << shot.name << " did not come to rest within 400 events";
  return text;
}

std::string goldenPath(const char* name) { return std::string(BILLIARDS_GOLDEN_DIR) + "/" + name + ".txt"; }

TEST(BilliardsGoldenEvents, ShotsReplayTheirGoldenEvents) {
  const bool write = std::getenv("BILLIARDS_WRITE_GOLDEN") != nullptr;
  for (const Shot& shot : shots()) {
    const std::string played = play(shot);
    const std::string path = goldenPath(shot.name);
    if (write) {
      std::ofstream(path, std::ios::binary) << played;
      continue;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << path << " (BILLIARDS_WRITE_GOLDEN=1 writes it)";
    std::stringstream golden;
    golden << file.rdbuf();
    if (golden.str() == played) continue;
    std::istringstream a(golden.str()), b(played);
    std::string expected, actual;
    int line = 1;
    while (std::getline(a, expected) && std::getline(b, actual) && expected == actual) ++line;
    ADD_FAILURE() << shot.name << " differs from " << path << " at line " << line << "\n  golden: " << expected
                  << "\n  played: " << actual;
  }
}

TEST(BilliardsGoldenEvents, ShotsCoverEveryKindOfEvent) {
  bool seen[5] = {};
  bool vertexOrSegment[2] = {};
  bool landed = false;
  for (const Shot& shot : shots()) {
    const PhysicsSolver solver(tableConstants(shot.planar));
    TableScene scene = standardTable();
    scene.balls = shot.balls;
    solver.ResolveBallCueImpact(scene.balls[0], standardCue(), shot.speed, shot.jaw, shot.pitch, shot.offset);
    scene.balls[0].State = State::Struck;
    runEvents(solver, scene, 400, [&](const Event& e, const TableScene&) {
      seen[static_cast<int>(e.Type)] = true;
      if (e.Type == EventType::CushionCollision) vertexOrSegment[e.VertexIndex == -1] = true;
      if (e.Type == EventType::StateTransition && e.Motion == Motion::Landing) landed = true;
    });
  }
  for (bool kind : seen) EXPECT_TRUE(kind);
  EXPECT_TRUE(vertexOrSegment[1]);
  EXPECT_TRUE(landed);
}

TEST(BilliardsGoldenEvents, SameShotTwiceGivesIdenticalEvents) {
  for (const Shot& shot : shots()) EXPECT_EQ(play(shot), play(shot)) << shot.name;
}

}  // namespace
