/*
 * Runs mesh effects on hand-built glyph quads and compares the resulting vertices with values
 * worked out by hand. Most tests fill a VertexHelper through addQuad, call the effect's ModifyMesh
 * directly, then read back either the six-vertex triangle stream or, for ky_gradient, the four
 * stored vertices per quad. Colour tests give exact bytes, so truncating and rounding effects need
 * different expected values. The outline is tested twice: for the geometry and shader data it
 * writes into vertices, and for the material and canvas channels it sets up once a frame runs.
 * engine::Gradient is also evaluated by itself, without a mesh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/material.h"
#include "engine/content/shader.h"
#include "engine/ui/vertex_helper.h"
#include "module/ui/gradient.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/outline_ex.h"
#include "module/ui/text_gradient.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Color;
using engine::Color32;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::VertexHelper;

namespace {

// A glyph quad as the toolkit lays one out: corners upper-left, upper-right, lower-right,
// lower-left, giving the stream UL, UR, LR, LR, LL, UL.
void addQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, Color32 color = {255, 255, 255, 255},
             Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
  // The corner order decides which index means which corner in the tables below. V grows upwards
  // here, so the upper corners take uv1.y and the lower ones uv0.y; swapping them would invert the
  // texture directions the outline test depends on.
  UIVertex q[4];
  const Vector3 corners[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
  const Vector2 uvs[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
  for (int i = 0; i < 4; ++i) {
    q[i].position = corners[i];
    q[i].color = color;
    q[i].uv0 = Vector4(uvs[i]);
  }
  vh.AddUIVertexQuad(q);
}

// Expands the indexed mesh into separate triangle vertices, six per quad. Corners on the shared
// diagonal appear twice, so n quads give 6n entries and vertex i has the corner role i % 6.
std::vector<UIVertex> streamOf(const VertexHelper& vh) {
  std::vector<UIVertex> s;
  vh.GetUIVertexStream(s);
  return s;
}

class TextEffects : public ui_testing::UiTest {
 protected:
  // The object gets the effect but no graphic, so tests using this helper call the mesh methods
  // themselves instead of waiting for a canvas rebuild.
  template <class T>
  T* effect() {
    return engine::GameObject::Create("effect", true)->AddComponent<T>();
  }
};

// The TextGradient tests never set the two gradient colours, so these are the values a new
// component is expected to start with.
constexpr Color32 T{255, 255, 255, 255}, B{0, 0, 0, 255};

TEST_F(TextEffects, TextGradientColoursEachGlyphsCornersByItsPattern) {
  using D = TextGradient::GradientDirection;
  // Horizontal separates the upper corners from the lower ones, while Vertical separates left from
  // right. Entries 0 and 5 are the same corner, as are 2 and 3, so each pair must agree or the
  // quad's two triangles would show a seam along their diagonal.
  struct Case {
    D direction;
    Color32 corners[6];  // UL, UR, LR, LR, LL, UL
  } cases[] = {
      {D::Horizontal, {T, T, B, B, B, T}},
      {D::Vertical, {T, B, B, B, T, T}},
      {D::LeftUpToRightDown, {T, B, T, T, B, T}},
      {D::LeftDownToRightUp, {B, T, B, B, T, B}},
  };
  auto* gradient = effect<TextGradient>();
  for (auto& c : cases) {
    VertexHelper vh;
    // The two quads differ in size and position but expect the same six colours, which shows that
    // the pattern follows the corner index and not the coordinates. The starting colour 9 occurs
    // in no pattern, so a vertex that was skipped would show.
    addQuad(vh, 0, 0, 10, 20, {9, 9, 9, 9});
    addQuad(vh, 12, 0, 20, 16, {9, 9, 9, 9});
    gradient->gradientDirection = c.direction;
    gradient->ModifyMesh(vh);
    auto s = streamOf(vh);
    ASSERT_EQ(s.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s[i].color, c.corners[i % 6]) << int(c.direction) << " vertex " << i;
    EXPECT_EQ(s[7].position, Vector3(20, 16, 0));  // positions stay
  }

  // An unknown pattern leaves the colours; an inactive effect leaves the mesh alone.
  VertexHelper vh;
  addQuad(vh, 0, 0, 10, 20, {9, 9, 9, 9});
  gradient->gradientDirection = D(7);
  gradient->ModifyMesh(vh);
  EXPECT_EQ(streamOf(vh)[0].color, Color32(9, 9, 9, 9));
  // A valid pattern is put back first; otherwise the unchanged colour below could come from the
  // unknown pattern rather than from the disabled component.
  gradient->gradientDirection = D::Horizontal;
  gradient->setEnabled(false);
  gradient->ModifyMesh(vh);
  EXPECT_EQ(streamOf(vh)[0].color, Color32(9, 9, 9, 9));
}

TEST_F(TextEffects, TextGradientShadowComesFirstMovedAndInItsColour) {
  auto* gradient = effect<TextGradient>();
  gradient->useEffect = true;  // default shadow: (1, -1), half-transparent black
  VertexHelper vh;
  addQuad(vh, 0, 0, 10, 20);
  // Taken before the effect runs, because ModifyMesh replaces the helper's contents and the
  // original positions could not be read afterwards.
  const auto before = streamOf(vh);
  gradient->ModifyMesh(vh);
  auto s = streamOf(vh);
  ASSERT_EQ(s.size(), 12u);
  // The shadow's six vertices precede the glyph's six because UI triangles are drawn in order:
  // what comes later covers what came before. Reversed, the shadow would lie over the text.
  const Color32 pattern[6] = {T, T, B, B, B, T};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(s[k].position, before[k].position + Vector3(1, -1, 0)) << k;
    EXPECT_EQ(s[k].color, Color32(0, 0, 0, 128)) << k;  // 0.5 x 255 = 127.5, rounded to even
    EXPECT_EQ(s[6 + k].position, before[k].position) << k;
    EXPECT_EQ(s[6 + k].color, pattern[k]) << k;
  }
  // The working list keeps its storage for the next rebuild.
  EXPECT_GE(gradient->vertexBuffers.capacity(), 12u);
}

TEST_F(TextEffects, GradientShadesEachGlyphByItsOwnHeight) {
  auto* gradient = effect<Gradient>();
  gradient->setTopColor({110, 20, 0, 255});
  gradient->setBottomColor({10, 20, 30, 40});
  // Each group of six finds its own lowest and highest y, and t = (y - lowest) / (highest -
  // lowest) runs from the bottom colour to the top one. In the second case y = 110 gives 10 / 40 =
  // 0.25: red 10 + 100 x 0.25 = 35, blue 30 - 30 x 0.25 = 22.5, cut to 22, and alpha 40 + 215 x
  // 0.25 = 93.75, cut to 93.
  struct Case {
    float y[6];
    Color32 expected[6];
  } cases[] = {
      // lowest 0, highest 10: t = 0, 1, 0.5 (channels truncated: 40 + 215 x 0.5 = 147.5 -> 147)
      {{0, 10, 5, 5, 0, 10},
       {{10, 20, 30, 40},
        {110, 20, 0, 255},
        {60, 20, 15, 147},
        {60, 20, 15, 147},
        {10, 20, 30, 40},
        {110, 20, 0, 255}}},
      // its own range 100 to 140: t = 0.25 at 110
      {{100, 140, 110, 110, 100, 140},
       {{10, 20, 30, 40}, {110, 20, 0, 255}, {35, 20, 22, 93}, {35, 20, 22, 93}, {10, 20, 30, 40}, {110, 20, 0, 255}}},
      // one height: every channel 0
      {{7, 7, 7, 7, 7, 7}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  // The three groups go through one call as a list of 18. If the range were taken over the whole
  // list, 0 to 140, the first group's top at 10 would no longer reach the full top colour.
  std::vector<UIVertex> list;
  for (auto& c : cases)
    for (float y : c.y) {
      UIVertex v;
      v.position = Vector3(0, y, 0);
      list.push_back(v);
    }
  gradient->ModifyVertices(list);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].color, cases[i / 6].expected[i % 6]) << i;

  // Through the mesh step on quads.
  VertexHelper vh;
  addQuad(vh, 0, 0, 10, 20);
  gradient->ModifyMesh(vh);
  auto s = streamOf(vh);
  EXPECT_EQ(s[0].color, Color32(110, 20, 0, 255));
  EXPECT_EQ(s[2].color, Color32(10, 20, 30, 40));
}

TEST_F(TextEffects, KyGradientBlendsAGradientAlongItsAxis) {
  using Dir = ky_gradient::DirType;
  using Blend = ky_gradient::BlendType;
  // Two quads side by side: x from 0 to 200, y from 0 to 50; vertex order UL, UR, LR, LL of
  // each. The default gradient runs from opaque black to opaque white.
  struct Case {
    Dir dir;
    Blend blend;
    float offset;
    Color32 start;
    Color32 expected[8];
  } cases[] = {
      {Dir::Vertical,
       Blend::Override,
       0,
       {255, 0, 0, 255},
       {{255, 255, 255, 255},
        {255, 255, 255, 255},
        {0, 0, 0, 255},
        {0, 0, 0, 255},
        {255, 255, 255, 255},
        {255, 255, 255, 255},
        {0, 0, 0, 255},
        {0, 0, 0, 255}}},
      {Dir::Horizontal,
       Blend::Override,
       0,
       {255, 0, 0, 255},
       {{0, 0, 0, 255},
        {128, 128, 128, 255},
        {128, 128, 128, 255},
        {0, 0, 0, 255},
        {128, 128, 128, 255},
        {255, 255, 255, 255},
        {255, 255, 255, 255},
        {128, 128, 128, 255}}},
      {Dir::None,
       Blend::None,
       0,
       {255, 0, 0, 255},
       {{0, 0, 0, 255},
        {128, 128, 128, 255},
        {128, 128, 128, 255},
        {0, 0, 0, 255},
        {128, 128, 128, 255},
        {255, 255, 255, 255},
        {255, 255, 255, 255},
        {128, 128, 128, 255}}},
      // Sums clamp: white plus anything stays white.
      {Dir::Horizontal,
       Blend::Add,
       0,
       {0, 0, 255, 0},
       {{0, 0, 255, 255},
        {128, 128, 255, 255},
        {128, 128, 255, 255},
        {0, 0, 255, 255},
        {128, 128, 255, 255},
        {255, 255, 255, 255},
        {255, 255, 255, 255},
        {128, 128, 255, 255}}},
      {Dir::Horizontal,
       Blend::Multiply,
       0,
       {255, 0, 102, 255},
       {{0, 0, 0, 255},
        {128, 0, 51, 255},
        {128, 0, 51, 255},
        {0, 0, 0, 255},
        {128, 0, 51, 255},
        {255, 0, 102, 255},
        {255, 0, 102, 255},
        {128, 0, 51, 255}}},
      // The offset moves t back: below 0 the first key holds.
      {Dir::Horizontal,
       Blend::Override,
       0.5f,
       {255, 0, 0, 255},
       {{0, 0, 0, 255},
        {0, 0, 0, 255},
        {0, 0, 0, 255},
        {0, 0, 0, 255},
        {0, 0, 0, 255},
        {128, 128, 128, 255},
        {128, 128, 128, 255},
        {0, 0, 0, 255}}},
  };
  auto* gradient = effect<ky_gradient>();
  for (auto& c : cases) {
    VertexHelper vh;
    addQuad(vh, 0, 0, 100, 50, c.start);
    addQuad(vh, 100, 0, 200, 50, c.start);
    gradient->_dir = c.dir;
    gradient->_blend = c.blend;
    gradient->_offset = c.offset;
    gradient->ModifyMesh(vh);
    // Reads the stored vertices, four per quad, and not the expanded stream, so indices 0 to 3 are
    // the left quad and 4 to 7 the right one.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(vh.vertices()[i].color, c.expected[i]) << int(c.dir) << "/" << int(c.blend) << " vertex " << i;
  }

  // An empty mesh and a flat one are left whole; a flat axis reads t as 0.
  VertexHelper empty;
  gradient->ModifyMesh(empty);
  EXPECT_EQ(empty.currentVertCount(), 0);
  VertexHelper flat;
  addQuad(flat, 0, 5, 100, 5, {1, 2, 3, 4});
  gradient->_dir = Dir::Vertical;
  // The last case left 0.5 here. That would push t below 0 and give the first key's black anyway,
  // hiding whether a zero height itself reads as 0.
  gradient->_offset = 0;
  gradient->_blend = Blend::Override;
  gradient->ModifyMesh(flat);
  EXPECT_EQ(flat.vertices()[0].color, Color32(0, 0, 0, 255));
}

TEST_F(TextEffects, GradientEvaluatesBlendedAndFixedKeys) {
  // Colour and alpha keys are looked up separately. At t = 0 the colour holds its first key, red,
  // while alpha is already at its own key of 0. Blended at 0.5, both are halfway. Fixed mode takes
  // the next key at or after t: 0.5 gives blue, 0.25 sits exactly on red, and alpha jumps to 1 in
  // both.
  engine::Gradient g({{Color(1, 0, 0, 1), 0.25f}, {Color(0, 0, 1, 1), 0.75f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}});
  struct Case {
    float t;
    engine::GradientMode mode;
    Color expected;
  } cases[] = {
      {0.0f, engine::GradientMode::Blend, Color(1, 0, 0, 0)},
      {0.5f, engine::GradientMode::Blend, Color(0.5f, 0, 0.5f, 0.5f)},
      {2.0f, engine::GradientMode::Blend, Color(0, 0, 1, 1)},
      {0.5f, engine::GradientMode::Fixed, Color(0, 0, 1, 1)},
      {0.25f, engine::GradientMode::Fixed, Color(1, 0, 0, 1)},
  };
  for (auto& c : cases) {
    g.setMode(c.mode);
    EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t << " " << int(c.mode);
  }
  std::vector<engine::GradientColorKey> nine(9);
  EXPECT_THROW(g.SetKeys(nine, {}), engine::ArgumentException);
  EXPECT_EQ(g.colorKeys().size(), 2u);  // a refused set keeps the keys
}

// The quad (0, 0)-(16, 8) with texture coordinates (0.25, 0.5)-(0.75, 1), outlined 2 wide
// in (0.1, 0.2, 0.3, 0.4): every corner moves 2 outwards and its coordinates 0.0625 (one
// unit of the glyph is 0.5 / 16 of the texture) with it.
TEST_F(TextEffects, OutlineExGrowsTrianglesAndFillsTheShaderChannels) {
  // Vertically one unit is 0.5 / 8 of the texture, so 2 units move V by 0.125: 1 becomes 1.125 and
  // 0.5 becomes 0.375. Coordinates may leave the range 0 to 1. With width 0 the geometry must stay
  // exact, yet the shader channels are still filled.
  struct Case {
    int width;
    Vector3 positions[6];
    Vector2 uvs[6];
  } cases[] = {
      {2,
       {{-2, 10, 0}, {18, 10, 0}, {18, -2, 0}, {18, -2, 0}, {-2, -2, 0}, {-2, 10, 0}},
       {{0.1875f, 1.125f},
        {0.8125f, 1.125f},
        {0.8125f, 0.375f},
        {0.8125f, 0.375f},
        {0.1875f, 0.375f},
        {0.1875f, 1.125f}}},
      {0,
       {{0, 8, 0}, {16, 8, 0}, {16, 0, 0}, {16, 0, 0}, {0, 0, 0}, {0, 8, 0}},
       {{0.25f, 1}, {0.75f, 1}, {0.75f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.5f}, {0.25f, 1}}},
  };
  auto* outline = effect<Marrowkit::UI::OutlineEx>();
  outline->OutlineColor = Color(0.1f, 0.2f, 0.3f, 0.4f);
  for (auto& c : cases) {
    VertexHelper vh;
    addQuad(vh, 0, 0, 16, 8, {7, 7, 7, 7}, {0.25f, 0.5f}, {0.75f, 1.0f});
    outline->OutlineWidth = c.width;
    outline->ModifyMesh(vh);
    auto s = streamOf(vh);
    ASSERT_EQ(s.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(testing::Message() << "width " << c.width << " vertex " << k);
      EXPECT_EQ(s[k].position, c.positions[k]);
      EXPECT_EQ(s[k].uv0, Vector4(c.uvs[k]));
      // uv1 and uv2 carry the glyph's original texture bounds, which the enlarged uv0 no longer
      // tells. The width travels in normal.z, blue and alpha in tangent.z and w, red and green in
      // uv3, leaving the vertex colour to the text.
      EXPECT_EQ(s[k].uv1, Vector4(0.25f, 0.5f, 0, 0));
      EXPECT_EQ(s[k].uv2, Vector4(0.75f, 1.0f, 0, 0));
      EXPECT_EQ(s[k].normal, Vector3(0, 0, float(c.width)));
      EXPECT_EQ(s[k].tangent, Vector4(0, 0, 0.3f, 0.4f));
      EXPECT_EQ(s[k].uv3, Vector4(0.1f, 0.2f, 0, 0));
      EXPECT_EQ(s[k].color, Color32(7, 7, 7, 7));
    }
  }

  // A trailing partial triangle of the working list is left as it is.
  UIVertex stray;
  stray.position = Vector3(5, 5, 0);
  // The working list is static, so it is filled directly and processed without a mesh. Four
  // entries make one whole triangle plus one left over. Since the three points coincide, they lie
  // on their own centre and move by -3 on both axes, from 5 to 2.
  Marrowkit::UI::OutlineEx::m_VetexList.assign(4, stray);
  outline->OutlineWidth = 3;
  outline->_ProcessVertices();
  EXPECT_EQ(Marrowkit::UI::OutlineEx::m_VetexList[3].position, Vector3(5, 5, 0));
  EXPECT_EQ(Marrowkit::UI::OutlineEx::m_VetexList[3].normal, stray.normal);
  // A degenerate triangle (all three on one point) moves but gets no NaN coordinates.
  EXPECT_EQ(Marrowkit::UI::OutlineEx::m_VetexList[0].position, Vector3(2, 2, 0));
  EXPECT_EQ(Marrowkit::UI::OutlineEx::m_VetexList[0].uv0, Vector4(0, 0, 0, 0));
}

TEST_F(TextEffects, OutlineExSetsUpItsMaterialAndCanvasOnStart) {
  auto* image = element("label", {0, 0}, {100, 40});
  // Starts with one channel already on, so the later check shows that start-up leaves the canvas
  // with the full set.
  canvas->setAdditionalShaderChannels(engine::AdditionalCanvasShaderChannels::TexCoord1);
  auto* outline = image->gameObject()->AddComponent<Marrowkit::UI::OutlineEx>();
  outline->OutlineWidth = 3;
  outline->OutlineColor = Color(1, 0, 0, 1);
  // Width and colour are set before this first frame because start-up copies them into the
  // material then.
  step();
  engine::Material* m = image->material().tryGet();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->shader(), nullptr);
  EXPECT_EQ(m->shader()->name(), "QXV Shaders/UI/OutlineEx");
  EXPECT_EQ(m->GetInt("_OutlineWidth"), 3);
  EXPECT_EQ(m->GetColor("_OutlineColor"), Color(1, 0, 0, 1));
  // The five bits are TexCoord1, TexCoord2, TexCoord3, Normal and Tangent, matching the vertex
  // fields the outline fills. A canvas drops channels that are not enabled, and the shader would
  // then read no outline data.
  EXPECT_EQ(int(canvas->additionalShaderChannels()), 1 | 2 | 4 | 8 | 16);

  // Later changes reach the material only through another refresh; the material stays.
  outline->OutlineWidth = 5;
  step();
  EXPECT_EQ(m->GetInt("_OutlineWidth"), 3);
  outline->_Refresh();
  EXPECT_EQ(m->GetInt("_OutlineWidth"), 5);
  // The refresh must update the existing material in place; a new one would leave m pointing at an
  // object the image no longer uses.
  EXPECT_EQ(image->material().tryGet(), m);

  // Without a graphic nothing happens.
  engine::GameObject::Create("bare", true)->AddComponent<Marrowkit::UI::OutlineEx>();
  EXPECT_NO_THROW(step());
}

}  // namespace
