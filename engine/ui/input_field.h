#pragma once
// A single- or multi-line text entry: its text (validated by the content type and cut to
// the character limit, counted in UTF-16 units), the text element that shows it, the
// placeholder shown while it is empty, and the value-changed, end-of-edit and submit
// notifications. Selecting the field focuses it for typing; deselecting it ends the edit.

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom,
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  enum class InputType { Standard, AutoCorrect, Password };
  enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

  const std::string& text() const { return text_; }
  // Validated and cut like typed text; line breaks and tabs are dropped from a single-line
  // field. Notifies a change.
  void setText(std::string text);
  void SetTextWithoutNotify(std::string text);

  int characterLimit() const { return characterLimit_; }
  // 0 is no limit; a negative limit counts as 0. The text is cut to a new limit.
  void setCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  // Sets the line type, input type and validation that go with the content type.
  void setContentType(ContentType type);
  LineType lineType() const { return lineType_; }
  void setLineType(LineType type);
  InputType inputType() const { return inputType_; }
  void setInputType(InputType type);
  CharacterValidation characterValidation() const { return validation_; }
  void setCharacterValidation(CharacterValidation validation);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool value) { readOnly_ = value; }
  bool multiLine() const { return lineType_ != LineType::SingleLine; }

  // The text element that shows the text, and the graphic shown while it is empty.
  const Ref<Text>& textComponent() const { return textComponent_; }
  void setTextComponent(Ref<Text> text);
  const Ref<Graphic>& placeholder() const { return placeholder_; }
  void setPlaceholder(Ref<Graphic> placeholder);

  // Called for every typed character with the text so far and the insert position (UTF-16
  // units); returns the character to insert, or 0 to drop it.
  std::function<char32_t(const std::string& text, int position, char32_t character)> onValidateInput;

  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;
  UIEvent<std::string> onSubmit;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: the end-of-edit notification with the text.
  void DeactivateInputField();

  // What the keyboard types into a focused, editable field, one character at a time. A line
  // break ends a single-line (or multi-line submit) field with a submit instead.
  void AppendText(const std::string& typed);
  // Removes the last character.
  void Backspace();
  // The submit notification, then the end of the edit.
  void Submit();

  // The text as shown: one '*' per character for passwords.
  std::string displayText() const;

  // A press selects the field, and focuses it again when it is still selected from an
  // edit that ended.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnDisable() override;

 private:
  bool appendCharacter(char32_t c);
  char32_t validate(const std::string& text, int position, char32_t c) const;
  void assign(std::string text, bool notify);
  void updateLabel();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  InputType inputType_ = InputType::Standard;
  CharacterValidation validation_ = CharacterValidation::None;
  bool readOnly_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
