#pragma once
// The base of the module's camera image effects: it loads its shaders from a content bundle
// through the resource manager, makes and owns its materials (destroyed with it), and turns
// itself off where the device cannot run a shader (one that fails to compile counts).

#include <functional>
#include <string>
#include <vector>

#include "engine/content/material.h"
#include "engine/content/shader.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace PostEffect {

class PostEffectBase : public engine::Behaviour {
 public:
  using MaterialCallback = std::function<void(engine::Material*, bool)>;

  bool supportHDRTextures = true;
  bool supportDX11 = false;
  bool isSupported = true;
  std::vector<engine::Ref<engine::Material>> createdMaterials;

  void Start() override { CheckResources(); }
  void OnDestroy() override { RemoveCreatedMaterials(); }

  virtual bool CheckResources();

  // Loads the shader; once it has arrived, calls back with a material made on it and
  // whether the shader runs here. A shader that arrives as none never calls back.
  void CreateMaterial(const std::string& abName, const std::string& shaderName, MaterialCallback callback);
  // A material on the shader, owned by this effect; none (with a warning) when the shader
  // is missing or cannot run here, in which case the effect also turns itself off.
  engine::Material* CreateMaterial(engine::Shader* shader);

  void NotSupported();
  bool CheckSupport(bool needDepth);
  bool CheckSupport(bool needDepth, bool needHdr);
  bool Dx11Support() const { return supportDX11; }
  void ReportAutoDisable();
  void RemoveCreatedMaterials();

  // How the engine describes the component: "name (Type)".
  std::string ToString() const;
  static std::string Describe(const engine::Object& object);
};

}  // namespace PostEffect
