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
  // The specialisation has to come before the first use of the type in a binding. If the primary
  // template had been instantiated for it by then, the program would be ill-formed.
  static constexpr bool value = true;
  // Two spellings of one class: Mono separates a nested class from its outer one with "/", while
  // C# source uses ".". Rename both together.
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
  // The class name without its namespace; operationsFor looks it up under "PostEffect".
  const char* name;
  // Plain function pointers are enough because the lambdas in operationsOf capture nothing. The
  // results are typed as engine::Component so that rows for different effect classes fit one
  // table.
  engine::Component* (*add)(engine::Ref<engine::Camera>);
  engine::Component* (*get)(engine::Ref<engine::Camera>);
  void (*remove)(engine::Ref<engine::Camera>);
};

// The manager's operations are templates and need the effect class at compile time, but a script
// names it at run time. Each call of this function fixes one T and turns it into a row that can be
// searched.
template <class T>
constexpr EffectOperations operationsOf(const char* name) {
  // The values fill EffectOperations by position. Swapping the first two lambdas would still
  // compile, as add and get have the same type, and asking for an effect would then add one.
  return {name,
          [](engine::Ref<engine::Camera> c) -> engine::Component* { return PostEffectManager::AddPostEffect<T>(c); },
          [](engine::Ref<engine::Camera> c) -> engine::Component* { return PostEffectManager::GetPostEffect<T>(c); },
          [](engine::Ref<engine::Camera> c) { PostEffectManager::RemovePostEffect<T>(c); }};
}

// The effect classes scripts can name; the base finds and removes an effect of any kind.
const EffectOperations& operationsFor(ScriptType type) {
  // The table is built once and holds just names and function pointers, nothing that belongs to a
  // script domain. An effect class without a row here is refused, so a new effect that scripts are
  // to add, find or remove needs one.
  static const EffectOperations kEffects[] = {operationsOf<SightBackground>("SightBackground"),
                                              operationsOf<PostEffectMask>("PostEffectMask"),
                                              operationsOf<PostEffectBase>("PostEffectBase")};
  // Checked first because both the comparison and the error message below need a class to work
  // with.
  if (!type.klass) throw engine::ArgumentNullException("T");
  const scripting::Domain& domain = scripting::currentDomainOrThrow();
  // The classes are looked up in the current domain at each call and compared for identity, with
  // no walk up the base classes. A script class derived from SightBackground matches no row and
  // ends in the exception, and the PostEffectBase row is used only when that class itself is
  // named.
  for (const EffectOperations& effect : kEffects)
    if (type.klass == domain.facadeClass("PostEffect", effect.name)) return effect;
  // The parameter is reported as "T" because scripts name the class as a generic argument, not as
  // an ordinary one.
  throw engine::ArgumentException("not an image effect: " + scripting::fullNameOf(type.klass), engine::ParamName("T"));
}

// This and the next two functions find the row first, so a class that is not an image effect
// throws before the camera is touched.
engine::Component* addPostEffect(engine::Ref<engine::Camera> camera, ScriptType type) {
  return operationsFor(type).add(std::move(camera));
}
engine::Component* getPostEffect(engine::Ref<engine::Camera> camera, ScriptType type) {
  return operationsFor(type).get(std::move(camera));
}
void removePostEffect(engine::Ref<engine::Camera> camera, ScriptType type) {
  operationsFor(type).remove(std::move(camera));
}

// Reads the cache and nothing else. GetMainCamera is the one that searches the scene when the
// cache is empty.
engine::Camera* mainCam() { return PostEffectManager::mainCam.tryGet(); }
// Assigning null empties the cache, which makes the next GetMainCamera fetch the camera from the
// scene again.
void setMainCam(engine::Camera* camera) { PostEffectManager::mainCam = camera; }

// CheckSupport and CreateMaterial are overloaded in the effect, and an overloaded name cannot
// serve as a template argument. Each overload gets a function with a name of its own, and the
// table binds them under the shared name again.
bool checkSupport(PostEffectBase& effect, bool needDepth) { return effect.CheckSupport(needDepth); }
bool checkSupportHdr(PostEffectBase& effect, bool needDepth, bool needHdr) {
  return effect.CheckSupport(needDepth, needHdr);
}
// The pointer gives the script no ownership. The material goes with the effect or with
// RemoveCreatedMaterials, whichever comes first, so a script must not count on it after that.
engine::Material* createMaterial(PostEffectBase& effect, engine::Shader* shader) {
  return effect.CreateMaterial(shader);
}
void loadMaterial(PostEffectBase& effect, const std::string& abName, const std::string& shaderName,
                  std::function<void(engine::Material*, bool)> callback) {
  // Tested before the load starts, so the error reaches the script that made the call and not a
  // later frame, when the shader arrives and there is nothing to call.
  if (!callback) throw engine::ArgumentNullException("callback");
  effect.CreateMaterial(abName, shaderName, std::move(callback));
}
// Bound with the overriding option because every C# object already has a ToString, and this one
// has to take its place.
std::string describe(PostEffectBase& effect) { return effect.ToString(); }

