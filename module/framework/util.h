#pragma once
// Small services that belong to no one manager: routines hosted on the live game manager,
// the angle between two vectors and thin wrappers of texture and pointer input calls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Texture2D;
}

class Util {
 public:
  // The component that hosts Util's routines: the game manager sets itself here when it is
  // created. Without a live one the routine operations do nothing.
  static inline engine::Ref<engine::Behaviour> routineHost;

  static void StartCoroutine(std::shared_ptr<engine::IEnumerator> routine);
  // The handle of the running routine, or an empty handle without a routine host.
  static engine::RoutineHandle StartCoro(std::shared_ptr<engine::IEnumerator> routine);
  static void StopCoroutine(const engine::RoutineHandle& handle);
  // Stops a routine started through Util, found by its enumerator object.
  static void StopCoroutine(const std::shared_ptr<engine::IEnumerator>& routine);

  // The unsigned angle between the vectors in degrees; 0 when either is (nearly) zero.
  static float ComputeAngleInVector3(const engine::Vector3& from, const engine::Vector3& to);

  // A null texture is an engine::NullReferenceException for each of these.
  static std::vector<std::uint8_t> GetRawTextureData(const engine::Texture2D* texture);
  // The bytes the texture's pixels take in memory.
  static std::int64_t GetRuntimeMemorySizeLongTextureData(const engine::Texture2D* texture);
  // Standard Base64 of the texture encoded as PNG.
  static std::string PngByteArratToString(const engine::Texture2D* texture);

  static void SetMultTouchEnable(bool isEnable);
  // Whether pointer button `index` is held this frame.
  static bool GetMouseButton(int index);
  // The pointer position in screen pixels.
  static engine::Vector3 GetMousePosition();

 private:
  struct Started {
    std::weak_ptr<engine::IEnumerator> routine;
    engine::RoutineHandle handle;
  };
  static inline std::vector<Started> started_;
};
