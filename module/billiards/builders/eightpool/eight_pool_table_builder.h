#pragma once
// Lays out the standard 8-ball table: six cushion polylines (a jaw, the nose and a jaw each)
// with identifiers 0 to 5, the two playing-area outlines and the six pockets. The solver's
// boundary lines beside the cushions assume this table with its defaults.

#include "module/billiards/builders/builder_base.h"

namespace ovk::builders::eightpool {

class EightPoolTableBuilder : public BuilderBase {
 public:
  float BallRadius = 0.028575f;
  float MidPocketAngle = 80.0f;  // degrees, of the side pockets' jaws
  float MidPocketMouthSize = 0.117f;
  float CornerPocketMouthSize = 0.117f;
  float CornerPocketAngle = 45.0f;  // degrees
  float CushionDepth = 0.055f;
  float TableWidth = 2.24f;   // along x
  float TableHeight = 1.12f;  // along z
  float WhiteBallOffset = 1.25f;
  float HoleRadius = 0.05f;
  float HoleHeight = 0.2f;

 private:
  friend struct ovk::builders::TableBuilderProbe;  // the editor's build action

  // "Cushions" with the six polylines, "Playing Area" with the outlines, then the pockets.
  void Build();
  // "Holes": the four corners, then the two side pockets.
  void BuildHoles();
};

}  // namespace ovk::builders::eightpool
