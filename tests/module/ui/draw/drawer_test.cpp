// The finger-drawing canvas: pen discs, dotted strokes, pixels by position, the undo steps,
// the clears and the pointer connection, checked as whole pixel maps.
#include <functional>
#include <memory>

#include "module/ui/draw/drawer.h"
#include "module/ui/draw/drawer_toucher.h"
#include "module/ui/ky_toucher.h"
#include "tests/module/ui/draw/canvas_map.h"
#include "tests/module/ui/ui_module_fixture.h"

namespace {

using draw_testing::blank;
using draw_testing::mapOf;
using draw_testing::Rows;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using kyFramework::Drawer;

// Paints on small finger-drawing canvases and compares the canvas pixels, as text maps, with the
// expected picture. Painting changes the float pixels and records old and new colours in the
// running history step; SaveHistory closes that step and RollBack takes back the newest closed
// one. DrawFinish brings the pixels to the texture, which expectUploaded checks. The last test
// sends pointer events through the image's widget instead, where movement paints and uploads, and
// release closes the step.
const Color kPen{0.0f, 0.0f, 0.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// 0.5 has no exact 8-bit value: the history turns it into 128, which is 128 / 255 when read back.
// A grey restored by an undo therefore differs from one just painted, and this constant itself
// would read '?' in a map.
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
// The alpha of 0.25 becomes 64 in 8 bits and shows that paint replaces the colour below it instead
// of blending.
const Color kBlue{0.0f, 0.0f, 1.0f, 0.25f};

class DrawerTest : public ui_module_testing::UiModuleTest {
 protected:
  void SetUp() override {
    UiModuleTest::SetUp();
    root = makeRootCanvas();
  }

  // Also points image at the new canvas's image, so after several calls it belongs to the last
  // one.
  std::shared_ptr<Drawer> make(int width, int height) {
    image = element("board", root);
    return std::make_shared<Drawer>(image, width, height);
  }

  // '.' is fully transparent here, unlike the opaque white of the shared board's maps. Colours are
  // compared as exact floats.
  static Rows map(const Drawer& d) {
    return mapOf(d.Pixels(), d.Width, d.Height,
                 std::map<char, Color>{{'.', Color(0, 0, 0, 0)},
                                       {'#', kPen},
                                       {'r', kRed},
                                       {'+', kBlue},
                                       // 0.5 grey as the history keeps it, in 8 bits.
                                       {'g', Color32(128, 128, 128, 255).toColor()}});
  }

  // The texture shows what the canvas holds.
  static void expectUploaded(const Drawer& d) {
    // Compares the 8-bit texture with the float pixels by legend character, which avoids comparing
    // two colour types. Colours other than transparent and black read '?' on both sides.
    EXPECT_EQ(mapOf(d.texture()->GetPixels32(), d.Width, d.Height,
                    std::map<char, Color32>{{'.', Color32(0, 0, 0, 0)}, {'#', Color32(0, 0, 0, 255)}}),
              mapOf(d.Pixels(), d.Width, d.Height, std::map<char, Color>{{'.', Color(0, 0, 0, 0)}, {'#', kPen}}));
  }

  engine::GameObject* root = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(DrawerTest, ConstructionMakesTheImageACanvasOfItsOwnTexture) {
  auto d = make(8, 6);
  EXPECT_EQ(d->Width, 8);
  EXPECT_EQ(d->Height, 6);
  EXPECT_FALSE(image->raycastTarget());
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(8, 6));
  engine::Sprite* sprite = image->sprite().tryGet();
  ASSERT_NE(sprite, nullptr);
  // The sprite uses the very texture the canvas paints into, so uploads appear without setting the
  // sprite again.
  EXPECT_EQ(sprite->texture(), d->texture());
  EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->rect().width, 8.0f);
  EXPECT_FALSE(d->texture()->mipChain());
  EXPECT_EQ(map(*d), blank(8, 6));
  // There is no pointer connection until InitToucher is called.
  EXPECT_EQ(d->toucher, nullptr);
  EXPECT_THROW(Drawer(nullptr, 8, 6), engine::ArgumentNullException);
}

TEST_F(DrawerTest, DiscOffsetsAreTheStrictDiscOrderedByColumnThenRow) {
  auto d = make(8, 6);
  struct Case {
    int r;
    std::size_t count;
  };
  // Squaring hides the sign, so a radius of -3 needs its own rule to give no offsets. Radius 4
  // covers 7 x 7 = 49 offsets less the four corners, because 9 + 9 = 18 is not below 16, which
  // leaves 45.
  for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{2, 9}, Case{3, 25}, Case{4, 45}, Case{10, 305}})
    EXPECT_EQ(d->DiscOffsets(c.r).size(), c.count) << "radius " << c.r;
  std::vector<std::pair<int, int>> two;
  for (auto& p : d->DiscOffsets(2)) two.emplace_back(p.x, p.y);
  EXPECT_EQ(two, (std::vector<std::pair<int, int>>{
                     {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}));
  // The same address both times: the list is built once per radius and handed out by reference.
  EXPECT_EQ(&d->DiscOffsets(2), &d->DiscOffsets(2));
}

