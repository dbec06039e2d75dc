// Right-to-left mirroring: ky_leftToRight.SetLR switches the direction of the whole UI; the
// mirroring components (positions, scale, texts) are added and found by scripts. Their
// lists and tables reach scripts live (the facade's LRList, childsPos, anchors, ignoreLR).
#include "module/ui/ky_left_to_right.h"

#include "module/ui/ky_lr_pos.h"
#include "module/ui/ky_lr_scale.h"
#include "module/ui/ky_lr_text.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"
#include "scripting/binding/marshal_object.h"

namespace {

// A table keyed by an object's identity that keeps the object in its value: the script's key
// is that object, its value the entry's other half.
template <class Object, class Entry, auto ObjectOf, auto ValueOf, auto Make>
struct IdentityEntries {
  // The kyFramework::Key goes unused: the entry itself holds an engine::Ref to the object, and
  // that Ref is what is marshalled. With ChildPositions, entry.*ObjectOf reads
  // ChildPosition::child.
  static MonoObject* key(const kyFramework::Key&, const Entry& entry) {
    return scripting::Marshal<engine::Ref<Object>>::toManaged(entry.*ObjectOf);
  }
  // Only the half named by ValueOf crosses to the script. Since entry is const, the decltype is a
  // const reference, and remove_cvref_t strips it so that BoxedElement is chosen for the plain
  // type, such as engine::Vector3 or engine::TextAnchor.
  static MonoObject* value(const kyFramework::Key&, const Entry& entry) {
    return scripting::BoxedElement<std::remove_cvref_t<decltype(entry.*ValueOf)>>::toBox(entry.*ValueOf);
  }
  // The key is built from the native object behind the script's reference, not from the script
  // object itself. A key that yields no native object throws in object() before any Key exists.
  static kyFramework::Key keyFrom(MonoObject* key) { return kyFramework::Key(object(key)); }
  // The key is needed as well as the value, because the entry stores the object beside it. Both
  // must come from the same script key as keyFrom, or the entry would report another object than
  // the one it is filed under. For a child and the position (3, 0, 0), the result is a
  // ChildPosition holding a Ref to that child and (3, 0, 0).
  static Entry valueFrom(MonoObject* key, MonoObject* value) {
    using V = std::remove_cvref_t<decltype(std::declval<Entry>().*ValueOf)>;
    // C++ leaves the order of these two arguments open, so no code may rely on the key being
    // checked before the value is unboxed.
    return Make(object(key), scripting::BoxedElement<V>::fromBox(value));
  }

 private:
  // The one null check that keyFrom and valueFrom share, so both reject a bad key with the same
  // exception.
  static Object* object(MonoObject* key) {
    Object* native = scripting::Marshal<Object*>::fromManaged(key);
    // Throwing here keeps a null pointer from reaching the Key constructor or Make, which do no
    // check of their own in this adapter.
    if (!native) throw engine::ArgumentNullException("key");
    return native;
  }
};

// Serves as the Make argument of ChildPositions, which has to be a constant known at compile time,
// hence a plain function. It turns the raw pointer into the Ref that key() later reads back.
ky_lrPos::ChildPosition childPosition(engine::GameObject* child, engine::Vector3 position) {
  return {engine::Ref<engine::GameObject>(child), position};
}
// The Make counterpart for TextAlignments; the parameter types must match what valueFrom passes, a
// raw engine::Text pointer and an unboxed engine::TextAnchor.
ky_lrText::TextAlignment textAlignment(engine::Text* text, engine::TextAnchor alignment) {
  return {engine::Ref<engine::Text>(text), alignment};
}

using ChildPositions = IdentityEntries<engine::GameObject, ky_lrPos::ChildPosition, &ky_lrPos::ChildPosition::child,
                                       &ky_lrPos::ChildPosition::position, &childPosition>;
using TextAlignments = IdentityEntries<engine::Text, ky_lrText::TextAlignment, &ky_lrText::TextAlignment::text,
                                       &ky_lrText::TextAlignment::alignment, &textAlignment>;

}  // namespace

