// Engine.UI.Selectable and Engine.UI.InputField: controls that take input, and the text
// entry with its content settings, text element and focus.
#include "engine/ui/input_field.h"

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using engine::InputField;
using engine::Selectable;

}  // namespace

// The enums are bound ahead of the InputField class whose properties use them, and Selectable
// ahead of InputField, which names it as its base.
SCRIPT_BINDINGS(table) {
  // The property interactable goes through a getter and a setter function, while targetGraphic is
  // named by one member pointer through SCRIPTING_FIELD. IsInteractable is bound as a method of
  // its own, from a different native member than the property, so the two need not give the same
  // answer.
  table.bindClass<Selectable>("Engine.UI", "Selectable")
      .base<engine::Behaviour>()
      .property<&Selectable::interactable, &Selectable::setInteractable>("interactable")
      .property<SCRIPTING_FIELD(&Selectable::targetGraphic)>("targetGraphic")
      .method<&Selectable::IsInteractable>("IsInteractable")
      .method<&Selectable::Select>("Select");

  // The numbers are written out by hand and nothing in this list ties them to the native
  // enumerators. A value inserted or moved in InputField::ContentType has to be matched here, or
  // scripts and native code would mean different types by the same number.
  table.bindEnum<InputField::ContentType>("Engine.UI", "InputField.ContentType",
                                          {{"Standard", 0},
                                           {"Autocorrected", 1},
                                           {"IntegerNumber", 2},
                                           {"DecimalNumber", 3},
                                           {"Alphanumeric", 4},
                                           {"Name", 5},
                                           {"EmailAddress", 6},
                                           {"Password", 7},
                                           {"Pin", 8},
                                           {"Custom", 9}});
  table.bindEnum<InputField::LineType>("Engine.UI", "InputField.LineType",
                                       {{"SingleLine", 0}, {"MultiLineSubmit", 1}, {"MultiLineNewline", 2}});
  // Numbers do not carry over between these enums: Password is 2 here but 7 in ContentType, and
  // only Standard is 0 in both.
  table.bindEnum<InputField::InputType>("Engine.UI", "InputField.InputType",
                                        {{"Standard", 0}, {"AutoCorrect", 1}, {"Password", 2}});
  // The names come close to those of ContentType but the values are shifted: EmailAddress is 5
  // here and 6 there, Alphanumeric 3 here and 4 there.
  table.bindEnum<InputField::CharacterValidation>(
      "Engine.UI", "InputField.CharacterValidation",
      {{"None", 0}, {"Integer", 1}, {"Decimal", 2}, {"Alphanumeric", 3}, {"Name", 4}, {"EmailAddress", 5}});

  // A property given two functions can be read and written; multiLine and isFocused are given a
  // getter alone, so scripts can only read them. Focus is changed through ActivateInputField and
  // DeactivateInputField instead. The text has two ways in, the property's setText and
  // SetTextWithoutNotify, bound to separate native functions.
  table.bindClass<InputField>("Engine.UI", "InputField")
      .base<Selectable>()
      .addable()
      .property<&InputField::text, &InputField::setText>("text")
      .method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify", {"input"})
      .property<&InputField::characterLimit, &InputField::setCharacterLimit>("characterLimit")
      .property<&InputField::contentType, &InputField::setContentType>("contentType")
      .property<&InputField::lineType, &InputField::setLineType>("lineType")
      .property<&InputField::inputType, &InputField::setInputType>("inputType")
      .property<&InputField::characterValidation, &InputField::setCharacterValidation>("characterValidation")
      .property<&InputField::readOnly, &InputField::setReadOnly>("readOnly")
      .property<&InputField::multiLine>("multiLine")
      .property<&InputField::textComponent, &InputField::setTextComponent>("textComponent")
      .property<&InputField::placeholder, &InputField::setPlaceholder>("placeholder")
      .property<&InputField::isFocused>("isFocused")
      .method<&InputField::ActivateInputField>("ActivateInputField")
      .method<&InputField::DeactivateInputField>("DeactivateInputField");
}
