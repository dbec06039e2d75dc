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

// Gives scripts the input controls Selectable and InputField, plus the four enums that
// InputField's properties use. Each bind call on table ties a C++ type to a script name, and the
// chained calls add its base and members by member pointer, so a script access runs the engine's
// own getter, setter or method. InputField takes Selectable as its base and so inherits
// interactable, targetGraphic and Select. No state is kept here: validation, cutting and
// notifications happen in the engine's setters, and the doc strings carry their rules to script
// authors.
SCRIPT_BINDINGS(table) {
  // interactable and IsInteractable answer different questions: a control with interactable true
  // still reports false from IsInteractable when an enabled canvas group above it forbids input.
  // Code that decides whether to react needs the method, not the property. targetGraphic is bound
  // through SCRIPTING_FIELD, which names one member instead of a getter and setter pair.
  // Selectable is not marked addable here, while InputField is.
  table.bindClass<Selectable>("Engine.UI", "Selectable")
      .doc("The base of UI controls that take input; pressing an interactable control selects it.")
      .base<engine::Behaviour>()
      .property<&Selectable::interactable, &Selectable::setInteractable>(
          "interactable", scripting::doc("Whether the control itself takes input."))
      .property<SCRIPTING_FIELD(&Selectable::targetGraphic)>(
          "targetGraphic", scripting::doc("The graphic that shows the control's state."))
      .method<&Selectable::IsInteractable>(
          "IsInteractable", scripting::doc("Whether the control takes input: interactable itself and allowed by "
                                           "every enabled canvas group above it."))
      .method<&Selectable::Select>("Select", scripting::doc("Makes this the selected control."));

  // The numbers are literals typed beside the names, so they have to agree with the enumerators of
  // InputField::ContentType, or a script would pick one kind of content and the engine apply
  // another. They also differ from the other enums that share names with this one: Name is 5 here
  // but 4 in CharacterValidation, and Password is 7 here but 2 in InputType. A number from one
  // enum must not be passed on as another.
  table
      .bindEnum<InputField::ContentType>(
          "Engine.UI", "InputField.ContentType",
          {{"Standard", 0, "Any text, plain entry."},
           {"Autocorrected", 1, "Any text, auto-corrected entry."},
           {"IntegerNumber", 2, "A whole number, one line."},
           {"DecimalNumber", 3, "A decimal number, one line."},
           {"Alphanumeric", 4, "Letters and digits only, one line."},
           {"Name", 5, "A name: letters, spaces and one apostrophe, each word capitalised, one line."},
           {"EmailAddress", 6, "An e-mail address, one line."},
           {"Password", 7, "Any text shown as '*', one line."},
           {"Pin", 8, "A whole number shown as '*', one line."},
           {"Custom", 9, "The line type, input type and validation as set one by one."}})
      .doc("What an input field holds; each sets the line type, input type and validation that go with it.");
  // A line break has two possible outcomes, and only MultiLineNewline puts it into the text.
  // MultiLineSubmit still submits on a break although its text wraps over several lines, so
  // wrapping alone doesn't tell whether the text can hold a break.
  table
      .bindEnum<InputField::LineType>("Engine.UI", "InputField.LineType",
                                      {{"SingleLine", 0, "One line; a line break submits."},
                                       {"MultiLineSubmit", 1, "Lines wrap, but a line break submits."},
                                       {"MultiLineNewline", 2, "Several lines; a line break goes into the text."}})
      .doc("How an input field treats lines.");
  // This governs entry and display, not which characters are accepted; CharacterValidation does
  // that. With Password the display has one '*' per character while the text property keeps the
  // real text.
  table
      .bindEnum<InputField::InputType>("Engine.UI", "InputField.InputType",
                                       {{"Standard", 0, "Plain entry."},
                                        {"AutoCorrect", 1, "Entry the keyboard may correct."},
                                        {"Password", 2, "Shown as one '*' per character."}})
      .doc("How an input field's text is entered and shown.");
  // The rules depend on position as well as on the character. Under Integer "-12" passes, but in
  // "1-2" the '-' is not at the start and is refused. Under Decimal '.' and ',' share a single
  // allowance, so once "1.5" is entered neither of them is accepted again.
  table
      .bindEnum<InputField::CharacterValidation>(
          "Engine.UI", "InputField.CharacterValidation",
          {{"None", 0, "Every character is accepted."},
           {"Integer", 1, "Digits, and a '-' at the start."},
           {"Decimal", 2, "Digits, a '-' at the start and one decimal point ('.' or ',')."},
           {"Alphanumeric", 3, "ASCII letters and digits."},
           {"Name", 4, "Letters, single spaces and one apostrophe; each word starts upper case, the rest lower case."},
           {"EmailAddress", 5,
            "ASCII letters, digits, one '@', dots not doubled, and the symbols e-mail addresses allow."}})
      .doc("Which typed characters an input field accepts.");

  // Order matters when a script sets several of these properties. Setting contentType to a preset
  // replaces lineType, inputType and characterValidation, so individual choices have to come after
  // it. characterLimit counts UTF-16 units: a limit of 5 holds five plain letters, but only two
  // emoji of two units each and one letter. A handler that corrects the text after a change should
  // use SetTextWithoutNotify, because writing text notifies again. multiLine and isFocused have a
  // getter alone; they change through lineType and through focusing or ending the edit.
  table.bindClass<InputField>("Engine.UI", "InputField")
      .doc(
          "A single- or multi-line text entry: its text, validated by the content type and cut to the character "
          "limit (counted in UTF-16 units), the text element that shows it and the placeholder shown while it is "
          "empty. Selecting the field focuses it for typing; deselecting it ends the edit.")
      .base<Selectable>()
      .addable()
      .property<&InputField::text, &InputField::setText>(
          "text", scripting::doc("The text. Setting it validates and cuts it as typed text (a single-line field "
                                 "drops line breaks and tabs) and notifies the change."))
      .method<&InputField::SetTextWithoutNotify>(
          "SetTextWithoutNotify", scripting::MemberOptions{"input"}.doc("Sets the text as text does, without the "
                                                                        "change notification."))
      .property<&InputField::characterLimit, &InputField::setCharacterLimit>(
          "characterLimit", scripting::doc("The most UTF-16 units the text may hold; 0 (or less) is no limit. A new "
                                           "limit cuts the text."))
      .property<&InputField::contentType, &InputField::setContentType>(
          "contentType", scripting::doc("What the field holds; setting it also sets the line type, input type and "
                                        "validation that go with it."))
      .property<&InputField::lineType, &InputField::setLineType>(
          "lineType", scripting::doc("Single line, or several lines where a line break submits or goes into the "
                                     "text."))
      .property<&InputField::inputType, &InputField::setInputType>(
          "inputType", scripting::doc("Plain, auto-corrected or password entry (shown as '*')."))
      .property<&InputField::characterValidation, &InputField::setCharacterValidation>(
          "characterValidation", scripting::doc("Which typed characters are accepted."))
      .property<&InputField::readOnly, &InputField::setReadOnly>(
          "readOnly", scripting::doc("Whether the text can be focused but not edited."))
      .property<&InputField::multiLine>("multiLine", scripting::doc("Whether lineType allows more than one line."))
      .property<&InputField::textComponent, &InputField::setTextComponent>(
          "textComponent", scripting::doc("The text element that shows the text."))
      .property<&InputField::placeholder, &InputField::setPlaceholder>(
          "placeholder", scripting::doc("The graphic shown while the text is empty."))
      .property<&InputField::isFocused>("isFocused", scripting::doc("Whether the field is focused for typing."))
      .method<&InputField::ActivateInputField>("ActivateInputField", scripting::doc("Focuses the field for "
                                                                                    "typing."))
      .method<&InputField::DeactivateInputField>("DeactivateInputField",
                                                 scripting::doc("Ends the edit, with the end-of-edit notification."));
}
