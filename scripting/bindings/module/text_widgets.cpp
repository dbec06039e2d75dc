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
  using scripting::MemberOptions;
  table.bindStaticClass("", "Util_Text")
      .doc("Text widths in a text element's font, and strings cut to a width with \"...\" at their end. A null "
           "text throws NullReferenceException.")
      .staticMethod<&getTextWidth>(
          "GetTextWidth", MemberOptions{"text", "str"}.doc(
                              "The unwrapped width of str set in the element's font, size, style and line "
                              "spacing, in the element's own units; rich-text tags are measured as characters."))
      .staticMethod<&limitTo>(
          "LimitWidth", MemberOptions{"text", "str", "width"}.doc(
                            "str when it fits width; else str cut by whole characters (at least one kept) until it "
                            "fits together with \"...\", with \"...\" after it. The result may still be wider "
                            "than width."))
      .staticMethod<&limitText>("LimitWidth", MemberOptions{"text", "width"}.doc(
                                                  "Replaces the element's text with its text limited to width."))
      .staticMethod<&limitToRect>(
          "LimitWidth", MemberOptions{"text"}.doc("Replaces the element's text with its text limited to the width of "
                                                  "its rectangle."));
  table.bindClass<kyFramework::ky_TextContrl>("kyFramework", "ky_TextContrl")
      .doc("A typewriter for the ky_Text on its object: it shows the first units of a text, a unit being one "
           "UTF-16 character of the plain parts or a whole markup.")
      .base<engine::Behaviour>()
      .addable()
      .setOnlyProperty<&kyFramework::ky_TextContrl::setText>(
          "text", scripting::doc("The full text, markups included; assigning it shows nothing new until "
                                 "ShowLength."))
      .property<&length>("Length",
                         scripting::doc("The number of units of the text: each UTF-16 character of its plain parts "
                                        "and one per markup."))
      .method<&kyFramework::ky_TextContrl::ShowLength>(
          "ShowLength", MemberOptions{"len"}.doc(
                            "Shows the first len units on the ky_Text (a markup whole, never half a surrogate "
                            "pair). A negative len throws ArgumentOutOfRangeException naming \"len\"."));
  table.bindClass<ky_TextLeftEnter>("", "ky_TextLeftEnter")
      .doc("A text element that re-wraps its lines for right-to-left reading: a line wider than its box is broken "
           "from its end into pieces that fit, written out last piece first, each on a line of its own.")
      .base<engine::Text>()
      .staticSetOnlyProperty<&ky_TextLeftEnter::setIsLeft>(
          "IsLeft", scripting::doc("Whether texts are re-wrapped (true at first). Texts laid out already keep "
                                   "their wrap until their text or font size changes."));
}