struct PaintCase {
  const char* name;
  std::function<void(Drawer&)> paint;
  Rows expected;
};

// An 8 x 6 canvas: the centre (0, 0) is pixel (4, 3).
TEST_F(DrawerTest, PaintingFollowsThePenRules) {
  const std::vector<PaintCase> cases = {
      {"a dot of radius 2 around the centre",
       [](Drawer& d) {
         d.Draw({0, 0}, 2, kPen);
       },
       {"........", "...###..", "...###..", "...###..", "........", "........"}},
      {"a dot of radius 3 is the full 5 x 5 square",
       [](Drawer& d) {
         // Both parts are cut to 0 before the centre (4, 3) is added. Adding first would give 4.9
         // and 2.1 and move the dot down to row 2.
         d.Draw({0.9f, -0.9f}, 3, kPen);
       },
       {"..#####.", "..#####.", "..#####.", "..#####.", "..#####.", "........"}},
      {"positions truncate toward zero; column 0 and row 0 stay unpainted",
       [](Drawer& d) {
         // Cut to (-3, -2), which is pixel (1, 1). The disc would cover columns and rows 0 to 2,
         // but strokes leave column 0 and row 0 alone.
         d.Draw({-3.9f, -2.9f}, 2, kPen);
       },
       {"........", "........", "........", ".##.....", ".##.....", "........"}},
      {"a stroke paints every half radius after its start, past its end by up to a step",
       [](Drawer& d) {
         // The steps are half a pixel long, and the first position is -2.5, cut to -2, which is
         // column 2. The start in column 1 is not painted, and the last steps fall in column 7.
         d.DrawLine({-3, 0}, {3, 0}, 1, kPen);
       },
       {"........", "........", "..######", "........", "........", "........"}},
      {"a stroke no longer than half the radius paints nothing",
       [](Drawer& d) {
         // Half of radius 2 is 1, and the stroke is 0.9 long, so not even the first step fits.
         d.DrawLine({0, 0}, {0.9f, 0}, 2, kPen);
       },
       blank(8, 6)},
      {"radius 0 paints nothing",
       [](Drawer& d) {
         d.Draw({0, 0}, 0, kPen);
         // Half of radius 0 gives a step of 0, with which a stroke would never reach its end, so
         // this has to be caught beforehand.
         d.DrawLine({-3, 0}, {3, 0}, 0, kPen);
       },
       blank(8, 6)},
      {"radius 1 paints single pixels",
       [](Drawer& d) {
         d.Draw({1, 1}, 1, kPen);
         d.SetPoint({-2.5f, 0.5f}, kPen);
       },
       {"........", ".....#..", "..#.....", "........", "........", "........"}},
      {"positions off the top and right paint nothing",
       [](Drawer& d) {
         d.SetPoint({0, 3}, kPen);
         d.SetPoint({4, 0}, kPen);
         // Too large for an int, so it must be turned away before it is converted.
         d.SetPoint({1e30f, 0}, kPen);
       },
       blank(8, 6)},
      {"pixels by canvas coordinates reach column 0 and row 0",
       [](Drawer& d) {
         // SetPixel takes canvas coordinates counted from the lower left corner and has no margin,
         // unlike Draw and SetPoint, which count from the centre.
         d.SetPixel(0, 0, kPen);
         d.SetPixel(7, 5, kPen);
       },
       {".......#", "........", "........", "........", "........", "#......."}},
      {"an x past an edge does not wrap into a neighbouring row",
       [](Drawer& d) {
         // Array positions -1 + 8 = 7 and 8 would hit pixels in other rows, and row 6 begins at
         // 48, just past the 48 pixels.
         d.SetPixel(-1, 1, kPen);
         d.SetPixel(8, 0, kPen);
         d.SetPixel(0, 6, kPen);
       },
       blank(8, 6)},
      {"a pen far wider than the canvas covers what strokes reach",
       [](Drawer& d) {
         // The radius squared overflows 32 bits and its offsets could not be listed, so painting
         // has to be limited to the canvas; the unpainted column 0 and row 0 still apply.
         d.Draw({0, 0}, 1 << 30, kPen);
       },
       {".#######", ".#######", ".#######", ".#######", ".#######", "........"}},
      {"a later colour replaces an earlier one, unrounded",
       [](Drawer& d) {
         d.Draw({0, 0}, 2, kPen);
         d.SetPixel(4, 3, kBlue);
       },
       {"........", "...###..", "...#+#..", "...###..", "........", "........"}},
  };
  for (const PaintCase& c : cases) {
    auto d = make(8, 6);
    c.paint(*d);
    EXPECT_EQ(map(*d), c.expected) << c.name;
    // The paint calls change the canvas pixels; the texture is compared after this call has
    // brought it up to date.
    d->DrawFinish();
    expectUploaded(*d);
  }
}

