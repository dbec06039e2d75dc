#pragma once
// Position, rotation and scale of a game object relative to its parent, and the ordered
// list of its children.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless asked not to.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws IndexOutOfRangeException outside [0, childCount).
  Transform* GetChild(int index) const;
  // A child by name, or a path of names "a/b/c" below this transform.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void setLocalPosition(const Vector3& position) { localPosition_ = position; }
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& scale) { localScale_ = scale; }
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(const Vector3& degrees);

  Vector3 position() const;
  void setPosition(const Vector3& position);
  Quaternion rotation() const;
  void setRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const;
  void setEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation);
  void Rotate(const Vector3& eulerDegrees);

 protected:
  friend class GameObject;
  // Takes over another transform's place in the hierarchy (a rectangle transform replacing
  // a plain one).
  virtual void copyFrom(Transform& other);
  // Leaves the parent's child list before the object is freed.
  void detachForDestroy();

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_{1, 1, 1};

 private:
  Transform* parent_ = nullptr;
  // Tells the active and enabled behaviours of parent's object that its children changed.
  static void childrenChanged(Transform* parent);
  std::vector<Transform*> children_;
};

}  // namespace engine