using RendererOptions = PostEffectMask::RendererOptions;

// Gives a script object a native set of its own, filled with the default values. The set is held
// by shared_ptr, so it lives on while either the script object or a mask still holds it.
void attachOptions(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<RendererOptions>()); }
// Returns the mask's own set and not a copy of its values, so what a script changes on it the mask
// sees.
std::shared_ptr<RendererOptions> globalOptions(PostEffectMask& mask) { return mask.globalRendererOptions; }
// The mask reads its options every frame: there is always a set.
void setGlobalOptions(PostEffectMask& mask, std::shared_ptr<RendererOptions> options) {
  // Refused before the assignment, so the mask goes on with the set it had.
  if (!options) throw engine::ArgumentNullException("value");
  // The mask shares the set it is given. One set assigned to two masks ties them together: an
  // opacity changed through either shows in both.
  mask.globalRendererOptions = std::move(options);
}

// The gathered renderers and meshes cross as object arrays that the facade turns into its
// ChildRenderer and ChildMesh values.
MonoArray* objects(std::size_t count) { return mono_array_new(mono_domain_get(), mono_get_object_class(), count); }
// Takes one typed part out of a boxed item. The item has to be an object array as the facade makes
// it, because the cast converts the pointer without a check; count is the number of parts the
// item's kind has.
template <class T>
engine::Ref<T> partOf(MonoObject* item, std::size_t index, std::size_t count) {
  auto* parts = reinterpret_cast<MonoArray*>(item);
  // The length tells the two kinds apart: a renderer item has two parts and a mesh item three. A
  // mesh item given where a renderer item belongs stops here and does not lose its third part
  // unnoticed.
  if (!parts || mono_array_length(parts) != count) throw engine::ArgumentException("the value has the wrong shape");
  return engine::Ref<T>(scripting::Marshal<T*>::fromManaged(mono_array_get(parts, MonoObject*, index)));
}
template <class T>
void setPart(MonoArray* parts, std::size_t index, const engine::Ref<T>& value) {
  // An object reference must be stored with mono_array_setref and not by plain assignment, so that
  // the garbage collector learns of it through its write barrier.
  mono_array_setref(parts, index, scripting::Marshal<engine::Ref<T>>::toManaged(value));
}

// Converts the items of childRenderers, toBox when a script reads one and fromBox when it writes
// one. The slots are an agreement with the facade, the renderer at 0 and the cached mesh at 1, and
// a change has to be made in both functions and in the facade.
struct ChildRenderers {
  using Item = PostEffectMaskRenderer::ChildRenderer;
  static MonoObject* toBox(const Item& c) {
    MonoArray* parts = objects(2);
    setPart(parts, 0, c.renderer);
    setPart(parts, 1, c.cachedMesh);
    return reinterpret_cast<MonoObject*>(parts);
  }
  static Item fromBox(MonoObject* item) {
    // The braces fill the item by position, so the parts stand in the order of its members. The 2
    // is the length toBox creates.
    return {partOf<engine::Renderer>(item, 0, 2), partOf<engine::Mesh>(item, 1, 2)};
  }
};

// The same conversion for childMeshes with three slots: mesh filter, skinned mesh renderer and
// transform, in that order. The item's member for the second is called skinnedMeshFilter, but it
// holds an engine::SkinnedMeshRenderer.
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
  // The table's own key is ignored: scripts see the shape as the key as well as the value, which
  // is what makes the table look like a set to them.
  static MonoObject* key(const kyFramework::Key&, const Shape& shape) {
    return scripting::Marshal<Shape>::toManaged(shape);
  }
  static MonoObject* value(const kyFramework::Key&, const Shape& shape) {
    return scripting::Marshal<Shape>::toManaged(shape);
  }
  // The native key is built from the shape itself, so a lookup with a script's shape leads to the
  // entry stored under that shape.
  static kyFramework::Key keyFrom(MonoObject* key) { return kyFramework::Key(shapeOf(key)); }
  // The value is taken from the key and the second argument is ignored, so a script cannot store
  // one shape under another.
  static Shape valueFrom(MonoObject* key, MonoObject*) { return shapeOf(key); }

 private:
  // Both conversions pass through here, so a null shape is refused for lookups and for additions
  // alike, before a key is made from it.
  static Shape shapeOf(MonoObject* script) {
    PostEffectMaskRenderer* shape = scripting::Marshal<PostEffectMaskRenderer*>::fromManaged(script);
    if (!shape) throw engine::ArgumentNullException("item");
    return Shape(shape);
  }
};

