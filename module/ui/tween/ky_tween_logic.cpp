/*
 * Carries values between a tween's data object and the property it animates. The base class's
 * Update calls Logic with a live transform, and Logic writes the data's GetValue(v) to the
 * property; SetValueToFrom goes the other way and loads the property into fromData, which MoveTo
 * needs before it plays. Position, scale and rotation classes use the transform directly, while
 * the others first resolve a rectangle, component or material through the cached lookups at the
 * top. A missing component or material skips the work, whereas a missing rectangle makes a step
 * throw.
 */
#include "module/ui/tween/ky_tween_logic.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace kyFramework::Tween {

using engine::Vector2;
using engine::Vector3;

namespace {

// The component kept in cache, looked up again while it is missing or destroyed.
template <class C>
C* cached(engine::Ref<C>& cache, engine::Transform* trans) {
  // A live cached component is returned without looking at trans. A failed lookup stores an empty
  // reference, so the search runs again at the next call and finds a component added in the
  // meantime.
  if (!cache.alive()) cache = engine::Ref<C>(trans ? trans->GetComponent<C>() : nullptr);
  return cache.tryGet();
}

// The cached rectangle transform, else the given transform as one (cached); null when it
// is none.
engine::RectTransform* rectOf(engine::Ref<engine::RectTransform>& cache, engine::Transform* trans) {
  // dynamic_cast turns both a null pointer and a plain transform into null, so neither needs a
  // test of its own.
  if (!cache.alive()) cache = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(trans));
  return cache.tryGet();
}

// The renderer's own material instances (made on first use); none without a renderer.
std::vector<engine::Material*> rendererMaterials(engine::Transform* trans) {
  auto* renderer = trans ? trans->GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) return {};
  return renderer->materials();
}

// The cached material, else entry `index` of the renderer's list (cached); null when
// there is none.
engine::Material* materialOf(engine::Ref<engine::Material>& cache, engine::Transform* trans, int index) {
  if (cache.alive()) return cache.get();
  // Fetched only while no live material is kept, which spares the steps after the first a
  // component search and a list.
  const std::vector<engine::Material*> list = rendererMaterials(trans);
  // The size is cast to int so that -1 is not compared as a huge unsigned number and taken for an
  // index past the end. With two materials, index 2 gives null and -1 reaches the throw below;
  // with an empty list even -1 gives null.
  if (list.empty() || index >= int(list.size())) return nullptr;
  if (index < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  cache = engine::Ref<engine::Material>(list[std::size_t(index)]);
  return cache.tryGet();
}

engine::RectTransform& required(engine::RectTransform* rect) {
  if (!rect) engine::throwNullReference();
  return *rect;
}

}  // namespace

// trans needs no null test, because Update calls Logic only while the transform is alive.
void ky_tweenLocalPos::Logic(engine::Transform* trans, float v) { trans->setLocalPosition(tweenData->GetValue(v)); }
// Relies on tweenData being bound, which attachLogic does before it stores the logic.
void ky_tweenLocalPos::SetValueToFrom() { tweenData->fromData = tweenData->transform->localPosition(); }

void ky_tweenWorldPos::Logic(engine::Transform* trans, float v) { trans->setPosition(tweenData->GetValue(v)); }
// Read and write must use the same space: a local position here would make MoveTo start from the
// wrong place under a moved parent.
void ky_tweenWorldPos::SetValueToFrom() { tweenData->fromData = tweenData->transform->position(); }

void ky_tweenScale::Logic(engine::Transform* trans, float v) { trans->setLocalScale(tweenData->GetValue(v)); }
void ky_tweenScale::SetValueToFrom() { tweenData->fromData = tweenData->transform->localScale(); }

void ky_tweenLocalEuler::Logic(engine::Transform* trans, float v) {
  trans->setLocalEulerAngles(tweenData->GetValue(v));
}
void ky_tweenLocalEuler::SetValueToFrom() { tweenData->fromData = tweenData->transform->localEulerAngles(); }

void ky_tweenWorldEuler::Logic(engine::Transform* trans, float v) { trans->setEulerAngles(tweenData->GetValue(v)); }
void ky_tweenWorldEuler::SetValueToFrom() { tweenData->fromData = tweenData->transform->eulerAngles(); }

