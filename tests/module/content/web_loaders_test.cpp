// The resource manager's web and local loaders, against a loopback server and local files.

#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/ui/image.h"
#include "tests/module/content/content_fixture.h"
#include "tests/support/net/http_test_server.h"

using namespace engine;

namespace {

class WebLoaders : public content_testing::ResourceManagerTest {
 protected:
  // Frames with a short pause each, for the server thread.
  template <class Condition>
  void waitFor(Condition done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  std::string png(int width, int height) {
    Texture2D* t = Texture2D::Create(width, height);
    auto bytes = t->EncodeToPNG();
    Object::DestroyImmediate(t);
    return std::string(bytes.begin(), bytes.end());
  }
  std::string tempFile(const std::string& name, const std::string& bytes) {
    auto path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    files.push_back(path);
    return path.string();
  }
  void TearDown() override {
    ResourceManagerTest::TearDown();
    for (auto& f : files) std::filesystem::remove(f);
  }
  net_testing::HttpTestServer server;
  std::vector<std::filesystem::path> files;
};

TEST_F(WebLoaders, WebTextIsTheBodyOrNone) {
  server.answer("/motd", {200, "welcome", "text/plain"});
  // Both start with a value, so an empty result must have been written by the callback.
  std::optional<std::string> ok = "unset", missing = "unset";
  int calls = 0;
  manager->LoadWebText(server.url("/motd"), [&](const std::optional<std::string>& t) { ok = t, ++calls; });
  manager->LoadWebText(server.url("/nope"), [&](const std::optional<std::string>& t) { missing = t, ++calls; });
  waitFor([&] { return calls == 2; });
  EXPECT_EQ(ok, std::optional<std::string>("welcome"));
  EXPECT_EQ(missing, std::nullopt);
  // No answer is registered for "/nope", so the server replies 404. The log line carries the
  // status line and then the URL.
  EXPECT_TRUE(log().contains("Resource.load_web_text error:HTTP/1.1 404 Not Found\n" + server.url("/nope")));
  // A failed web request is only logged; the load-error report is for bundles and their assets.
  EXPECT_TRUE(loadErrors().empty());
}

TEST_F(WebLoaders, AWebSpriteCoversTheWholeImageAndIsNamedAfterItsUrl) {
  server.answer("/avatar.png", {200, png(6, 4), "image/png"});
  Ref<Sprite> sprite;
  bool called = false, failedCalled = false;
  // A non-null marker that is never dereferenced. It shows that the callback really passed null,
  // rather than the variable having been null from the start.
  Sprite* failed = reinterpret_cast<Sprite*>(1);
  manager->LoadWebSprite(server.url("/avatar.png"), [&](Sprite* s) { sprite = s, called = true; });
  manager->LoadWebSprite(server.url("/none.png"), [&](Sprite* s) { failed = s, failedCalled = true; });
  waitFor([&] { return called && failedCalled; });
  ASSERT_TRUE(sprite.alive());
  EXPECT_EQ(sprite->name(), server.url("/avatar.png"));
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 6, 4));
  EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
  EXPECT_EQ(failed, nullptr);
  EXPECT_TRUE(log().contains("Resource.LoadWeb_Sprite error:"));
}

TEST_F(WebLoaders, LocalImagesLoadAsTexturesAndSpritesOrAnswerNone) {
  const std::string path = tempFile("local.png", png(3, 5));
  Ref<Texture2D> texture;
  Ref<Sprite> sprite;
  Sprite* bad = reinterpret_cast<Sprite*>(1);
  int calls = 0;
  manager->LoadLocalTexture("file://" + path, [&](Texture2D* t) { texture = t, ++calls; });
  manager->LoadLocalSprite(path, [&](Sprite* s) { sprite = s, ++calls; });
  manager->LoadLocalSprite("file:///no/such/image.png", [&](Sprite* s) { bad = s, ++calls; });
  manager->LoadLocalTexture("file:///no/such/image.png", nullptr);  // a null callback is allowed
  waitFor([&] { return calls == 3; });
  steps(2);
  ASSERT_TRUE(texture.alive());
  EXPECT_EQ(texture->width(), 3);
  ASSERT_TRUE(sprite.alive());
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 3, 5));
  EXPECT_EQ(bad, nullptr);
  EXPECT_TRUE(log().contains("LoadLocalTextureLogic error:"));
  EXPECT_TRUE(log().contains("\nfile:///no/such/image.png"));

  // The form with an image shows the sprite, and leaves the image alone on failure.
  auto* shown = GameObject::Create("Shown", true)->AddComponent<Image>();
  auto* untouched = GameObject::Create("Untouched", true)->AddComponent<Image>();
  Ref<Sprite> earlier(Manager::ResourceManager::GenSpriteByTex(texture.get()));
  untouched->setSprite(earlier);
  shown->setEnabled(false);
  untouched->setEnabled(false);
  calls = 0;
  Ref<Sprite> shownSprite;
  Sprite* failed = reinterpret_cast<Sprite*>(1);
  manager->LoadLocalSprite(path, shown, [&](Sprite* s) { shownSprite = s, ++calls; });
  manager->LoadLocalSprite("/no/such/image.png", untouched, [&](Sprite* s) { failed = s, ++calls; });
  waitFor([&] { return calls == 2; });
  EXPECT_TRUE(shown->enabled());
  ASSERT_TRUE(shownSprite.alive());
  EXPECT_EQ(shown->sprite().tryGet(), shownSprite.tryGet());
  EXPECT_EQ(failed, nullptr);
  EXPECT_FALSE(untouched->enabled());
  EXPECT_EQ(untouched->sprite().tryGet(), earlier.tryGet());

  EXPECT_EQ(Manager::ResourceManager::GenSpriteByTex(nullptr), nullptr);
  Sprite* whole = Manager::ResourceManager::GenSpriteByTex(texture.get());
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->rect(), Rect(0, 0, 3, 5));
}

}  // namespace
