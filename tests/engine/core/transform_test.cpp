/*
 * Builds small hierarchies of game objects and checks the poses, order, rectangles and callbacks
 * that follow from SetParent. Poses set on a parent must reach the child's world values, and
 * reparenting either keeps the world pose or keeps the local one. The rect test derives a panel's
 * rectangle from its parent's size, and the last test counts what a component hears as children
 * come and go. Results are read straight after each call, except where a deferred Destroy needs
 * step() first.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "tests/support/engine_fixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Transforms : public testing_support::EngineTest {};

TEST_F(Transforms, WorldFromLocalThroughParentChain) {
  Transform* parent = GameObject::Create("parent")->transform();
  Transform* child = GameObject::Create("child")->transform();
  child->SetParent(parent, false);
  // The parent is posed after the child is attached, so the child's world values must follow later
  // changes and not be fixed at SetParent.
  parent->setLocalPosition({10, 0, 0});
  parent->setLocalEulerAngles({0, 90, 0});
  parent->setLocalScale({2, 2, 2});
  child->setLocalPosition({1, 0, 0});

  // Scaled by 2, turned 90 degrees about y (x goes to -z), moved by 10 on x.
  expectNear(child->position(), {10, 0, -2});
  expectNear(parent->TransformPoint({1, 0, 0}), {10, 0, -2});
  // The inverse runs backwards: take off 10 on x, turn (0, 0, -2) back to (2, 0, 0), then halve it
  // to (1, 0, 0).
  expectNear(parent->InverseTransformPoint({10, 0, -2}), {1, 0, 0});
  expectNear(child->eulerAngles(), {0, 90, 0});
  expectNear(child->lossyScale(), {2, 2, 2});
  // A direction is only turned: neither the scale of 2 nor the move by 10 shows in the result.
  expectNear(parent->TransformDirection({1, 0, 0}), {0, 0, -1});
}

TEST_F(Transforms, ReparentingKeepsWorldPoseUnlessAskedNot) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  Transform* c = GameObject::Create("c")->transform();
  a->setPosition({5, 5, 5});
  a->setEulerAngles({0, 0, 45});
  c->setPosition({1, 2, 3});
  c->SetParent(a);
  expectNear(c->position(), {1, 2, 3});
  // With false the local values stay and the world pose may jump. World equals local here only
  // because b was never moved, turned or scaled.
  c->SetParent(b, false);
  expectNear(c->position(), c->localPosition());

  // Children stay in order; sibling moves and cycles.
  Transform* d = GameObject::Create("d")->transform();
  d->SetParent(b);
  EXPECT_EQ(b->GetChild(0), c);
  // SetParent appended d, giving c, d. The move makes it d, c, so c is at 1 and index 2 is past
  // the end.
  d->SetAsFirstSibling();
  EXPECT_EQ(b->GetChild(0), d);
  EXPECT_EQ(c->GetSiblingIndex(), 1);
  EXPECT_THROW(b->GetChild(2), engine::IndexOutOfRangeException);
  b->SetParent(c);  // c is b's child: refused
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_TRUE(log().contains("child of itself"));
}

TEST_F(Transforms, DestroyedChildLeavesItsParent) {
  Transform* parent = GameObject::Create("parent")->transform();
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent);
  engine::Object::DestroyImmediate(child);
  EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(Transforms, RectFromAnchorsPivotAndSizeDelta) {
  GameObject* canvas = GameObject::Create("canvas", true);
  // The cast is unchecked and relies on the true passed to Create, which gives the object a
  // RectTransform.
  auto* root = static_cast<RectTransform*>(canvas->transform());
  root->setRootSize({750, 1334});
  root->setSizeDelta({0, 0});
  root->setAnchorMin({0, 0});
  root->setAnchorMax({1, 1});
  EXPECT_FLOAT_EQ(root->rect().width, 750);

  GameObject* panel = GameObject::Create("panel", true);
  panel->transform()->SetParent(root, false);
  auto* rt = static_cast<RectTransform*>(panel->transform());
  rt->setAnchorMin({0, 1});  // top-left corner, stretched 50% wide
  rt->setAnchorMax({0.5f, 1});
  rt->setPivot({0, 1});
  // Size is the anchored span plus the delta: 0.5 * 750 - 20 = 355 wide, and 0 + 100 = 100 high
  // since both y anchors are 1. The rect is measured from the pivot, so its y starts at -100.
  rt->setSizeDelta({-20, 100});
  rt->setAnchoredPosition({10, -10});
  auto r = rt->rect();
  EXPECT_FLOAT_EQ(r.width, 355);
  EXPECT_FLOAT_EQ(r.height, 100);
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, -100);
  // Pivot at the parent's top-left (-375, 667) plus the anchored position.
  expectNear(rt->localPosition(), {-365, 657, 0});
  // Moving the pivot to the parent's centre gives an anchored position of 0 - (-375) = 375 and 0 -
  // 667 = -667. With pivot x at 0, offsetMin.x is the same 375, and offsetMax.x adds the size
  // delta: 375 - 20 = 355.
  rt->setLocalPosition({0, 0, 5});
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 375);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -667);
  EXPECT_FLOAT_EQ(rt->offsetMin().x, 375);
  EXPECT_FLOAT_EQ(rt->offsetMax().x, 355);
}

}  // namespace

namespace {

struct ChildWatcher : engine::Behaviour {
  int changes = 0;
  void OnTransformChildrenChanged() override { ++changes; }
};

}  // namespace

TEST_F(Transforms, AnObjectHearsItsChildrenJoinAndLeave) {
  auto* a = GameObject::Create("a")->AddComponent<ChildWatcher>();
  auto* b = GameObject::Create("b")->AddComponent<ChildWatcher>();
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(a->transform());
  EXPECT_EQ(a->changes, 1);
  child->transform()->SetParent(b->transform());
  EXPECT_EQ(a->changes, 2) << "the old parent hears the child leave";
  EXPECT_EQ(b->changes, 1);
  child->transform()->SetParent(b->transform());
  EXPECT_EQ(b->changes, 1) << "the same parent again is no change";
  GameObject::Destroy(child);
  // Destroy is carried out during the step, so the count is read only after it.
  step();
  EXPECT_EQ(b->changes, 2) << "a destroyed child leaves";
  b->setEnabled(false);
  GameObject::Create("other")->transform()->SetParent(b->transform());
  EXPECT_EQ(b->changes, 2) << "a disabled component is not told";
}
