#pragma once
// Tuning of the table camera's controller, which lives in the game scripts; no native code
// reads it.

namespace ovk::controller {

struct CameraControllerData {
  float MinDistance = 0.01f;
  float MaxDistance = 2.0f;
  float MinPitch = 0.0f;
  float MaxPitch = 89.0f;
  float MinMoveSpeed = 0.001f;
  float MaxMoveSpeed = 0.02f;
  float RotateSpeed = 1.0f;
  float ZoomSpeed = 0.01f;
};

}  // namespace ovk::controller
