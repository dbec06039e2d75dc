// The standard table and rack as the editing tools lay them out in the scene, broken by a C#
// script: it gathers the components, makes the managed and physics scenes, strikes the cue
// ball by writing the job's ball buffer in place, runs batches to rest reading the event
// buffer in place, and answers the queries. The same break run natively must give the same
// text to the bit. Also the buffers' in-place reads and writes and their failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/module/billiards/eight_pool_table.h"
#include "tests/scripting/billiards/billiard_script_fixture.h"

namespace {

using namespace billiards_test;
using billiard_script_test::BilliardScriptTest;
using billiard_script_test::bits;

constexpr double kBreakSpeed = 8.0;
constexpr std::size_t kEventCap = 20000;

std::string joined(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += " " + std::to_string(id);
  return text;
}

// The script writes the same lines (BilliardTests.BilliardScript.BuiltTableBreak).
std::string describeBreak(const ShotLog& log, const ovk::Array<ovk::objects::Polygon>& polygons) {
  std::string text = "batches " + std::to_string(log.batches) + " events " + std::to_string(log.events.size()) +
                     (log.atRest ? " at rest\n" : " not at rest\n");
  for (const Event& e : log.events) {
    text += std::to_string(int(e.Type)) + " " + std::to_string(e.BallIndex) + " " + std::to_string(e.OtherIndex) + " " +
            std::to_string(e.VertexIndex) + " " + std::to_string(int(e.Motion)) + " " + std::to_string(e.BallId) + " " +
            std::to_string(e.OtherBallId) + " " + bits(e.Time) + "\n";
  }
  for (const Ball& b : log.balls) {
    text += "ball " + std::to_string(b.Identifier) + " " + std::to_string(int(b.State)) + " " +
            std::to_string(int(b.Motion)) + " " + bits(b.Position) + "\n";
  }
  const auto balls = ovk::makeArray(log.balls);
  text += "pocketed:" + joined(UtilBilliards::GetPocketedBalls(balls).ToList()) + "\n";
  text += "balls to a cushion: " + std::to_string(UtilBilliards::GetDistinctCushionHitNum(log.events)) + "\n";
  for (const ovk::objects::Polygon& polygon : *polygons) {
    const std::string id = std::to_string(polygon.Identifier());
    text += "inside " + id + ":" + joined(UtilBilliards::GetBallsInsidePolygon(polygon, balls).ToList()) + "\n";
    text += "outside " + id + ":" + joined(UtilBilliards::GetBallsOutsidePolygon(polygon, balls).ToList()) + "\n";
  }
  return text;
}

// The native break over the table the tools laid out, with the script's batch limits.
std::string nativeBreak(const EightPoolTable& table) {
  const ovk::BilliardManagedScene managed(table.components);
  const PhysicsSolver solver(tableConstants(false));
  const PhysicsJobConstants batch = batchOf(64, 1.0 / 60.0);
  PhysicsJob job(solver, PhysicsScene(managed, engine::Allocator::Persistent),
                 PhysicsJobOutput(batch, engine::Allocator::Persistent), batch);
  std::vector<Ball> struck = *managed.Balls;
  strikeTowardRack(struck, table.cueBall, (*table.components.Cues)[0]->Data(), kBreakSpeed, solver);
  job.Reset(struck);
  const ShotLog log = runToRest(job, kEventCap);
  job.Dispose();
  return describeBreak(log, managed.Polygons);
}

TEST_F(BilliardScriptTest, TheToolsTableBrokenByTheScriptMatchesTheNativeBreak) {
  const EightPoolTable table = buildEightPoolTable();
  const std::string expected = nativeBreak(table);
  // A real break: it rests within the cap, balls drop and reach the cushions.
  ASSERT_NE(expected.find(" at rest\n"), std::string::npos);
  ASSERT_EQ(expected.find("pocketed:\n"), std::string::npos);
  EXPECT_EQ(script("BuiltTableBreak"), expected);
  EXPECT_EQ(script("BuiltTableBreak"), expected);
}

TEST_F(BilliardScriptTest, JobBuffersAreReadAndWrittenInPlace) {
  // Writes by the script reach the native count and events and the reverse; handles to a
  // buffer share it, a scene's with its job's; indexing is checked; the native queries read
  // the event buffer itself, and a predicate that disposes it mid-search ends nothing but the
  // buffer; disposed buffers refuse use.
  EXPECT_EQ(script("Buffers"),
            "3 1.5 4 2.5 True 4 IndexOutOfRangeException 7 4.25 1 2.5 NullReferenceException None False "
            "False ObjectDisposedException ObjectDisposedException");
}

TEST_F(BilliardScriptTest, ABufferDisposedWhileOtherScriptThreadsUseItStopsThemWithObjectDisposed) {
  EXPECT_EQ(script("DisposedWhileWrittenAndRead"),
            "ObjectDisposedException ObjectDisposedException ObjectDisposedException ObjectDisposedException True "
            "False ObjectDisposedException");
}

TEST_F(BilliardScriptTest, BufferFieldsReplacedWhileOtherScriptThreadsAndABatchUseThemLeaveEveryUseWhole) {
  EXPECT_EQ(script("FieldsReplacedWhileUsed"), "stopped stopped stopped stopped True events");
}

TEST_F(BilliardScriptTest, ScenesFailAsTheirRecordsDo) {
  // The solver's "never" time with its exact value; missing arrays are null-reference
  // failures at construction; a buffer needs a real allocator; the ball queries read the
  // array when walked.
  EXPECT_EQ(script("SceneFailures"),
            "True 7fefffffffffffff NullReferenceException NullReferenceException NullReferenceException "
            "ArgumentException 0,2 NullReferenceException 1 True");
}

}  // namespace
