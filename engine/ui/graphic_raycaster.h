#pragma once
// Finds the graphics of its canvas under a screen point: graphics that catch rays, whose
// nearest canvas is this one, whose rectangle holds the point and whose raycast filters let
// it through. A nested canvas needs a raycaster of its own for its graphics to be hit.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
 public:
  enum class BlockingObjects { None, TwoD, ThreeD, All };

  // Skip graphics turned away from the viewer (their forward axis pointing back at it).
  bool ignoreReversedGraphics = true;
  // Scene objects in front of the canvas that would block rays; kept as data, nothing in the
  // engine casts against them yet.
  BlockingObjects blockingObjects = BlockingObjects::None;

  Canvas* canvas() const;
  // The camera of the canvas's events; none for screen-space canvases.
  // The camera pointer rays go through: none for an overlay canvas (or a camera-space one
  // without a camera), the canvas's camera otherwise, the main camera for a world-space
  // canvas that names none.
  const Object* eventCamera() const;

  // Appends this canvas's hits at the pointer's position in draw order. A world-space canvas
  // needs a camera, which the engine does not have yet: it is never hit.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
