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
  // parent is read by the native getter and written through setParent, because the native
  // SetParent wants a second argument that a property assignment cannot give. lossyScale, right,
  // up, forward, root and childCount have no setter: a script changes the scale through localScale
  // and the directions through the rotation. The class is bound without addable(), so
  // GameObject.AddComponent refuses it. TransformPoint and TransformDirection each come with an
  // Inverse form for the way back, and the names in braces follow the order of the native
  // parameters.
  table.bindClass<Transform>("Engine", "Transform")
      .base<engine::Component>()
      .property<&Transform::position, &Transform::setPosition>("position")
      .property<&Transform::localPosition, &Transform::setLocalPosition>("localPosition")
      .property<&Transform::rotation, &Transform::setRotation>("rotation")
      .property<&Transform::localRotation, &Transform::setLocalRotation>("localRotation")
      .property<&Transform::localScale, &Transform::setLocalScale>("localScale")
      .property<&Transform::eulerAngles, &Transform::setEulerAngles>("eulerAngles")
      .property<&Transform::localEulerAngles, &Transform::setLocalEulerAngles>("localEulerAngles")
      .property<&Transform::lossyScale>("lossyScale")
      .property<&Transform::right>("right")
      .property<&Transform::up>("up")
      .property<&Transform::forward>("forward")
      .property<&Transform::parent, &setParent>("parent")
      .property<&Transform::root>("root")
      .property<&Transform::childCount>("childCount")
      .method<&setParent>("SetParent", {"parent"})
      .method<&setParentKeeping>("SetParent", {"parent", "worldPositionStays"})
      .method<&Transform::GetChild>("GetChild", {"index"})
      .method<&findChild>("Find", {"name"})
      .method<&Transform::IsChildOf>("IsChildOf", {"parent"})
      .method<&Transform::GetSiblingIndex>("GetSiblingIndex")
      .method<&Transform::SetSiblingIndex>("SetSiblingIndex", {"index"})
      .method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
      .method<&Transform::SetAsLastSibling>("SetAsLastSibling")
      .method<&Transform::DetachChildren>("DetachChildren")
      .method<&Transform::TransformPoint>("TransformPoint", {"position"})
      .method<&Transform::InverseTransformPoint>("InverseTransformPoint", {"position"})
      .method<&Transform::TransformDirection>("TransformDirection", {"direction"})
      .method<&Transform::InverseTransformDirection>("InverseTransformDirection", {"direction"})
      .method<&Transform::Translate>("Translate", {"translation"})
      .method<&Transform::Rotate>("Rotate", {"eulers"});
}
