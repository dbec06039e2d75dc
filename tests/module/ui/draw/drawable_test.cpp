// The shared drawing board: brush discs, strokes painted and replayed, the snapshots by index
// with undo and redo, and the host log lines of the bookkeeping.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/layer_mask.h"
#include "engine/image/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "module/ui/draw/drawable.h"
#include "tests/module/ui/draw/canvas_map.h"
#include "tests/module/ui/ui_module_fixture.h"

namespace {

using draw_testing::blank;
using draw_testing::mapOf;
using draw_testing::Rows;
using engine::Color;
using engine::Color32;
using engine::Vector2;

// Puts a drawing board on a small world-aligned sprite, drives it through its public calls and
// compares pixel maps, snapshot keys, undo flags and log lines with expected values. A board from
// make() is white and holds one snapshot under index 1. stroke() paints a list of points and then
// ends the stroke, which stores the next snapshot for undo and redo to step through. Paint is
// marked in a working copy of the pixels and reaches the texture when the marks are applied, so
// several tests look at both. hostLines() empties the log as it reads, so each check sees the
// lines written since the previous one.
const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class DrawableTest : public ui_module_testing::UiModuleTest {
 protected:
  // A board of width x height pixels at the world origin, one pixel per world unit.
  Drawable* make(int width, int height, bool withCollider = true) {
    auto* go = engine::GameObject::Create("board");
    auto* texture = engine::Texture2D::Create(width, height);
    // The pivot is the middle of the sprite, so world (0, 0) is the middle of the board: 8 x 6
    // pixels span x from -4 to 4 and y from -3 to 3.
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Ref<engine::Sprite>(
        engine::Sprite::Create(texture, engine::Rect(0, 0, float(width), float(height)), Vector2(0.5f, 0.5f), 1.0f));
    if (withCollider) go->AddComponent<engine::BoxCollider2D>()->size = Vector2(float(width), float(height));
    // The board component goes on after the renderer and the collider, because it looks for both
    // while it is being added and logs an error if one is absent.
    auto* board = go->AddComponent<Drawable>();
    board->Init(1.0f, width, height);
    return board;
  }

  // '.' stands for opaque white, the colour of a cleared board, so a map equal to blank() means
  // cleared, not transparent. A colour outside the legend turns into '?' and fails the comparison.
  static Rows map(const std::vector<Color32>& pixels, int width, int height) {
    return mapOf(pixels, width, height,
                 std::map<char, Color32>{
                     {'.', Color32(255, 255, 255, 255)}, {'#', Color32(0, 0, 0, 255)}, {'r', Color32(255, 0, 0, 255)}});
  }
  // Reads the texture, so marks that were never applied do not appear here.
  static Rows shown(Drawable& b) { return map(b.texture()->GetPixels32(), b.BoardWidth(), b.BoardHeight()); }

  // The host log lines since the last call.
  std::vector<std::string> hostLines() {
    std::vector<std::string> lines;
    // Host lines are the Info messages that start with "[]"; the two characters are cut off before
    // comparing.
    for (auto& m : log().messages(engine::LogType::Info))
      if (m.rfind("[]", 0) == 0) lines.push_back(m.substr(2));
    // Clears the whole log, errors included, so a check with log().contains() has to come before
    // this call.
    log().clear();
    return lines;
  }

  // A local stroke through board pixels.
  static void stroke(Drawable& b, std::vector<Vector2> boardPoints, double ms = 0) {
    // A zero previous position means there is none: the next point starts a new stroke instead of
    // being joined to the last one.
    b.SetPreviousDragPos(Vector2::zero());
    // Undoes the offset that PenBrush adds. On an 8 x 6 board, point (2, 2) becomes world (-2,
    // -1), which maps back to pixel (2, 2). The integer halves match the board's own, also for odd
    // sizes.
    for (auto p : boardPoints) b.PenBrush(p - Vector2(float(b.BoardWidth() / 2), float(b.BoardHeight() / 2)));
    // Ends the stroke: stores the snapshot, reports the centres through touchEndCB and recomputes
    // the undo flags.
    b.ActiveDrawLogic(ms);
  }
};

// An offset belongs to the disc when x*x + y*y is strictly less than the width squared. Width 2
// keeps (1, 1), as 2 < 4, but not (2, 0), as 4 is not less than 4, which leaves 3 x 3 = 9 offsets.
// Width 3 keeps (2, 2), as 8 < 9, which gives the full 25.
TEST_F(DrawableTest, BrushDiscsAreTheStrictDiscOfTheWidth) {
  DrawUtils util;
  struct Case {
    int width;
    std::size_t count;
  };
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 9}, Case{3, 25}, Case{4, 45}, Case{10, 305}})
    EXPECT_EQ(util.circle_range(c.width).size(), c.count) << "width " << c.width;
  EXPECT_EQ(util.circle_range(1), (std::vector<DrawUtils::pixel>{{0, 0}}));
  EXPECT_EQ(util.circle_range(2).front(), (DrawUtils::pixel{-1, -1}));
  EXPECT_EQ(util.circle_range(2)[1], (DrawUtils::pixel{-1, 0}));
  // One cached disc for each different width asked for, the empty ones of -1 and 0 included; the
  // repeated calls for 1 and 2 add none.
  EXPECT_EQ(util.circle_pixels.size(), 7u);
  // The differences are 3 and 4, hence 5.
  EXPECT_FLOAT_EQ(util.distance({1, 1}, 4, 5), 5.0f);
  EXPECT_TRUE(util.rect_range({0, 0}, {5, 5}, 3).empty());
}