// Binds the shared direction class first, then the three components that name it as their base.
// Only those three are marked addable. The lists and tables are bound as internal members with
// names ending in Container, apart from the public script names.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // Two members differ only in case: isLR is bound as a static field, IsLR as a separate native
  // property. The native Register becomes "register" for scripts, a name C++ cannot use because it
  // is a reserved word.
  table.bindClass<ky_leftToRight>("", "ky_leftToRight")
      .doc("Right-to-left mirroring: one direction holds for the whole UI, and every mirroring component "
           "(ky_lrPos, ky_lrScale, ky_lrText) registers itself when created, applies the current direction at once "
           "and follows each change.")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&ky_leftToRight::isLR)>(
          "isLR", doc("The UI's direction: true (at first) for left to right. Assigning it directly changes no "
                      "component; SetLR does."))
      .staticProperty<&scripting::staticLive<&ky_leftToRight::LRList>>("LRListContainer", scripting::internalMember())
      .staticProperty<&ky_leftToRight::IsLR>("IsLR", doc("The UI's direction: true for left to right."))
      .staticMethod<&ky_leftToRight::SetLR>(
          "SetLR", MemberOptions{"lr"}.doc("Sets the UI's direction (true: left to right). On a change every live "
                                           "registered component mirrors, from the last registered to the first; "
                                           "destroyed ones leave the list on the way. The same direction again "
                                           "does nothing."))
      .staticMethod<&ky_leftToRight::Register>(
          "register", MemberOptions{"lr"}.doc("Adds the component to LRList unless it is there, then has it apply "
                                              "the current direction; a null or destroyed one is ignored."))
      .staticMethod<&ky_leftToRight::unregister>(
          "unregister", MemberOptions{"lr"}.doc("Takes the component out of LRList; it no longer follows SetLR."))
      .staticMethod<&ky_leftToRight::clear>(
          "clear", doc("Empties LRList: no component follows SetLR until it registers again."))
      .method<&ky_leftToRight::changeLR>(
          "changeLR", MemberOptions{"lr"}.doc("Applies the direction lr when it differs from the one this "
                                              "component applied last."))
      .method<&ky_leftToRight::ResetLR>(
          "ResetLR", doc("Applies the current direction again, whatever this component applied last."));
  // childsPos needs the ChildPositions adapter because its entries pair the object with its
  // position; ignoreLR is bound without one. A child recorded at x = 120 sits at -120 right to
  // left and returns to 120 left to right.
  table.bindClass<ky_lrPos>("", "ky_lrPos")
      .doc("Mirrors the x positions of its object's direct children: right to left a child's local x is minus "
           "its left-to-right x. Children at x = 0 and those in ignoreLR stay put. The component disables itself "
           "once created and still follows the direction.")
      .base<ky_leftToRight>()
      .addable()
      .property<&scripting::memberLive<&ky_lrPos::childsPos, ChildPositions>>("childsPosContainer",
                                                                              scripting::internalMember())
      .property<&scripting::memberLive<&ky_lrPos::ignoreLR>>("ignoreLRContainer", scripting::internalMember());
  // Both directions derive from the stored defScaleX, not from the current scale, so applying one
  // direction twice gives the same result. A value of 1.5 gives -1.5 right to left, and a value of
  // -1 gives 1.
  table.bindClass<ky_lrScale>("", "ky_lrScale")
      .doc("Mirrors its object's x scale: right to left the x scale is -defScaleX, left to right defScaleX.")
      .base<ky_leftToRight>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_lrScale::defScaleX)>(
          "defScaleX", doc("The left-to-right x scale, taken from the object when the component is created."));
  // The anchors table crosses through TextAlignments, so a script sees a text as the key and its
  // alignment as the value. Right to left, an upper left text becomes upper right, while an upper
  // centred one keeps its alignment.
  table.bindClass<ky_lrText>("", "ky_lrText")
      .doc("Mirrors the alignment of the texts on its object and below it (inactive ones included): right to "
           "left, upper, middle and lower left and right swap; centred alignments stay. Texts in ignoreLR are left "
           "alone.")
      .base<ky_leftToRight>()
      .addable()
      .property<&scripting::memberLive<&ky_lrText::anchors, TextAlignments>>("anchorsContainer",
                                                                             scripting::internalMember())
      .property<&scripting::memberLive<&ky_lrText::ignoreLR>>("ignoreLRContainer", scripting::internalMember());
}
