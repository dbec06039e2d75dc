/*
 * Connects the type names used in object-tree data to the component classes built for them and,
 * where a type has editor fields, to a function that copies those fields from JSON into the
 * component. A single call brings in the toolkit, theme, mask, effect and skeleton types first and
 * then adds this module's own. The small readers write a field only if its property is present, so
 * an absent one leaves the component's default. Scroll views, input fields and the text kinds hand
 * their properties to the toolkit's configure functions instead.
 */
#include "module/ui/ui_module_component_types.h"

#include "engine/content/component_registry.h"
#include "engine/ui/ui_component_types.h"
#include "module/ui/application_manager.h"
#include "module/ui/button_detection.h"
#include "module/ui/canvas_manage.h"
#include "module/ui/custom_input_field.h"
#include "module/ui/emoji_text.h"
#include "module/ui/input_manage.h"
#include "module/ui/ky_drag.h"
#include "module/ui/ky_input.h"
#include "module/ui/ky_lr_pos.h"
#include "module/ui/ky_lr_scale.h"
#include "module/ui/ky_lr_text.h"
#include "module/ui/ky_safearea.h"
#include "module/ui/ky_text.h"
#include "module/ui/ky_text_contrl.h"
#include "module/ui/ky_text_left_enter.h"
#include "module/ui/ky_touch.h"
#include "module/ui/ky_toucher.h"
#include "module/ui/mask_effect_component_types.h"
#include "module/ui/no_draw_raycast.h"
#include "module/ui/reset_shader.h"
#include "module/ui/scene_loader.h"
#include "module/ui/scroll_view.h"
#include "module/ui/skeleton/skeleton_component_types.h"
#include "module/ui/tween/ky_animation_curve.h"
#include "module/ui/ui_quon_manager.h"
#include "module/ui/ui_theme.h"

namespace {

using engine::AssetResolver;
using engine::ComponentRegistry;
using Json = ComponentRegistry::Json;

// A curve component's editor fields: "_curve" (see engine::ReadAnimationCurve) and, for
// the cached kind, "CurvePointCount".
void readCurve(const Json& properties, std::shared_ptr<engine::AnimationCurve>& curve) {
  // A present "_curve" replaces the pointer with a newly built curve; without the property the
  // pointer stays as it was, which may be null. The kind of JSON value is not checked here, so it
  // goes to ReadAnimationCurve as found.
  if (auto it = properties.find("_curve"); it != properties.end())
    curve = std::make_shared<engine::AnimationCurve>(engine::ReadAnimationCurve(*it));
}

void readText(const Json& properties, const char* key, std::string& out) {
  // A property of another kind is passed over without an error: "scene": 5 leaves the field
  // unchanged, while "scene": "" does overwrite it.
  if (auto it = properties.find(key); it != properties.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

void RegisterUiModuleComponentTypes() {
  // These groups have registration functions of their own; calling them here lets a caller get by
  // with this one function.
  engine::RegisterUiComponentTypes();
  UITheme::Register();
  RegisterMaskAndEffectComponentTypes();
  RegisterSkeletonComponentTypes();
  // The registrations without a second argument name no reader, so this code copies no properties
  // for them. The name string is what the data has to match, and renaming a class must not change
  // it.
  ComponentRegistry::Register<UIQuonManager>("UIQuonManager");
  ComponentRegistry::Register<CanvasManage>("CanvasManage");
  ComponentRegistry::Register<ApplicationManager>("ApplicationManager");
  ComponentRegistry::Register<InputManage>("InputManage");
  ComponentRegistry::Register<ButtonDetection>("ButtonDetection");
  ComponentRegistry::Register<ky_drag>("ky_drag");
  ComponentRegistry::Register<ky_touch>("ky_touch");
  ComponentRegistry::Register<ky_toucher>("ky_toucher");
  ComponentRegistry::Register<ky_input>("ky_input");
  ComponentRegistry::Register<ky_lrPos>("ky_lrPos");
  ComponentRegistry::Register<ky_lrScale>("ky_lrScale");
  ComponentRegistry::Register<ky_lrText>("ky_lrText");
  ComponentRegistry::Register<ky_safearea>("ky_safearea");
  ComponentRegistry::Register<NoDrawRaycast>("NoDrawRaycast");
  ComponentRegistry::Register<kyFramework::ky_animationCurve>(
      "ky_animationCurve",
      [](kyFramework::ky_animationCurve& c, const Json& p, const AssetResolver&) { readCurve(p, c._curve); });
  ComponentRegistry::Register<kyFramework::ky_animationCurve2>(
      "ky_animationCurve2", [](kyFramework::ky_animationCurve2& c, const Json& p, const AssetResolver&) {
        readCurve(p, c._curve);
        // Takes whole numbers only: 20 is stored, while 20.5 or "20" leaves CurvePointCount at its
        // default. No range is checked here.
        if (auto it = p.find("CurvePointCount"); it != p.end() && it->is_number_integer())
          c.CurvePointCount = it->get<int>();
      });
  ComponentRegistry::Register<sceneLoader>("sceneLoader", [](sceneLoader& loader, const Json& p, const AssetResolver&) {
    readText(p, "scene", loader.scene);
  });
  ComponentRegistry::Register<resetShader>("resetShader", [](resetShader& shader, const Json& p, const AssetResolver&) {
    readText(p, "shader_name", shader.shader_name);
  });
  // The asset resolver is passed on, since the toolkit's function takes it; the readers for plain
  // fields leave it unused.
  ComponentRegistry::Register<ScrollView>("ScrollView", [](ScrollView& view, const Json& p, const AssetResolver& r) {
    engine::ConfigureScrollRect(view, p, r);
  });
  ComponentRegistry::Register<CustomInputField>(
      "CustomInputField",
      [](CustomInputField& field, const Json& p, const AssetResolver& r) { engine::ConfigureInputField(field, p, r); });
  // ConfigureText is registered directly, so these three text kinds accept the same properties as
  // one another.
  ComponentRegistry::Register<kyFramework::ky_Text>("ky_Text", engine::ConfigureText);
  ComponentRegistry::Register<EmojiText>("EmojiText", engine::ConfigureText);
  ComponentRegistry::Register<ky_TextLeftEnter>("ky_TextLeftEnter", engine::ConfigureText);
  // "_text": the typewriter's full text, split when it starts.
  ComponentRegistry::Register<kyFramework::ky_TextContrl>(
      "ky_TextContrl", [](kyFramework::ky_TextContrl& typewriter, const Json& p, const AssetResolver&) {
        // Same rule as readText: only a string is taken, and anything else keeps the current text.
        if (auto it = p.find("_text"); it != p.end() && it->is_string()) typewriter._text = it->get<std::string>();
      });
}
