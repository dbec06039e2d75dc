// The camera image effects scripts reach: PostEffectManager's operations (its generic ones
// take the effect's class, see scripting/facade/Manager/PostEffectManager.cs), the effects
// SightBackground and PostEffectMask with their base, the mask's shapes, and the shader
// property numbers.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>

#include "module/ui/post_effect/post_effect_base.h"
#include "module/ui/post_effect/post_effect_manager.h"
#include "module/ui/post_effect/post_effect_mask.h"
#include "module/ui/post_effect/post_effect_mask_renderer.h"
#include "module/ui/post_effect/sight_background.h"
#include "module/ui/post_effect/uniforms.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/native_value.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"

// Nested in a bound class, which SCRIPTING_NATIVE_VALUE does not spell.
template <>
struct scripting::NativeValueClass<std::shared_ptr<PostEffect::PostEffectMask::RendererOptions>> {
  static constexpr bool value = true;
  static constexpr const char* fullName = "PostEffect.PostEffectMask/RendererOptions";
  static constexpr const char* csName = "global::PostEffect.PostEffectMask.RendererOptions";
};

namespace {

using Manager::PostEffectManager;
using PostEffect::PostEffectBase;
using PostEffect::PostEffectMask;
using PostEffect::PostEffectMaskRenderer;
using PostEffect::SightBackground;
using scripting::ScriptType;

// The manager's three generic operations for one effect class.
struct EffectOperations {
  const char* name;
  engine::Component* (*add)(engine::Ref<engine::Camera>);
  engine::Component* (*get)(engine::Ref<engine::Camera>);
  void (*remove)(engine::Ref<engine::Camera>);
};

template <class T>
constexpr EffectOperations operationsOf(const char* name) {
  return {name,
          [](engine::Ref<engine::Camera> c) -> engine::Component* { return PostEffectManager::AddPostEffect<T>(c); },
          [](engine::Ref<engine::Camera> c) -> engine::Component* { return PostEffectManager::GetPostEffect<T>(c); },
          [](engine::Ref<engine::Camera> c) { PostEffectManager::RemovePostEffect<T>(c); }};
}

// The effect classes scripts can name; the base finds and removes an effect of any kind.
const EffectOperations& operationsFor(ScriptType type) {
  static const EffectOperations kEffects[] = {operationsOf<SightBackground>("SightBackground"),
                                              operationsOf<PostEffectMask>("PostEffectMask"),
                                              operationsOf<PostEffectBase>("PostEffectBase")};
  if (!type.klass) throw engine::ArgumentNullException("T");
  const scripting::Domain& domain = scripting::currentDomainOrThrow();
  for (const EffectOperations& effect : kEffects)
    if (type.klass == domain.facadeClass("PostEffect", effect.name)) return effect;
  throw engine::ArgumentException("not an image effect: " + scripting::fullNameOf(type.klass), engine::ParamName("T"));
}

engine::Component* addPostEffect(engine::Ref<engine::Camera> camera, ScriptType type) {
  return operationsFor(type).add(std::move(camera));
}
engine::Component* getPostEffect(engine::Ref<engine::Camera> camera, ScriptType type) {
  return operationsFor(type).get(std::move(camera));
}
void removePostEffect(engine::Ref<engine::Camera> camera, ScriptType type) {
  operationsFor(type).remove(std::move(camera));
}

engine::Camera* mainCam() { return PostEffectManager::mainCam.tryGet(); }
void setMainCam(engine::Camera* camera) { PostEffectManager::mainCam = camera; }

bool checkSupport(PostEffectBase& effect, bool needDepth) { return effect.CheckSupport(needDepth); }
bool checkSupportHdr(PostEffectBase& effect, bool needDepth, bool needHdr) {
  return effect.CheckSupport(needDepth, needHdr);
}
engine::Material* createMaterial(PostEffectBase& effect, engine::Shader* shader) {
  return effect.CreateMaterial(shader);
}
void loadMaterial(PostEffectBase& effect, const std::string& abName, const std::string& shaderName,
                  std::function<void(engine::Material*, bool)> callback) {
  if (!callback) throw engine::ArgumentNullException("callback");
  effect.CreateMaterial(abName, shaderName, std::move(callback));
}
std::string describe(PostEffectBase& effect) { return effect.ToString(); }

using RendererOptions = PostEffectMask::RendererOptions;

void attachOptions(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<RendererOptions>()); }
std::shared_ptr<RendererOptions> globalOptions(PostEffectMask& mask) { return mask.globalRendererOptions; }
// The mask reads its options every frame: there is always a set.
void setGlobalOptions(PostEffectMask& mask, std::shared_ptr<RendererOptions> options) {
  if (!options) throw engine::ArgumentNullException("value");
  mask.globalRendererOptions = std::move(options);
}