TEST_F(DrawableTest, CreationClearsTheBoardAndStoresTheFirstSnapshot) {
  Drawable* b = make(8, 6);
  EXPECT_EQ(shown(*b), blank(8, 6));
  // Snapshot indexes start at 1, not 0; the log checks below depend on that.
  EXPECT_EQ(b->undoPixels().Keys(), std::vector<int>{1});
  // The sole snapshot is the one on show, so there is nothing to step back to.
  EXPECT_FALSE(b->CanUndo());
  EXPECT_FALSE(b->CanRedo());
  EXPECT_EQ(b->Drawing_Layers, engine::LayerMask::NameToLayer("Water"));
  EXPECT_EQ(hostLines(), std::vector<std::string>{"ResetData()"});
  // The collider reaches 4 units to each side of the origin and 3 up and down, so x = 3.5 lies
  // inside and x = 4.5 outside.
  EXPECT_TRUE(b->ColliderOverlapPoint(Vector2(3.5f, -2.5f)));
  EXPECT_FALSE(b->ColliderOverlapPoint(Vector2(4.5f, 0)));
}

// The world position is scaled, the integer half of the board is added, and the sum is rounded.
// With scale 2 and halves 4 and 3, world (0.25, 0.25) gives 4.5 and 3.5, and both go to the even
// 4. Rounding before adding would give 3 for y. Values beyond the int range stop at its limits
// instead of overflowing.
TEST_F(DrawableTest, WorldPointsRoundHalfToEvenOntoTheBoard) {
  Drawable* b = make(8, 6);
  // A second Init replaces scale and size; the odd 9 x 7 shows that the halves are cut to whole
  // numbers.
  b->Init(2.0f, 9, 7);  // halves of 4 and 3
  struct Case {
    Vector2 world;
    Vector2 board;
  };
  for (const Case& c : {Case{{0.25f, 0.25f}, {4, 4}}, Case{{0.75f, -0.75f}, {6, 2}}, Case{{-0.25f, 1.25f}, {4, 6}},
                        Case{{1e30f, -1e30f}, {2147483648.0f, -2147483648.0f}}})
    EXPECT_EQ(b->WorldToPixelCoordinates(c.world), c.board) << c.world.x << "," << c.world.y;
}

struct StrokeCase {
  const char* name;
  std::function<void(Drawable&)> paint;
  Rows expected;
};

