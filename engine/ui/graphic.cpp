/*
 * Keeps what a canvas draws for one graphic: a setter that sees a real change raises a dirty flag,
 * and Rebuild refills the mesh, lets the object's mesh modifiers rewrite it and clears the vertex
 * and material flags. The material is worked out on request instead, by handing the graphic's own
 * or default one through the material modifiers on its object. MaskableGraphic is itself such a
 * modifier, so it takes part in that chain and holds on to one stencil material between calls.
 * Raycast and canvas both climb the transforms from the graphic upwards.
 */
#include "engine/ui/graphic.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/stencil_material.h"

namespace engine {

void Graphic::setColor(const Color& color) {
  if (color_.Equals(color)) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::setMaterial(Ref<Material> material) {
  if (material_ == material) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

void CanvasRenderer::SetPopMaterial(const Ref<Material>& material, int index) {
  if (index >= 0 && index < popMaterialCount()) popMaterials_[std::size_t(index)] = material;
}

Material* CanvasRenderer::GetPopMaterial(int index) const {
  return index >= 0 && index < popMaterialCount() ? popMaterials_[std::size_t(index)].tryGet() : nullptr;
}

namespace {
// The default materials of a player's graphics, outside the asset store so that releasing
// unused assets keeps them.
struct DefaultGraphicMaterials : PlayerService {
  explicit DefaultGraphicMaterials(Player&) {}
  std::map<std::string, std::unique_ptr<Material>> materials;
};
}  // namespace

Material* Graphic::defaultMaterialFor(const std::string& shaderName) {
  // An empty slot means the first request for this shader name. Later calls return the same
  // Material, so a change made to it shows in every graphic that uses it.
  auto& slot = Player::current().service<DefaultGraphicMaterials>().materials[shaderName];
  if (!slot) {
    slot = std::make_unique<Material>(Shader::Find(shaderName));
    slot->setName("Default " + shaderName + " Material");
  }
  return slot.get();
}

Material* Graphic::defaultGraphicMaterial() { return defaultMaterialFor("UI/Default"); }

Texture* Graphic::mainTexture() const {
  Material* m = material_.tryGet();
  return m ? m->mainTexture() : nullptr;
}

Ref<Material> Graphic::materialForRendering() const {
  // A destroyed material counts as none and falls back to the default; each modifier then receives
  // the result of the one before it.
  Ref<Material> current = material_.alive() ? material_ : Ref<Material>(defaultMaterial());
  for (auto& c : gameObject()->components())
    if (auto* modifier = dynamic_cast<IMaterialModifier*>(c.get()); modifier && c->alive())
      current = modifier->GetModifiedMaterial(current);
  return current;
}

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->EnsureRectTransform() : nullptr; }

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  Canvas* c = canvas();
  if (!c || !c->pixelPerfect() || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f) return point;
  auto* canvasRect = dynamic_cast<RectTransform*>(c->transform());
  if (!canvasRect) return point;
  // The screen's pixels start at the canvas's lower-left corner, one unit of the canvas's
  // world a pixel.
  const Rect area = canvasRect->rect();
  const Vector3 origin = canvasRect->TransformPoint(Vector3(area.x, area.y, 0.0f));
  const Vector3 world = transform()->TransformPoint(Vector3(point.x, point.y, 0.0f));
  // Rounds the distance from the canvas corner, not the world position: with the origin at 0.5, a
  // point at 10.8 is 10.3 away and lands on 10.5. Depth is kept.
  const Vector3 snapped(std::round(world.x - origin.x) + origin.x, std::round(world.y - origin.y) + origin.y, world.z);
  const Vector3 local = transform()->InverseTransformPoint(snapped);
  return Vector2(local.x, local.y);
}

bool Graphic::Raycast(const Vector2& screenPoint, const Object* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  bool groupsDone = false;
  for (Transform* t = transform(); t; t = t->parent()) {
    bool lastLevel = false;
    for (auto& c : t->gameObject()->components()) {
      if (!c->alive()) continue;
      // Only noted here, since the remaining components of this object must still be asked before
      // the climb stops.
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting()) lastLevel = true;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
      if (!filter) continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
        // A disabled group is skipped before its ignoreParentGroups is read, so it cannot silence
        // the groups above. An enabled one that sets groupsDone is still asked itself below.
        if (!group->enabled() || groupsDone) continue;
        if (group->ignoreParentGroups()) groupsDone = true;
      } else if (auto* behaviour = dynamic_cast<Behaviour*>(c.get()); behaviour && !behaviour->enabled()) {
        continue;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (lastLevel) break;
  }
  return true;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::Rebuild() {
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  ++meshRevision_;
  // The index and size are read afresh each turn, so a modifier that adds a component while it
  // runs leaves no dangling iterator.
  for (std::size_t i = 0; i < gameObject()->components().size(); ++i) {
    Component* c = gameObject()->components()[i].get();
    if (auto* modifier = dynamic_cast<IMeshModifier*>(c); modifier && c->alive()) {
      auto* behaviour = dynamic_cast<Behaviour*>(c);
      if (behaviour && !behaviour->isActiveAndEnabled()) continue;
      modifier->ModifyMesh(mesh_);
    }
  }
  verticesDirty_ = false;
  materialDirty_ = false;
}

void Graphic::Awake() { gameObject()->EnsureRectTransform(); }

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = rectTransform()->rect();
  Color32 c = Color32::FromColor(color_);
  // Corners run lower left, upper left, upper right, lower right, and both triangles share the
  // diagonal 0-2. The fixed indices rely on the Clear above.
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector4(0.0f, 1.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector4(1.0f, 0.0f, 0.0f, 0.0f));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

Ref<Material> MaskableGraphic::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
  if (recalculateStencil) {
    Transform* root = MaskUtilities::FindRootSortOverrideCanvas(transform());
    stencilValue = maskable_ ? MaskUtilities::GetStencilDepth(transform(), root) : 0;
    recalculateStencil = false;
  }
  Ref<Material> result = baseMaterial;
  Mask* ownMask = GetComponent<Mask>();
  // A graphic that carries an enabled mask of its own keeps the base material here.
  if (stencilValue > 0 && !(ownMask && ownMask->MaskEnabled())) {
    // One bit for each mask above: a depth of 3 gives (1 << 3) - 1 = 7, so all three low bits must
    // match.
    const int bits = (1 << stencilValue) - 1;
    result =
        StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All, bits, 0);
  }
  // Gives back the material of the previous call only after the new one was obtained;
  // maskMaterial_ then remembers the result only if it came from Add, so a base material is never
  // passed to Remove.
  StencilMaterial::Remove(maskMaterial_);
  maskMaterial_ = result != baseMaterial ? result : Ref<Material>();
  return result;
}

void MaskableGraphic::OnDisable() {
  StencilMaterial::Remove(maskMaterial_);
  maskMaterial_.reset();
  // The object may sit under other masks when it is enabled again, so the cached depth is not
  // reused.
  recalculateStencil = true;
}

void MaskableGraphic::setMaskable(bool value) {
  if (maskable_ == value) return;
  maskable_ = value;
  recalculateStencil = true;
  SetMaterialDirty();
}

}  // namespace engine
