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

// Makes the rectangle transform of UI elements available to scripts, with its edge enum and a
// factory for adding it to an object. Most members are bound straight to RectTransform's getters
// and setters, but the edge-based layout lives in RectTransformUtility and goes through this
// function, which takes the rectangle first so that scripts can call it as an instance method. The
// factory is set apart from the member chain, because adding this component converts the object's
// existing transform.
void setInsetAndSizeFromParentEdge(RectTransform& rect, Edge edge, float inset, float size) {
  // In a parent 800 wide, edge Left with inset 10 and size 200 covers 10 to 210 from the left;
  // edge Right with the same numbers covers 590 to 790.
  engine::RectTransformUtility::SetInsetAndSizeFromParentEdge(rect, edge, inset, size);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // Scripts see the enum nested in RectTransform, although the C++ type belongs to
  // RectTransformUtility. Its numbers have to match that type, since the chosen edge is passed on
  // unchanged.
  table
      .bindEnum<Edge>("Engine", "RectTransform.Edge",
                      {{"Left", 0, "The parent's left edge."},
                       {"Right", 1, "The parent's right edge."},
                       {"Top", 2, "The parent's top edge."},
                       {"Bottom", 3, "The parent's bottom edge."}})
      .doc("An edge of the parent's rectangle.");

  // The builder is kept in a variable because two statements need it: the member chain and the
  // factory below.
  auto rect = table.bindClass<RectTransform>("Engine", "RectTransform");
  // The size is the distance between the anchors plus sizeDelta. With both anchors at 0.5 that
  // distance is 0, so the default 100 by 100 is the whole size. With anchors at 0 and 1 in a
  // parent 800 wide, a sizeDelta.x of -20 gives 780; centred, offsetMin.x is 10 and offsetMax.x is
  // -10. The offsets describe the same rectangle as position and size, so setting one pair shows
  // in the other.
  rect.doc(
          "The transform of a UI element: a rectangle placed by anchors in its parent's rectangle, with a pivot, "
          "an anchored position and a size delta, in canvas units. AddComponent turns an object's plain transform "
          "into one.")
      .base<engine::Transform>()
      .property<&RectTransform::anchorMin, &RectTransform::setAnchorMin>(
          "anchorMin", scripting::doc("The lower-left anchor as a share of the parent's rectangle (0.5, 0.5 by "
                                      "default)."))
      .property<&RectTransform::anchorMax, &RectTransform::setAnchorMax>(
          "anchorMax", scripting::doc("The upper-right anchor as a share of the parent's rectangle (0.5, 0.5 by "
                                      "default)."))
      .property<&RectTransform::pivot, &RectTransform::setPivot>(
          "pivot", scripting::doc("The point the rectangle is placed and turned by, as a share of its own size "
                                  "(0.5, 0.5 by default)."))
      .property<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>(
          "anchoredPosition", scripting::doc("The pivot's position relative to the anchors' reference point."))
      .property<&RectTransform::sizeDelta, &RectTransform::setSizeDelta>(
          "sizeDelta", scripting::doc("The size beyond the distance between the anchors (100 by 100 by "
                                      "default)."))
      .property<&RectTransform::offsetMin, &RectTransform::setOffsetMin>(
          "offsetMin", scripting::doc("The lower-left corner's offset from the lower-left anchor."))
      .property<&RectTransform::offsetMax, &RectTransform::setOffsetMax>(
          "offsetMax", scripting::doc("The upper-right corner's offset from the upper-right anchor."))
      .property<&RectTransform::rect>("rect", scripting::doc("The rectangle in local space, relative to the "
                                                             "pivot."))
      .method<&setInsetAndSizeFromParentEdge>("SetInsetAndSizeFromParentEdge",
                                              scripting::MemberOptions{"edge", "inset", "size"}.doc(
                                                  "Anchors the rectangle to one edge of its parent, inset from it, "
                                                  "with the given size across that edge."));
  // Takes the place of the addable mark used for ordinary components: an object already has a
  // transform, and the host must turn that one into a RectTransform instead of gaining a second.
  rect.boundClass().setComponentFactory(
      [](engine::GameObject& host) -> engine::Component* { return host.EnsureRectTransform(); });
}
