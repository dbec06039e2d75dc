// Content bundles from outside bytes: the archive and its index, every asset of it decoded,
// and every UI template and scene object tree built.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/asset_bundle.h"
#include "engine/content/game_object_template.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the engine logs about refused input would only slow the run down.
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  static engine::Player* player = new engine::Player();
  auto bytes = std::make_shared<const engine::Bytes>(data, data + size);
  std::string error;
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(bytes, &error);
  if (!bundle) {
    player->step(0.0f);
    return 0;
  }
  try {
    for (engine::Asset* asset : bundle->LoadAllAssets()) {
      if (auto* tree = dynamic_cast<engine::GameObjectTemplate*>(asset)) {
        if (engine::GameObject* made = tree->Instantiate()) engine::Object::DestroyImmediate(made);
      }
    }
  } catch (const std::exception&) {
    // Refused content fails as an exception to its loader.
  }
  bundle->Unload(true);
  // The frame's end lets go of what was destroyed in it.
  player->step(0.0f);
  return 0;
}