// An 8 x 6 board; world (0, 0) is board pixel (4, 3).
TEST_F(DrawableTest, PaintingMarksDiscsAndUploadsTheMarks) {
  const std::vector<StrokeCase> cases = {
      {"the first point of a stroke is one disc",
       [](Drawable& b) {
         // World (-2, 0) is pixel (2, 3). The brush a new board starts with is black and 2 wide,
         // so it paints columns 1 to 3 of rows 2 to 4.
         b.PenBrush({-2, 0});
       },
       {"........", ".###....", ".###....", ".###....", "........", "........"}},
      {"later points join the previous one about a pixel apart, both ends included",
       [](Drawable& b) {
         b.PenBrush({-2, 0});
         // Pixel (5, 3) is joined to (2, 3) through discs at columns 2, 3, 4 and 5, which cover
         // columns 1 to 6.
         b.PenBrush({1, 0});
       },
       {"........", ".######.", ".######.", ".######.", "........", "........"}},
      {"a centre off the board marks nothing, even where its disc reaches the board",
       [](Drawable& b) {
         // Width 3 reaches two pixels out, so a disc centred on column 8 would touch columns 6 and
         // 7, and one on column -1 would touch 0 and 1. The centre decides, and neither is
         // painted.
         b.SetBrushWidth(3);
         b.PenBrush({4, 0});
         // Makes the second point a stroke of its own; a line joining the two would run across the
         // whole board.
         b.SetPreviousDragPos(Vector2::zero());
         b.PenBrush({-5, -1});
       },
       blank(8, 6)},
      {"discs are cut at the board's edges, without wrapping",
       [](Drawable& b) {
         // Three quarters of the area around the corner is off the board. Pixels lie row after
         // row, so an unchecked column -1 of row 1 would land in column 7 of row 0.
         b.MarkPixelsToColour({0, 0}, 2, kRed);
         b.ApplyMarkedPixelChanges();
       },
       {"........", "........", "........", "........", "rr......", "rr......"}},
      {"single marks outside the board are dropped",
       [](Drawable& b) {
         // As array positions these two are -1 + 8 = 7 and 8 + 0 = 8, both inside the array, so a
         // range check on the position alone would paint the wrong pixels. Each coordinate has to
         // be checked by itself.
         b.MarkPixelToChange(-1, 1, kRed);
         b.MarkPixelToChange(8, 0, kRed);
         b.MarkPixelToChange(7, 5, kRed);
         b.ApplyMarkedPixelChanges();
       },
       {".......r", "........", "........", "........", "........", "........"}},
      {"equal ends join as one disc",
       [](Drawable& b) {
         // The distance is zero, so a step of one over the distance has no usable value, yet one
         // disc must appear. The 5.7 falls into column 5: centres here are cut, not rounded.
         b.ColourBetween({5.7f, 2}, {5.7f, 2}, 1, kRed);
         b.ApplyMarkedPixelChanges();
       },
       {"........", "........", "........", ".....r..", "........", "........"}},
      {"a brush far wider than the board covers it",
       [](Drawable& b) {
         // The square of this width does not fit in 32 bits and its disc could never be listed
         // offset by offset, so the work has to be limited to the board.
         b.MarkPixelsToColour({1, 1}, 1 << 30, kRed);
         b.ApplyMarkedPixelChanges();
       },
       Rows(6, "rrrrrrrr")},
  };
  for (const StrokeCase& c : cases) {
    Drawable* b = make(8, 6);
    b->SetPreviousDragPos(Vector2::zero());
    c.paint(*b);
    EXPECT_EQ(shown(*b), c.expected) << c.name;
    // The working copy is compared as well, so a mark that reached just one of the two pixel
    // arrays is noticed.
    EXPECT_EQ(map(b->CurColors(), 8, 6), c.expected) << c.name;
    engine::Object::Destroy(b->gameObject());
    step();
  }
}