// The gathered renderers and meshes cross as object arrays that the facade turns into its
// ChildRenderer and ChildMesh values.
MonoArray* objects(std::size_t count) { return mono_array_new(mono_domain_get(), mono_get_object_class(), count); }
template <class T>
engine::Ref<T> partOf(MonoObject* item, std::size_t index, std::size_t count) {
  auto* parts = reinterpret_cast<MonoArray*>(item);
  if (!parts || mono_array_length(parts) != count) throw engine::ArgumentException("the value has the wrong shape");
  return engine::Ref<T>(scripting::Marshal<T*>::fromManaged(mono_array_get(parts, MonoObject*, index)));
}
template <class T>
void setPart(MonoArray* parts, std::size_t index, const engine::Ref<T>& value) {
  mono_array_setref(parts, index, scripting::Marshal<engine::Ref<T>>::toManaged(value));
}

struct ChildRenderers {
  using Item = PostEffectMaskRenderer::ChildRenderer;
  static MonoObject* toBox(const Item& c) {
    MonoArray* parts = objects(2);
    setPart(parts, 0, c.renderer);
    setPart(parts, 1, c.cachedMesh);
    return reinterpret_cast<MonoObject*>(parts);
  }
  static Item fromBox(MonoObject* item) {
    return {partOf<engine::Renderer>(item, 0, 2), partOf<engine::Mesh>(item, 1, 2)};
  }
};

struct ChildMeshes {
  using Item = PostEffectMaskRenderer::ChildMesh;
  static MonoObject* toBox(const Item& c) {
    MonoArray* parts = objects(3);
    setPart(parts, 0, c.meshFilter);
    setPart(parts, 1, c.skinnedMeshFilter);
    setPart(parts, 2, c.transform);
    return reinterpret_cast<MonoObject*>(parts);
  }
  static Item fromBox(MonoObject* item) {
    return {partOf<engine::MeshFilter>(item, 0, 3), partOf<engine::SkinnedMeshRenderer>(item, 1, 3),
            partOf<engine::Transform>(item, 2, 3)};
  }
};

// The mask's set of shapes: a table of each shape under itself.
struct ShapeEntries {
  using Shape = engine::Ref<PostEffectMaskRenderer>;
  static MonoObject* key(const kyFramework::Key&, const Shape& shape) {
    return scripting::Marshal<Shape>::toManaged(shape);
  }
  static MonoObject* value(const kyFramework::Key&, const Shape& shape) {
    return scripting::Marshal<Shape>::toManaged(shape);
  }
  static kyFramework::Key keyFrom(MonoObject* key) { return kyFramework::Key(shapeOf(key)); }
  static Shape valueFrom(MonoObject* key, MonoObject*) { return shapeOf(key); }

 private:
  static Shape shapeOf(MonoObject* script) {
    PostEffectMaskRenderer* shape = scripting::Marshal<PostEffectMaskRenderer*>::fromManaged(script);
    if (!shape) throw engine::ArgumentNullException("item");
    return Shape(shape);
  }
};

