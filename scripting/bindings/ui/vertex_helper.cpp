// Engine.UI.VertexHelper: the mesh builder scripts make, fill with vertices and triangles,
// hand to a mesh effect's ModifyMesh and read back, vertex by vertex or as a triangle stream.
#include "scripting/bindings/ui/vertex_helper_values.h"

#include <vector>

#include "scripting/binding/binding_unit.h"

namespace {

using engine::UIVertex;
using engine::VertexHelper;
using scripting::MemberOptions;

// Gives a script object its own empty native builder. The shared_ptr matches the type registered
// with SCRIPTING_NATIVE_VALUE, and the functions below that take a VertexHelper& work on such a
// builder.
void attach(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<VertexHelper>()); }

int vertCount(VertexHelper& vh) { return vh.currentVertCount(); }
int indexCount(VertexHelper& vh) { return vh.currentIndexCount(); }
void clear(VertexHelper& vh) { vh.Clear(); }
// The vertex is a non-const reference because it is the output: the builder's vertex i is written
// into it. setVertex goes the other way and takes it const. Neither checks i here; the range check
// is left to the builder.
void populate(VertexHelper& vh, UIVertex& vertex, int i) { vh.PopulateUIVertex(vertex, i); }
void setVertex(VertexHelper& vh, const UIVertex& vertex, int i) { vh.SetUIVertex(vertex, i); }
void addVertex(VertexHelper& vh, const UIVertex& vertex) { vh.AddVert(vertex); }
// Has a name of its own, apart from addVertex, so that the address given to the binding table is
// unambiguous; scripts see both as overloads of AddVert.
void addVert(VertexHelper& vh, const engine::Vector3& position, const engine::Color32& color,
             const engine::Vector4& uv0) {
  vh.AddVert(position, color, uv0);
}
void addTriangle(VertexHelper& vh, int idx0, int idx1, int idx2) { vh.AddTriangle(idx0, idx1, idx2); }
// The optional keeps a null array apart from an empty one: null throws ArgumentNullException,
// while an empty array has size 0 and fails the length test.
void addQuad(VertexHelper& vh, std::optional<std::vector<UIVertex>> verts) {
  if (!verts) throw engine::ArgumentNullException("verts");
  if (verts->size() < 4) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  // The builder takes a fixed array of four, so exactly four are copied. With six vertices passed
  // in, the last two are ignored.
  const UIVertex quad[4] = {(*verts)[0], (*verts)[1], (*verts)[2], (*verts)[3]};
  vh.AddUIVertexQuad(quad);
}
// Both lists are taken by value, so nothing done to them here reaches the script's own lists.
void addStream(VertexHelper& vh, std::vector<UIVertex> verts, std::vector<int> indices) {
  vh.AddUIVertexStream(verts, indices);
}
void addTriangleStream(VertexHelper& vh, std::vector<UIVertex> verts) { vh.AddUIVertexTriangleStream(verts); }
// Turns the builder's output parameter into a return value. The result is a separate vector, so
// later changes to the builder do not alter it.
std::vector<UIVertex> stream(VertexHelper& vh) {
  std::vector<UIVertex> out;
  vh.GetUIVertexStream(out);
  return out;
}

}  // namespace

// The names in MemberOptions follow the order of the C++ parameters after vh, so a changed
// signature needs its names changed too. The members marked internal are the attach step and the
// stream transfers; the others carry the text scripts are documented with. The exceptions promised
// for AddUIVertexQuad are thrown by addQuad above, so the two must stay in step.
SCRIPT_BINDINGS(table) {
  table.bindClass<VertexHelper>("Engine.UI", "VertexHelper")
      .doc(
          "A UI mesh being built: vertices with every channel a canvas carries, and triangles as index triples. "
          "Mesh effects rewrite one in their ModifyMesh.")
      .staticMethod<&attach>("Attach", scripting::internalMember())
      .property<&vertCount>("currentVertCount", scripting::doc("The number of vertices."))
      .property<&indexCount>("currentIndexCount", scripting::doc("The number of triangle indices (three per "
                                                                 "triangle)."))
      .method<&clear>("Clear", scripting::doc("Removes every vertex and triangle."))
      .method<&populate>("PopulateUIVertex",
                         MemberOptions{"vertex", "i"}.doc("Copies vertex i into vertex; outside 0 to "
                                                          "currentVertCount - 1 throws IndexOutOfRangeException."))
      .method<&setVertex>("SetUIVertex",
                          MemberOptions{"vertex", "i"}.doc("Replaces vertex i; outside 0 to currentVertCount - 1 "
                                                           "throws IndexOutOfRangeException."))
      .method<&addVertex>("AddVert", MemberOptions{"v"}.doc("Appends a vertex."))
      .method<&addVert>("AddVert", MemberOptions{"position", "color", "uv0"}.doc(
                                       "Appends a vertex with this position, colour and first texture coordinates; "
                                       "its other channels are zero."))
      .method<&addTriangle>("AddTriangle", MemberOptions{"idx0", "idx1", "idx2"}.doc(
                                               "Appends a triangle of three vertices already added; another index "
                                               "throws ArgumentOutOfRangeException naming it and adds "
                                               "nothing."))
      .method<&addQuad>("AddUIVertexQuad",
                        MemberOptions{"verts"}.doc("Appends the first four vertices as a quad: the triangles (0, 1, 2) "
                                                   "and (2, 3, 0). Null throws ArgumentNullException, fewer than four "
                                                   "IndexOutOfRangeException."))
      .method<&addStream>("AddStream", MemberOptions{"verts", "indices"}.asInternal())
      .method<&addTriangleStream>("AddTriangleStream", MemberOptions{"verts"}.asInternal())
      .method<&stream>("Stream", scripting::internalMember());
}
