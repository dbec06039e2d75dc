// The reverse mask and the images it cuts, the number widgets ky_number and ky_img_number,
// and the text mesh effects (TextGradient, Gradient, ky_gradient, OutlineEx) with their
// base. Scripts call the mask's callbacks and ky_number directly and reach the others, which
// scenes configure, through reflection.
#include "engine/ui/base_mesh_effect.h"
#include "module/ui/gradient.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "module/ui/outline_ex.h"
#include "module/ui/text_gradient.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"
#include "scripting/bindings/engine/gradient_values.h"
#include "scripting/bindings/ui/event_data_values.h"
#include "scripting/bindings/ui/vertex_helper_values.h"

namespace {

using kyFramework::ky_img_number;
using kyFramework::ky_number;
using kyFramework::ky_rMask;
using kyFramework::ky_rMaskIamge;
using Marrowkit::UI::OutlineEx;
using scripting_ui::EventData;
using scripting_ui::pointerEventData;

// Scripts get the pointer event as pointer event data of their own (a copy of the event).
template <class Target>
using ScriptAction = std::function<void(Target*, EventData)>;

// What a callback field holds once a script has read or set it: the script's form of the
// callback (its own delegate, or the native callback with an identity), so that reading it
// back gives the same delegate.
template <class Target, class NativeTarget>
struct ScriptForm {
  ScriptAction<Target> action;
  void operator()(NativeTarget target, engine::PointerEventData& e) const {
    Target* script;
    if constexpr (std::is_pointer_v<NativeTarget>)
      script = target;
    else
      script = &target;
    action(script, std::make_shared<engine::PointerEventData>(e));
  }
};

template <class Target, class NativeTarget, class Native>
ScriptAction<Target> scriptFormOf(std::function<void(NativeTarget, engine::PointerEventData&)>& field,
                                  Native toNative) {
  using Form = ScriptForm<Target, NativeTarget>;
  if (!field) return nullptr;
  if (const Form* form = scripting::targetOf<Form>(field)) return form->action;
  ScriptAction<Target> converted =
      scripting::identifiedFunction(ScriptAction<Target>([native = field, toNative](Target* target, EventData data) {
        native(toNative(target), pointerEventData(data));
      }));
  field = Form{converted};
  return converted;
}

template <class Target, class NativeTarget>
void setScriptForm(std::function<void(NativeTarget, engine::PointerEventData&)>& field, ScriptAction<Target> action) {
  if (!action)
    field = nullptr;
  else
    field = ScriptForm<Target, NativeTarget>{std::move(action)};
}

engine::GameObject* sameObject(engine::GameObject* go) { return go; }
ky_rMaskIamge& imageOf(ky_rMaskIamge* target) {
  if (!target) throw engine::ArgumentNullException("image");
  return *target;
}

template <ky_rMask::ImageAction ky_rMask::*Member>
ScriptAction<engine::GameObject> maskEvent(ky_rMask& mask) {
  return scriptFormOf<engine::GameObject>(mask.*Member, &sameObject);
}
template <ky_rMask::ImageAction ky_rMask::*Member>
void setMaskEvent(ky_rMask& mask, ScriptAction<engine::GameObject> action) {
  setScriptForm(mask.*Member, std::move(action));
}

template <ky_rMaskIamge::ImageAction ky_rMaskIamge::*Member>
ScriptAction<ky_rMaskIamge> imageEvent(ky_rMaskIamge& image) {
  return scriptFormOf<ky_rMaskIamge>(image.*Member, &imageOf);
}
template <ky_rMaskIamge::ImageAction ky_rMaskIamge::*Member>
void setImageEvent(ky_rMaskIamge& image, ScriptAction<ky_rMaskIamge> action) {
  setScriptForm(image.*Member, std::move(action));
}

// The callbacks' delegate types: the pointer event as the Part's handlers take it.
scripting::MemberOptions pointerCallback(const char* target) {
  std::string type = std::string("global::System.Action<") + target + ", " + scripting_ui::kPointerEventData + ">";
  return scripting::MemberOptions{}.withType(0, type).withResultType(type);
}

engine::Ref<engine::Material> maskModified2(ky_rMask& mask, const engine::Ref<engine::Material>& base, int depth) {
  return mask.GetModifiedMaterial2(base, depth);
}
engine::Ref<engine::Material> imageModified(ky_rMaskIamge& image, const engine::Ref<engine::Material>& base) {
  return image.GetModifiedMaterial(base);
}

#define HANDLER(Name) \
  void image_##Name(ky_rMaskIamge& image, const EventData& data) { image.Name(pointerEventData(data)); }
HANDLER(OnPointerDown)
HANDLER(OnPointerUp)
HANDLER(OnPointerClick)
#undef HANDLER

template <class Widget>
std::string value(Widget& n) {
  return n.value();
}
template <class Widget>
void setValue(Widget& n, const std::string& v) {
  n.setValue(v);
}
template <class Widget>
void updateNumber(Widget& n) {
  n.update_number();
}
template <class Widget>
void clearNumber(Widget& n) {
  n.clear_number();
}
template <class Widget>
engine::SpriteAtlas* atlas(Widget& n) {
  return n.atlas.tryGet();
}
template <class Widget>
void setAtlas(Widget& n, engine::SpriteAtlas* a) {
  n.atlas = a;
}

template <class Widget>
void bindNumberWidget(scripting::ClassBuilder<Widget> binding) {
  binding.template base<engine::Behaviour>()
      .addable()
      .template property<&value<Widget>, &setValue<Widget>>("value")
      .template method<&updateNumber<Widget>>("update_number")
      .template method<&clearNumber<Widget>>("clear_number")
      .template property<&atlas<Widget>, &setAtlas<Widget>>("atlas");
}

engine::Color32 topColor(Gradient& g) { return g.topColor(); }
void setTopColor(Gradient& g, const engine::Color32& c) { g.setTopColor(c); }
engine::Color32 bottomColor(Gradient& g) { return g.bottomColor(); }
void setBottomColor(Gradient& g, const engine::Color32& c) { g.setBottomColor(c); }

// The facade's ModifyVertices copies the list's vertices through this and back.
std::vector<engine::UIVertex> colouredVertices(Gradient& g, std::vector<engine::UIVertex> vertices) {
  g.ModifyVertices(vertices);
  return vertices;
}

// ky_gradient's own gradient, changed in place through the script object; one assigned is
// copied in.
std::shared_ptr<scripting_engine::GradientHandle> gradientOf(ky_gradient& effect) {
  engine::Ref<ky_gradient> owner(&effect);
  return std::static_pointer_cast<scripting_engine::GradientHandle>(
      scripting::liveHandle(&effect._gradient, typeid(scripting_engine::GradientHandle),
                            engine::Ref<engine::Object>(&effect), [owner]() -> std::shared_ptr<void> {
                              return std::make_shared<scripting_engine::GradientHandle>(
                                  [owner]() -> engine::Gradient& { return owner.get()->_gradient; });
                            }));
}
void setGradient(ky_gradient& effect, const std::shared_ptr<scripting_engine::GradientHandle>& gradient) {
  if (!gradient) throw engine::ArgumentNullException("value");
  engine::Gradient copy = gradient->value();
  effect._gradient = std::move(copy);
}

// The mesh step on a script's mesh builder.
void modifyMesh(engine::BaseMeshEffect& effect, const scripting_ui::VertexHelperBox& vh) {
  effect.ModifyMesh(scripting_ui::vertexHelperOf(vh));
}

float min3(float a, float b, float c) { return OutlineEx::_Min(a, b, c); }
float max3(float a, float b, float c) { return OutlineEx::_Max(a, b, c); }
engine::Vector2 min3v(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return OutlineEx::_Min(a, b, c); }
engine::Vector2 max3v(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return OutlineEx::_Max(a, b, c); }

}  // namespace

