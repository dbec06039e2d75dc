/*
 * Draws an outline by enlarging a graphic's triangles and storing the outline's values in their
 * vertices. Start gives the graphic its material and canvas channels, then _Refresh copies colour
 * and width to the material and marks the vertices dirty. When the mesh is rebuilt, ModifyMesh
 * unpacks it into a triangle list, _ProcessVertices grows each triangle in place, and the list
 * replaces the mesh. That list is shared by all instances, so one ModifyMesh must finish before
 * another begins.
 */
#include "module/ui/outline_ex.h"

#include <algorithm>
#include <cmath>

#include "engine/content/material.h"
#include "engine/content/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

namespace Marrowkit::UI {

using engine::Vector2;

// Holds no state between calls: ModifyMesh refills it from the mesh before reading it.
std::vector<engine::UIVertex> OutlineEx::m_VetexList;

void OutlineEx::Start() {
  engine::Graphic* g = graphic();
  if (!g) return;
  engine::Material* material = g->material().tryGet();
  engine::Shader* shader = material ? material->shader() : nullptr;
  // The shader is compared by name, so a graphic already set up with this shader keeps its
  // material and other settings.
  if (!shader || shader->name() != shaderName)
    g->setMaterial(engine::Material::Create(engine::Shader::Find(shaderName)));
  if (engine::Canvas* canvas = g->canvas()) {
    using Channels = engine::AdditionalCanvasShaderChannels;
    // Starts from the canvas's present channels and adds to them, so channels other graphics rely
    // on stay on.
    Channels channels = canvas->additionalShaderChannels();
    for (Channels c :
         {Channels::TexCoord1, Channels::TexCoord2, Channels::TexCoord3, Channels::Tangent, Channels::Normal})
      if ((channels & c) != c) channels |= c;
    canvas->setAdditionalShaderChannels(channels);
  }
  _Refresh();
}

void OutlineEx::_Refresh() {
  engine::Graphic* g = graphic();
  if (!g) return;
  if (engine::Material* m = g->material().tryGet()) {
    const engine::Color current = m->GetColor("_OutlineColor");
    const engine::Color d = current - OutlineColor;
    // Squared distance over the four channels, so rounding noise does not count as a change: a red
    // differing by 0.001 gives 0.000001, above the limit, and is written.
    const float distance = d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
    if (m->GetInt("_OutlineWidth") != OutlineWidth || distance >= 1e-10f) {
      m->SetColor("_OutlineColor", OutlineColor);
      m->SetInt("_OutlineWidth", OutlineWidth);
    }
  }
  // Needed even when the material was up to date, because the vertices carry the width and colour
  // too.
  g->SetVerticesDirty();
}

void OutlineEx::ModifyMesh(engine::VertexHelper& vh) {
  vh.GetUIVertexStream(m_VetexList);
  _ProcessVertices();
  // Without the clear, the ungrown triangles would stay in the mesh beside the grown ones.
  vh.Clear();
  vh.AddUIVertexTriangleStream(m_VetexList);
}

void OutlineEx::_ProcessVertices() {
  const std::size_t count = m_VetexList.size();
  // Written as i + 3 <= count because count - 3 would wrap round for an empty list; one or two
  // leftover vertices are not touched.
  for (std::size_t i = 0; i + 3 <= count; i += 3) {
    engine::UIVertex& a = m_VetexList[i];
    engine::UIVertex& b = m_VetexList[i + 1];
    engine::UIVertex& c = m_VetexList[i + 2];
    const Vector2 pA(a.position.x, a.position.y), pB(b.position.x, b.position.y), pC(c.position.x, c.position.y);
    const Vector2 uvA(a.uv0.x, a.uv0.y), uvB(b.uv0.x, b.uv0.y), uvC(c.uv0.x, c.uv0.y);
    const float minX = _Min(pA.x, pB.x, pC.x), maxX = _Max(pA.x, pB.x, pC.x);
    const float minY = _Min(pA.y, pB.y, pC.y), maxY = _Max(pA.y, pB.y, pC.y);
    // The middle of the bounding box, not the average of the corners; it decides which way each
    // corner moves.
    const Vector2 center((minX + maxX) / 2.0f, (minY + maxY) / 2.0f);

    const Vector2 dAB = (pB - pA).normalized(), dBC = (pC - pB).normalized();
    Vector2 triangleX, triangleY, uvX, uvY;
    // Of the sides AB and BC, the one nearer to horizontal becomes the X side; CA is not
    // considered. For A(0,0), B(0,10), C(10,10), AB is upright and BC level, so the else branch
    // takes BC as X and AB as Y.
    if (std::fabs(Vector2::Dot(dAB, Vector2(1, 0))) > std::fabs(Vector2::Dot(dBC, Vector2(1, 0)))) {
      triangleX = pB - pA, triangleY = pC - pB, uvX = uvB - uvA, uvY = uvC - uvB;
    } else {
      triangleX = pC - pB, triangleY = pB - pA, uvX = uvC - uvB, uvY = uvB - uvA;
    }
    // Taken before the loop below, which overwrites uv0 with the grown coordinates.
    const Vector2 uvMin = _Min(uvA, uvB, uvC), uvMax = _Max(uvA, uvB, uvC);

    for (engine::UIVertex* v : {&a, &b, &c}) {
      *v = _SetNewPosAndUV(*v, OutlineWidth, center, triangleX, triangleY, uvX, uvY, uvMin, uvMax);
      v->normal = engine::Vector3(0.0f, 0.0f, float(OutlineWidth));
      v->tangent = engine::Vector4(0.0f, 0.0f, OutlineColor.b, OutlineColor.a);
      v->uv3 = engine::Vector4(OutlineColor.r, OutlineColor.g, 0.0f, 0.0f);
    }
  }
}

// Moves one corner outwards and shifts its texture coordinate at the same rate. With width 2 and
// centre (5,5), corner (0,0) goes to (-2,-2); if the X side is 10 long and spans 0 to 1 in u, u
// moves by 1 / 10 * -2 = -0.2. A corner level with the centre moves in the negative direction.
engine::UIVertex OutlineEx::_SetNewPosAndUV(engine::UIVertex vertex, int outlineWidth, Vector2 center,
                                            Vector2 triangleX, Vector2 triangleY, Vector2 uvX, Vector2 uvY,
                                            Vector2 uvMin, Vector2 uvMax) {
  const float width = float(outlineWidth);
  const float dx = vertex.position.x > center.x ? width : -width;
  const float dy = vertex.position.y > center.y ? width : -width;
  vertex.position.x += dx;
  vertex.position.y += dy;

  // A side running left or down has its texture step reversed as well; the sign turns it back so
  // that dx and dy keep their meaning.
  const float s1 = Vector2::Dot(triangleX, Vector2(1, 0)) > 0.0f ? 1.0f : -1.0f;
  const float s2 = Vector2::Dot(triangleY, Vector2(0, 1)) > 0.0f ? 1.0f : -1.0f;
  // A side of zero length (a degenerate triangle) stretches nothing instead of writing NaN.
  const float lengthX = triangleX.magnitude(), lengthY = triangleY.magnitude();
  const Vector2 alongX = lengthX > 0.0f ? uvX / lengthX * dx * s1 : Vector2(0, 0);
  const Vector2 alongY = lengthY > 0.0f ? uvY / lengthY * dy * s2 : Vector2(0, 0);
  const Vector2 uv = Vector2(vertex.uv0.x, vertex.uv0.y) + (alongX + alongY);
  vertex.uv0 = engine::Vector4(uv.x, uv.y, 0.0f, 0.0f);
  // The rectangle from before the growth, the same on all three corners, while uv0 may now lie
  // outside it.
  vertex.uv1 = engine::Vector4(uvMin.x, uvMin.y, 0.0f, 0.0f);
  vertex.uv2 = engine::Vector4(uvMax.x, uvMax.y, 0.0f, 0.0f);
  return vertex;
}

float OutlineEx::_Min(float a, float b, float c) { return std::min(std::min(a, b), c); }
float OutlineEx::_Max(float a, float b, float c) { return std::max(std::max(a, b), c); }
Vector2 OutlineEx::_Min(Vector2 a, Vector2 b, Vector2 c) { return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)}; }
Vector2 OutlineEx::_Max(Vector2 a, Vector2 b, Vector2 c) { return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)}; }

}  // namespace Marrowkit::UI
