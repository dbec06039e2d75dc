/*
 * Gathers the texts of the whole subtree at creation, records the alignment each has then, and
 * answers every change of direction from those records. Because the mirrored value is computed
 * from the record and not from the text's present alignment, applying the same direction twice
 * changes nothing more.
 */
#include "module/ui/ky_lr_text.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace {

// Depth first, an object's own texts before its children's, with no test for whether an object is
// active.
void collectTexts(engine::Transform* t, std::vector<engine::Text*>& out) {
  for (engine::Text* text : t->gameObject()->GetComponents<engine::Text>()) out.push_back(text);
  for (int i = 0; i < t->childCount(); ++i) collectTexts(t->GetChild(i), out);
}

}  // namespace

engine::TextAnchor ky_lrText::mirrored(engine::TextAnchor alignment) {
  using engine::TextAnchor;
  switch (alignment) {
    case TextAnchor::UpperLeft:
      return TextAnchor::UpperRight;
    case TextAnchor::UpperRight:
      return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft:
      return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight:
      return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft:
      return TextAnchor::LowerRight;
    case TextAnchor::LowerRight:
      return TextAnchor::LowerLeft;
    default:
      return alignment;
  }
}

void ky_lrText::Awake() {
  // Has to come before the base Awake, which applies the current direction: with anchors still
  // empty, onChangeLR would find nothing to mirror.
  checkChild();
  ky_leftToRight::Awake();
}

void ky_lrText::checkChild() {
  std::vector<engine::Text*> texts;
  collectTexts(transform(), texts);
  for (engine::Text* text : texts) {
    kyFramework::Key key(text);
    // A text already recorded keeps its first alignment, so a mirrored one is not mistaken for the
    // left-to-right one.
    if (anchors.ContainsKey(key)) continue;
    bool ignored = std::any_of(ignoreLR.begin(), ignoreLR.end(),
                               [&](const engine::Ref<engine::Text>& t) { return t.alive() && t.unsafeGet() == text; });
    if (ignored) continue;
    anchors.Add(key, TextAlignment{engine::Ref<engine::Text>(text), text->alignment()});
  }
  forgetGone(anchors, [](const TextAlignment& entry) { return entry.text.alive(); });
}

void ky_lrText::onChangeLR(bool lr) {
  for (auto& [key, entry] : anchors) {
    engine::Text* text = entry.text.tryGet();
    if (!text) continue;
    // A text recorded as MiddleLeft turns to MiddleRight, then returns to MiddleLeft from the
    // record, even if its alignment was set to something else in between.
    if (lr) {
      text->setAlignment(entry.alignment);
    } else if (mirrored(entry.alignment) != entry.alignment) {
      text->setAlignment(mirrored(entry.alignment));
    }  // a centred alignment is left as the text has it
  }
}
