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
  static MonoObject* key(const kyFramework::Key&, const Entry& entry) {
    return scripting::Marshal<engine::Ref<Object>>::toManaged(entry.*ObjectOf);
  }
  static MonoObject* value(const kyFramework::Key&, const Entry& entry) {
    return scripting::BoxedElement<std::remove_cvref_t<decltype(entry.*ValueOf)>>::toBox(entry.*ValueOf);
  }
  static kyFramework::Key keyFrom(MonoObject* key) { return kyFramework::Key(object(key)); }
  static Entry valueFrom(MonoObject* key, MonoObject* value) {
    using V = std::remove_cvref_t<decltype(std::declval<Entry>().*ValueOf)>;
    return Make(object(key), scripting::BoxedElement<V>::fromBox(value));
  }

 private:
  static Object* object(MonoObject* key) {
    Object* native = scripting::Marshal<Object*>::fromManaged(key);
    if (!native) throw engine::ArgumentNullException("key");
    return native;
  }
};

ky_lrPos::ChildPosition childPosition(engine::GameObject* child, engine::Vector3 position) {
  return {engine::Ref<engine::GameObject>(child), position};
}
ky_lrText::TextAlignment textAlignment(engine::Text* text, engine::TextAnchor alignment) {
  return {engine::Ref<engine::Text>(text), alignment};
}

using ChildPositions = IdentityEntries<engine::GameObject, ky_lrPos::ChildPosition, &ky_lrPos::ChildPosition::child,
                                       &ky_lrPos::ChildPosition::position, &childPosition>;
using TextAlignments = IdentityEntries<engine::Text, ky_lrText::TextAlignment, &ky_lrText::TextAlignment::text,
                                       &ky_lrText::TextAlignment::alignment, &textAlignment>;

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_leftToRight>("", "ky_leftToRight")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&ky_leftToRight::isLR)>("isLR")
      .staticProperty<&scripting::staticLive<&ky_leftToRight::LRList>>("LRListContainer", scripting::internalMember())
      .staticProperty<&ky_leftToRight::IsLR>("IsLR")
      .staticMethod<&ky_leftToRight::SetLR>("SetLR", {"lr"})
      .staticMethod<&ky_leftToRight::Register>("register", {"lr"})
      .staticMethod<&ky_leftToRight::unregister>("unregister", {"lr"})
      .staticMethod<&ky_leftToRight::clear>("clear")
      .method<&ky_leftToRight::changeLR>("changeLR", {"lr"})
      .method<&ky_leftToRight::ResetLR>("ResetLR");
  table.bindClass<ky_lrPos>("", "ky_lrPos")
      .base<ky_leftToRight>()
      .addable()
      .property<&scripting::memberLive<&ky_lrPos::childsPos, ChildPositions>>("childsPosContainer",
                                                                              scripting::internalMember())
      .property<&scripting::memberLive<&ky_lrPos::ignoreLR>>("ignoreLRContainer", scripting::internalMember());
  table.bindClass<ky_lrScale>("", "ky_lrScale")
      .base<ky_leftToRight>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_lrScale::defScaleX)>("defScaleX");
  table.bindClass<ky_lrText>("", "ky_lrText")
      .base<ky_leftToRight>()
      .addable()
      .property<&scripting::memberLive<&ky_lrText::anchors, TextAlignments>>("anchorsContainer",
                                                                             scripting::internalMember())
      .property<&scripting::memberLive<&ky_lrText::ignoreLR>>("ignoreLRContainer", scripting::internalMember());
}
