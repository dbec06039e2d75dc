// The typed, web and local loaders of the resource manager.

#include <algorithm>

#include "engine/content/game_object_template.h"
#include "engine/net/web_request.h"
#include "engine/ui/image.h"
#include "module/content/resource_manager.h"
#include "module/framework/loger.h"
#include "module/framework/pelmar_log.h"

namespace Manager {
namespace {

// Only ASCII letters change and every other byte stays as it is, so multi-byte names survive:
// "UI/Main" becomes "ui/main". The argument is a copy, which leaves the caller's string alone.
std::string lowerCase(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return name;
}

// Loads one asset of a loaded bundle and answers with it; a missing asset is reported to the
// host (kind Analysis) and answered with none.
engine::Routine loadAssetRoutine(engine::Ref<engine::AssetBundle> bundle, std::string assetName, engine::AssetType type,
                                 std::function<void(engine::Asset*)> answer, std::string tag) {
  // The name is read before the wait because the bundle may be gone by the time the routine
  // resumes, and the failure report below still needs it. A bundle already dead gives an empty
  // name and no request, and so ends in the same report.
  const std::string bundleName = bundle.alive() ? bundle->name() : std::string();
  std::shared_ptr<engine::AssetBundleRequest> request;
  if (bundle.alive()) {
    request = bundle->LoadAssetAsync(assetName, type);
    co_yield request;
  }
  if (engine::Asset* asset = request ? request->asset() : nullptr) {
    answer(asset);
    co_return;
  }
  Pelmar_log::e("bundleName=" + bundleName + ",assetName=" + assetName, tag);
  ResourceManager::LoadBundleOrAssetError("AssetBundle loadAsset error", bundleName, LoadABErrorTypeEnum::Analysis);
  answer(nullptr);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first yield.
engine::Routine webTextRoutine(std::string url, ResourceManager::TextCallback func) {
  auto request = engine::WebRequest::Get(url);
  co_yield request->SendWebRequest();
  // Stays disengaged on failure, so the callback can tell a failed request from an empty body,
  // which arrives as an engaged empty string.
  std::optional<std::string> result;
  if (request->error().empty()) {
    result = request->text();
  } else {
    Loger::Error("Resource.load_web_text error:" + request->error() + "\n" + url);
  }
  if (func) func(result);
  request->Dispose();
}

// The handler is called unchecked, with null after a failed request, so it must not be empty. The
// callers here pass a lambda that tests the optional user callback itself.
engine::Routine textureRoutine(std::string url, std::string errorPrefix,
                               std::function<void(engine::Texture2D*)> handler) {
  auto request = engine::WebRequest::GetTexture(url);
  co_yield request->SendWebRequest();
  engine::Texture2D* texture = nullptr;
  if (request->error().empty()) {
    texture = request->texture();
  } else {
    Loger::Error(errorPrefix + request->error() + "\n" + url);
  }
  handler(texture);
  request->Dispose();
}

engine::Sprite* wholeSprite(engine::Texture2D* texture) {
  // Null passes through, which lets the callers hand over a failed download without testing it
  // first.
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())),
                                engine::Vector2(0.5f, 0.5f));
}

}  // namespace

// Works in two waits, first the bundle, then the asset inside it. The failure value only governs a
// bundle that cannot be loaded; an asset missing from a loaded bundle is answered with null in
// every mode, by loadAssetRoutine.
void ResourceManager::loadTyped(const std::string& abName, const std::string& assetName, engine::AssetType type,
                                Failure failure, std::function<void(engine::Asset*)> answer) {
  const std::string lowered = lowerCase(abName);
  // A Ref is captured instead of the bare pointer because the manager may be destroyed before the
  // bundle arrives.
  engine::Ref<ResourceManager> self(this);
  AsyncLoadAssetBundle(lowered, [self, lowered, assetName, type, failure, answer](engine::AssetBundle* bundle,
                                                                                  const std::string& error) {
    if (!bundle) {
      // Only the generic loader answers a failed bundle (with none); the others log and stay
      // silent, and their callers rely on hearing nothing.
      switch (failure) {
        case Failure::AnswerThenLog:
          answer(nullptr);
          Loger::Error("加载AssetBundle失败：" + lowered);
          break;
        case Failure::Warn:
          Loger::Warning(error);
          break;
        case Failure::ClipError:
          Loger::Error("Can not load audioClip. Have not this ab:" + lowered);
          break;
      }
      return;
    }
    // The manager runs the second wait, so once it is gone the request ends here without an
    // answer.
    if (!self.alive()) return;
    self->StartCoroutine(loadAssetRoutine(engine::Ref<engine::AssetBundle>(bundle), assetName, type, answer,
                                          "ResourceManager.load_finish"));
  });
}

void ResourceManager::LoadAssetSprite(const std::string& abname, const std::string& assetname,
                                      Callback<engine::Sprite> func) {
  // The cast turns an asset of another type into null, so the callback sees it just like a missing
  // one.
  loadTyped(abname, assetname, engine::AssetType::of<engine::Sprite>(), Failure::Warn, [func](engine::Asset* asset) {
    if (func) func(dynamic_cast<engine::Sprite*>(asset));
  });
}

void ResourceManager::LoadAssetSprite(const std::string& abname, const std::string& assetname,
                                      const std::string& spritename, Callback<engine::Sprite> func) {
  // The asset loaded here is the atlas, and the sprite is then looked up in it by name. A missing
  // atlas gives a null sprite.
  loadTyped(abname, assetname, engine::AssetType::of<engine::SpriteAtlas>(), Failure::Warn,
            [func, spritename](engine::Asset* asset) {
              auto* atlas = dynamic_cast<engine::SpriteAtlas*>(asset);
              if (func) func(atlas ? atlas->GetSprite(spritename) : nullptr);
            });
}

