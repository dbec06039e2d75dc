/*
 * Reveals a marked-up text step by step by rebuilding its visible prefix. setText splits the text
 * into parts and markups; ShowLength walks the two lists in turn and hands the prefix, its markups
 * still in raw form, to the ky_Text that Awake looked up, so Awake has to run first.
 */
#include "module/ui/ky_text_contrl.h"

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/text/utf16.h"

namespace kyFramework {

void ky_TextContrl::Awake() { component = gameObject()->GetComponent<ky_Text>(); }

void ky_TextContrl::Start() {
  if (_text) split();
}

void ky_TextContrl::setText(const std::string& text) {
  _text = text;
  split();
}

void ky_TextContrl::split() {
  MarkupSplit parts = SplitMarkups(_text.value_or(""));
  text_list = std::move(parts.text_list);
  sp_list = std::move(parts.sp_list);
}

int ky_TextContrl::Length() const {
  std::size_t units = sp_list.size();
  for (const std::string& part : text_list) units += engine::utf16Length(part);
  return int(units);
}

// For the parts "ab" and "cd" around one markup, 2 shows "ab", 3 adds the markup and 4 adds "c". A
// length past the end shows the whole text.
void ky_TextContrl::ShowLength(int len) {
  if (len < 0) throw engine::ArgumentOutOfRangeException("len");
  show_len = len;
  std::string shown;
  for (std::size_t i = 0; i < text_list.size() && len != 0; ++i) {
    const std::string& part = text_list[i];
    const int units = int(engine::utf16Length(part));
    if (len < units) {
      shown += engine::cutToUtf16Units(part, std::size_t(len));
      break;
    }
    shown += part;
    len -= units;
    if (len > 0 && i < sp_list.size()) {
      shown += sp_list[i];
      --len;
    }
  }
  component.get()->setText(shown);
}

void ky_TextContrl::AddTestPoint(engine::Vector3 localPosition) {
  engine::GameObject* go = engine::GameObject::Create("img" + std::to_string(test_points.size()), true);
  auto* image = go->AddComponent<engine::Image>();
  go->transform()->SetParent(transform(), false);
  go->transform()->setLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
  go->transform()->setLocalPosition(localPosition);
  test_points.emplace_back(image);
}

}  // namespace kyFramework
