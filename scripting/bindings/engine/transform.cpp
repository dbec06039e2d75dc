// Engine.Transform: position, rotation and scale, and the hierarchy.
#include "engine/core/transform.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Passes true for worldPositionStays, so SetParent(p) and an assignment to parent both do the same
// as SetParent(p, true). A script that wants the other behaviour has to call the two-argument form
// with false.
void setParent(Transform& transform, Transform* parent) { transform.SetParent(parent, true); }
void setParentKeeping(Transform& transform, Transform* parent, bool worldPositionStays) {
  transform.SetParent(parent, worldPositionStays);
}
// Scripts see the parameter as name, but the text is handed to Transform::Find as a path.
Transform* findChild(const Transform& transform, const std::string& path) { return transform.Find(path); }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  table.bindClass<Transform>("Engine", "Transform")
      .doc("Where a game object is: its position, rotation and scale relative to its parent, and the ordered list of "
           "its children.")
      .base<engine::Component>()
      .property<&Transform::position, &Transform::setPosition>("position", doc("The position in world space."))
      .property<&Transform::localPosition, &Transform::setLocalPosition>(
          "localPosition", doc("The position relative to the parent (world space for a root)."))
      .property<&Transform::rotation, &Transform::setRotation>("rotation", doc("The rotation in world space."))
      .property<&Transform::localRotation, &Transform::setLocalRotation>(
          "localRotation", doc("The rotation relative to the parent."))
      .property<&Transform::localScale, &Transform::setLocalScale>("localScale",
                                                                   doc("The scale relative to the parent."))
      .property<&Transform::eulerAngles, &Transform::setEulerAngles>(
          "eulerAngles", doc("The world rotation as Euler angles in degrees, each read back in [0, 360)."))
      .property<&Transform::localEulerAngles, &Transform::setLocalEulerAngles>(
          "localEulerAngles", doc("The local rotation as Euler angles in degrees, each read back in [0, 360)."))
      .property<&Transform::lossyScale>(
          "lossyScale", doc("The scale in world space, approximately (exact only without rotated, skewing parents)."))
      .property<&Transform::right>("right", doc("The object's x axis in world space, unit length."))
      .property<&Transform::up>("up", doc("The object's y axis in world space, unit length."))
      .property<&Transform::forward>("forward", doc("The object's z axis in world space, unit length."))
      .property<&Transform::parent, &setParent>(
          "parent", doc("The parent transform, or null for a root; assigning keeps the world position, rotation and "
                        "scale."))
      .property<&Transform::root>("root", doc("The topmost transform above this one (itself for a root)."))
      .property<&Transform::childCount>("childCount", doc("How many children it has."))
      .method<&setParent>("SetParent",
                          MemberOptions{"parent"}.doc(
                              "Moves it under parent (null: makes it a root), keeping its world position, rotation "
                              "and scale; it becomes the last child."))
      .method<&setParentKeeping>(
          "SetParent", MemberOptions{"parent", "worldPositionStays"}.doc(
                           "Moves it under parent (null: makes it a root); with worldPositionStays false its local "
                           "position, rotation and scale are kept instead of the world ones."))
      .method<&Transform::GetChild>(
          "GetChild",
          MemberOptions{"index"}.doc("The child at index; throws IndexOutOfRangeException outside [0, childCount)."))
      .method<&findChild>("Find", MemberOptions{"name"}.doc("The child with the name, or a path of names \"a/b/c\" "
                                                            "below this transform; null when there is none."))
      .method<&Transform::IsChildOf>(
          "IsChildOf", MemberOptions{"parent"}.doc("True when parent is this transform or one of its ancestors."))
      .method<&Transform::GetSiblingIndex>("GetSiblingIndex",
                                           doc("Its place among its parent's children, from 0 (drawn first in UI)."))
      .method<&Transform::SetSiblingIndex>(
          "SetSiblingIndex",
          MemberOptions{"index"}.doc("Moves it to the place among its siblings, clamped to the list; a root stays."))
      .method<&Transform::SetAsFirstSibling>("SetAsFirstSibling", doc("Moves it first among its siblings."))
      .method<&Transform::SetAsLastSibling>("SetAsLastSibling", doc("Moves it last among its siblings."))
      .method<&Transform::DetachChildren>("DetachChildren",
                                          doc("Makes every child a root, each keeping its world position."))
      .method<&Transform::TransformPoint>(
          "TransformPoint", MemberOptions{"position"}.doc("A point in this object's local space, in world space."))
      .method<&Transform::InverseTransformPoint>(
          "InverseTransformPoint",
          MemberOptions{"position"}.doc("A point in world space, in this object's local space."))
      .method<&Transform::TransformDirection>(
          "TransformDirection", MemberOptions{"direction"}.doc(
                                    "A direction in local space turned into world space (rotation only, no scale)."))
      .method<&Transform::InverseTransformDirection>(
          "InverseTransformDirection", MemberOptions{"direction"}.doc(
                                           "A direction in world space turned into local space (rotation only)."))
      .method<&Transform::Translate>(
          "Translate",
          MemberOptions{"translation"}.doc("Moves it by translation, given along its own axes (local space)."))
      .method<&Transform::Rotate>(
          "Rotate", MemberOptions{"eulers"}.doc("Turns it by the Euler angles in degrees about its own axes."));
}
