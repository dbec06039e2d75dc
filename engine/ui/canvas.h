#pragma once
// A canvas: the root of a UI tree that is drawn as one, or a nested canvas inside another.
// A root canvas drawn in screen space is laid over the whole screen: its rectangle is the
// screen's size divided by the canvas's scale factor (which a canvas scaler on its object
// sets), placed so that world units are screen pixels. A nested canvas draws with its
// parent's sorting order unless it overrides sorting.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Vertex channels a canvas passes to its graphics' shaders beyond position, colour and the
// first texture coordinates.
enum class AdditionalCanvasShaderChannels : int {
  None = 0,
  TexCoord1 = 1,
  TexCoord2 = 2,
  TexCoord3 = 4,
  Normal = 8,
  Tangent = 16,
};

constexpr AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
  return AdditionalCanvasShaderChannels(int(a) | int(b));
}
constexpr AdditionalCanvasShaderChannels operator&(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
  return AdditionalCanvasShaderChannels(int(a) & int(b));
}
constexpr AdditionalCanvasShaderChannels& operator|=(AdditionalCanvasShaderChannels& a,
                                                     AdditionalCanvasShaderChannels b) {
  return a = a | b;
}

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode) { renderMode_ = mode; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Only a nested canvas can override; a root canvas always sorts by its own order.
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool value) { overrideSorting_ = value; }

  float scaleFactor() const { return scaleFactor_; }
  // A factor that is not a positive number is refused with a warning.
  void setScaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void setReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  bool pixelPerfect() const { return pixelPerfect_; }
  void setPixelPerfect(bool value) { pixelPerfect_ = value; }

  AdditionalCanvasShaderChannels additionalShaderChannels() const { return channels_; }
  void setAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) { channels_ = channels; }

  // The camera a camera-space or world-space canvas is drawn by (a Camera). A camera-space
  // canvas with one is laid over what the camera sees at the plane distance, facing it.
  const Ref<Object>& worldCamera() const { return worldCamera_; }
  void setWorldCamera(Ref<Object> camera) { worldCamera_ = std::move(camera); }
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float distance) { planeDistance_ = distance; }

  // No enabled canvas above this one.
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* rootCanvas() const;
  // The nearest enabled canvas above this one's object, or null.
  Canvas* parentCanvas() const;
  // The canvas whose sorting order this one draws with: itself when it is a root or
  // overrides sorting, else its parent's.
  const Canvas* sortingCanvas() const;
  int renderSortingOrder() const { return sortingCanvas()->sortingOrder_; }

  RectTransform* rectTransform() const;

  // Lays every enabled root canvas over the screen and rebuilds the meshes of graphics
  // whose vertices changed. Runs at the start of every frame and before every raycast.
  static void ForceUpdateCanvases();
  // Every enabled canvas of the current player, in the order they were enabled.
  static std::vector<Canvas*> allCanvases();
  // The camera (a Camera component) that draws this canvas, or null.
  Object* worldCameraObject() const { return worldCamera_.tryGet(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct CanvasRegistry;
  void fitScreen();
  void fitCamera(Camera& camera);

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  bool pixelPerfect_ = false;
  AdditionalCanvasShaderChannels channels_ = AdditionalCanvasShaderChannels::None;
  Ref<Object> worldCamera_;
  float planeDistance_ = 100.0f;
};

}  // namespace engine