SCRIPT_BINDINGS(table) {
  const scripting::MemberOptions maskCallback = pointerCallback("global::Engine.GameObject");
  const scripting::MemberOptions imageCallback = pointerCallback("global::kyFramework.ky_rMaskIamge");
  table.bindClass<ky_rMask>("kyFramework", "ky_rMask")
      .base<engine::Mask>()
      .addable()
      .property<&maskEvent<&ky_rMask::EventDown>, &setMaskEvent<&ky_rMask::EventDown>>("EventDown", maskCallback)
      .property<&maskEvent<&ky_rMask::EventUp>, &setMaskEvent<&ky_rMask::EventUp>>("EventUp", maskCallback)
      .property<&maskEvent<&ky_rMask::EventClick>, &setMaskEvent<&ky_rMask::EventClick>>("EventClick", maskCallback)
      .property<SCRIPTING_FIELD(&ky_rMask::TouchHole)>("TouchHole")
      .method<&maskModified2>("GetModifiedMaterial2", {"baseMaterial", "stencilDepth"});

  table.bindClass<ky_rMaskIamge>("kyFramework", "ky_rMaskIamge")
      .base<engine::Image>()
      .addable()
      .property<&imageEvent<&ky_rMaskIamge::EventDown>, &setImageEvent<&ky_rMaskIamge::EventDown>>("EventDown",
                                                                                                   imageCallback)
      .property<&imageEvent<&ky_rMaskIamge::EventUp>, &setImageEvent<&ky_rMaskIamge::EventUp>>("EventUp", imageCallback)
      .property<&imageEvent<&ky_rMaskIamge::EventClick>, &setImageEvent<&ky_rMaskIamge::EventClick>>("EventClick",
                                                                                                     imageCallback)
      .method<&imageModified>("GetModifiedMaterial", {"baseMaterial"})
      .method<&image_OnPointerDown>("OnPointerDown", scripting_ui::pointerHandler())
      .method<&image_OnPointerUp>("OnPointerUp", scripting_ui::pointerHandler())
      .method<&image_OnPointerClick>("OnPointerClick", scripting_ui::pointerHandler());

  bindNumberWidget(table.bindClass<ky_number>("kyFramework", "ky_number"));
  auto imgNumber = table.bindClass<ky_img_number>("kyFramework", "ky_img_number");
  bindNumberWidget(imgNumber);
  imgNumber.property<SCRIPTING_FIELD(&ky_img_number::offset)>("offset").property<SCRIPTING_FIELD(&ky_img_number::size)>(
      "size");

  table.bindClass<engine::BaseMeshEffect>("Engine.UI", "BaseMeshEffect")
      .base<engine::Behaviour>()
      .property<&engine::BaseMeshEffect::graphic>("graphic")
      .method<&modifyMesh>("ModifyMesh", {"vh"})
      .method<&engine::BaseMeshEffect::IsActive>("IsActive");

  table.bindEnum<TextGradient::GradientDirection>(
      "", "TextGradient.GradientDirection",
      {{"Horizontal", 0}, {"Vertical", 1}, {"LeftUpToRightDown", 2}, {"LeftDownToRightUp", 3}});
  table.bindClass<TextGradient>("", "TextGradient")
      .base<engine::BaseMeshEffect>()
      .addable()
      .constant("DefautlVertexNumPerFont", TextGradient::DefautlVertexNumPerFont)
      .property<SCRIPTING_FIELD(&TextGradient::topColor)>("topColor")
      .property<SCRIPTING_FIELD(&TextGradient::bottomColor)>("bottomColor")
      .property<SCRIPTING_FIELD(&TextGradient::gradientDirection)>("gradientDirection")
      .property<SCRIPTING_FIELD(&TextGradient::useEffect)>("useEffect")
      .property<SCRIPTING_FIELD(&TextGradient::effectColor)>("effectColor")
      .property<SCRIPTING_FIELD(&TextGradient::effectDistance)>("effectDistance")
      .property<&scripting::memberLive<&TextGradient::vertexBuffers>>("vertexBuffersContainer",
                                                                      scripting::internalMember());

  table.bindClass<Gradient>("", "Gradient")
      .base<engine::BaseMeshEffect>()
      .addable()
      .property<&topColor, &setTopColor>("topColor")
      .property<&bottomColor, &setBottomColor>("bottomColor")
      .method<&colouredVertices>("ColouredVertices", scripting::internalMember());

  table.bindEnum<ky_gradient::DirType>("Engine.UI", "ky_gradient.DirType",
                                       {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}});
  table.bindEnum<ky_gradient::BlendType>("Engine.UI", "ky_gradient.BlendType",
                                         {{"None", 0}, {"Override", 1}, {"Add", 2}, {"Multiply", 3}});
  table.bindClass<ky_gradient>("Engine.UI", "ky_gradient")
      .base<engine::BaseMeshEffect>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_gradient::_dir)>("_dir")
      .property<SCRIPTING_FIELD(&ky_gradient::_blend)>("_blend")
      .property<SCRIPTING_FIELD(&ky_gradient::_offset)>("_offset")
      .property<&gradientOf, &setGradient>("_gradient");

  table.bindClass<OutlineEx>("Marrowkit.UI", "OutlineEx")
      .base<engine::BaseMeshEffect>()
      .addable()
      .constant("shaderName", std::string(OutlineEx::shaderName))
      .property<SCRIPTING_FIELD(&OutlineEx::OutlineColor)>("OutlineColor")
      .property<SCRIPTING_FIELD(&OutlineEx::OutlineWidth)>("OutlineWidth")
      .staticProperty<&scripting::staticLive<&OutlineEx::m_VetexList>>("m_VetexListContainer",
                                                                       scripting::internalMember())
      .method<&OutlineEx::_Refresh>("_Refresh")
      .method<&OutlineEx::_ProcessVertices>("_ProcessVertices")
      .staticMethod<&OutlineEx::_SetNewPosAndUV>(
          "_SetNewPosAndUV", {"pVertex", "nOutLineWidth", "pPosCenter", "pTriangleX", "pTriangleY", "pUVX", "pUVY",
                              "pUVOriginMin", "pUVOriginMax"})
      .staticMethod<&min3>("_Min", {"a", "b", "c"})
      .staticMethod<&max3>("_Max", {"a", "b", "c"})
      .staticMethod<&min3v>("_Min", {"a", "b", "c"})
      .staticMethod<&max3v>("_Max", {"a", "b", "c"});
}
