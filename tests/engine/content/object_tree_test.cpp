/*
 * Instantiates object trees from templates stored in bundles and checks the hierarchy, component
 * properties and asset references that result. The fixture registers a component type under the
 * name used in the packed data, with a function that fills it from JSON. References into another
 * bundle are resolved when the tree is built, so common.ab has to be loaded before Instantiate for
 * the icon to be found.
 */
#include "engine/content/object_tree.h"

#include <gtest/gtest.h>

#include "engine/content/asset_bundle.h"
#include "engine/content/component_registry.h"
#include "engine/core/rect_transform.h"
#include "tests/engine/content/content_fixtures.h"

using namespace engine;

namespace {

// A component that records what it was given and when it woke.
class TestBadge : public Behaviour {
 public:
  std::string label;
  Ref<Sprite> icon;
  // The starting text tells a component that never woke from one that woke with an empty label.
  std::string labelAtAwake = "(not awake)";
  void Awake() override { labelAtAwake = label; }
};

class ObjectTrees : public content_testing::ContentTest {
 protected:
  // The configuring function copies the label and resolves the icon if the data has one; a missing
  // label becomes an empty string.
  ObjectTrees() {
    ComponentRegistry::Register<TestBadge>(
        "TestBadge", [](TestBadge& badge, const ComponentRegistry::Json& p, const AssetResolver& r) {
          badge.label = p.value("label", std::string());
          if (p.contains("icon")) badge.icon = r.resolve<Sprite>(p["icon"]);
        });
  }
  // The registry is static and outlives the test, so the entry is taken out again.
  ~ObjectTrees() override { ComponentRegistry::Unregister("TestBadge"); }

  // Loads ui/panel.ab alone. Whether references into common.ab resolve is left to the calling
  // test.
  GameObjectTemplate* panelTemplate() {
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromFile(content_testing::fixture("ui/panel.ab"), &error);
    EXPECT_NE(bundle, nullptr) << error;
    return bundle ? bundle->LoadAsset<GameObjectTemplate>("panel") : nullptr;
  }
};

TEST_F(ObjectTrees, ATemplateInstantiatesUnderItsParentWithConfiguredComponents) {
  ASSERT_NE(AssetBundle::LoadFromFile(content_testing::fixture("common.ab")), nullptr);
  GameObjectTemplate* templ = panelTemplate();
  ASSERT_NE(templ, nullptr);
  GameObject* canvas = GameObject::Create("Canvas", true);

  GameObject* panel = templ->Instantiate(canvas->transform());
  EXPECT_EQ(panel->name(), "Panel(Clone)");
  EXPECT_EQ(panel->transform()->parent(), canvas->transform());
  auto* rect = dynamic_cast<RectTransform*>(panel->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(rect->sizeDelta(), Vector2(10, 20));

  auto* badge = panel->GetComponent<TestBadge>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->labelAtAwake, "main");  // awake after its properties were set
  ASSERT_TRUE(badge->icon.alive());
  EXPECT_EQ(badge->icon->name(), "frame");

  Transform* title = panel->transform()->Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(title->gameObject()->GetComponent<TestBadge>()->labelAtAwake, "title");
  // An unregistered component type is logged and skipped; the rest of the tree is still built.
  EXPECT_TRUE(log().contains("NoSuchComponent"));

  GameObject* hidden = panel->transform()->Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden->activeSelf());
  auto hiddenBadges = hidden->GetComponents<TestBadge>();
  ASSERT_EQ(hiddenBadges.size(), 1u);
  EXPECT_FALSE(hiddenBadges[0]->enabled());
  // The object is inactive, so its component was created and configured but Awake has not run.
  EXPECT_EQ(hiddenBadges[0]->labelAtAwake, "(not awake)");
}

TEST_F(ObjectTrees, AReferenceToABundleThatIsNotLoadedIsNoneWithAWarning) {
  GameObjectTemplate* templ = panelTemplate();
  ASSERT_NE(templ, nullptr);
  GameObject* panel = templ->Instantiate();
  EXPECT_FALSE(panel->GetComponent<TestBadge>()->icon.alive());
  EXPECT_TRUE(log().contains("common.ab"));
}

TEST_F(ObjectTrees, AnUnloadedTemplateCannotBeInstantiated) {
  GameObjectTemplate* templ = panelTemplate();
  Ref<GameObjectTemplate> handle = templ;
  AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_FALSE(handle.alive());
  // The exception comes from going through the handle of a destroyed object, before Instantiate
  // could run on freed memory.
  EXPECT_THROW(handle->Instantiate(), MissingReferenceException);
}

}  // namespace
