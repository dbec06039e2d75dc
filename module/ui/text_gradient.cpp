#include "module/ui/text_gradient.h"

#include "engine/ui/vertex_helper.h"

namespace {

// Which corner of a glyph's six stream vertices takes the top colour, per direction.
constexpr bool kTop[4][TextGradient::DefautlVertexNumPerFont] = {
    {true, true, false, false, false, true},   // Horizontal: upper edge to lower edge
    {true, false, false, false, true, true},   // Vertical: left edge to right edge
    {true, false, true, true, false, true},    // LeftUpToRightDown
    {false, true, false, false, true, false},  // LeftDownToRightUp
};

}  // namespace

void TextGradient::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive()) return;
  vh.GetUIVertexStream(vertexBuffers);
  const int direction = int(gradientDirection);
  const int count = int(vertexBuffers.size());
  if (direction >= 0 && direction < 4) {
    // A trailing glyph with fewer than six vertices colours the ones it has.
    for (int i = 0; i < count; i += DefautlVertexNumPerFont)
      for (int k = 0; k < DefautlVertexNumPerFont && i + k < count; ++k)
        vertexBuffers[std::size_t(i + k)].color = kTop[direction][k] ? topColor : bottomColor;
  }
  if (useEffect) {
    const std::size_t n = vertexBuffers.size();
    if (vertexBuffers.capacity() < 2 * n) vertexBuffers.reserve(2 * n);
    const engine::Color32 shadow = engine::Color32::FromColor(effectColor);
    for (std::size_t k = 0; k < n; ++k) {
      vertexBuffers.push_back(vertexBuffers[k]);
      engine::UIVertex& v = vertexBuffers[k];
      v.position.x += effectDistance.x;
      v.position.y += effectDistance.y;
      v.color = shadow;
    }
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(vertexBuffers);
}