TEST_F(DrawerTest, UndoStepsRestoreTheColoursFromBeforeEachStroke) {
  // Each SaveHistory ends a stroke. In the first case pixel (1, 1) goes from grey to red to black
  // within the second stroke, and the undo must return to the grey from before that stroke, not to
  // the red in between. Where strokes overlap, the later one's old colours bring back the earlier
  // paint, so steps have to be undone newest first.
  const std::vector<PaintCase> cases = {
      {"a pixel painted twice in a stroke comes back as before the stroke, in 8 bits",
       [](Drawer& d) {
         d.SetPixel(1, 1, kGrey);
         d.SaveHistory();
         d.SetPixel(1, 1, kRed);
         d.SetPixel(1, 1, kPen);
         d.SetPixel(2, 1, kRed);
         d.SaveHistory();
         d.RollBack();
       },
       {"........", "........", "........", "........", ".g......", "........"}},
      {"without a finished stroke nothing changes",
       [](Drawer& d) {
         d.SetPixel(1, 1, kPen);
         d.RollBack();
       },
       {"........", "........", "........", "........", ".#......", "........"}},
      {"during a stroke the previous finished stroke is taken back, not the running one",
       [](Drawer& d) {
         d.SetPixel(1, 1, kPen);
         d.SaveHistory();
         d.SetPixel(2, 2, kRed);
         d.RollBack();
       },
       {"........", "........", "........", "..r.....", "........", "........"}},
      {"strokes come back one at a time, most recent first",
       [](Drawer& d) {
         d.Draw({0, 0}, 2, kPen);
         d.SaveHistory();
         d.Draw({1, 0}, 2, kRed);
         d.SaveHistory();
         d.Draw({2, 0}, 1, kBlue);
         d.SaveHistory();
         d.RollBack();
         d.RollBack();
       },
       {"........", "...###..", "...###..", "...###..", "........", "........"}},
      {"a clear empties the history",
       [](Drawer& d) {
         d.SetPixel(1, 1, kPen);
         d.SaveHistory();
         d.Clear(true);
         d.SetPixel(2, 2, kRed);
         d.SaveHistory();
         d.RollBack();
         d.RollBack();
       },
       blank(8, 6)},
  };
  for (const PaintCase& c : cases) {
    auto d = make(8, 6);
    c.paint(*d);
    EXPECT_EQ(map(*d), c.expected) << c.name;
  }
}

