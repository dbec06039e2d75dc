#pragma once
// The UI layer manager: named layers, each a child canvas of the scene's root canvas object
// "UIRootCanvas" that fills it and draws at its own sorting order. Layers are keyed by the
// LayerObj the scripts made (identity: two LayerObj of one name are two keys).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "module/shell/i_manager.h"

class UIQuonManager : public engine::Behaviour, public Manager::IManager {
 public:
  class LayerObj {
   public:
    std::string lName;
    // The layer canvas's sorting order: higher draws above lower.
    int lLayer = 0;
  };
  using LayerKey = std::shared_ptr<LayerObj>;

  // The live manager, or null (also once its component was destroyed).
  static UIQuonManager* Instance();

  void Init() override {}
  // Makes sure the layer exists: builds it when the key is new or its object was destroyed.
  // Without a root canvas object nothing is built or registered (a warning says so).
  // A null key throws ArgumentNullException.
  void CreateLayer(const LayerKey& layer);
  void CreateLayers(const std::vector<LayerKey>& list);
  // The stored transform of a registered key, also when its object has since been
  // destroyed; a null handle for a key that is not registered.
  engine::Ref<engine::Transform> GetLayer(const LayerKey& layer) const;
  // Destroys every layer object and forgets every key; the root stays known.
  void Clear() override;
  // The tear-down entry: Clear, then the manager's own object goes.
  void CleanUp();

  // Sets the screen sleep time-out to the device's own setting (every instance does), then
  // becomes the singleton, or removes itself when one lives.
  void Awake() override;

  const engine::Ref<engine::Transform>& _tranUIRoot() const { return tranUIRoot_; }

 private:
  void _CreatUIRoot();
  engine::Ref<engine::Transform> _CreatSubRoot(const std::string& name, int layer);

  static inline engine::Ref<UIQuonManager> _instance;
  engine::OrderedDictionary<LayerKey, engine::Ref<engine::Transform>> _layerDict;
  engine::Ref<engine::Transform> tranUIRoot_;
};