void ResourceManager::LoadAssetSprites(const std::string& abname, const std::string& assetname,
                                       Callback<engine::SpriteAtlas> func) {
  loadTyped(abname, assetname, engine::AssetType::of<engine::SpriteAtlas>(), Failure::Warn,
            [func](engine::Asset* asset) {
              if (func) func(dynamic_cast<engine::SpriteAtlas*>(asset));
            });
}

void ResourceManager::LoadClip(const std::string& abName, const std::string& assetName,
                               Callback<engine::AudioClip> func) {
  // With ClipError, a failed bundle is logged by its lowered name and the bundle's own error text
  // is dropped.
  loadTyped(abName, assetName, engine::AssetType::of<engine::AudioClip>(), Failure::ClipError,
            [func](engine::Asset* asset) {
              if (func) func(dynamic_cast<engine::AudioClip*>(asset));
            });
}

// Keeps its own bundle step instead of using loadTyped: it also starts a load of the whole bundle,
// and its error line names both bundle and asset. A failed bundle is logged and func is not
// called.
void ResourceManager::LoadUI(const std::string& abName, const std::string& assetName,
                             Callback<engine::GameObject> func) {
  const std::string lowered = lowerCase(abName);
  engine::Ref<ResourceManager> self(this);
  AsyncLoadAssetBundle(
      lowered, [self, lowered, assetName, func](engine::AssetBundle* bundle, const std::string& error) {
        if (!bundle) {
          Loger::Error("Resource.LoadUI error:" + lowered + "." + assetName + "\n" + error);
          return;
        }
        if (!self.alive()) return;
        // Nothing waits on this load; the routine below waits only for the named template.
        bundle->LoadAllAssetsAsync();
        self->StartCoroutine(loadAssetRoutine(
            engine::Ref<engine::AssetBundle>(bundle), assetName, engine::AssetType::of<engine::GameObjectTemplate>(),
            [func](engine::Asset* asset) {
              auto* templ = dynamic_cast<engine::GameObjectTemplate*>(asset);
              // The caller receives a new instance of the template on each call, or null when the
              // template is missing or of another type.
              if (func) func(templ ? templ->Instantiate() : nullptr);
            },
            "ResourceManager.loadui_finish"));
      });
}

// Loads the scene's bundle but does not open the scene; that is left to the callback. The name is
// lowered only for the bundle path: "Main" loads "scene/main" and answers "Main". After a failure
// the callback is not called.
void ResourceManager::LoadScene(const std::string& sceneName, TextCallback func) {
  AsyncLoadAssetBundle("scene/" + lowerCase(sceneName),
                       [sceneName, func](engine::AssetBundle* bundle, const std::string& error) {
                         if (!bundle) {
                           Loger::Warning(error);
                           return;
                         }
                         if (func) func(sceneName);
                       });
}

void ResourceManager::LoadWebText(const std::string& url, TextCallback func) {
  StartCoroutine(webTextRoutine(url, std::move(func)));
}

void ResourceManager::LoadWebSprite(const std::string& url, Callback<engine::Sprite> func) {
  if (_cacheTexture2d) {
    // A cached texture counts only while it is alive; a dead entry falls through to a new
    // download. On a hit func runs before this method returns, on a miss it runs later from the
    // routine, so callers must cope with both orders.
    if (const auto* cached = _cacheTexture2d->find(url); cached && cached->alive()) {
      engine::Sprite* sprite = wholeSprite(cached->get());
      if (sprite) sprite->setName(url);
      if (func) func(sprite);
      return;
    }
  }
  StartCoroutine(textureRoutine(url, "Resource.LoadWeb_Sprite error:", [url, func](engine::Texture2D* texture) {
    engine::Sprite* sprite = wholeSprite(texture);
    if (sprite) sprite->setName(url);
    if (func) func(sprite);
  }));
}

void ResourceManager::loadTexture(const std::string& url, const std::string& logPrefix,
                                  std::function<void(engine::Texture2D*)> handler) {
  StartCoroutine(textureRoutine(url, logPrefix, std::move(handler)));
}

// The path goes unchanged into the same web request that fetches remote textures, so it must be in
// an address form which that request accepts.
void ResourceManager::LoadLocalTexture(const std::string& path, Callback<engine::Texture2D> func) {
  loadTexture(path, "LoadLocalTextureLogic error:", [func](engine::Texture2D* texture) {
    if (func) func(texture);
  });
}

void ResourceManager::LoadLocalSprite(const std::string& path, Callback<engine::Sprite> func) {
  loadTexture(path, "LoadLocalTextureLogic error:", [func](engine::Texture2D* texture) {
    engine::Sprite* sprite = GenSpriteByTex(texture);
    if (func) func(sprite);
  });
}

void ResourceManager::LoadLocalSprite(const std::string& path, engine::Image* img, Callback<engine::Sprite> func) {
  // The image may be destroyed while the texture loads, so it is held by Ref and tested again
  // before use.
  engine::Ref<engine::Image> image(img);
  loadTexture(path, "LoadLocalTextureLogic error:", [image, func](engine::Texture2D* texture) {
    engine::Sprite* sprite = GenSpriteByTex(texture);
    // A failed load leaves the image's sprite and enabled state untouched, yet func is still
    // called, with null.
    if (image.alive() && sprite) {
      image->setEnabled(true);
      image->setSprite(engine::Ref<engine::Sprite>(sprite));
    }
    if (func) func(sprite);
  });
}

engine::Sprite* ResourceManager::GenSpriteByTex(engine::Texture2D* tex) { return wholeSprite(tex); }

}  // namespace Manager
