// Engine.RectTransform: a UI element's rectangle in its parent's (anchors, pivot, anchored
// position, size), and its edge-based layout. AddComponent<RectTransform> turns the object's
// plain transform into one.
#include "engine/core/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::RectTransform;
using Edge = engine::RectTransformUtility::Edge;

// The utility function takes the rectangle as an ordinary argument. This wrapper puts it first as
// a reference, so that it can be bound as an instance method whose receiver is the rectangle.
void setInsetAndSizeFromParentEdge(RectTransform& rect, Edge edge, float inset, float size) {
  engine::RectTransformUtility::SetInsetAndSizeFromParentEdge(rect, edge, inset, size);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // Scripts see the enum nested in RectTransform, though the native type belongs to
  // RectTransformUtility.
  table.bindEnum<Edge>("Engine", "RectTransform.Edge", {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3}});

  auto rect = table.bindClass<RectTransform>("Engine", "RectTransform");
  // SetInsetAndSizeFromParentEdge lists three names for four native parameters, because the
  // receiver is not named. The property rect has no setter; scripts change the rectangle through
  // the other properties.
  rect.base<engine::Transform>()
      .property<&RectTransform::anchorMin, &RectTransform::setAnchorMin>("anchorMin")
      .property<&RectTransform::anchorMax, &RectTransform::setAnchorMax>("anchorMax")
      .property<&RectTransform::pivot, &RectTransform::setPivot>("pivot")
      .property<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>("anchoredPosition")
      .property<&RectTransform::sizeDelta, &RectTransform::setSizeDelta>("sizeDelta")
      .property<&RectTransform::offsetMin, &RectTransform::setOffsetMin>("offsetMin")
      .property<&RectTransform::offsetMax, &RectTransform::setOffsetMax>("offsetMax")
      .property<&RectTransform::rect>("rect")
      .method<&setInsetAndSizeFromParentEdge>("SetInsetAndSizeFromParentEdge", {"edge", "inset", "size"});
  // Instead of being marked addable(), the class gets a factory that asks the host object for its
  // component. The lambda captures nothing, so it does not depend on locals of this function after
  // it returns.
  rect.boundClass().setComponentFactory(
      [](engine::GameObject& host) -> engine::Component* { return host.EnsureRectTransform(); });
}
