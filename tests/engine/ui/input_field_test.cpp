/*
 * Drives a text input field through focus, typing, submitting and validation. Presses and
 * selection go through the event system, while AppendText and Backspace stand for the keyboard.
 * The fixture's listeners write each notification with its text into one journal, so a test can
 * compare both the order of events and the text at each moment. The label shows the typed text or
 * its masked form, and the placeholder shows while the text is empty.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::InputField;
using ui_testing::Journal;

namespace {

// A field at the canvas centre with a label and a placeholder, and every notification
// written to a journal.
class InputFields : public ui_testing::UiTest {
 protected:
  // The base SetUp has to run first, since element() needs the canvas it prepares. The label and
  // placeholder are children of the field's box and are handed to the field before a test uses it.
  void SetUp() override {
    UiTest::SetUp();
    auto* box = element("field", {0, 0}, {400, 80});
    field = box->gameObject()->AddComponent<InputField>();
    label = element<engine::Text>("label", {0, 0}, {380, 60}, box->gameObject());
    hint = element<engine::Text>("hint", {0, 0}, {380, 60}, box->gameObject());
    hint->setText("Type here");
    field->setTextComponent(label);
    field->setPlaceholder(hint);
    field->onValueChanged.AddListener([this](std::string t) { journal.push_back("changed " + t); });
    field->onEndEdit.AddListener([this](std::string t) { journal.push_back("end " + t); });
    field->onSubmit.AddListener([this](std::string t) { journal.push_back("submit " + t); });
  }
  InputField* field = nullptr;
  engine::Text* label = nullptr;
  engine::Text* hint = nullptr;
  Journal journal;
};

TEST_F(InputFields, APressFocusesTheFieldAndAPressElsewhereEndsTheEdit) {
  EXPECT_FALSE(field->isFocused());
  field->AppendText("x");  // not focused: the keyboard has no say
  EXPECT_EQ(field->text(), "");

  events().click(screen({0, 0}));
  EXPECT_TRUE(field->isFocused());
  field->AppendText("hi");
  EXPECT_EQ(label->text(), "hi");
  EXPECT_FALSE(hint->enabled());

  events().click(screen({0, 400}));  // nothing there
  EXPECT_FALSE(field->isFocused());
  // The text is taken in one character at a time, so "hi" gives two change entries and one end
  // entry. The "x" typed before the focus left no trace.
  EXPECT_EQ(journal, (Journal{"changed h", "changed hi", "end hi"}));
}

TEST_F(InputFields, ReturnSubmitsASingleLineFieldThenEndsTheEdit) {
  field->Select();
  // In a single-line field the line break submits and ends the edit. The characters after it meet
  // a field that is no longer focused, so "lost" is dropped.
  field->AppendText("ok\nlost");
  EXPECT_EQ(journal, (Journal{"changed o", "changed ok", "submit ok", "end ok"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(events().currentSelectedGameObject(), field->gameObject());  // still selected

  // A press focuses the still-selected field again.
  field->setLineType(InputField::LineType::MultiLineNewline);
  events().click(screen({0, 0}));
  EXPECT_TRUE(field->isFocused());
  field->AppendText("\nx");
  // In this line type the line break is kept as text, and typing goes on after the "ok" from the
  // first edit.
  EXPECT_EQ(field->text(), "ok\nx");
}

TEST_F(InputFields, ContentTypesValidateAndTheLimitCountsUtf16Units) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {InputField::ContentType::Standard, 0, "a b-1", "a b-1"},
      {InputField::ContentType::IntegerNumber, 0, "-12-3.4x", "-1234"},
      {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
      {InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
      {InputField::ContentType::Pin, 4, "123456", "1234"},
      {InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
      {InputField::ContentType::Name, 0, "joHN  smith", "John Smith"},
      // An emoji is two units: with a limit of 3 the second one no longer fits whole.
      {InputField::ContentType::Standard, 3, "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
  };
  // A limit of 0 means no limit. Characters that do not fit are dropped one by one and typing goes
  // on: "-12-3.4x" loses the second minus, the dot and the x, and "a@b@c..d" loses the second @
  // and the second dot. In the emoji case "a" and one emoji make 1 + 2 = 3 units, and another
  // would make 5.
  for (auto& c : cases) {
    field->setContentType(c.type);
    field->setCharacterLimit(c.limit);
    // The text is emptied first, because AppendText adds to what the previous case left behind.
    field->SetTextWithoutNotify("");
    field->Select();
    field->AppendText(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    events().SetSelectedGameObject(nullptr);
    // The text setter filters the same way.
    field->setText(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
}

TEST_F(InputFields, PasswordsShowStarsAndBackspaceTakesWholeCharacters) {
  field->setContentType(InputField::ContentType::Password);
  field->Select();
  field->AppendText("p\xF0\x9F\x98\x80");
  EXPECT_EQ(label->text(), "***");  // one star per UTF-16 unit
  // One Backspace removes both units of the emoji, so two stars vanish at once. Removing a single
  // unit would leave half a surrogate pair.
  field->Backspace();
  EXPECT_EQ(field->text(), "p");
  EXPECT_EQ(label->text(), "*");
  field->Backspace();
  // The placeholder comes back because the text is empty, without any call that ends the edit.
  EXPECT_TRUE(hint->enabled());
}

}  // namespace
