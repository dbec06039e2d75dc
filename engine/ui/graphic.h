#pragma once
// The base of everything a canvas draws: a colour, a material, whether it catches pointer
// rays, and the mesh it builds over its rectangle. Subclasses fill the mesh in
// OnPopulateMesh; mesh modifiers on the object rewrite it afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic_modifiers.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;

// What the canvas keeps of a graphic for drawing: the materials drawn after its children
// (a stencil mask's unmask material) and whether it is culled by a rectangle mask.
class CanvasRenderer {
 public:
  bool hasPopInstruction = false;
  int popMaterialCount() const { return int(popMaterials_.size()); }
  void setPopMaterialCount(int count) { popMaterials_.resize(std::size_t(count < 0 ? 0 : count)); }
  // Index-checked: outside [0, popMaterialCount) is ignored (set) or null (get).
  void SetPopMaterial(const Ref<Material>& material, int index);
  Material* GetPopMaterial(int index) const;
  bool cull = false;

 private:
  std::vector<Ref<Material>> popMaterials_;
};

class Graphic : public Behaviour {
 public:
  const Color& color() const { return color_; }
  virtual void setColor(const Color& color);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool value) { raycastTarget_ = value; }

  // The material as set; none means the canvas's default material.
  const Ref<Material>& material() const { return material_; }
  virtual void setMaterial(Ref<Material> material);
  // The material passed through the object's material modifiers, in component order,
  // starting from the material as set or the default UI material.
  Ref<Material> materialForRendering() const;
  // The "UI/Default" material every graphic without its own draws with (one per player).
  static Material* defaultGraphicMaterial();
  // The player's shared material of a built-in shader.
  static Material* defaultMaterialFor(const std::string& shaderName);
  virtual Material* defaultMaterial() const { return defaultGraphicMaterial(); }
  // The texture drawn: the material's main texture here; images and text have their own.
  virtual Texture* mainTexture() const;
  CanvasRenderer& canvasRenderer() { return canvasRenderer_; }
  const CanvasRenderer& canvasRenderer() const { return canvasRenderer_; }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;

  // Whether the point passes the raycast filters on this object and above it (canvas
  // groups, masks), up to and including the first canvas that overrides sorting. A group
  // that ignores its parents ends the groups' say, not the other filters'.
  virtual bool Raycast(const Vector2& screenPoint, const Object* eventCamera) const;

  // A point of the rectangle moved onto the screen's pixel grid when the canvas snaps to
  // pixels (a pixel-perfect screen-space canvas); unchanged otherwise.
  Vector2 PixelAdjustPoint(Vector2 point) const;

  virtual void SetVerticesDirty() { verticesDirty_ = true; }
  virtual void SetMaterialDirty() { materialDirty_ = true; }
  virtual void SetLayoutDirty() { layoutDirty_ = true; }
  void SetAllDirty();
  bool verticesDirty() const { return verticesDirty_; }
  bool materialDirty() const { return materialDirty_; }
  bool layoutDirty() const { return layoutDirty_; }

  // Builds the mesh now: OnPopulateMesh, then every live mesh modifier on the object in
  // component order. Clears the vertex and material flags.
  void Rebuild();
  // The mesh of the last rebuild.
  const VertexHelper& mesh() const { return mesh_; }
  // Grows with every rebuild; the canvas uploads its vertices again when it moves.
  std::uint64_t meshRevision() const { return meshRevision_; }

  bool useLegacyMeshGeneration() const { return useLegacyMeshGeneration_; }

  void Awake() override;
  void OnEnable() override;

 protected:
  // The default: one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vertexHelper);

  bool useLegacyMeshGeneration_ = true;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  Ref<Material> material_;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;
  bool layoutDirty_ = true;
  VertexHelper mesh_;
  std::uint64_t meshRevision_ = 0;
  CanvasRenderer canvasRenderer_;
};

// A graphic that masks above it can clip. The stencil bookkeeping is kept here for them.
class MaskableGraphic : public Graphic, public IMaterialModifier {
 public:
  bool maskable() const { return maskable_; }
  void setMaskable(bool value);

  // Inside stencil masks: a copy of the base material that draws only where every mask
  // above drew (stencil equal to the masks' bits); otherwise the base material.
  Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) override;

  // Set when the masks above may have changed; a mask-aware graphic recomputes its stencil
  // value from them and clears it.
  bool recalculateStencil = true;
  int stencilValue = 0;

  void OnDisable() override;

 private:
  bool maskable_ = true;
  Ref<Material> maskMaterial_;
};

}  // namespace engine
