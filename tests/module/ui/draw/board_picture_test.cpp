// The drawing boards as the game view shows them: a stroke drawn on one board and replayed
// on a second, and a finger canvas with a stroke taken back, compared with a reference
// picture; and the GPU upload of each canvas at most once per frame however much is painted.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/image/sprite_renderer.h"
#include "engine/input/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/canvas_statistics.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "module/ui/draw/drawable.h"
#include "module/ui/draw/drawer.h"
#include "module/ui/draw/drawer_toucher.h"
#include "module/ui/ky_toucher.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/picture_check.h"
#include "tests/support/ui_element.h"

namespace {

using engine::Color;
using engine::Vector2;

const Color kInk{0.85f, 0.15f, 0.1f, 1.0f};
const Color kFinger{0.1f, 0.35f, 0.9f, 1.0f};

// A 96 x 64 screen with an overlay canvas at scale 1: canvas units are pixels, the origin at
// the centre. Two 44 x 28 boards above, a 88 x 28 finger canvas below.
class BoardPictureTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::Screen::setResolution(96, 64);
    root = engine::GameObject::Create("Canvas", true);
    root->AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
    a = board("boardA", {-24, 16});
    b = board("boardB", {24, 16});
    fingerImage = testing_support::AddUiElement<engine::Image>("finger", {0, -16}, {88, 28}, root);
    finger = std::make_shared<kyFramework::Drawer>(fingerImage, 88, 28);
  }

  // A board object with its sprite renderer and collider, shown through an image.
  Drawable* board(const std::string& name, Vector2 centre) {
    auto* texture = engine::Texture2D::Create(44, 28);
    texture->setFilterMode(engine::FilterMode::Point);
    auto* sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 44, 28), Vector2(0.5f, 0.5f), 1.0f);
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Ref<engine::Sprite>(sprite);
    go->AddComponent<engine::BoxCollider2D>()->size = Vector2(44, 28);
    auto* drawable = go->AddComponent<Drawable>();
    drawable->Init(1.0f, 44, 28);
    testing_support::AddUiElement<engine::Image>(name + " view", centre, {44, 28}, root)
        ->setSprite(engine::Ref<engine::Sprite>(sprite));
    return drawable;
  }

  // A stroke through board pixels on A; its report is replayed on B.
  void drawAndReplay() {
    std::vector<PointData> sent;
    a->touchEndCB = [&](std::vector<PointData> points, int) { sent = std::move(points); };
    a->SetBrushWidth(3);
    a->SetBrushColor(kInk);
    a->BeginDarw(true);
    a->SetPreviousDragPos(Vector2::zero());
    for (Vector2 p : {Vector2(5, 5), Vector2(13, 22), Vector2(22, 7), Vector2(31, 22), Vector2(39, 9)})
      a->PenBrush(p - Vector2(22, 14));
    a->ActiveDrawLogic(16);
    std::vector<Vector2> received;
    for (const PointData& p : sent) received.emplace_back(float(p.x), float(p.y));
    b->BeginDarw(false);
    b->DrawAllPoint(3, received, kInk, 0, int(received.size()) - 1);
    b->ApplyMarkedPixelChanges();
    b->UpdateCacheData(2, false);
  }

  // Two finger strokes on the lower canvas; the second is taken back.
  void fingerStrokes() {
    finger->def_color = Color(1, 1, 1, 1);
    finger->Clear(true);
    finger->InitToucher(3, kFinger);
    auto* widget = fingerImage->gameObject()->GetComponent<ky_toucher>();
    // The screen is 750 x 500 canvas units of the pointer widget; its centre is the pen's (0, 0).
    widget->event_down(Vector2(375.0f - 36.0f, 250.0f - 6.0f));
    for (Vector2 d : {Vector2(12, 10), Vector2(12, -10), Vector2(12, 10), Vector2(12, -10), Vector2(12, 10)})
      widget->event_move(d);
    widget->event_up(Vector2(0, 0));
    widget->event_down(Vector2(375.0f - 36.0f, 250.0f + 8.0f));
    widget->event_move(Vector2(60, 0));
    widget->event_up(Vector2(0, 0));
    finger->RollBack();
  }

  engine::Texture2D* frame() {
    engine::FrameRenderer::renderFrame();
    return engine::ScreenCapture::CaptureScreenshotAsTexture();
  }

  engine::GameObject* root = nullptr;
  Drawable* a = nullptr;
  Drawable* b = nullptr;
  engine::Image* fingerImage = nullptr;
  std::shared_ptr<kyFramework::Drawer> finger;
};

TEST_F(BoardPictureTest, AReplayedStrokeShowsAsTheDrawnOne) {
  drawAndReplay();
  fingerStrokes();
  EXPECT_EQ(a->texture()->GetPixels32(), b->texture()->GetPixels32());
  EXPECT_TRUE(testing_support::MatchesPicture(*frame(), DRAW_PICTURES_DIR, "boards_after_replay"));
  // Both boards step back to the reset board by the same index.
  b->DoUndo(false, a->DoUndo(true, -1));
  EXPECT_EQ(a->texture()->GetPixels32(), b->undoPixels().at(1));
  EXPECT_EQ(b->texture()->GetPixels32(), b->undoPixels().at(1));
}

TEST_F(BoardPictureTest, EachCanvasGoesToTheGpuAtMostOncePerFrame) {
  frame();
  auto& statistics = engine::CanvasStatistics::current();
  statistics = {};
  frame();
  EXPECT_EQ(statistics.textureUploads, 0);
  // Many strokes and dots in one frame: one upload for A and one for the finger canvas.
  drawAndReplay();
  fingerStrokes();
  statistics = {};
  frame();
  // A, B and the finger canvas changed.
  EXPECT_EQ(statistics.textureUploads, 3);
  statistics = {};
  for (int i = 0; i < 50; ++i) a->PenBrush(Vector2(float(i % 40) - 20, 0));
  frame();
  EXPECT_EQ(statistics.textureUploads, 1);
}

}  // namespace