TEST_F(DrawerTest, HistoryRecordsTheFirstOldAndTheLastNewColourPerPixelInTouchOrder) {
  auto d = make(8, 6);
  d->SetPixel(3, 1, kGrey);
  d->SaveHistory();
  d->SetPixel(3, 1, kRed);
  d->SetPixel(1, 2, kRed);
  d->SetPixel(3, 0, kPen);
  d->SetPixel(3, 1, kBlue);
  // The running step, not yet closed, so it holds the four SetPixel calls after SaveHistory and
  // not the grey one.
  auto& step = *d->history().current;
  std::vector<std::tuple<int, int, Color32, Color32>> seen;
  // Goes through columns in the order they were first touched, then through rows in the same way:
  // column 3 with rows 1 and 0, then column 1. Pixel (3, 1) was painted twice and has one entry,
  // from grey to the final blue.
  step.Foreach(
      [&](int x, int y, kyFramework::DrawerHistoryColor& c) { seen.emplace_back(x, y, c.OldColor, c.NewColor); });
  const Color32 none(0, 0, 0, 0);
  EXPECT_EQ(seen, (std::vector<std::tuple<int, int, Color32, Color32>>{
                      {3, 1, Color32(128, 128, 128, 255), Color32(0, 0, 255, 64)},
                      {3, 0, none, Color32(0, 0, 0, 255)},
                      {1, 2, none, Color32(255, 0, 0, 255)}}));
  EXPECT_EQ(step[3]->historyColors.Count(), 2);
  // Columns and rows that were not touched give a null pointer, so callers have to test before
  // they follow it.
  EXPECT_EQ(step[5], nullptr);
  EXPECT_EQ((*step[3])[4], nullptr);
}

TEST_F(DrawerTest, PartialClearsClearThePaintedBoxOnly) {
  auto d = make(8, 6);
  // Empties the painted box first. Without it the first partial clear would cover the whole
  // canvas, as the next test shows.
  d->Clear(true);
  d->SetPixel(1, 4, kPen);
  d->def_color = kBlue;
  d->Clear(false);
  d->SetPixel(2, 1, kPen);
  d->SetPixel(5, 2, kPen);
  d->def_color = kRed;
  // The box spans the two pixels painted since the last clear, columns 2 to 5 and rows 1 to 2, and
  // is filled whole. The pixel at (1, 4) lies outside and keeps the previous clear's blue.
  d->Clear(false);
  EXPECT_EQ(map(*d), (Rows{"........", ".+......", "........", "..rrrr..", "..rrrr..", "........"}));
  // Nothing painted since: the box is empty.
  d->def_color = kPen;
  d->Clear(false);
  EXPECT_EQ(map(*d), (Rows{"........", ".+......", "........", "..rrrr..", "..rrrr..", "........"}));
  d->Clear(true);
  EXPECT_EQ(mapOf(d->Pixels(), 8, 6, std::map<char, Color>{{'#', kPen}}), Rows(6, "########"));
}

TEST_F(DrawerTest, TheFirstPartialClearClearsTheWholeCanvas) {
  auto d = make(8, 6);
  d->def_color = kRed;
  // On a new canvas the box to clear starts out as the whole canvas, although nothing has been
  // painted.
  d->Clear(false);
  EXPECT_EQ(mapOf(d->Pixels(), 8, 6, std::map<char, Color>{{'r', kRed}}), Rows(6, "rrrrrrrr"));
}

