#pragma once
// A camera: draws the renderers on the layers of its culling mask, then the canvases that
// name it, into its target texture or the game view, inside its viewport. Cameras draw in
// the order of their depth. Screen points are pixels of the target from its lower-left
// corner; their z is the distance in front of the camera in world units.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class CommandBuffer;
class RenderTexture;

// Where in a camera's drawing its command buffers run (see FrameRenderer): after the opaque
// renderers, or after everything the camera draws, each before the image effects.
enum class CameraEvent { BeforeImageEffectsOpaque = 12, BeforeImageEffects = 18 };

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
 public:
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int cullingMask = -1;
  float depth = 0.0f;
  // The part of the target drawn, normalised (0 0 1 1 is all of it).
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Which depth textures effects asked for (bit 1: depth); kept for them, nothing draws one.
  int depthTextureMode = 0;

  RenderTexture* targetTexture() const;
  void setTargetTexture(RenderTexture* texture);

  // The first enabled camera on an object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera of the current player in drawing order (depth, then creation).
  static std::vector<Camera*> allCameras();

  // The target's size and the viewport in its pixels.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to the camera's own space, looking down -z as GL does.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToScreenPoint(const Vector3& position) const;

  // Draws this camera now.
  void Render();

  // The buffers run at an event, in the order added; a buffer may be added more than once.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  // Removes every entry of that buffer at the event.
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraEvent event);
  void RemoveAllCommandBuffers() { commandBuffers_.clear(); }
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;
  int commandBufferCount() const;
  // Runs the buffers at the event with current as the camera's target.
  void ExecuteCommandBuffers(CameraEvent event, RenderTexture& current);

  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RenderTexture> target_;
  std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> commandBuffers_;
};

}  // namespace engine
