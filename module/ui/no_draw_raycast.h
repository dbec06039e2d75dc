#pragma once
// A graphic that draws nothing (its mesh is always empty) but still catches pointer rays:
// an invisible hit area.

#include "engine/ui/graphic.h"

class NoDrawRaycast : public engine::MaskableGraphic {
 public:
  NoDrawRaycast() { useLegacyMeshGeneration_ = false; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vertexHelper) override { vertexHelper.Clear(); }
};
