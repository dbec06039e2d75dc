#pragma once
// A component on a camera's object that processes the camera's image: it reads source and
// writes destination (with Graphics::Blit, usually). The enabled ones run in component
// order, each one's destination the next one's source; the last writes the camera's target.

namespace engine {

class RenderTexture;

class IImageEffect {
 public:
  virtual ~IImageEffect() = default;
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

}  // namespace engine
