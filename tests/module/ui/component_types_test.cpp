/*
 * Builds a small object tree from JSON and checks that each component type named in it comes out
 * with the property values the JSON gives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/object_tree.h"
#include "engine/core/rect_transform.h"
#include "module/ui/canvas_manage.h"
#include "module/ui/reset_shader.h"
#include "module/ui/scene_loader.h"
#include "module/ui/scroll_view.h"
#include "module/ui/ui_module_component_types.h"
#include "tests/module/ui/ui_module_fixture.h"

namespace {

class ModuleComponentTypes : public ui_module_testing::UiModuleTest {};

TEST_F(ModuleComponentTypes, ASceneTreeBuildsTheModuleComponentsWithTheirFields) {
  // The JSON names component types as plain strings, so the module's types are registered before
  // the build looks them up.
  RegisterUiModuleComponentTypes();
  auto tree = nlohmann::ordered_json::parse(R"({
    "name": "UIRootCanvas", "rect": {},
    "components": [{"type": "Canvas"}, {"type": "CanvasManage"},
                   {"type": "sceneLoader", "enabled": false, "properties": {"scene": "Lobby"}},
                   {"type": "resetShader", "properties": {"shader_name": "UI/Glow"}}],
    "children": [{"name": "List", "rect": {},
                  "components": [{"type": "ScrollView", "properties": {"content": "Items", "vertical": false}}],
                  "children": [{"name": "Items", "rect": {}}]}]
  })");
  engine::GameObject* root = engine::BuildObjectTree(tree, nullptr, engine::AssetResolver());
  // CanvasManage has already run here with no frame stepped: it files its object under
  // "scene_main" because the object is named UIRootCanvas.
  EXPECT_EQ(LoadScenesManage::CanvasList.at("scene_main").unsafeGet(), root);
  EXPECT_EQ(root->GetComponent<sceneLoader>()->scene, "Lobby");
  EXPECT_EQ(root->GetComponent<resetShader>()->shader_name, "UI/Glow");
  auto* view = root->transform()->Find("List")->gameObject()->GetComponent<ScrollView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->vertical);
  // "Items" is a child of the object that refers to it, so the name must be resolved against the
  // finished tree, not while List's own components are being read.
  EXPECT_EQ(static_cast<engine::Transform*>(view->content.tryGet()), root->transform()->Find("List/Items"));
}

}  // namespace
