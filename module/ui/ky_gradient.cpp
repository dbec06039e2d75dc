/*
 * Rewrites vertex colours by index, leaving positions and triangles alone. ModifyMesh first
 * measures the span along the chosen axis with GetInverseLength, then turns each vertex's place in
 * that span into a gradient position and has BlendColor combine the sampled colour with the
 * vertex's own.
 */
#include "module/ui/ky_gradient.h"

#include <algorithm>

#include "engine/math/color32.h"
#include "engine/ui/vertex_helper.h"

float ky_gradient::GetInverseLength(const std::vector<engine::UIVertex>& list, bool xAxis, float& min, float& max) {
  auto axis = [xAxis](const engine::UIVertex& v) { return xAxis ? v.position.x : v.position.y; };
  min = max = axis(list.front());
  for (const auto& v : list) {
    min = std::min(min, axis(v));
    max = std::max(max, axis(v));
  }
  return 1.0f / (max - min);
}

engine::Color ky_gradient::BlendColor(const engine::Color& vertexColor, const engine::Color& gradientColor,
                                      BlendType blend) {
  switch (blend) {
    case BlendType::Add:
      return vertexColor + gradientColor;
    case BlendType::Multiply:
      return vertexColor * gradientColor;
    default:
      return gradientColor;
  }
}

void ky_gradient::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive() || vh.currentVertCount() == 0) return;
  // Anything but Vertical runs along x, None included.
  const bool xAxis = _dir != DirType::Vertical;
  std::vector<engine::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  // Vertices no triangle uses are still coloured; their range is that of the whole mesh.
  if (stream.empty()) stream = vh.vertices();
  float min = 0.0f, max = 0.0f;
  const float inverse = GetInverseLength(stream, xAxis, min, max);
  engine::UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    const float coordinate = xAxis ? v.position.x : v.position.y;
    // With min 10, max 60 and _offset 0.25, a vertex at 35 samples at 0.02 * 25 - 0.25 = 0.25. The
    // position can leave 0 to 1: an offset of -1 gives 1 to 2.
    const float t = inverse * (coordinate - min) - _offset;
    const engine::Color g = _gradient.Evaluate(t);
    v.color = engine::Color32::FromColor(BlendColor(v.color.toColor(), g, _blend));
    vh.SetUIVertex(v, i);
  }
}