// Each PenBrush first reloads the working copy from the texture, then marks and applies. Marks
// that were still waiting are lost in that reload, while pixels another writer put into the
// texture survive.
TEST_F(DrawableTest, TheWorkingCopyFollowsTheTexture) {
  Drawable* b = make(8, 6);
  b->SetPreviousDragPos(Vector2::zero());
  // Marks never applied are dropped by the next reload.
  b->MarkPixelToChange(0, 0, kRed);
  b->PenBrush({-2, 0});
  // Another writer's pixel is kept by the next stroke point.
  b->texture()->SetPixel(7, 0, kRed);
  // Marked but not applied, so the PenBrush below discards it: (6, 5) stays white while the
  // texture's own red (7, 0) remains.
  b->MarkPixelToChange(6, 5, kRed);
  b->PenBrush({-2, 0});
  const Rows expected{"........", ".###....", ".###....", ".###....", "........", ".......r"};
  EXPECT_EQ(shown(*b), expected);
  EXPECT_EQ(map(b->CurColors(), 8, 6), expected);
  // A snapshot shown in between is what the next marks apply to.
  b->ResetDraw(1);
  // No PenBrush follows, so the working copy must already hold the white snapshot here; otherwise
  // applying the mark would bring back the discs painted earlier.
  b->BeginDarw(true);
  b->MarkPixelToChange(3, 3, kRed);
  b->ApplyMarkedPixelChanges();
  EXPECT_EQ(shown(*b), (Rows{"........", "........", "...r....", "........", "........", "........"}));
}

TEST_F(DrawableTest, JoiningStepsAccumulateInSinglePrecision) {
  // Ten pixels apart, the tenth step of 0.1 overshoots 1: the end is not painted.
  Drawable* b = make(16, 3);
  b->BeginDarw(true);
  // The step is 1 / 10 and is added up as a float. After ten additions the sum is slightly above
  // 1, so the loop ends at 0.9 and column 12 stays white. Replaying boards have to agree on this,
  // so changing the type or the loop changes the pictures.
  b->ColourBetween({2, 1}, {12, 1}, 1, kRed);
  b->ApplyMarkedPixelChanges();
  EXPECT_EQ(shown(*b), (Rows{"................", "..rrrrrrrrrr....", "................"}));
  // The centres of columns 2 to 11.
  EXPECT_EQ(b->CurrPoints().size(), 10u);
}

TEST_F(DrawableTest, TheUndoFlagsAreReportedWheneverTheyAreRecomputed) {
  Drawable* b = make(8, 6);
  std::vector<std::pair<bool, bool>> flags;
  // The callback gets no arguments and reads the flags itself, so they have to be up to date
  // before it is called.
  b->redoIndexChangeCB = [&] { flags.emplace_back(b->CanUndo(), b->CanRedo()); };
  stroke(*b, {{2, 2}});
  b->DoUndo(true, -1);
  b->DoUndo(true, -1);  // past the first snapshot: still counted
  // Takes back just the surplus undo. The step count falls from 2 to 1, which selects snapshot 2 -
  // 1 = 1, so there is still nothing to undo and something to redo.
  b->DoRedo(true, -1);
  b->UpdateCacheData(2, false);
  b->ResetData();
  EXPECT_EQ(flags, (std::vector<std::pair<bool, bool>>{
                       {true, false}, {false, true}, {false, true}, {false, true}, {true, false}, {false, false}}));
}

