/*
 * Builds a small UI from a JSON object tree and checks that the properties end up as state on live
 * components. Registration comes before the build, because the tree names its component types by
 * string. The results are then read back through GetComponent and Find, and the log is checked
 * last, where a reference that resolves to nothing shows up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/object_tree.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_component_types.h"
#include "tests/support/engine_fixture.h"

namespace {

class UiComponentTypes : public testing_support::EngineTest {};

TEST_F(UiComponentTypes, AnObjectTreeBuildsConfiguredUi) {
  engine::RegisterUiComponentTypes();
  engine::RegisterUiComponentTypes();  // twice is harmless
  // Enums appear both by name ("Filled") and by number (fillMethod 0), and the colour has three
  // parts with no alpha. The first ScrollRect names a Content child that stands later in the tree,
  // so a lookup made before the children exist would fail. The second names an object that is
  // nowhere in the tree.
  auto tree = nlohmann::ordered_json::parse(R"({
    "name": "UIRootCanvas", "rect": {},
    "components": [
      {"type": "Canvas", "properties": {"sortingOrder": 3, "additionalShaderChannels": 25}},
      {"type": "CanvasScaler", "properties": {"uiScaleMode": "ScaleWithScreenSize",
                                              "referenceResolution": [750, 1334]}},
      {"type": "GraphicRaycaster", "properties": {"ignoreReversedGraphics": false}},
      {"type": "CanvasGroup", "properties": {"alpha": 0.5, "blocksRaycasts": false}}],
    "children": [
      {"name": "List", "rect": {"sizeDelta": [700, 1000]},
       "components": [{"type": "Image", "properties": {"color": [1, 0, 0], "type": "Filled",
                                                        "fillMethod": 0, "fillAmount": 0.5}},
                      {"type": "ScrollRect", "properties": {"content": "Content",
                                                             "horizontal": false,
                                                             "movementType": "Clamped"}}],
       "children": [{"name": "Content", "rect": {"sizeDelta": [700, 3000]},
                     "components": [{"type": "Text", "properties": {
                        "text": "hello", "fontSize": 30, "alignment": "MiddleRight"}}]}]},
      {"name": "Broken", "rect": {},
       "components": [{"type": "ScrollRect", "properties": {"content": "Missing"}}]}]
  })");
  engine::GameObject* root = engine::BuildObjectTree(tree, nullptr, engine::AssetResolver());
  auto* canvas = root->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder(), 3);
  // 25 is 16 + 8 + 1, so three channel bits are set. The whole mask is compared, and an extra or
  // missing bit fails the test.
  EXPECT_EQ(canvas->additionalShaderChannels(), engine::AdditionalCanvasShaderChannels::TexCoord1 |
                                                    engine::AdditionalCanvasShaderChannels::Normal |
                                                    engine::AdditionalCanvasShaderChannels::Tangent);
  // The factor is 1080 / 750 = 1.44, width over reference width, and no frame is stepped before it
  // is read.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.44f);  // the scaler applied as the tree woke
  EXPECT_FALSE(root->GetComponent<engine::GraphicRaycaster>()->ignoreReversedGraphics);
  EXPECT_FALSE(root->GetComponent<engine::CanvasGroup>()->blocksRaycasts());

  auto* list = root->transform()->Find("List")->gameObject();
  auto* image = list->GetComponent<engine::Image>();
  // Equality with opaque red shows that the missing fourth part of the colour reads as 1.
  EXPECT_EQ(image->color(), engine::Color::red());
  EXPECT_EQ(image->type(), engine::Image::Type::Filled);
  EXPECT_EQ(image->fillMethod(), engine::Image::FillMethod::Horizontal);
  EXPECT_EQ(image->fillAmount(), 0.5f);
  auto* scroll = list->GetComponent<engine::ScrollRect>();
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Clamped);
  // The cast to the base type lets the two pointers be compared, so this checks for the very same
  // object, not one of equal name.
  EXPECT_EQ(static_cast<engine::Transform*>(scroll->content.tryGet()), root->transform()->Find("List/Content"));

  auto* text = root->transform()->Find("List/Content")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "hello");
  EXPECT_EQ(text->fontSize(), 30);
  EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleRight);

  // The unresolved name is reported in the log and the build still returns a usable root.
  EXPECT_TRUE(log().contains("\"Missing\""));
}

}  // namespace