template <auto Value>
auto uniform() {
  return *Value;
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("Manager", "PostEffectManager")
      .staticProperty<SCRIPTING_STATIC_FIELD(&PostEffectManager::enabled)>("enabled")
      .staticProperty<&mainCam, &setMainCam>("mainCam")
      .staticMethod<&PostEffectManager::GetMainCamera>("GetMainCamera")
      .staticMethod<&PostEffectManager::SetEnabled>("SetEnabled", {"value"})
      .staticMethod<&addPostEffect>("AddPostEffectOfType", scripting::internalMember())
      .staticMethod<&getPostEffect>("GetPostEffectOfType", scripting::internalMember())
      .staticMethod<&removePostEffect>("RemovePostEffectOfType", scripting::internalMember());

  table.bindClass<PostEffectBase>("PostEffect", "PostEffectBase")
      .base<engine::Behaviour>()
      .property<SCRIPTING_FIELD(&PostEffectBase::supportHDRTextures)>("supportHDRTextures")
      .property<SCRIPTING_FIELD(&PostEffectBase::supportDX11)>("supportDX11")
      .property<SCRIPTING_FIELD(&PostEffectBase::isSupported)>("isSupported")
      .property<&scripting::memberLive<&PostEffectBase::createdMaterials>>("createdMaterialsContainer",
                                                                           scripting::internalMember())
      .method<&PostEffectBase::CheckResources>("CheckResources")
      .method<&loadMaterial>("CreateMaterial", {"abName", "shaderName", "callback"})
      .method<&createMaterial>("CreateMaterial", {"shader"})
      .method<&PostEffectBase::NotSupported>("NotSupported")
      .method<&checkSupport>("CheckSupport", {"needDepth"})
      .method<&checkSupportHdr>("CheckSupport", {"needDepth", "needHdr"})
      .method<&PostEffectBase::Dx11Support>("Dx11Support")
      .method<&PostEffectBase::ReportAutoDisable>("ReportAutoDisable")
      .method<&PostEffectBase::RemoveCreatedMaterials>("RemoveCreatedMaterials")
      .method<&describe>("ToString", scripting::overriding());

  table.bindClass<SightBackground>("PostEffect", "SightBackground")
      .base<PostEffectBase>()
      .addable()
      .property<SCRIPTING_FIELD(&SightBackground::ccMaterial)>("ccMaterial")
      .property<SCRIPTING_FIELD(&SightBackground::sightBackgroundShader)>("sightBackgroundShader")
      .property<SCRIPTING_FIELD(&SightBackground::backgroundColor)>("backgroundColor");

  table.bindEnum<PostEffectMask::MaskCaptureMode>("PostEffect", "PostEffectMask.MaskCaptureMode",
                                                  {{"BeforeOpaqueEffects", 0}, {"BeforeEffects", 1}});
  table.bindClass<PostEffectMask>("PostEffect", "PostEffectMask")
      .base<PostEffectBase>()
      .addable()
      .property<SCRIPTING_FIELD(&PostEffectMask::opacity)>("opacity")
      .property<SCRIPTING_FIELD(&PostEffectMask::invert)>("invert")
      .property<SCRIPTING_FIELD(&PostEffectMask::blur)>("blur")
      .property<SCRIPTING_FIELD(&PostEffectMask::captureMode)>("captureMode")
      .property<SCRIPTING_FIELD(&PostEffectMask::fullScreenTexture)>("fullScreenTexture")
      .property<SCRIPTING_FIELD(&PostEffectMask::renderersEnabled)>("renderersEnabled")
      .property<&globalOptions, &setGlobalOptions>("globalRendererOptions")
      .property<&scripting::memberLive<&PostEffectMask::maskRenderers, ShapeEntries>>("maskRenderersContainer",
                                                                                      scripting::internalMember())
      .method<&PostEffectMask::GetCBEvent>("GetCBEvent")
      .staticMethod<&PostEffectMask::Destroy>("Destroy", {"obj"});

  table.bindClass<RendererOptions>("PostEffect", "PostEffectMask.RendererOptions")
      .staticMethod<&attachOptions>("Attach", scripting::internalMember())
      .property<SCRIPTING_FIELD(&RendererOptions::opacity)>("opacity")
      .property<SCRIPTING_FIELD(&RendererOptions::scale)>("scale")
      .property<SCRIPTING_FIELD(&RendererOptions::extrude)>("extrude")
      .property<SCRIPTING_FIELD(&RendererOptions::texture)>("texture")
      .property<SCRIPTING_FIELD(&RendererOptions::depthTest)>("depthTest")
      .property<SCRIPTING_FIELD(&RendererOptions::cullMode)>("cullMode");

  table.bindEnum<PostEffectMaskRenderer::Mode>("PostEffect", "PostEffectMaskRenderer.Mode",
                                               {{"UseMeshes", 0}, {"UseRenderers", 1}, {"UseCustomMesh", 2}});
  table.bindClass<PostEffectMaskRenderer>("PostEffect", "PostEffectMaskRenderer")
      .base<engine::Behaviour>()
      .addable()
      .property<&PostEffectMaskRenderer::mask, &PostEffectMaskRenderer::setMask>("mask")
      .property<&PostEffectMaskRenderer::includeChildren, &PostEffectMaskRenderer::setIncludeChildren>(
          "includeChildren")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::mode)>("mode")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::customMesh)>("customMesh")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::overrideGlobalOptions)>("overrideGlobalOptions")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::opacity)>("opacity")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::scale)>("scale")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::extrude)>("extrude")
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::texture)>("texture")
      .property<&scripting::memberLive<&PostEffectMaskRenderer::childRenderers, ChildRenderers>>(
          "childRenderersContainer", scripting::internalMember())
      .property<&scripting::memberLive<&PostEffectMaskRenderer::childMeshes, ChildMeshes>>("childMeshesContainer",
                                                                                           scripting::internalMember())
      .method<&PostEffectMaskRenderer::UpdateChildren>("UpdateChildren")
      .method<&PostEffectMaskRenderer::UpdateChildRenderers>("UpdateChildRenderers")
      .method<&PostEffectMaskRenderer::UpdateChildMeshes>("UpdateChildMeshes");

  table.bindStaticClass("PostEffect", "Uniforms")
      .staticProperty<&uniform<&PostEffect::Uniforms::Shader_ABName>>("Shader_ABName")
      .staticProperty<&uniform<&PostEffect::Uniforms::_MainTex>>("_MainTex")
      .staticProperty<&uniform<&PostEffect::Uniforms::_Color>>("_Color")
      .staticProperty<&uniform<&PostEffect::Uniforms::_ColorMask>>("_ColorMask")
      .staticProperty<&uniform<&PostEffect::Uniforms::_CullMode>>("_CullMode")
      .staticProperty<&uniform<&PostEffect::Uniforms::_DepthComp>>("_DepthComp")
      .staticProperty<&uniform<&PostEffect::Uniforms::_SrcFactor>>("_SrcFactor")
      .staticProperty<&uniform<&PostEffect::Uniforms::_DstFactor>>("_DstFactor")
      .staticProperty<&uniform<&PostEffect::Uniforms::_BlurSize>>("_BlurSize")
      .staticProperty<&uniform<&PostEffect::Uniforms::_BlurTempRT>>("_BlurTempRT")
      .staticProperty<&uniform<&PostEffect::Uniforms::_Extrude>>("_Extrude")
      .staticProperty<&uniform<&PostEffect::Uniforms::attenDisID>>("attenDisID")
      .staticProperty<&uniform<&PostEffect::Uniforms::localPlayerWorldPosID>>("localPlayerWorldPosID");
}
