/*
 * Recolours a text mesh by unpacking it into a triangle stream, changing the colours in place and
 * rebuilding the mesh from the result. Vertex order and positions stay as they were.
 */
#include "module/ui/gradient.h"

#include <algorithm>

#include "engine/ui/vertex_helper.h"

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<engine::UIVertex> list;
  vh.GetUIVertexStream(list);
  ModifyVertices(list);
  vh.Clear();
  vh.AddUIVertexTriangleStream(list);
}

void Gradient::ModifyVertices(std::vector<engine::UIVertex>& list) const {
  if (!IsActive()) return;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; i += 6) {
    // A last run shorter than six is still shaded, over its own heights.
    const std::size_t end = std::min(count, i + 6);
    float lowest = list[i].position.y, highest = lowest;
    for (std::size_t k = i; k < end; ++k) {
      lowest = std::min(lowest, list[k].position.y);
      highest = std::max(highest, list[k].position.y);
    }
    const float range = highest - lowest;
    for (std::size_t k = i; k < end; ++k) {
      if (range == 0.0f) {
        list[k].color = engine::Color32(0, 0, 0, 0);
        continue;
      }
      // With heights 10 to 30, a vertex at 25 gets t = 0.75, three quarters of the way from
      // m_BottomColor to m_TopColor.
      const float t = std::clamp((list[k].position.y - lowest) / range, 0.0f, 1.0f);
      list[k].color = engine::Color32::LerpUnclamped(m_BottomColor, m_TopColor, t);
    }
  }
}