TEST_F(DrawableTest, TheEndOfAStrokeReportsItsDistinctCentres) {
  Drawable* b = make(8, 6);
  std::vector<std::vector<PointData>> reports;
  std::vector<int> times;
  b->touchEndCB = [&](std::vector<PointData> points, int ms) {
    reports.push_back(std::move(points));
    times.push_back(ms);
  };
  stroke(*b, {{2, 3}, {5, 3}, {2, 3}}, 41.9);
  ASSERT_EQ(reports.size(), 1u);
  // The way back from column 5 to column 2 passes over centres already recorded, so they are not
  // reported again; the order is that of the first visit.
  EXPECT_EQ(reports[0], (std::vector<PointData>{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
  // The milliseconds are cut to a whole number, not rounded: 41.9 gives 41.
  EXPECT_EQ(times, std::vector<int>{41});
  EXPECT_TRUE(b->CurrPoints().empty());
}

TEST_F(DrawableTest, ReceivedStrokesThinWideBrushesAndStayInsideTheirList) {
  Drawable* b = make(320, 32);
  std::vector<Vector2> points;
  // The centres are 30 pixels apart and the widest brush used reaches 15, so no disc covers a
  // neighbour's centre and the centre pixel alone tells whether a point was painted.
  for (int i = 0; i < 10; ++i) points.push_back({15.0f + 30.0f * float(i), 16.0f});
  struct Case {
    int width;
    int from;
    int end;
    std::vector<int> painted;
  };
  // Up to width 10 each point in the range is painted. Width 12 keeps each third point and width
  // 16 each fourth, counted from the start of the list and not of the range: from 2 to 7 that
  // leaves 4. The last point of the list is also kept, so 6 to 9 gives 8 and 9, but the last of a
  // shorter range is not. Range ends outside the list are pulled in.
  const std::vector<Case> cases = {
      {12, 0, 9, {0, 3, 6, 9}}, {10, 0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {16, 2, 7, {4}},          {16, 6, 9, {8, 9}},
      {5, -4, 2, {0, 1, 2}},    {5, 8, 40, {8, 9}},
  };
  for (const Case& c : cases) {
    b->ResetData();
    b->BeginDarw(false);
    // ResetData has just logged a line, and the check below compares all Info messages without a
    // filter.
    log().clear();
    b->DrawAllPoint(c.width, points, kRed, c.from, c.end);
    b->ApplyMarkedPixelChanges();
    std::vector<std::string> expectedLines;
    // The first colon in this text is the full-width character, the second the plain one.
    for (int i : c.painted) expectedLines.push_back("Debug log： current point:" + std::to_string(i));
    EXPECT_EQ(log().messages(engine::LogType::Info), expectedLines) << "width " << c.width;
    std::vector<int> painted;
    for (int i = 0; i < 10; ++i)
      if (b->texture()->GetPixel32(15 + 30 * i, 16) == Color32(255, 0, 0, 255)) painted.push_back(i);
    EXPECT_EQ(painted, c.painted) << "width " << c.width;
    EXPECT_TRUE(b->CurrPoints().empty());
  }
  // The range asks for four points of an empty list.
  EXPECT_NO_THROW(b->DrawAllPoint(4, {}, kRed, 0, 3));
  // Neither NaN nor 1e30 fits an int, so these points must be dealt with before any conversion;
  // the test asks just that the call returns.
  b->DrawAllPoint(4, {{1e30f, -1e30f}, {NAN, NAN}}, kRed, 0, 1);
}

// One local step of the snapshot cases.
struct Op {
  enum Kind { Stroke, Undo, Redo, RemoteUndo, RemoteRedo, Clear, Update, Reset } kind;
  // The snapshot index for RemoteUndo, RemoteRedo and Update; the other kinds ignore it.
  int arg = 0;
  // Read by Update alone: true drops the stepped-back snapshots before the new one is stored.
  bool flag = false;
};

struct SnapshotCase {
  const char* name;
  std::vector<Op> ops;
  std::vector<int> keys;
  // How many steps back from the newest snapshot the board is; negative after a redo past the
  // newest.
  int redoIndex;
  bool canUndo, canRedo;
  // The key whose pixels the texture must equal, which need not be the index the last step asked
  // for.
  int shownSnapshot;
  // What the last undo or redo returned, even when no such snapshot exists; 0 if none ran and 1
  // after a reset.
  int lastResult;
};

TEST_F(DrawableTest, SnapshotsStepBackAndForthByIndex) {
  using O = Op;
  // A counted undo adds one to the step count, a redo takes one off, and both select snapshot
  // count minus steps: with three snapshots, two undos select 3 - 2 = 1. Undo is possible while
  // that difference exceeds 1, redo while the step count is above 0. A new stroke first drops the
  // snapshots after the selected one. Steps by a given index show that snapshot and leave the
  // count alone.
  const std::vector<SnapshotCase> cases = {
      {"two strokes", {{O::Stroke}, {O::Stroke}}, {1, 2, 3}, 0, true, false, 3, 0},
      {"one undo", {{O::Stroke}, {O::Stroke}, {O::Undo}}, {1, 2, 3}, 1, true, true, 2, 2},
      {"two undos", {{O::Stroke}, {O::Stroke}, {O::Undo}, {O::Undo}}, {1, 2, 3}, 2, false, true, 1, 1},
      {"two undos and a redo",
       {{O::Stroke}, {O::Stroke}, {O::Undo}, {O::Undo}, {O::Redo}},
       {1, 2, 3},
       1,
       true,
       true,
       2,
       2},
      {"redo to the newest", {{O::Stroke}, {O::Undo}, {O::Redo}}, {1, 2}, 0, true, false, 2, 2},
      {"a stroke after an undo replaces the undone one",
       {{O::Stroke}, {O::Stroke}, {O::Undo}, {O::Stroke}},
       {1, 2, 3},
       0,
       true,
       false,
       3,
       2},
      {"another player's undo by index leaves the local count",
       {{O::Stroke}, {O::Stroke}, {O::RemoteUndo, 1}},
       {1, 2, 3},
       0,
       true,
       false,
       1,
       1},
      {"another player's redo may show the newest",
       {{O::Stroke}, {O::Undo}, {O::RemoteRedo, 2}},
       {1, 2},
       1,
       false,
       true,
       2,
       2},
      {"an index outside the snapshots changes nothing",
       {{O::Stroke}, {O::RemoteUndo, 7}, {O::RemoteRedo, 9}},
       {1, 2},
       0,
       true,
       false,
       2,
       9},
      // The scripts consult the flags: steps past either end still count and show nothing.
      {"undos past the first", {{O::Undo}, {O::Undo}}, {1}, 2, false, true, 1, -1},
      {"a stroke after an undo past the first drops the first and takes its index",
       {{O::Undo}, {O::Stroke}, {O::Undo}},
       {1},
       1,
       false,
       true,
       1,
       0},
      {"a redo past the newest", {{O::Stroke}, {O::Redo}}, {1, 2}, -1, true, false, 2, 3},
      {"a stroke after a redo past the newest is stored after it",
       {{O::Stroke}, {O::Redo}, {O::Stroke}},
       {1, 2, 3},
       0,
       true,
       false,
       3,
       3},
      {"a clear is stored after the stepped-back snapshots",
       {{O::Stroke}, {O::Stroke}, {O::Undo}, {O::Clear}},
       {1, 2, 3, 4},
       1,
       true,
       true,
       4,
       2},
      {"a cache update under a chosen index drops the stepped-back ones",
       {{O::Stroke}, {O::Stroke}, {O::Undo}, {O::Update, 5, true}},
       {1, 2, 5},
       0,
       true,
       false,
       2,
       2},
      {"a cache update can replace a snapshot",
       {{O::Stroke}, {O::Stroke}, {O::Undo}, {O::Update, 2, false}},
       {1, 2, 3},
       0,
       true,
       false,
       2,
       2},
      {"a reset starts again", {{O::Stroke}, {O::Undo}, {O::Reset}}, {1}, 0, false, false, 1, 1},
  };
  for (const SnapshotCase& c : cases) {
    Drawable* b = make(8, 6);
    int result = 0;
    // Each stroke of a case goes to another column (1, 3, 5), so no two of its snapshots look the
    // same and showing the wrong one is noticed.
    int x = 1;
    for (const Op& op : c.ops) {
      switch (op.kind) {
        case Op::Stroke:
          stroke(*b, {{float(x), 2.0f}});
          x += 2;
          break;
        case Op::Undo:
          result = b->DoUndo(true, -1);
          break;
        case Op::Redo:
          result = b->DoRedo(true, -1);
          break;
        case Op::RemoteUndo:
          result = b->DoUndo(false, op.arg);
          break;
        case Op::RemoteRedo:
          result = b->DoRedo(false, op.arg);
          break;
        case Op::Clear:
          b->ClearCanvas();
          break;
        case Op::Update:
          b->UpdateCacheData(op.arg, op.flag);
          break;
        case Op::Reset:
          b->ResetData();
          result = 1;
          break;
      }
    }
    EXPECT_EQ(b->undoPixels().Keys(), c.keys) << c.name;
    EXPECT_EQ(b->RedoIndex(), c.redoIndex) << c.name;
    EXPECT_EQ(b->CanUndo(), c.canUndo) << c.name;
    EXPECT_EQ(b->CanRedo(), c.canRedo) << c.name;
    EXPECT_EQ(b->texture()->GetPixels32(), b->undoPixels().at(c.shownSnapshot)) << c.name;
    EXPECT_EQ(result, c.lastResult) << c.name;
    engine::Object::Destroy(b->gameObject());
    step();
  }
}

TEST_F(DrawableTest, SnapshotsShowTheBoardsOfTheirStrokes) {
  Drawable* b = make(8, 6);
  stroke(*b, {{2, 2}});
  // Set after the first stroke ended, so snapshot 2 keeps a black, wide disc.
  b->SetBrushColor(kRed);
  b->SetBrushWidth(1);
  stroke(*b, {{6, 4}, {6, 1}});
  const Rows both{"........", "......r.", ".###..r.", ".###..r.", ".###..r.", "........"};
  EXPECT_EQ(shown(*b), both);
  b->DoUndo(true, -1);
  EXPECT_EQ(shown(*b), (Rows{"........", "........", ".###....", ".###....", ".###....", "........"}));
  b->DoUndo(true, -1);
  EXPECT_EQ(shown(*b), blank(8, 6));
  b->DoRedo(true, -1);
  b->DoRedo(true, -1);
  EXPECT_EQ(shown(*b), both);
  b->ResetDraw(2);
  EXPECT_EQ(shown(*b), (Rows{"........", "........", ".###....", ".###....", ".###....", "........"}));
  // There is no snapshot 8; the board has to stay usable for the clear that follows.
  b->ResetDraw(8);
  b->ClearCanvas();
  EXPECT_EQ(shown(*b), blank(8, 6));
}

TEST_F(DrawableTest, TheBookkeepingWritesItsHostLogLines) {
  Drawable* b = make(8, 6);
  stroke(*b, {{2, 2}});
  stroke(*b, {{5, 2}});
  hostLines();
  b->DoUndo(true, -1);
  b->DoUndo(true, -1);
  // The -1 asks for a counted step, whoever's turn it is: the count goes from 2 to 1 although the
  // first argument is false. The next call names index 0, so it is not counted and writes no start
  // line.
  b->DoRedo(false, -1);
  b->DoUndo(true, 0);
  EXPECT_EQ(hostLines(), (std::vector<std::string>{
                             "DoUndo() start RedoIndex:1--------undoPixels.Count:3----isMyTurn:True",
                             "DoUndo() end index:2",
                             "DoUndo() start RedoIndex:2--------undoPixels.Count:3----isMyTurn:True",
                             "DoUndo() end index:1",
                             "DoRedo() start RedoIndex:1--------undoPixels.Count:3----isMyTurn:False",
                             "DoRedo() end index:2----------RedoIndex:1",
                             "DoUndo() end index:0",
                             "DoUndo() error: have not index:",
                         }));
  stroke(*b, {{3, 4}});
  // The range to drop starts at 3 - 1 + 1 = 3, and the new stroke takes index 3. The last line
  // still shows the old step count of 1; the return to 0 comes after it, as the next undo logs 1
  // again.
  EXPECT_EQ(hostLines(), (std::vector<std::string>{
                             "HandleTouch() RemoveRange Index:3--------undoPixels.Count:3",
                             "HandleTouch() drawIndex:3",
                             "HandleTouch() RedoIndex:1--------undoPixels.Count:3",
                         }));
  b->DoUndo(true, -1);
  b->UpdateCacheData(5, true);
  EXPECT_EQ(hostLines(), (std::vector<std::string>{
                             "DoUndo() start RedoIndex:1--------undoPixels.Count:3----isMyTurn:True",
                             "DoUndo() end index:2",
                             "UpdateUndoPixelsData() start RedoIndex:1undoPixels.Count3",
                             "UpdateUndoPixelsData() RemoveRange Index:3--------undoPixels.Count:3",
                             "UpdateUndoPixelsData() end undoPixels.Count2",
                             "UpdateCacheData() start drawIndex:5undoPixels.Count:2isUpdateUndoPixels:True",
                             "UpdateCacheData() end undoPixels.Count:3",
                         }));
}

TEST_F(DrawableTest, AnUndoPastTheFirstSnapshotCountsAndReportsTheMissingOne) {
  Drawable* b = make(8, 6);
  const auto before = b->texture()->GetPixels32();
  hostLines();
  // The index is 1 - 1 = 0 and is returned as it is, not held at 1.
  EXPECT_EQ(b->DoUndo(true, -1), 0);
  EXPECT_EQ(hostLines(), (std::vector<std::string>{
                             "DoUndo() start RedoIndex:1--------undoPixels.Count:1----isMyTurn:True",
                             "DoUndo() end index:0",
                             "DoUndo() error: have not index:",
                         }));
  EXPECT_EQ(b->texture()->GetPixels32(), before);
}

TEST_F(DrawableTest, OnlyTheNewestSnapshotsKeepTheirPixels) {
  Drawable* b = make(8, 6);
  // With the first snapshot this makes kKeptSnapshots + 5 entries. Numbers 2 to 5 lose their
  // pixels, and the newest kKeptSnapshots, from 6 on, keep theirs.
  const int strokes = Drawable::kKeptSnapshots + 4;
  for (int i = 0; i < strokes; ++i) stroke(*b, {{float(1 + i % 6), float(1 + i / 6 % 4)}});
  // Emptied snapshots stay in the list, since the undo index is computed from its length.
  ASSERT_EQ(b->undoPixels().Count(), strokes + 1);
  EXPECT_FALSE(b->undoPixels().at(1).empty());
  EXPECT_TRUE(b->undoPixels().at(2).empty());
  EXPECT_TRUE(b->undoPixels().at(5).empty());
  EXPECT_FALSE(b->undoPixels().at(6).empty());
  const auto before = b->texture()->GetPixels32();
  hostLines();
  // A snapshot without pixels is treated like a missing one: the error is logged and the board
  // stays as it is.
  b->DoUndo(false, 3);
  EXPECT_EQ(hostLines(), (std::vector<std::string>{"DoUndo() end index:3", "DoUndo() error: have not index:"}));
  EXPECT_EQ(b->texture()->GetPixels32(), before);
  // The first snapshot is exempt from the emptying, so going back to the blank board works after
  // many strokes.
  b->DoUndo(false, 1);
  EXPECT_EQ(shown(*b), blank(8, 6));
}

TEST_F(DrawableTest, SetUpStopsWithAnErrorWithoutItsParts) {
  auto* bare = engine::GameObject::Create("bare")->AddComponent<Drawable>();
  EXPECT_TRUE(log().contains("Drawable needs a SpriteRenderer"));
  // Set-up stopped before the board had its parts, so later use throws instead of touching a null
  // pointer.
  EXPECT_THROW(bare->ResetData(), engine::MissingReferenceException);
  make(8, 6, false);
  EXPECT_TRUE(log().contains("Drawable needs a BoxCollider2D"));

  // The sprite shows 8 x 8 pixels of a 16 x 16 texture. The board reads and writes the texture as
  // a whole, so board and sprite pixels would not correspond.
  auto* go = engine::GameObject::Create("part");
  auto* texture = engine::Texture2D::Create(16, 16);
  go->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Ref<engine::Sprite>(engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f)));
  go->AddComponent<engine::BoxCollider2D>();
  go->AddComponent<Drawable>();
  EXPECT_TRUE(log().contains("Drawable needs a sprite that covers its whole texture"));
}

}  // namespace
