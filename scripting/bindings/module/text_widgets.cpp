// Text widgets: Util_Text measures and cuts strings in a text's font; the typewriter
// ky_TextContrl reveals its ky_Text; ky_TextLeftEnter.IsLeft switches right-to-left
// re-wrapping. ky_Text and EmojiText reach scripts as the toolkit's Text.
#include "engine/ui/text.h"
#include "module/ui/ky_text_contrl.h"
#include "module/ui/ky_text_left_enter.h"
#include "module/ui/util_text.h"
#include "scripting/binding/binding_unit.h"

namespace {

float getTextWidth(engine::Text* text, const std::string& str) { return Util_Text::GetTextWidth(text, str); }
std::string limitTo(engine::Text* text, const std::string& str, float width) {
  return Util_Text::LimitWidth(text, str, width);
}
void limitText(engine::Text* text, float width) { Util_Text::LimitWidth(text, width); }
void limitToRect(engine::Text* text) { Util_Text::LimitWidth(text); }

int length(kyFramework::ky_TextContrl& typewriter) { return typewriter.Length(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("", "Util_Text")
      .staticMethod<&getTextWidth>("GetTextWidth", {"text", "str"})
      .staticMethod<&limitTo>("LimitWidth", {"text", "str", "width"})
      .staticMethod<&limitText>("LimitWidth", {"text", "width"})
      .staticMethod<&limitToRect>("LimitWidth", {"text"});
  table.bindClass<kyFramework::ky_TextContrl>("kyFramework", "ky_TextContrl")
      .base<engine::Behaviour>()
      .addable()
      .setOnlyProperty<&kyFramework::ky_TextContrl::setText>("text")
      .property<&length>("Length")
      .method<&kyFramework::ky_TextContrl::ShowLength>("ShowLength", {"len"});
  table.bindClass<ky_TextLeftEnter>("", "ky_TextLeftEnter")
      .base<engine::Text>()
      .staticSetOnlyProperty<&ky_TextLeftEnter::setIsLeft>("IsLeft");
}
