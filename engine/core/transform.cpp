/*
 * Keeps the transform tree and converts between local and world space. Each transform stores only
 * local values, and world values are worked out by walking up the parents on every call, so moving
 * a parent moves its whole subtree with no update pass. The parent pointer and the parent's child
 * list mirror each other, and every method that changes one must change the other. SetParent and
 * detachForDestroy also tell the behaviours on the affected parents that their children changed.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Refusing cycles matters because the walks up the parents end only at a null parent.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("A transform cannot become a child of itself or of its own child.");
    return;
  }
  // The world pose has to be read while the old parent is still linked; afterwards these calls
  // would answer for the new one.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();

  Transform* const before = parent_;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);

  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
    // A parent scale of 0 has no inverse, so that axis gets local scale 0 instead of infinity or
    // NaN. Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                          divide(worldScale.z, parentScale.z));
  }
  // The whole subtree takes the new parent's scene, by an explicit stack rather than recursion. An
  // object that becomes a root keeps the scene it had.
  if (GameObject* go = gameObject()) {
    if (parent_) {
      // A child lives in its parent's scene (kept across loads with it, or not).
      std::vector<GameObject*> stack{go};
      SceneHandle scene = parent_->gameObject()->scene();
      while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        current->scene_ = scene;
        for (auto* child : current->childObjects()) stack.push_back(child);
      }
    }
    go->refreshHierarchy();
  }
  // Both notifications come last, so handlers see the links, pose and scene already settled. A
  // null parent is skipped.
  childrenChanged(before);
  childrenChanged(parent_);
}

void Transform::childrenChanged(Transform* parent) {
  GameObject* object = parent ? parent->gameObject() : nullptr;
  if (!object || !object->alive()) return;
  // An index loop: a notification may add components.
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(object->components()[i].get());
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    // A standard exception from one behaviour is logged and the remaining ones are still notified.
    try {
      behaviour->OnTransformChildrenChanged();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw IndexOutOfRangeException("Transform child out of bounds");
  return children_[static_cast<std::size_t>(index)];
}

// Resolves one path segment per level. Siblings may share a name: for "a/b", a first "a" without a
// "b" does not end the search, and the next "a" is tried.
Transform* Transform::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->name() != first) continue;
    if (slash == std::string::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Out-of-range
  // values are clamped to the ends.
  std::erase(siblings, this);
  int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  // The size is one past the last place once this transform is taken out, and the clamp brings it
  // back.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // Iterates over a copy, since SetParent erases each child from children_.
  auto children = children_;
  for (Transform* child : children) child->SetParent(nullptr);
}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::setLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition()) : localPosition(); }

// Goes through the virtual setLocalPosition, so a subclass that derives its position can store it
// in its own terms.
void Transform::setPosition(const Vector3& position) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Solves parent * local = world for local, hence the inverse on the left.
void Transform::setRotation(const Quaternion& rotation) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::Euler(degrees)); }

// A product per axis that ignores rotation, so it is not exact when a rotated child sits under an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vector3 p = parent_->lossyScale();
  return Vector3(p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z);
}

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Uses rotation alone, so length is kept whatever the scale; TransformVector goes through the
// matrix, where scale counts.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// The offset is along this transform's own axes, in world units: scale does not stretch it.
void Transform::Translate(const Vector3& translation) { setPosition(position() + rotation() * translation); }

void Transform::Rotate(const Vector3& eulerDegrees) {
  // Multiplying on the right turns about the transform's own axes, not the parent's.
  localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
}

// Takes over the other transform's place in the tree, leaving it with no parent or children. Its
// local position is read first because an override may compute it from the parent that is unlinked
// below.
void Transform::copyFrom(Transform& other) {
  localPosition_ = other.localPosition();
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  parent_ = other.parent_;
  children_ = std::move(other.children_);
  other.children_.clear();
  for (Transform* child : children_) child->parent_ = this;
  // Replacing the entry in place keeps the sibling order.
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &other, this);
  other.parent_ = nullptr;
}

void Transform::detachForDestroy() {
  Transform* const before = parent_;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  // Sent after the removal, so handlers no longer find this transform among the children.
  childrenChanged(before);
  // The children become roots with their local values untouched, so their world pose can change.
  for (Transform* child : children_) child->parent_ = nullptr;
  children_.clear();
}

}  // namespace engine
