/*
 * Checks that positions, scales and text alignments are mirrored when ky_leftToRight::SetLR
 * switches the reading direction, and return when it switches back. The components register in the
 * shared LRList, and a change of direction goes through that list, so the direction and the list
 * are state common to all of them. The tests expect to begin left to right, since otherwise the
 * first SetLR(false) would be no change and would do nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/rect_transform.h"
#include "engine/ui/text.h"
#include "module/ui/ky_lr_pos.h"
#include "module/ui/ky_lr_scale.h"
#include "module/ui/ky_lr_text.h"
#include "tests/module/ui/ui_module_fixture.h"

using engine::TextAnchor;
using engine::Vector3;

namespace {

class Mirroring : public ui_module_testing::UiModuleTest {
 protected:
  engine::GameObject* child(engine::GameObject* parent, const char* name, Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    // The parent is set first, so that the position on the next line is relative to it.
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->setLocalPosition(at);
    return go;
  }
};

TEST_F(Mirroring, PositionsMirrorOnceAndLeaveCentredAndIgnoredChildren) {
  auto* row = engine::GameObject::Create("row");
  auto* left = child(row, "left", {-120, 5, 1});
  auto* centre = child(row, "centre", {0, 7, 0});
  auto* pinned = child(row, "pinned", {50, 0, 0});
  // The component is added inactive, so that ignoreLR is set before it wakes.
  row->SetActive(false);
  auto* lr = row->AddComponent<ky_lrPos>();
  lr->ignoreLR.emplace_back(pinned);
  row->SetActive(true);
  EXPECT_FALSE(lr->enabled());  // it disables itself and still follows the direction

  ky_leftToRight::SetLR(false);
  // Only x changes sign; y and z keep their values.
  EXPECT_EQ(left->transform()->localPosition(), Vector3(120, 5, 1));
  EXPECT_EQ(centre->transform()->localPosition(), Vector3(0, 7, 0));
  EXPECT_EQ(pinned->transform()->localPosition(), Vector3(50, 0, 0));
  left->transform()->setLocalPosition({120, 9, 1});  // y moved meanwhile: kept
  ky_leftToRight::SetLR(false);                      // no change of direction: nothing
  EXPECT_EQ(left->transform()->localPosition(), Vector3(120, 9, 1));

  // The change to left to right takes 30 as this child's left-to-right position and leaves it
  // there. The following change mirrors it to -30.
  auto* late = child(row, "late", {30, 0, 0});  // recorded at the next change
  ky_leftToRight::SetLR(true);
  EXPECT_EQ(left->transform()->localPosition(), Vector3(-120, 9, 1));
  EXPECT_EQ(late->transform()->localPosition(), Vector3(30, 0, 0));
  ky_leftToRight::SetLR(false);
  EXPECT_EQ(late->transform()->localPosition(), Vector3(-30, 0, 0));
}

TEST_F(Mirroring, ScalesMirrorAndComponentsMadeRightToLeftMirrorAtOnce) {
  auto* flag = engine::GameObject::Create("flag");
  flag->transform()->setLocalScale({2, 3, 1});
  auto* lr = flag->AddComponent<ky_lrScale>();
  // The scale is remembered when the component is added, so it has to be set before that.
  EXPECT_EQ(lr->defScaleX, 2.0f);
  ky_leftToRight::SetLR(false);
  EXPECT_EQ(flag->transform()->localScale(), Vector3(-2, 3, 1));

  auto* late = engine::GameObject::Create("late");
  // The direction is already right to left, so the default scale of 1 turns to -1 without another
  // SetLR.
  late->AddComponent<ky_lrScale>();
  EXPECT_EQ(late->transform()->localScale(), Vector3(-1, 1, 1));
  EXPECT_EQ(ky_leftToRight::LRList.size(), 2u);

  // A destroyed component leaves the list at the next change.
  engine::Object::DestroyImmediate(flag);
  EXPECT_EQ(ky_leftToRight::LRList.size(), 1u);  // it unregistered itself
  ky_leftToRight::LRList.emplace_back();         // a dead entry, as a lost one would be
  ky_leftToRight::SetLR(true);
  // The change drops the dead entry and still reaches the living one.
  EXPECT_EQ(ky_leftToRight::LRList.size(), 1u);
  EXPECT_EQ(late->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Mirroring, TextAlignmentsSwapSidesAndCentredOnesStay) {
  auto* panel = engine::GameObject::Create("panel", true);
  std::vector<engine::Text*> texts;
  for (int i = 0; i < 9; ++i) {
    auto* go = engine::GameObject::Create("t" + std::to_string(i), true);
    go->transform()->SetParent(panel->transform(), false);
    auto* text = go->AddComponent<engine::Text>();
    // The nine anchors run in rows of left, centre, right. Mirroring maps i to 3 * (i / 3) + 2 - i
    // % 3, so 0 becomes 2, 5 becomes 3 and the centred 4 stays.
    text->setAlignment(TextAnchor(i));
    texts.push_back(text);
  }
  texts[8]->gameObject()->SetActive(false);  // inactive texts are mirrored too
  // Added last, when all nine texts are already below the panel.
  panel->AddComponent<ky_lrText>();

  ky_leftToRight::SetLR(false);
  TextAnchor expected[9] = {TextAnchor::UpperRight,  TextAnchor::UpperCenter,  TextAnchor::UpperLeft,
                            TextAnchor::MiddleRight, TextAnchor::MiddleCenter, TextAnchor::MiddleLeft,
                            TextAnchor::LowerRight,  TextAnchor::LowerCenter,  TextAnchor::LowerLeft};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(texts[i]->alignment(), expected[i]) << i;
  ky_leftToRight::SetLR(true);
  // Switching back must restore the first alignments exactly, the inactive text's included.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(texts[i]->alignment(), TextAnchor(i)) << i;
}

}  // namespace
