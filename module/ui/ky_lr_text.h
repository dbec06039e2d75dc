#pragma once
// Mirrors the alignment of the texts on its object and below it (inactive ones included):
// right to left, upper, middle and lower left and right swap; centred alignments are left
// as they are. Texts in ignoreLR are left alone.

#include <vector>

#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "module/framework/key.h"
#include "module/ui/ky_left_to_right.h"

class ky_lrText : public ky_leftToRight {
 public:
  struct TextAlignment {
    engine::Ref<engine::Text> text;
    engine::TextAnchor alignment;  // left to right
  };

  engine::OrderedDictionary<kyFramework::Key, TextAlignment> anchors;
  std::vector<engine::Ref<engine::Text>> ignoreLR;

  // The mirror of an alignment; centred ones are their own mirror.
  static engine::TextAnchor mirrored(engine::TextAnchor alignment);

  void Awake() override;

 protected:
  void onChangeLR(bool lr) override;

 private:
  void checkChild();
};
