/*
 * Exercises stencil masks that draw outside a shape, image rows that spell a number, and the
 * building of these and the gradient and outline components from a JSON tree. The mask tests share
 * one scene made in SetUp: the mask component goes on after its child panel exists, because wiring
 * happens at that moment. Their materials come from the shared StencilMaterial store, which is
 * emptied after each of those tests. The number tests build a small atlas, set a text and read
 * back the x positions of the images. The last test registers the component types before it builds
 * a tree that names them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset_store.h"
#include "engine/content/material.h"
#include "engine/content/object_tree.h"
#include "engine/image/sprite.h"
#include "engine/image/sprite_atlas.h"
#include "engine/image/texture2d.h"
#include "engine/ui/stencil_material.h"
#include "module/ui/gradient.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "module/ui/mask_effect_component_types.h"
#include "module/ui/outline_ex.h"
#include "module/ui/text_gradient.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Material;
using engine::Ref;
using engine::Vector2;
using kyFramework::ky_rMask;
using kyFramework::ky_rMaskIamge;

namespace {

// A material's stencil setting: reference, operation, comparison, colour mask, read mask,
// write mask.
struct Stencil {
  // The order of the fields matters, since the expected values in the tables below are filled in
  // by position.
  int ref, op, comp, colorMask, readMask, writeMask;
  bool operator==(const Stencil&) const = default;
};

// Reads the six properties in the field order of Stencil, so one comparison covers the whole
// state.
Stencil stencilOf(const Ref<Material>& m) {
  return {m->GetInt("_Stencil"),   m->GetInt("_StencilOp"),       m->GetInt("_StencilComp"),
          m->GetInt("_ColorMask"), m->GetInt("_StencilReadMask"), m->GetInt("_StencilWriteMask")};
}

// GoogleTest finds this operator through the type's namespace and prints readable fields when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Stencil& s) {
  return os << "(ref " << s.ref << " op " << s.op << " comp " << s.comp << " colour " << s.colorMask << " rm "
            << s.readMask << " wm " << s.writeMask << ")";
}

// Stencil operations and comparisons by their numbers.
constexpr int Keep = 0, Zero = 1, Replace = 2, Invert = 5;
constexpr int NotEqual = 6, Always = 8;

// The button and the hole have the same size and place, so a press at the centre can reach either
// the button or the panel above it, depending on the mask.
class ReverseMask : public ui_testing::UiTest {
 protected:
  // "button" behind, then the mask "hole" (100 x 100 at the centre) with a full-screen
  // "panel" under it, wired when the mask is added.
  void SetUp() override {
    UiTest::SetUp();
    button = element("button", {0, 0}, {100, 100});
    holeImage = element("hole", {0, 0}, {100, 100});
    // The panel is a child of the hole and must exist before the next line, because the mask wires
    // the images it finds when it is added.
    panel = element<ky_rMaskIamge>("panel", {0, 0}, {750, 1334}, holeImage->gameObject());
    mask = holeImage->gameObject()->AddComponent<ky_rMask>();
    base = Ref<Material>(engine::Graphic::defaultGraphicMaterial());
  }
  // The store of stencil materials outlives a test. Entries left in it would be added to the count
  // that StencilStatesByDepth expects to be exactly 2.
  void TearDown() override {
    UiTest::TearDown();
    engine::StencilMaterial::ClearAll();
  }

  engine::Image* button = nullptr;
  engine::Image* holeImage = nullptr;
  ky_rMaskIamge* panel = nullptr;
  ky_rMask* mask = nullptr;
  Ref<Material> base;
};

// For depth d the mask writes the reference 2^(d+1)-1 and reads the bits 2^d-1. Depth 2 gives
// reference and write mask 7 with read mask 3, and its unmask puts 3 back. Depth 0 has no outer
// bits to compare with, so its read mask is 255 and it needs no pop instruction.
TEST_F(ReverseMask, StencilStatesByDepth) {
  struct Case {
    int depth;
    Stencil mask, unmask;
    bool pop;
  } cases[] = {
      // The unmask clears what the mask wrote instead of leaving 1 behind.
      {0, {1, Invert, NotEqual, 0, 255, 255}, {1, Zero, Always, 0, 255, 255}, false},
      {1, {3, Replace, NotEqual, 0, 1, 3}, {1, Replace, Always, 0, 1, 3}, true},
      {2, {7, Replace, NotEqual, 0, 3, 7}, {3, Replace, Always, 0, 3, 7}, true},
      {7, {255, Replace, NotEqual, 0, 127, 255}, {127, Replace, Always, 0, 127, 255}, true},
  };
  for (auto& c : cases) {
    auto& renderer = holeImage->canvasRenderer();
    // The renderer is shared by all cases. Without this reset, the true left by depth 1 would
    // satisfy the checks at depths 2 and 7 even if those calls set nothing.
    renderer.hasPopInstruction = false;
    Ref<Material> m = mask->GetModifiedMaterial2(base, c.depth);
    // Fatal on purpose: the base material would mean that no stencil was applied, and the
    // comparisons after it would say nothing useful.
    ASSERT_NE(m, base) << c.depth;
    EXPECT_EQ(stencilOf(m), c.mask) << c.depth;
    EXPECT_EQ(m, mask->m_MaskMaterial());
    EXPECT_EQ(stencilOf(mask->m_UnmaskMaterial()), c.unmask) << c.depth;
    EXPECT_EQ(renderer.hasPopInstruction, c.pop) << c.depth;
    // The count stays 1 through all four depths, so a new unmask material takes the place of the
    // previous one instead of being appended.
    ASSERT_EQ(renderer.popMaterialCount(), 1);
    EXPECT_EQ(renderer.GetPopMaterial(0), mask->m_UnmaskMaterial().tryGet());
  }
  // Each rebuild releases the materials it replaces: only the latest two live.
  for (int i = 0; i < 5; ++i) mask->GetModifiedMaterial(base);
  // One mask and one unmask material. The four depths and the five rebuilds above would have left
  // many more if replaced ones were kept.
  EXPECT_EQ(engine::StencilMaterial::count(), 2);

  // Too deep: the base material and a warning.
  log().clear();
  // Depth 7 already writes 255, all eight bits of the stencil. Depth 8 would need the reference
  // 511, which does not fit.
  EXPECT_EQ(mask->GetModifiedMaterial2(base, 8), base);
  EXPECT_TRUE(log().contains("Attempting to use a stencil mask with depth > 8"));

  // Under an engine mask the real depth is 1; disabled, the base material.
  auto* outer = element("outer", {0, 0}, {300, 300});
  outer->gameObject()->AddComponent<engine::Mask>();
  holeImage->transform()->SetParent(outer->transform(), false);
  // GetModifiedMaterial works out the depth from the parents itself, and the result equals the
  // table's row for depth 1.
  EXPECT_EQ(stencilOf(mask->GetModifiedMaterial(base)), (Stencil{3, Replace, NotEqual, 0, 1, 3}));
  // Disabling has to win over both entry points, even when the caller passes a valid depth.
  mask->setEnabled(false);
  EXPECT_EQ(mask->GetModifiedMaterial(base), base);
  EXPECT_EQ(mask->GetModifiedMaterial2(base, 1), base);
}

// An image turns its stencil value n into the reference and read mask 2^n-1, so 3 gives 7.
// NotEqual makes it draw where those bits are not all set, which is outside the shape. Keep and
// write mask 0 leave the stencil as the mask wrote it, and colour mask 15 lets all four channels
// through.
TEST_F(ReverseMask, ImagesDrawOnlyOutsideTheMasksShape) {
  struct Case {
    int value;
    bool stencilled;
    Stencil stencil;
  } cases[] = {
      {0, false, {}},
      {1, true, {1, Keep, NotEqual, 15, 1, 0}},
      {3, true, {7, Keep, NotEqual, 15, 7, 0}},
  };
  for (auto& c : cases) {
    // With the flag down the image uses the value set by hand on the next line; with it up the
    // value would be recomputed from the parents.
    panel->recalculateStencil = false;
    panel->stencilValue = c.value;
    Ref<Material> m = panel->GetModifiedMaterial(base);
    if (!c.stencilled) {
      EXPECT_EQ(m, base) << c.value;
      continue;
    }
    EXPECT_EQ(stencilOf(m), c.stencil) << c.value;
  }

  // Recomputed when flagged: one mask above.
  panel->recalculateStencil = true;
  // The last case left the value at 3, so a reference of 1 shows that it was really counted again
  // from the parents.
  EXPECT_EQ(stencilOf(panel->GetModifiedMaterial(base)), (Stencil{1, Keep, NotEqual, 15, 1, 0}));
  // The flag is used up by the call, so the next one reuses the stored value.
  EXPECT_FALSE(panel->recalculateStencil);
  EXPECT_EQ(panel->stencilValue, 1);
  // Not maskable: value 0, the base material.
  panel->setMaskable(false);
  panel->recalculateStencil = true;
  EXPECT_EQ(panel->GetModifiedMaterial(base), base);
  // With an active mask of its own: the base material.
  panel->setMaskable(true);
  // Maskable is restored and the flag raised again, so the image's own mask is the one reason left
  // for getting the base material.
  panel->recalculateStencil = true;
  panel->gameObject()->AddComponent<engine::Mask>();
  EXPECT_EQ(panel->GetModifiedMaterial(base), base);
}

// The hole reaches 50 units from the centre, so (49, -49) lies just inside its corner and (200, 0)
// well outside. The press passes to the button when TouchHole is set, the mask is enabled and the
// point is inside; in the other cases the panel takes it.
TEST_F(ReverseMask, PressesFallThroughTheHoleOnlyWithTouchHole) {
  struct Case {
    bool touchHole, maskEnabled;
    Vector2 at;
    const char* hit;
  } cases[] = {
      {false, true, {0, 0}, "panel"},  {false, true, {200, 0}, "panel"},  {true, true, {0, 0}, "button"},
      {true, true, {200, 0}, "panel"}, {true, true, {49, -49}, "button"}, {true, false, {0, 0}, "panel"},
  };
  for (auto& c : cases) {
    mask->TouchHole = c.touchHole;
    mask->setEnabled(c.maskEnabled);
    EXPECT_EQ(topHit(c.at), c.hit) << c.touchHole << c.maskEnabled << " at " << c.at.ToString();
  }
}

// A press on the panel runs the panel's own callback, which logs the point and passes the event on
// to the mask's callback with the panel as the object.
TEST_F(ReverseMask, ImagesForwardTheirPressesToTheMask) {
  std::vector<std::string> heard;
  // The list is captured by reference and the word by value. The word points to a string literal,
  // so it stays valid after this function has returned.
  auto note = [&heard](const char* what) {
    return [&heard, what](engine::GameObject* go, engine::PointerEventData&) {
      heard.push_back(std::string(what) + " " + go->name());
    };
  };
  mask->EventDown = note("down");
  mask->EventUp = note("up");
  mask->EventClick = note("click");
  mask->TouchHole = true;
  // The point is outside the hole, so the panel takes the press although TouchHole is set.
  events().click(screen({200, 300}));
  EXPECT_EQ(heard, (std::vector<std::string>{"down panel", "up panel", "click panel"}));
  // The log holds screen pixels, not canvas units: the canvas point (200, 300) arrives as (828,
  // 1392).
  EXPECT_TRUE(log().contains("Image PointerDown:(828.00, 1392.00)"));
  EXPECT_TRUE(log().contains("Image PointerUp:(828.00, 1392.00)"));
  EXPECT_TRUE(log().contains("Image PointerClick:(828.00, 1392.00)"));

  // Only the images present and active when the mask was created are wired.
  auto* other = element("other", {0, 0}, {100, 100});
  auto* inactive = element<ky_rMaskIamge>("inactive", {0, 0}, {10, 10}, other->gameObject());
  // Has to happen before the mask is added, since the mask skips images that are inactive at that
  // moment.
  inactive->gameObject()->SetActive(false);
  other->gameObject()->AddComponent<ky_rMask>();
  // Created after the mask, so nothing wires it.
  auto* late = element<ky_rMaskIamge>("late", {0, 0}, {10, 10}, other->gameObject());
  EXPECT_FALSE(inactive->EventClick);
  EXPECT_FALSE(late->EventClick);
  EXPECT_TRUE(panel->EventClick);
  // An unset callback of the mask is skipped.
  mask->EventClick = nullptr;
  heard.clear();
  events().click(screen({200, 300}));
  EXPECT_EQ(heard, (std::vector<std::string>{"down panel", "up panel"}));
}

class NumberWidgets : public ui_testing::UiTest {
 protected:
  // An atlas of sprites named "1", "2", "A", "B", "C" with the given widths, 20 high.
  engine::SpriteAtlas* atlasOf(std::initializer_list<std::pair<const char*, int>> sprites) {
    auto* atlas = engine::AssetStore::current().create<engine::SpriteAtlas>();
    for (auto& [name, width] : sprites) {
      auto* texture = engine::Texture2D::Create(width, 20);
      // The sprite covers its whole texture, so its native size is the given width by 20.
      auto* sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(width), 20), {0.5f, 0.5f});
      sprite->setName(name);
      atlas->add(sprite);
    }
    return atlas;
  }

  // The two widgets are read differently: ky_number by its local positions and ky_img_number by
  // its anchored ones.
  static std::vector<float> xs(const std::vector<Ref<engine::Image>>& images, bool anchored) {
    std::vector<float> out;
    for (auto& i : images)
      out.push_back(anchored ? i->rectTransform()->anchoredPosition().x : i->transform()->localPosition().x);
    return out;
  }
};

// The row is centred on its total width. For "12" the widths 30 and 40 make 70, so it starts at
// -35 and the centres fall at -35 + 15 = -20 and -5 + 20 = 15. For "1x2" the total is 170 and the
// start -85, which gives -70, -5 and 65.
TEST_F(NumberWidgets, KyNumberCentresARowOfSpriteWidths) {
  auto* number = element<kyFramework::ky_number>("score", {0, 0}, {300, 50});
  number->atlas = atlasOf({{"1", 30}, {"2", 40}});
  struct Case {
    const char* text;
    std::vector<float> x;
  } cases[] = {
      {"12", {-20, 15}},
      {"1", {0}},
      {"1x2", {-70, -5, 65}},  // no sprite "x": an empty image of the default 100 units
      {"", {}},
  };
  for (auto& c : cases) {
    // Setting a text replaces the previous row, so the cases can share one widget.
    number->setValue(c.text);
    EXPECT_EQ(number->value(), c.text);
    EXPECT_EQ(xs(number->iList, false), c.x) << c.text;
  }
  number->setValue("21");
  // Fatal, because the next line takes the first element.
  ASSERT_EQ(number->iList.size(), 2u);
  engine::Image* two = number->iList[0].tryGet();
  EXPECT_EQ(two->gameObject()->name(), "2");
  EXPECT_EQ(two->sprite()->name(), "2");
  EXPECT_EQ(two->gameObject()->layer(), 5);
  EXPECT_EQ(two->transform()->parent(), number->transform());
  // The image takes its sprite's native size.
  EXPECT_EQ(two->rectTransform()->sizeDelta(), Vector2(40, 20));

  // Clearing destroys the images' objects.
  number->clear_number();
  EXPECT_TRUE(number->iList.empty());
  // The list empties at once, but the objects go at the next step. Zero children also proves that
  // the rows of the earlier texts were destroyed.
  step();
  EXPECT_EQ(number->transform()->childCount(), 0);
}

// The step is an image's width less the offset: 40 - 4 = 36, so three images sit at -36, 0 and 36.
// The fixed width of 50 gives 46, and two images sit half a step either side of the centre, at -23
// and 23.
TEST_F(NumberWidgets, KyImgNumberStepsFromTheFirstImage) {
  auto* number = element<kyFramework::ky_img_number>("coins", {0, 0}, {300, 50});
  number->atlas = atlasOf({{"A", 40}, {"B", 40}, {"C", 40}});
  number->offset = 4;
  struct Case {
    const char* text;
    Vector2 size;
    std::vector<float> x;
  } cases[] = {
      {"ABC", {0, 0}, {-36, 0, 36}},
      {"B", {0, 0}, {0}},
      {"AB", {50, 60}, {-23, 23}},  // a fixed size: the step is 50 - 4
      {"", {0, 0}, {}},
  };
  for (auto& c : cases) {
    number->size = c.size;
    number->setValue(c.text);
    EXPECT_EQ(xs(number->iList, true), c.x) << c.text;
    for (auto& image : number->iList) {
      EXPECT_FALSE(image->raycastTarget());
      // A zero size means the sprite's own 40 by 20; the case with 50 by 60 overrides it for both
      // images.
      EXPECT_EQ(image->rectTransform()->sizeDelta(), c.size.x > 1 ? c.size : Vector2(40, 20)) << c.text;
    }
  }
  // The last case has an empty text, so after the deferred destruction no child of any earlier row
  // may be left.
  step();
  EXPECT_EQ(number->transform()->childCount(), 0);
}

TEST(NumberText, SplitsIntoCharacters) {
  EXPECT_EQ(kyFramework::SplitCharacters("1,2"), (std::vector<std::string>{"1", ",", "2"}));
  // A three-byte UTF-8 sequence stays together as one character.
  EXPECT_EQ(kyFramework::SplitCharacters("9\xE4\xB8\x87"), (std::vector<std::string>{"9", "\xE4\xB8\x87"}));
  // The first byte announces three bytes but only two are there, so each byte becomes an entry of
  // its own and nothing is read past the end.
  EXPECT_EQ(kyFramework::SplitCharacters("\xE4\xB8"), (std::vector<std::string>{"\xE4", "\xB8"}));
}

}  // namespace

namespace {

class MaskAndEffectTypes : public ui_testing::UiTest {};

TEST_F(MaskAndEffectTypes, ASceneTreeBuildsThemWithTheirFields) {
  // The tree names its components by type, so the types must be registered before it is built.
  RegisterMaskAndEffectComponentTypes();
  auto tree = nlohmann::ordered_json::parse(R"({
    "name": "Spot", "rect": {},
    "components": [{"type": "Image"}, {"type": "ky_rMask", "properties": {"TouchHole": true}}],
    "children": [{"name": "Shade", "rect": {},
                  "components": [{"type": "ky_rMaskIamge", "properties": {"color": [0, 0, 0, 0.5]}},
                                 {"type": "TextGradient", "properties": {"topColor": [255, 0, 0, 255],
                                   "gradientDirection": "Vertical", "useEffect": true, "effectDistance": [2, -3]}},
                                 {"type": "Gradient", "properties": {"m_BottomColor": [1, 2, 3, 4]}},
                                 {"type": "ky_gradient", "properties": {"_dir": "Horizontal", "_blend": "Add",
                                   "_offset": 0.25, "_gradient": {"mode": "Fixed",
                                   "colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 1, 0], "time": 1}],
                                   "alphaKeys": [{"alpha": 0.5, "time": 0}]}}},
                                 {"type": "OutlineEx", "properties": {"OutlineColor": [0, 0, 1, 1], "OutlineWidth": 2}}]},
                 {"name": "Score", "rect": {},
                  "components": [{"type": "ky_img_number", "properties": {"offset": 3, "size": [20, 30]}}]}]
  })");
  // The mask sits on the parent and its image on a child, so the wiring can't happen while the
  // components are being created one by one.
  engine::GameObject* spot = engine::BuildObjectTree(tree, root->transform(), engine::AssetResolver());
  auto* mask = spot->GetComponent<ky_rMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->TouchHole);
  engine::GameObject* shade = spot->transform()->Find("Shade")->gameObject();
  auto* image = shade->GetComponent<ky_rMaskIamge>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 0.5f));
  EXPECT_TRUE(image->EventClick);  // wired once the tree woke
  auto* text = shade->GetComponent<TextGradient>();
  EXPECT_EQ(text->topColor, engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(text->gradientDirection, TextGradient::GradientDirection::Vertical);
  EXPECT_TRUE(text->useEffect);
  EXPECT_EQ(text->effectDistance, Vector2(2, -3));
  EXPECT_EQ(shade->GetComponent<Gradient>()->bottomColor(), engine::Color32(1, 2, 3, 4));
  auto* gradient = shade->GetComponent<ky_gradient>();
  EXPECT_EQ(gradient->_dir, ky_gradient::DirType::Horizontal);
  EXPECT_EQ(gradient->_blend, ky_gradient::BlendType::Add);
  EXPECT_EQ(gradient->_offset, 0.25f);
  EXPECT_EQ(gradient->_gradient.mode(), engine::GradientMode::Fixed);
  // In Fixed mode a time between two keys takes the colour of the later one: 0.5 lies between red
  // at 0 and green at 1, so it is green. The single alpha key holds for all times.
  EXPECT_EQ(gradient->_gradient.Evaluate(0.5f), engine::Color(0, 1, 0, 0.5f));
  auto* outline = shade->GetComponent<Marrowkit::UI::OutlineEx>();
  EXPECT_EQ(outline->OutlineColor, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(outline->OutlineWidth, 2);
  auto* score = spot->transform()->Find("Score")->gameObject()->GetComponent<kyFramework::ky_img_number>();
  EXPECT_EQ(score->offset, 3.0f);
  EXPECT_EQ(score->size, Vector2(20, 30));
}

}  // namespace
