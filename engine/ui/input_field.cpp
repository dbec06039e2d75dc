/*
 * Keeps an edited string within its validation rules and length limit and mirrors it into a label
 * and a placeholder. setText rebuilds a whole string and AppendText adds typed characters at the
 * end; both pass each character through validate and hand the result to assign, the one place
 * where text_ changes. The focus flag gates typing and makes the end-of-edit notification fire
 * once for each edit. Lengths and positions are counted in UTF-16 units although the text is
 * stored as UTF-8.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/text/utf16.h"
#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Letters of any script count as letters in names; the ASCII ones change case.
bool isNameLetter(char32_t c) { return isAsciiLetter(c) || c > 0x7F; }
char32_t upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
char32_t lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// UTF-8 characters differ in length, so the text is decoded from its start; decodeUtf8 moves i
// forward. Empty text gives 0, which equals none of the characters that validate compares with.
char32_t lastCharacter(const std::string& text) {
  char32_t last = 0;
  for (std::size_t i = 0; i < text.size();) last = decodeUtf8(text, i);
  return last;
}

bool containsCharacter(const std::string& text, char c) { return text.find(c) != std::string::npos; }

std::string utf8Of(char32_t c) {
  std::string out;
  appendUtf8(out, c);
  return out;
}

}  // namespace

// Judges c as an addition at the end of text: previous is the text's last character, whatever the
// position says. Both callers pass the end as position.
char32_t InputField::validate(const std::string& text, int position, char32_t c) const {
  // A callback replaces the built-in rules entirely, whichever validation is set.
  if (onValidateInput) return onValidateInput(text, position, c);
  char32_t previous = lastCharacter(text);
  switch (validation_) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal:
      if (isDigit(c)) return c;
      if (c == '-' && position == 0 && !containsCharacter(text, '-')) return c;
      // One separator is allowed in all, dot or comma: typing "1.5,2" leaves "1.52".
      if ((c == '.' || c == ',') && validation_ == CharacterValidation::Decimal && !containsCharacter(text, '.') &&
          !containsCharacter(text, ','))
        return c;
      return 0;
    case CharacterValidation::Alphanumeric:
      return isAsciiLetter(c) || isDigit(c) ? c : 0;
    case CharacterValidation::Name:
      if (isNameLetter(c)) {
        // "o'BRIEN" becomes "O'Brien": a letter after the apostrophe keeps the case it was typed
        // in, later ones are lowered. Letters outside ASCII pass unchanged.
        bool wordStart = position == 0 || previous == ' ';
        return wordStart ? upper(c) : (previous == '\'' ? c : lower(c));
      }
      if (c == '\'')
        return position > 0 && previous != ' ' && previous != '\'' && !containsCharacter(text, '\'') ? c : 0;
      // A space needs a letter before it, which rules out leading and double spaces.
      if (c == ' ') return position > 0 && previous != ' ' && previous != '\'' ? c : 0;
      return 0;
    case CharacterValidation::EmailAddress: {
      if (isAsciiLetter(c) || isDigit(c)) return c;
      if (c == '@') return containsCharacter(text, '@') ? 0 : c;
      if (c == '.') return position > 0 && previous != '.' && previous != '@' ? c : 0;
      static const std::string kSymbols = "!#$%&'*+-/=?^_`{|}~";
      // The range test must come before the cast to char: U+0121 would be cut down to 0x21 and
      // accepted as '!'.
      return c < 0x80 && kSymbols.find(static_cast<char>(c)) != std::string::npos ? c : 0;
    }
  }
  return c;
}

void InputField::assign(std::string text, bool notify) {
  // Unchanged text stops here, with neither a label update nor a notification, so a listener that
  // sets the same text again does not loop.
  if (text == text_) return;
  text_ = std::move(text);
  // The label is brought up to date before the listeners run, so they find the field and what it
  // shows in agreement.
  updateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(std::string text) {
  std::string cleaned;
  bool validating = onValidateInput || validation_ != CharacterValidation::None;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = decodeUtf8(text, i);
    // 0 is how validate reports a dropped character, so it cannot itself be part of the text.
    if (c == 0) continue;
    if (!multiLine() && (c == '\n' || c == '\t' || c == '\r')) continue;
    if (validating) {
      // Each character is checked against what has been accepted so far, as if it were typed. With
      // integer validation "-5-3" becomes "-53".
      c = validate(cleaned, static_cast<int>(utf16Length(cleaned)), c);
      if (c == 0) continue;
    }
    std::string piece = utf8Of(c);
    // A character above U+FFFF takes two units. If it does not fit in the one that is left, the
    // text ends before it, and shorter characters after it are not tried.
    if (characterLimit_ > 0 && utf16Length(cleaned) + utf16Length(piece) > static_cast<std::size_t>(characterLimit_))
      break;
    cleaned += piece;
  }
  assign(std::move(cleaned), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
  // Only the limit is applied here: the text is not validated, and line breaks stay.
  if (characterLimit_ > 0) text = cutToUtf16Units(text, static_cast<std::size_t>(characterLimit_));
  assign(std::move(text), false);
}

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = std::max(limit, 0);
  if (characterLimit_ > 0 && utf16Length(text_) > static_cast<std::size_t>(characterLimit_))
    assign(cutToUtf16Units(text_, static_cast<std::size_t>(characterLimit_)), true);
}

void InputField::setContentType(ContentType type) {
  contentType_ = type;
  // Standard and Autocorrected leave the line type alone, the other presets force a single line,
  // and Custom keeps all current settings. Text already in the field is not validated again.
  switch (type) {
    case ContentType::Standard:
      inputType_ = InputType::Standard;
      validation_ = CharacterValidation::None;
      break;
    case ContentType::Autocorrected:
      inputType_ = InputType::AutoCorrect;
      validation_ = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      validation_ = CharacterValidation::Integer;
      break;
    case ContentType::DecimalNumber:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      validation_ = CharacterValidation::Decimal;
      break;
    case ContentType::Alphanumeric:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      validation_ = CharacterValidation::Alphanumeric;
      break;
    case ContentType::Name:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      validation_ = CharacterValidation::Name;
      break;
    case ContentType::EmailAddress:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      validation_ = CharacterValidation::EmailAddress;
      break;
    case ContentType::Password:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Password;
      validation_ = CharacterValidation::None;
      break;
    case ContentType::Pin:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Password;
      validation_ = CharacterValidation::Integer;
      break;
    case ContentType::Custom:
      break;
  }
  // The input type decides whether stars are shown, so the label has to be redrawn.
  updateLabel();
}

void InputField::setLineType(LineType type) {
  lineType_ = type;
  // The remaining presets are single-line, so a multi-line type turns them into Custom. Their
  // input type and validation stay in force.
  if (type != LineType::SingleLine &&
      (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected))
    contentType_ = ContentType::Custom;
}

void InputField::setInputType(InputType type) {
  inputType_ = type;
  contentType_ = ContentType::Custom;
  updateLabel();
}

void InputField::setCharacterValidation(CharacterValidation validation) {
  validation_ = validation;
  contentType_ = ContentType::Custom;
}

void InputField::setTextComponent(Ref<Text> text) {
  textComponent_ = std::move(text);
  updateLabel();
}

void InputField::setPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = std::move(placeholder);
  updateLabel();
}

std::string InputField::displayText() const {
  if (inputType_ != InputType::Password) return text_;
  // The stars match the UTF-16 length, the same count that the character limit uses.
  return std::string(utf16Length(text_), '*');
}

void InputField::updateLabel() {
  if (Text* label = textComponent_.tryGet()) label->setText(displayText());
  if (Graphic* shown = placeholder_.tryGet()) shown->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // The flag is cleared before the listeners run, so a nested call returns at once. A submit
  // followed by a deselect therefore reports one end of edit.
  focused_ = false;
  updateLabel();
  onEndEdit.Invoke(text_);
}

bool InputField::appendCharacter(char32_t c) {
  int position = static_cast<int>(utf16Length(text_));
  char32_t accepted = validate(text_, position, c);
  if (accepted == 0) return false;
  std::string piece = utf8Of(accepted);
  // The limit is checked after validation because a callback may return a character of a different
  // length from the one typed.
  if (characterLimit_ > 0 && utf16Length(text_) + utf16Length(piece) > static_cast<std::size_t>(characterLimit_))
    return false;
  assign(text_ + piece, true);
  return true;
}

void InputField::AppendText(const std::string& typed) {
  if (!focused_ || readOnly_) return;
  for (std::size_t i = 0; i < typed.size();) {
    char32_t c = decodeUtf8(typed, i);
    if (c == '\n' || c == '\r') {
      if (lineType_ == LineType::MultiLineNewline) {
        appendCharacter('\n');
        continue;
      }
      // The rest of the typed text is dropped: "ab\ncd" leaves "ab" and submits it.
      Submit();
      return;
    }
    if (c == 0) continue;
    // A rejected character is skipped and typing goes on with the next.
    appendCharacter(c);
    if (!focused_) return;  // a listener ended the edit
  }
}

void InputField::Backspace() {
  if (!focused_ || readOnly_ || text_.empty()) return;
  assign(cutToUtf16Units(text_, utf16Length(text_) - 1), true);
}

void InputField::Submit() {
  if (!focused_) return;
  // Submit listeners run while the field still has focus; the end-of-edit notification follows.
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // If the base call has already selected and so focused the field, this second activation does
  // nothing.
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
  // Disabling the field during an edit still delivers its end-of-edit notification.
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
