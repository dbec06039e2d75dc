/*
 * Tracks the enabled cameras of the current player, runs the command buffers attached to a
 * camera's events and converts points between world, viewport and screen space. OnEnable and
 * OnDisable keep the registry that allCameras and main read. The conversions rest on pixelRect,
 * which gives the aspect for projectionMatrix and ties viewport to screen. Matrices are worked out
 * anew on each call, so a changed field or transform counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/input/screen.h"
#include "engine/render/command_buffer.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// The enabled cameras of a player in the order they were enabled.
struct CameraRegistry : PlayerService {
  explicit CameraRegistry(Player&) {}
  std::vector<Ref<Camera>> cameras;
};

// Null while no player is current; the callers then register nothing and find no cameras.
CameraRegistry* registry() {
  Player* p = Player::currentOrNull();
  return p ? &p->service<CameraRegistry>() : nullptr;
}

}  // namespace

RenderTexture* Camera::targetTexture() const { return target_.tryGet(); }
void Camera::setTargetTexture(RenderTexture* texture) { target_ = Ref<RenderTexture>(texture); }

// Refusing null here lets ExecuteCommandBuffers dereference each entry unchecked. A buffer added
// twice runs twice.
void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
  if (!buffer) throw ArgumentNullException("buffer");
  commandBuffers_[event].push_back(std::move(buffer));
}

// Compares pointers and removes every entry of this buffer, then drops an emptied list from the
// map.
void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  auto found = commandBuffers_.find(event);
  if (found == commandBuffers_.end()) return;
  std::erase(found->second, buffer);
  if (found->second.empty()) commandBuffers_.erase(found);
}

void Camera::RemoveCommandBuffers(CameraEvent event) { commandBuffers_.erase(event); }

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  auto found = commandBuffers_.find(event);
  return found == commandBuffers_.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : found->second;
}

int Camera::commandBufferCount() const {
  int count = 0;
  for (const auto& [event, buffers] : commandBuffers_) count += int(buffers.size());
  return count;
}

void Camera::ExecuteCommandBuffers(CameraEvent event, RenderTexture& current) {
  // A copy: a buffer's run may not change the list, but keep it safe if it does.
  for (const auto& buffer : GetCommandBuffers(event)) {
    // Caught per buffer, so one that throws is logged and the ones after it still run. Only
    // std::exception and its subclasses are held back.
    try {
      buffer->Execute(*this, current);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

// Appending keeps the enabling order, which main and the depth ties in allCameras depend on.
void Camera::OnEnable() {
  if (auto* r = registry()) r->cameras.emplace_back(this);
}

// Also clears out references to dead cameras; alive is tested first, so unsafeGet is reached only
// for live ones.
void Camera::OnDisable() {
  if (auto* r = registry())
    std::erase_if(r->cameras, [&](const Ref<Camera>& c) { return !c.alive() || c.unsafeGet() == this; });
}

// Dead references go first, so the loop can dereference the rest. The sort is stable: cameras
// enabled as A, B, C with depths 1, 0, 0 come out as B, C, A.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (auto* r = registry()) {
    std::erase_if(r->cameras, [](const Ref<Camera>& c) { return !c.alive(); });
    for (auto& c : r->cameras)
      if (c->isActiveAndEnabled()) out.push_back(c.get());
  }
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

// Takes the first match in enabling order, whatever its depth. It does not prune the list, hence
// the alive test before each dereference.
Camera* Camera::main() {
  if (auto* r = registry())
    for (auto& c : r->cameras)
      if (c.alive() && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c.get();
  return nullptr;
}

int Camera::targetWidth() const {
  RenderTexture* t = targetTexture();
  return t ? t->width() : Screen::width();
}

int Camera::targetHeight() const {
  RenderTexture* t = targetTexture();
  return t ? t->height() : Screen::height();
}

// Clamps the edges, not the size: x = -0.25 with width 1 runs from 0 to 0.75, which is 600 pixels
// of an 800-pixel target. A rect wholly outside, or of negative size, comes out empty.
Rect Camera::pixelRect() const {
  const float w = float(targetWidth()), h = float(targetHeight());
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

// Rounds to the nearest pixel, where a plain cast would turn 99.99 into 99; aspect uses the
// unrounded size.
int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The camera looks along its own +z, but the projections below expect -z ahead, so z is flipped
// after the move to local space: a point 5 in front gets z = -5.
Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * transform()->worldToLocalMatrix();
}

// Maps the box to -1..1 on each axis. With left -2 and right 6 the scale is 0.25 and the shift
// -0.5, so 6 gives 1 and -2 gives -1. Opposite sides must differ, or the divisions are by zero.
Matrix4x4 Camera::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m = Matrix4x4::identity();
  m(0, 0) = 2.0f / (right - left);
  m(1, 1) = 2.0f / (top - bottom);
  m(2, 2) = -2.0f / (zFar - zNear);
  m(0, 3) = -(right + left) / (right - left);
  m(1, 3) = -(top + bottom) / (top - bottom);
  m(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Matrix4x4 Camera::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Dividing by 360 rather than 180 takes half the angle along with the change to radians: 90
  // degrees gives tan(45°) = 1, so f = 1.
  const float f = 1.0f / std::tan(fovDegrees * 3.14159265358979f / 360.0f);
  Matrix4x4 m;
  m(0, 0) = f / aspect;
  m(1, 1) = f;
  m(2, 2) = (zFar + zNear) / (zNear - zFar);
  m(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Puts -z, the distance in front of the camera, into clip w; dividing by it makes far things
  // smaller.
  m(3, 2) = -1.0f;
  return m;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    // The size is half the height: size 5 at aspect 1.6 shows 16 by 10 units.
    const float h = orthographicSize, w = orthographicSize * aspect();
    return Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Inside the view x and y run from 0 to 1, and z is the distance in front, negative behind. In
// perspective a point level with the camera has w = 0; dividing by 1 instead keeps the result
// finite.
Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint(position);
  const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  const float w = clip.w != 0.0f ? clip.w : 1.0f;
  return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
  // The point at distance z in front of the camera through the viewport point.
  const Matrix4x4 inverseProjection = projectionMatrix().inverse();
  const float nx = position.x * 2.0f - 1.0f, ny = position.y * 2.0f - 1.0f;
  // Unprojects the viewport point on the near and far planes, then walks the line between them,
  // which serves both kinds of projection.
  Vector4 nearPoint = inverseProjection * Vector4(nx, ny, -1.0f, 1.0f);
  Vector4 farPoint = inverseProjection * Vector4(nx, ny, 1.0f, 1.0f);
  Vector3 a(nearPoint.x / nearPoint.w, nearPoint.y / nearPoint.w, nearPoint.z / nearPoint.w);
  Vector3 b(farPoint.x / farPoint.w, farPoint.y / farPoint.w, farPoint.z / farPoint.w);
  // With planes at 1 and 11 and a distance of 6, t = (-6 + 1) / (-11 + 1) = 0.5.
  const float t = (-position.z - a.z) / (b.z - a.z);
  Vector3 view(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, -position.z);
  return worldToCameraMatrix().inverse().MultiplyPoint(view);
}

// An empty rect gives 0 instead of a division by zero. With the rect at x = 100 and 400 wide, 300
// becomes 0.5.
Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
  Rect r = pixelRect();
  return Vector3(r.width > 0 ? (position.x - r.x) / r.width : 0.0f, r.height > 0 ? (position.y - r.y) / r.height : 0.0f,
                 position.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
  Rect r = pixelRect();
  return Vector3(r.x + position.x * r.width, r.y + position.y * r.height, position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// Here z is an input, the distance in front of the camera, and passes through the viewport step
// unchanged.
Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

void Camera::Render() { FrameRenderer::renderCamera(*this); }

}  // namespace engine