void ky_tweenAnchordPos::Logic(engine::Transform* trans, float v) {
  const Vector3 value = tweenData->GetValue(v);
  required(rectOf(rectTrans, trans)).setAnchoredPosition(Vector2(value.x, value.y));
}
void ky_tweenAnchordPos::SetValueToFrom() {
  // Casts the transform directly and leaves rectTrans alone; the first Logic call fills that
  // cache.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(tweenData->transform.get())) {
    const Vector2 p = rect->anchoredPosition();
    // The anchored position has two coordinates, so z starts at 0, and Logic does not use it.
    tweenData->fromData = Vector3(p.x, p.y, 0.0f);
  }
}

void ky_tweenAnchordPos3D::Logic(engine::Transform* trans, float v) {
  required(rectOf(rectTrans, trans)).setAnchoredPosition3D(tweenData->GetValue(v));
}
void ky_tweenAnchordPos3D::SetValueToFrom() {
  // The lookup throws before the assignment, so fromData keeps its old value on failure.
  tweenData->fromData = required(rectOf(rectTrans, tweenData->transform.get())).anchoredPosition3D();
}

void ky_tweenCanvasGroup::Logic(engine::Transform* trans, float v) {
  if (auto* g = cached(group, trans)) g->setAlpha(tweenData->GetValue(v));
}
void ky_tweenCanvasGroup::SetValueToFrom() {
  // target() is null for a dead transform, which cached accepts; with no group kept either,
  // fromData stays as it was.
  if (auto* g = cached(group, target())) tweenData->fromData = g->alpha();
}

void ky_tweenImageFill::Logic(engine::Transform* trans, float v) {
  if (auto* i = cached(img, trans)) i->setFillAmount(tweenData->GetValue(v));
}
void ky_tweenImageFill::SetValueToFrom() {
  if (auto* i = cached(img, target())) tweenData->fromData = i->fillAmount();
}

void ky_tweenColor::Logic(engine::Transform* trans, float v) {
  // Despite its name, renderer holds a UI Graphic; the colours of an engine::Renderer go through
  // ky_tweenMaterialColor.
  if (auto* g = cached(renderer, trans)) g->setColor(tweenData->GetValue(v));
}
void ky_tweenColor::SetValueToFrom() {
  if (auto* g = cached(renderer, target())) tweenData->fromData = g->color();
}

void ky_tweenMaterialFloat::Logic(engine::Transform* trans, float v) {
  if (auto* m = materialOf(mat, trans, tweenData->materialIndex))
    m->SetFloat(tweenData->propertyName, tweenData->GetValue(v));
}
void ky_tweenMaterialFloat::SetValueToFrom() {
  // materialIndex is read before any lookup, so the logic must be bound even when the target has
  // no renderer.
  if (auto* m = materialOf(mat, target(), tweenData->materialIndex))
    tweenData->fromData = m->GetFloat(tweenData->propertyName);
}

void ky_tweenMaterialColor::Logic(engine::Transform* trans, float v) {
  if (auto* m = materialOf(mat, trans, tweenData->materialIndex))
    m->SetColor(tweenData->propertyName, tweenData->GetValue(v));
}
void ky_tweenMaterialColor::SetValueToFrom() {
  if (auto* m = materialOf(mat, target(), tweenData->materialIndex))
    tweenData->fromData = m->GetColor(tweenData->propertyName);
}

// GetValue already yields a rotation, so it is written without a conversion to Euler angles in
// each step.
void ky_tweenLocalRot::Logic(engine::Transform* trans, float v) { trans->setLocalRotation(tweenData->GetValue(v)); }
void ky_tweenLocalRot::SetValueToFrom() { tweenData->fromData = tweenData->transform->localRotation(); }

void ky_tweenWorldRot::Logic(engine::Transform* trans, float v) { trans->setRotation(tweenData->GetValue(v)); }
// World rotation pairs with setRotation above; reading the local one would drop the parent's
// share.
void ky_tweenWorldRot::SetValueToFrom() { tweenData->fromData = tweenData->transform->rotation(); }

}  // namespace kyFramework::Tween