// Makes a getter out of a pointer to a static. The static is read when a script asks, not when the
// table is filled, so binding does not depend on its having been set up by then. The value is
// returned as a copy and no setter is paired with it, so scripts can read these properties and not
// assign them.
template <auto Value>
auto uniform() {
  return *Value;
}

}  // namespace

// Binds the manager, the effects with their base first, the mask's options and shapes, and the
// shader property numbers. PostEffectBase comes before the two effects that name it as their base.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // enabled starts out false, so a script has to call SetEnabled(true) before AddPostEffect does
  // anything. The three internal OfType entries take the effect's class as an ordinary argument;
  // the facade's generic methods stand in front of them.
  table.bindStaticClass("Manager", "PostEffectManager")
      .doc("Adds, finds and removes an image effect component on a camera. A camera that is null or destroyed "
           "means the main camera; adding is gated by enabled, finding and removing are not.")
      .staticProperty<SCRIPTING_STATIC_FIELD(&PostEffectManager::enabled)>(
          "enabled", doc("Whether AddPostEffect adds anything (false at first)."))
      .staticProperty<&mainCam, &setMainCam>("mainCam", doc("The cached main camera; null until GetMainCamera "
                                                            "fetched it."))
      .staticMethod<&PostEffectManager::GetMainCamera>(
          "GetMainCamera", doc("mainCam, fetched again from the scene when it is null or destroyed; null when the "
                               "scene has no main camera."))
      .staticMethod<&PostEffectManager::SetEnabled>("SetEnabled", MemberOptions{"value"}.doc("Sets enabled."))
      .staticMethod<&addPostEffect>("AddPostEffectOfType", scripting::internalMember())
      .staticMethod<&getPostEffect>("GetPostEffectOfType", scripting::internalMember())
      .staticMethod<&removePostEffect>("RemovePostEffectOfType", scripting::internalMember());

  // Not marked addable, unlike the two effects below. The support flags say something about the
  // device only after CheckSupport has run. On a device without half-float textures,
  // CheckSupport(false) returns true and sets supportHDRTextures to false, while
  // CheckSupport(false, true) disables the effect and returns false. Of the two CreateMaterial
  // entries, one returns the material at once from a shader in hand, and the other returns nothing
  // and delivers it through the callback.
  table.bindClass<PostEffectBase>("PostEffect", "PostEffectBase")
      .doc("The base of the camera image effects: it loads its shaders from a content bundle, makes and owns its "
           "materials (destroyed with it), and disables itself where the device cannot run a shader. It calls "
           "CheckResources in its first frame.")
      .base<engine::Behaviour>()
      .property<SCRIPTING_FIELD(&PostEffectBase::supportHDRTextures)>(
          "supportHDRTextures", doc("Whether half-float render textures are available (true until CheckSupport "
                                    "finds otherwise)."))
      .property<SCRIPTING_FIELD(&PostEffectBase::supportDX11)>(
          "supportDX11", doc("Whether the device runs shader level 50 and compute shaders (false until "
                             "CheckSupport finds it does)."))
      .property<SCRIPTING_FIELD(&PostEffectBase::isSupported)>(
          "isSupported", doc("False once the effect disabled itself as unsupported (true at first)."))
      .property<&scripting::memberLive<&PostEffectBase::createdMaterials>>("createdMaterialsContainer",
                                                                           scripting::internalMember())
      .method<&PostEffectBase::CheckResources>(
          "CheckResources", doc("Requests the effect's shaders and returns isSupported; the base form only warns "
                                "that a derived effect should override it."))
      .method<&loadMaterial>(
          "CreateMaterial", MemberOptions{"abName", "shaderName", "callback"}.doc(
                                "Loads the shader shaderName from the bundle abName; once it has arrived, calls "
                                "callback with a material made on it (null when it cannot run here) and whether "
                                "the shader runs here. A shader that arrives as none never calls back. A null "
                                "callback throws ArgumentNullException; without a resource manager it throws "
                                "NullReferenceException."))
      .method<&createMaterial>(
          "CreateMaterial", MemberOptions{"shader"}.doc(
                                "A new material on the shader, owned by the effect (in createdMaterials). Null, "
                                "with a host warning, when the shader is missing, or cannot run here (the effect "
                                "then disables itself)."))
      .method<&PostEffectBase::NotSupported>("NotSupported",
                                             doc("Disables the effect and sets isSupported to false."))
      .method<&checkSupport>(
          "CheckSupport", MemberOptions{"needDepth"}.doc(
                              "Measures the device (supportHDRTextures, supportDX11) and returns true, or, when "
                              "needDepth is set and depth textures are not available, disables the effect and "
                              "returns false. With depth, the camera renders a depth texture."))
      .method<&checkSupportHdr>("CheckSupport", MemberOptions{"needDepth", "needHdr"}.doc(
                                                    "As CheckSupport(needDepth), and also disables the effect and "
                                                    "returns false when needHdr is set without half-float render "
                                                    "textures."))
      .method<&PostEffectBase::Dx11Support>("Dx11Support", doc("supportDX11."))
      .method<&PostEffectBase::ReportAutoDisable>(
          "ReportAutoDisable", doc("Writes the host warning that the effect was disabled as not supported on the "
                                   "current platform."))
      .method<&PostEffectBase::RemoveCreatedMaterials>(
          "RemoveCreatedMaterials", doc("Destroys every material the effect made, in order, and empties "
                                        "createdMaterials."))
      .method<&describe>("ToString", scripting::overriding());

  // ccMaterial is a plain field, so assigning another material changes what the image is drawn
  // through and nothing more: the one the effect made stays in createdMaterials and is destroyed
  // from there.
  table.bindClass<SightBackground>("PostEffect", "SightBackground")
      .doc("A full-screen effect drawn with one material, made from the \"SightBackground\" shader of the bundle "
           "\"shader/posteffect.ab\"; until that material exists the camera image passes through unchanged.")
      .base<PostEffectBase>()
      .addable()
      .property<SCRIPTING_FIELD(&SightBackground::ccMaterial)>(
          "ccMaterial", doc("The material the image is drawn through; null until its shader has loaded."))
      .property<SCRIPTING_FIELD(&SightBackground::sightBackgroundShader)>("sightBackgroundShader",
                                                                          doc("Kept for the scripts; not read."))
      .property<SCRIPTING_FIELD(&SightBackground::backgroundColor)>(
          "backgroundColor", doc("Kept for the scripts (opaque black at first); not read."));

  // The 0 and 1 are the enum's own values and not event numbers. GetCBEvent does the translation,
  // 0 to event 12 and anything else to event 18.
  table
      .bindEnum<PostEffectMask::MaskCaptureMode>(
          "PostEffect", "PostEffectMask.MaskCaptureMode",
          {{"BeforeOpaqueEffects", 0, "The mask is drawn before the camera's opaque image effects (event 12)."},
           {"BeforeEffects", 1, "The mask is drawn before the camera's image effects (event 18)."}})
      .doc("The camera event at which a PostEffectMask draws its mask.");
  // There are two opacities to keep apart: this one is the mask's alpha outside the shapes, and
  // the one in the options is the alpha inside them. With the starting values, 0 outside and 1
  // inside, the effects show inside the shapes alone. At 0.25 outside, the surroundings are a
  // quarter processed and three quarters unprocessed, and invert turns that round. maskRenderers
  // crosses through ShapeEntries, which shows the native table to scripts as a set.
  table.bindClass<PostEffectMask>("PostEffect", "PostEffectMask")
      .doc("Limits its camera's image effects to a mask: before the effects run it draws the mask (its shapes, a "
           "full-screen texture) into the alpha of the camera image and keeps an unprocessed copy; after them it "
           "mixes the processed image with that copy by the mask's alpha. It must sit on an object with a camera; "
           "its shaders come from \"shader/posteffect.ab\", and until they have loaded the image passes through.")
      .base<PostEffectBase>()
      .addable()
      .property<SCRIPTING_FIELD(&PostEffectMask::opacity)>(
          "opacity", doc("The mask's alpha outside every shape (0 at first): 1 lets the effects through there, 0 "
                         "keeps the unprocessed image."))
      .property<SCRIPTING_FIELD(&PostEffectMask::invert)>(
          "invert", doc("Swaps the processed and the unprocessed image in the final mix (false at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMask::blur)>(
          "blur", doc("The blur size of the mask; it is blurred only when above 0.000001 (0 at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMask::captureMode)>(
          "captureMode", doc("The camera event the mask is drawn at (BeforeOpaqueEffects at first); a change "
                             "moves the mask to the new event at the camera's next render."))
      .property<SCRIPTING_FIELD(&PostEffectMask::fullScreenTexture)>(
          "fullScreenTexture", doc("When set, drawn over the whole mask before the shapes."))
      .property<SCRIPTING_FIELD(&PostEffectMask::renderersEnabled)>(
          "renderersEnabled", doc("Whether the attached shapes are drawn (true at first)."))
      .property<&globalOptions, &setGlobalOptions>(
          "globalRendererOptions", doc("The options of every shape that does not override them. The set read is "
                                       "the mask's own, so a change shows in the next frame; null throws "
                                       "ArgumentNullException."))
      .property<&scripting::memberLive<&PostEffectMask::maskRenderers, ShapeEntries>>("maskRenderersContainer",
                                                                                      scripting::internalMember())
      .method<&PostEffectMask::GetCBEvent>(
          "GetCBEvent", doc("The camera event for captureMode: before the opaque image effects (12) for "
                            "BeforeOpaqueEffects, else before the image effects (18)."))
      .staticMethod<&PostEffectMask::Destroy>("Destroy", MemberOptions{"obj"}.doc(
                                                             "Destroys the object unless it is null or destroyed."));

  // Bound without a base, as it is a value set and not a component. A shape that overrides the
  // options has its own opacity, scale, extrude and texture; depthTest and cullMode are bound here
  // alone, not on the shape.
  table.bindClass<RendererOptions>("PostEffect", "PostEffectMask.RendererOptions")
      .staticMethod<&attachOptions>("Attach", scripting::internalMember())
      .property<SCRIPTING_FIELD(&RendererOptions::opacity)>(
          "opacity", doc("The mask's alpha inside the shapes (1 at first)."))
      .property<SCRIPTING_FIELD(&RendererOptions::scale)>(
          "scale", doc("A scale applied to each shape's meshes in their own space ((1, 1, 1) at first)."))
      .property<SCRIPTING_FIELD(&RendererOptions::extrude)>(
          "extrude", doc("How far the shapes are pushed out along their normals, for the shader's \"_Extrude\" "
                         "(0 at first)."))
      .property<SCRIPTING_FIELD(&RendererOptions::texture)>(
          "texture", doc("A texture the shapes are drawn with, for the shader's \"_MainTex\" (none at first)."))
      .property<SCRIPTING_FIELD(&RendererOptions::depthTest)>(
          "depthTest", doc("Whether the shapes are hidden behind nearer scene depth (true at first)."))
      .property<SCRIPTING_FIELD(&RendererOptions::cullMode)>(
          "cullMode", doc("Which faces of the shapes are culled (Off at first)."));

  // The mode decides which of the shape's other settings count. Setting customMesh has no effect
  // until mode is UseCustomMesh, and a shape's opacity stops counting under UseRenderers.
  table
      .bindEnum<PostEffectMaskRenderer::Mode>(
          "PostEffect", "PostEffectMaskRenderer.Mode",
          {{"UseMeshes", 0, "Draws the gathered meshes (childMeshes) with the shape's options."},
           {"UseRenderers", 1, "Draws the gathered renderers (childRenderers) as they are; the shape's opacity, "
                               "scale, extrude and texture have no effect."},
           {"UseCustomMesh", 2, "Draws customMesh at the shape's transform; nothing without it."}})
      .doc("How a PostEffectMaskRenderer draws its shape into the mask.");
  // overrideGlobalOptions starts out true, so a new shape ignores the mask's
  // globalRendererOptions: setting the opacity there to 0.5 leaves the shape at its own 1 until
  // the override is switched off. mask and includeChildren go through setters because assigning
  // them has further effects, moving the shape between sets or gathering again, while the
  // remaining settings are stored as plain fields. UpdateChildren refreshes both lists, and the
  // two methods after it refresh one each.
  table.bindClass<PostEffectMaskRenderer>("PostEffect", "PostEffectMaskRenderer")
      .doc("Marks an object (and, by choice, its children) as a shape of a PostEffectMask: it belongs to one "
           "mask's set at a time and gathers the renderers and meshes it draws with. A child that carries a shape "
           "of its own is left out with its whole subtree. A disabled shape stays in the set and is skipped.")
      .base<engine::Behaviour>()
      .addable()
      .property<&PostEffectMaskRenderer::mask, &PostEffectMaskRenderer::setMask>(
          "mask", doc("The mask whose set holds this shape, or null. Assigning moves the shape from its old mask's "
                      "set to the new one's."))
      .property<&PostEffectMaskRenderer::includeChildren, &PostEffectMaskRenderer::setIncludeChildren>(
          "includeChildren",
          doc("Whether child objects are gathered too (true at first); a change gathers again at once."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::mode)>("mode",
                                                                doc("How the shape is drawn (UseMeshes at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::customMesh)>(
          "customMesh", doc("The mesh drawn in UseCustomMesh mode; without it that mode draws nothing."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::overrideGlobalOptions)>(
          "overrideGlobalOptions", doc("Whether this shape draws with its own opacity, scale, extrude and texture "
                                       "instead of the mask's globalRendererOptions (true at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::opacity)>(
          "opacity", doc("The mask's alpha inside this shape, when overriding (1 at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::scale)>(
          "scale", doc("The scale of this shape's meshes, when overriding ((1, 1, 1) at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::extrude)>(
          "extrude", doc("How far this shape is pushed out along its normals, when overriding (0 at first)."))
      .property<SCRIPTING_FIELD(&PostEffectMaskRenderer::texture)>(
          "texture", doc("The texture this shape is drawn with, when overriding and set."))
      .property<&scripting::memberLive<&PostEffectMaskRenderer::childRenderers, ChildRenderers>>(
          "childRenderersContainer", scripting::internalMember())
      .property<&scripting::memberLive<&PostEffectMaskRenderer::childMeshes, ChildMeshes>>("childMeshesContainer",
                                                                                           scripting::internalMember())
      .method<&PostEffectMaskRenderer::UpdateChildren>("UpdateChildren",
                                                       doc("Gathers the renderers and the meshes again."))
      .method<&PostEffectMaskRenderer::UpdateChildRenderers>(
          "UpdateChildRenderers", doc("Gathers childRenderers again from the object (and its children)."))
      .method<&PostEffectMaskRenderer::UpdateChildMeshes>(
          "UpdateChildMeshes", doc("Gathers childMeshes again from the object (and its children)."));

  // Each entry has a getter and no setter. In most entries the script name is the shader
  // property's name, but attenDisID stands for "_AttenDis" and localPlayerWorldPosID for
  // "_localPlayerWorldPos". Shader_ABName is the odd one out, a bundle name and not a number; the
  // uniform template copes with both because it returns whatever type the static has.
  table.bindStaticClass("PostEffect", "Uniforms")
      .doc("The shader property numbers the image effects and the field of view set, each looked up once, and "
           "the bundle of the effects' shaders.")
      .staticProperty<&uniform<&PostEffect::Uniforms::Shader_ABName>>(
          "Shader_ABName", doc("The bundle of the effects' shaders, \"shader/posteffect.ab\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_MainTex>>("_MainTex", doc("The number of \"_MainTex\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_Color>>("_Color", doc("The number of \"_Color\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_ColorMask>>("_ColorMask",
                                                                   doc("The number of \"_ColorMask\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_CullMode>>("_CullMode", doc("The number of \"_CullMode\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_DepthComp>>("_DepthComp",
                                                                   doc("The number of \"_DepthComp\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_SrcFactor>>("_SrcFactor",
                                                                   doc("The number of \"_SrcFactor\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_DstFactor>>("_DstFactor",
                                                                   doc("The number of \"_DstFactor\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_BlurSize>>("_BlurSize", doc("The number of \"_BlurSize\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_BlurTempRT>>(
          "_BlurTempRT", doc("The number of \"_BlurTempRT\", the name of the blur's temporary render texture."))
      .staticProperty<&uniform<&PostEffect::Uniforms::_Extrude>>("_Extrude", doc("The number of \"_Extrude\"."))
      .staticProperty<&uniform<&PostEffect::Uniforms::attenDisID>>(
          "attenDisID", doc("The number of \"_AttenDis\", the global view radius of the field of view."))
      .staticProperty<&uniform<&PostEffect::Uniforms::localPlayerWorldPosID>>(
          "localPlayerWorldPosID",
          doc("The number of \"_localPlayerWorldPos\", the global world position of the local player."));
}
