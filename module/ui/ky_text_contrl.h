#pragma once
// ky_TextContrl: a typewriter for the ky_Text on its object. It reveals a text one unit at a
// time: a character (a UTF-16 unit) of the plain parts, or a whole markup.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "module/ui/ky_text.h"

namespace kyFramework {

class ky_TextContrl : public engine::Behaviour {
 public:
  std::optional<std::string> _text;  // None until a text is assigned.
  std::vector<std::string> text_list;
  std::vector<std::string> sp_list;
  engine::Ref<ky_Text> component;
  int show_len = 0;
  std::vector<engine::Ref<engine::Image>> test_points;

  // Stores the full text with its markups and splits it.
  void setText(const std::string& text);
  // The units of the text: every character of the plain parts and one per markup.
  int Length() const;
  // Shows the first len units on the ky_Text (a markup whole); refuses a negative length.
  void ShowLength(int len);

  // Debugging aid: marker images "img<n>" kept in test_points.
  void AddTestPoint(engine::Vector3 localPosition);

  void Awake() override;
  void Start() override;

 private:
  void split();
};

}  // namespace kyFramework