TEST_F(DrawerTest, HistoryKeepsTheNewestStepsOnly) {
  auto d = make(8, 6);
  const int strokes = int(kyFramework::DrawerHistoryStack::kMaxSteps) + 5;
  for (int i = 0; i < strokes; ++i) {
    // Begins at row 1, so the five oldest strokes are columns 0 to 4 of that row, the ones left
    // black at the end.
    d->SetPixel(i % 8, 1 + i / 8 % 5, kPen);
    d->SaveHistory();
  }
  EXPECT_EQ(d->history().histories.size(), kyFramework::DrawerHistoryStack::kMaxSteps);
  // Five more calls than there are steps; the surplus finds an empty history and changes nothing.
  for (int i = 0; i < strokes; ++i) d->RollBack();
  // The five oldest strokes can no longer be taken back.
  EXPECT_EQ(map(*d), (Rows{"........", "........", "........", "........", "#####...", "........"}));
}

TEST_F(DrawerTest, ThePenFollowsTheTouchesOfTheImage) {
  auto d = make(100, 100);
  d->InitToucher();
  auto toucher = d->toucher;
  ASSERT_NE(toucher, nullptr);
  EXPECT_EQ(toucher->PenWidth, 10);
  // A second call keeps the toucher and its settings and ignores the new width and colour.
  d->InitToucher(3, kRed);
  EXPECT_EQ(d->toucher, toucher);
  EXPECT_EQ(toucher->PenWidth, 10);
  auto* widget = image->gameObject()->GetComponent<ky_toucher>();
  ASSERT_NE(widget, nullptr);

  std::vector<Vector2> downs, ends;
  int ups = 0;
  toucher->event_down = [&](Vector2 p) { downs.push_back(p); };
  toucher->event_end = [&](Vector2 p) { ends.push_back(p); };
  toucher->event_up = [&] { ++ups; };

  // The screen is 1080 x 2340: 750 x 1625 canvas units, the centre at (375, 812.5).
  widget->event_down(Vector2(375.0f, 812.5f));
  EXPECT_EQ(downs, std::vector<Vector2>{Vector2(0, 0)});
  // A movement shorter than half the pen paints the dot at the pen only.
  widget->event_move(Vector2(3, 0));
  EXPECT_EQ(toucher->TouchPos(), Vector2(3, 0));
  Rows expected = blank(100, 100);
  // Map rows run from the top, so canvas row y is row 99 - y of the map; the pen stands at pixel
  // (50, 50).
  for (auto& p : d->DiscOffsets(10)) expected[std::size_t(99 - (50 + p.y))][std::size_t(50 + p.x)] = '#';
  EXPECT_EQ(map(*d), expected);
  expectUploaded(*d);
  // The step stays open until the drag ends.
  EXPECT_TRUE(d->history().histories.empty());
  widget->event_up(Vector2(378.0f, 812.5f));
  // event_end passes on the widget's position as it came, while event_down gave it relative to the
  // centre.
  EXPECT_EQ(ends, std::vector<Vector2>{Vector2(378.0f, 812.5f)});
  EXPECT_EQ(d->history().histories.size(), 1u);
  // The widget's event_pUp leads to the toucher's event_up; the widget's event_up above led to
  // event_end.
  widget->event_pUp();
  EXPECT_EQ(ups, 1);

  // Press and release without a drag close no step; the offset moves the pen.
  toucher->OffsetPos = Vector2(-40, -40);
  widget->event_down(Vector2(375.0f, 812.5f));
  widget->event_pUp();
  EXPECT_EQ(d->history().histories.size(), 1u);
  // A drag of length zero still paints a dot, at (0, 0) plus the offset (-40, -40), which is pixel
  // (10, 10).
  widget->event_move(Vector2(0, 0));
  // The first stroke comes back; the running one, around (10, 10), stays.
  d->RollBack();
  Rows running = blank(100, 100);
  // Radius 10 reaches nine pixels out, down to column 1 and row 1, so the unpainted column 0 and
  // row 0 cut nothing off.
  for (auto& p : d->DiscOffsets(10)) running[std::size_t(99 - (10 + p.y))][std::size_t(10 + p.x)] = '#';
  EXPECT_EQ(map(*d), running);
  expectUploaded(*d);
}

}  // namespace
