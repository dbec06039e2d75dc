#pragma once
// A 96 x 64 screen with an overlay canvas at scale 1 (canvas units are pixels, the origin
// at the centre), helpers for images and sprites.

#include <string>

#include "engine/core/rect_transform.h"
#include "engine/render/canvas_statistics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/ui_element.h"

namespace testing_support {

class CanvasTest : public RenderTest {
 protected:
  void SetUp() override {
    DrawWithoutWorkerThreads();
    engine::Screen::setResolution(96, 64);
    root = engine::GameObject::Create("Canvas", true);
    canvas = root->AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
  }

  template <class T = engine::Image>
  T* element(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
             engine::GameObject* parent = nullptr) {
    return testing_support::AddUiElement<T>(name, centre, size, parent ? parent : root);
  }

  // A w x h texture filled by f(x, y), point-sampled.
  template <class F>
  static engine::Texture2D* texture(int w, int h, F f) {
    auto* t = engine::Texture2D::Create(w, h);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels.push_back(f(x, y));
    t->SetPixels32(pixels);
    t->setFilterMode(engine::FilterMode::Point);
    return t;
  }

  // An 8 x 8 sprite at 100 pixels per unit: a 2-pixel red frame around a 4 x 4 centre whose
  // left half is blue and right half green; border 2 on every side.
  static engine::Sprite* framedSprite() {
    auto* t = texture(8, 8, [](int x, int y) {
      if (x < 2 || y < 2 || x > 5 || y > 5) return engine::Color32(255, 0, 0, 255);
      return x < 4 ? engine::Color32(0, 0, 255, 255) : engine::Color32(0, 255, 0, 255);
    });
    auto* s = engine::Sprite::Create(t, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f), 100.0f);
    s->setBorder(engine::Vector4(2, 2, 2, 2));
    return s;
  }

  engine::GameObject* root = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
