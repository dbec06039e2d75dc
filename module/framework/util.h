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
  // What a routine host offers to StartCoroutine(string): the routines of its own methods,
  // looked up by method name. A host that does not implement it (the game manager) has no
  // routine methods, so every name finds nothing there.
  class RoutineMethods {
   public:
    virtual ~RoutineMethods() = default;
    // A new routine of the method of that name, or null when there is none.
    virtual std::shared_ptr<engine::IEnumerator> RoutineNamed(const std::string& methodName) = 0;
  };

  // The component that hosts Util's routines: the game manager sets itself here when it is
  // created. Without a live one the routine operations do nothing.
  static inline engine::Ref<engine::Behaviour> routineHost;

  static void StartCoroutine(std::shared_ptr<engine::IEnumerator> routine);
  // The handle of the running routine, or an empty handle without a routine host.
  static engine::RoutineHandle StartCoro(std::shared_ptr<engine::IEnumerator> routine);
  static void StopCoroutine(const engine::RoutineHandle& handle);
  // Stops a routine started through Util, found by its enumerator object.
  static void StopCoroutine(const std::shared_ptr<engine::IEnumerator>& routine);
  // Starts the routine of the host's method of that name. A name the host does not offer is
  // an engine error line and starts nothing.
  static void StartCoroutine(const std::string& ie);
  // Stops every routine started by that method name that still runs.
  static void StopCoroutine(const std::string& ie);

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
    std::string methodName;  // empty unless started by name
  };
  static engine::RoutineHandle start(engine::Behaviour& host, std::shared_ptr<engine::IEnumerator> routine,
                                     std::string methodName);
  static inline std::vector<Started> started_;
};
