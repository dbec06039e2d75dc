// What scripts draw with: cameras, shaders and materials (with the per-renderer copies),
// renderers and meshes, render textures, blits, reading pixels back and screenshots, tags.
#include "engine/content/asset_store.h"
#include "engine/content/material.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/image/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using namespace engine;

// Overloads as scripts see them: by name or by property id.
float getFloat(Material& m, const std::string& name) { return m.GetFloat(name); }
float getFloatId(Material& m, int id) { return m.GetFloat(id); }
void setFloat(Material& m, const std::string& name, float v) { m.SetFloat(name, v); }
void setFloatId(Material& m, int id, float v) { m.SetFloat(id, v); }
int getInt(Material& m, const std::string& name) { return m.GetInt(name); }
void setInt(Material& m, const std::string& name, int v) { m.SetInt(name, v); }
void setIntId(Material& m, int id, int v) { m.SetInt(id, v); }
Color getColor(Material& m, const std::string& name) { return m.GetColor(name); }
Color getColorId(Material& m, int id) { return m.GetColor(id); }
void setColor(Material& m, const std::string& name, const Color& v) { m.SetColor(name, v); }
void setColorId(Material& m, int id, const Color& v) { m.SetColor(id, v); }
Vector4 getVector(Material& m, const std::string& name) { return m.GetVector(name); }
void setVector(Material& m, const std::string& name, const Vector4& v) { m.SetVector(name, v); }
void setVectorId(Material& m, int id, const Vector4& v) { m.SetVector(id, v); }
Texture* getTexture(Material& m, const std::string& name) { return m.GetTexture(name); }
void setTexture(Material& m, const std::string& name, Texture* t) { m.SetTexture(name, t); }
void setTextureId(Material& m, int id, Texture* t) { m.SetTexture(id, t); }
bool hasProperty(Material& m, const std::string& name) { return m.HasProperty(name); }
bool hasPropertyId(Material& m, int id) { return m.HasProperty(id); }
Material* newMaterial(Shader* shader) { return Material::Create(shader); }
Material* copyMaterial(Material* source) {
  if (!source) throw ArgumentNullException("source");
  return Material::Create(*source);
}
void copyProperties(Material& m, Material* source) {
  if (!source) throw ArgumentNullException("mat");
  m.CopyPropertiesFromMaterial(*source);
}
Color materialColor(Material& m) { return m.color(); }
void setMaterialColor(Material& m, const Color& c) { m.setColor(c); }
Texture* mainTexture(Material& m) { return m.mainTexture(); }
void setMainTexture(Material& m, Texture* t) { m.setMainTexture(t); }

int propertyToId(const std::string& name) { return Shader::PropertyToID(name); }
void globalFloat(const std::string& name, float v) { Shader::SetGlobalFloat(name, v); }
void globalColor(const std::string& name, const Color& v) { Shader::SetGlobalColor(name, v); }
void globalVector(const std::string& name, const Vector4& v) { Shader::SetGlobalVector(name, v); }
void globalTexture(const std::string& name, Texture* t) { Shader::SetGlobalTexture(name, t); }
float getGlobalFloat(const std::string& name) { return Shader::GetGlobalFloat(name); }
int renderQueue(Shader& s) { return s.renderQueue(); }

Mesh* newMesh() { return Mesh::Create(); }
std::vector<Vector3> meshVertices(Mesh& m) { return m.vertices; }
void setMeshVertices(Mesh& m, const std::vector<Vector3>& v) {
  m.vertices = v;
  m.MarkModified();
}
std::vector<int> meshTriangles(Mesh& m) { return m.triangles; }
void setMeshTriangles(Mesh& m, const std::vector<int>& t) { m.SetTriangles(t, 0); }
std::vector<Vector2> meshUv(Mesh& m) {
  std::vector<Vector2> out;
  for (const auto& v : m.uv[0]) out.emplace_back(v.x, v.y);
  return out;
}
void setMeshUv(Mesh& m, const std::vector<Vector2>& uv) { m.SetUVs(0, uv); }
std::vector<Color> meshColors(Mesh& m) { return m.colors; }
void setMeshColors(Mesh& m, const std::vector<Color>& c) {
  m.colors = c;
  m.MarkModified();
}
void setTriangles(Mesh& m, const std::vector<int>& t, int subMesh) { m.SetTriangles(t, subMesh); }
std::vector<int> getTriangles(Mesh& m, int subMesh) { return m.GetTriangles(subMesh); }
Mesh* sharedMesh(MeshFilter& f) { return f.sharedMesh.tryGet(); }
void setSharedMesh(MeshFilter& f, Mesh* mesh) { f.sharedMesh = Ref<Mesh>(mesh); }

RenderTexture* newRenderTexture(int w, int h, int depth) { return RenderTexture::New(w, h, depth); }
RenderTexture* newRenderTextureOf(int w, int h, int depth, RenderTextureFormat f) {
  return RenderTexture::New(w, h, depth, f);
}
RenderTexture* temporary(int w, int h) { return RenderTexture::GetTemporary(w, h); }
RenderTexture* temporaryDepth(int w, int h, int depth) { return RenderTexture::GetTemporary(w, h, depth); }
RenderTexture* temporaryOf(int w, int h, int depth, RenderTextureFormat f) {
  return RenderTexture::GetTemporary(w, h, depth, f);
}

void blit(Texture* source, RenderTexture* dest) { Graphics::Blit(source, dest); }
void blitWith(Texture* source, RenderTexture* dest, Material* m) { Graphics::Blit(source, dest, m); }
void blitPass(Texture* source, RenderTexture* dest, Material* m, int pass) { Graphics::Blit(source, dest, m, pass); }

void readPixels(Texture2D& t, const Rect& source, int x, int y) { t.ReadPixels(source, x, y); }
void readPixelsMips(Texture2D& t, const Rect& source, int x, int y, bool mips) { t.ReadPixels(source, x, y, mips); }
void captureScreenshot(const std::string& path) {
  std::string error;
  if (!ScreenCapture::CaptureScreenshot(path, &error)) Debug::LogError(error);
}

Mesh* skinnedMesh(SkinnedMeshRenderer& r) { return r.sharedMesh.tryGet(); }
void setSkinnedMesh(SkinnedMeshRenderer& r, Mesh* mesh) { r.sharedMesh = mesh; }
Mesh* particleMesh(ParticleSystemRenderer& r) { return r.mesh.tryGet(); }
void setParticleMesh(ParticleSystemRenderer& r, Mesh* mesh) { r.mesh = mesh; }
RenderTexture* cameraTarget(Camera& c) { return c.targetTexture(); }
void setCameraTarget(Camera& c, RenderTexture* t) { c.setTargetTexture(t); }
Vector3 worldToScreen(Camera& c, const Vector3& p) { return c.WorldToScreenPoint(p); }
Vector3 screenToWorld(Camera& c, const Vector3& p) { return c.ScreenToWorldPoint(p); }
Vector3 worldToViewport(Camera& c, const Vector3& p) { return c.WorldToViewportPoint(p); }
Vector3 viewportToWorld(Camera& c, const Vector3& p) { return c.ViewportToWorldPoint(p); }
Vector3 screenToViewport(Camera& c, const Vector3& p) { return c.ScreenToViewportPoint(p); }
Vector3 viewportToScreen(Camera& c, const Vector3& p) { return c.ViewportToScreenPoint(p); }
std::vector<Camera*> allCameras() { return Camera::allCameras(); }
int allCamerasCount() { return int(Camera::allCameras().size()); }

std::string tagOf(GameObject& g) { return g.tag(); }
void setTag(GameObject& g, const std::string& tag) { g.setTag(tag); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<FilterMode>("Engine", "FilterMode", {{"Point", 0}, {"Bilinear", 1}, {"Trilinear", 2}});
  table.bindEnum<TextureWrapMode>("Engine", "TextureWrapMode", {{"Repeat", 0}, {"Clamp", 1}, {"Mirror", 2}});
  table.bindEnum<RenderTextureFormat>(
      "Engine", "RenderTextureFormat",
      {{"ARGB32", 0}, {"Depth", 1}, {"ARGBHalf", 2}, {"Default", 7}, {"ARGBFloat", 11}, {"RHalf", 15}, {"R8", 16}});
  table.bindEnum<CameraClearFlags>("Engine", "CameraClearFlags",
                                   {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
  table.bindEnum<BlendMode>("Engine.Rendering", "BlendMode",
                            {{"Zero", 0},
                             {"One", 1},
                             {"DstColor", 2},
                             {"SrcColor", 3},
                             {"OneMinusDstColor", 4},
                             {"SrcAlpha", 5},
                             {"OneMinusSrcColor", 6},
                             {"DstAlpha", 7},
                             {"OneMinusDstAlpha", 8},
                             {"SrcAlphaSaturate", 9},
                             {"OneMinusSrcAlpha", 10}});
  table.bindEnum<CompareFunction>("Engine.Rendering", "CompareFunction",
                                  {{"Disabled", 0},
                                   {"Never", 1},
                                   {"Less", 2},
                                   {"Equal", 3},
                                   {"LessEqual", 4},
                                   {"Greater", 5},
                                   {"NotEqual", 6},
                                   {"GreaterEqual", 7},
                                   {"Always", 8}});
  table.bindEnum<StencilOp>("Engine.Rendering", "StencilOp",
                            {{"Keep", 0},
                             {"Zero", 1},
                             {"Replace", 2},
                             {"IncrementSaturate", 3},
                             {"DecrementSaturate", 4},
                             {"Invert", 5},
                             {"IncrementWrap", 6},
                             {"DecrementWrap", 7}});
  table.bindEnum<CullMode>("Engine.Rendering", "CullMode", {{"Off", 0}, {"Front", 1}, {"Back", 2}});
  table.bindEnum<CameraEvent>("Engine.Rendering", "CameraEvent",
                              {{"BeforeImageEffectsOpaque", 12}, {"BeforeImageEffects", 18}});
  table.bindEnum<ColorWriteMask>("Engine.Rendering", "ColorWriteMask",
                                 {{"Alpha", 1}, {"Blue", 2}, {"Green", 4}, {"Red", 8}, {"All", 15}});

  table.bindClass<Texture>("Engine", "Texture")
      .base<Object>()
      .property<&Texture::width>("width")
      .property<&Texture::height>("height")
      .property<&Texture::filterMode, &Texture::setFilterMode>("filterMode")
      .property<&Texture::wrapMode, &Texture::setWrapMode>("wrapMode");

  table.bindClass<Texture2D>("Engine", "Texture2D")
      .method<&readPixels>("ReadPixels", {"source", "destX", "destY"})
      .method<&readPixelsMips>("ReadPixels", {"source", "destX", "destY", "recalculateMipMaps"});

  table.bindClass<Shader>("Engine", "Shader")
      .base<Object>()
      .property<&renderQueue>("renderQueue")
      .staticMethod<&Shader::Find>("Find", {"name"})
      .staticMethod<&propertyToId>("PropertyToID", {"name"})
      .staticMethod<&globalFloat>("SetGlobalFloat", {"name", "value"})
      .staticMethod<&globalColor>("SetGlobalColor", {"name", "value"})
      .staticMethod<&globalVector>("SetGlobalVector", {"name", "value"})
      .staticMethod<&globalTexture>("SetGlobalTexture", {"name", "value"})
      .staticMethod<&getGlobalFloat>("GetGlobalFloat", {"name"});

  table.bindClass<Material>("Engine", "Material")
      .base<Object>()
      .constructor<&newMaterial>({"shader"})
      .constructor<&copyMaterial>({"source"})
      .property<&Material::shader, &Material::setShader>("shader")
      .property<&Material::renderQueue, &Material::setRenderQueue>("renderQueue")
      .property<&materialColor, &setMaterialColor>("color")
      .property<&mainTexture, &setMainTexture>("mainTexture")
      .property<&Material::shaderKeywords, &Material::setShaderKeywords>("shaderKeywords")
      .method<&hasProperty>("HasProperty", {"name"})
      .method<&hasPropertyId>("HasProperty", {"nameID"})
      .method<&getFloat>("GetFloat", {"name"})
      .method<&getFloatId>("GetFloat", {"nameID"})
      .method<&setFloat>("SetFloat", {"name", "value"})
      .method<&setFloatId>("SetFloat", {"nameID", "value"})
      .method<&getInt>("GetInt", {"name"})
      .method<&setInt>("SetInt", {"name", "value"})
      .method<&setIntId>("SetInt", {"nameID", "value"})
      .method<&getColor>("GetColor", {"name"})
      .method<&getColorId>("GetColor", {"nameID"})
      .method<&setColor>("SetColor", {"name", "value"})
      .method<&setColorId>("SetColor", {"nameID", "value"})
      .method<&getVector>("GetVector", {"name"})
      .method<&setVector>("SetVector", {"name", "value"})
      .method<&setVectorId>("SetVector", {"nameID", "value"})
      .method<&getTexture>("GetTexture", {"name"})
      .method<&setTexture>("SetTexture", {"name", "value"})
      .method<&setTextureId>("SetTexture", {"nameID", "value"})
      .method<&Material::EnableKeyword>("EnableKeyword", {"keyword"})
      .method<&Material::DisableKeyword>("DisableKeyword", {"keyword"})
      .method<&Material::IsKeywordEnabled>("IsKeywordEnabled", {"keyword"})
      .method<&copyProperties>("CopyPropertiesFromMaterial", {"mat"});

  table.bindClass<Mesh>("Engine", "Mesh")
      .base<Object>()
      .constructor<&newMesh>()
      .property<&meshVertices, &setMeshVertices>("vertices")
      .property<&meshTriangles, &setMeshTriangles>("triangles")
      .property<&meshUv, &setMeshUv>("uv")
      .property<&meshColors, &setMeshColors>("colors")
      .property<&Mesh::vertexCount>("vertexCount")
      .property<&Mesh::subMeshCount, &Mesh::setSubMeshCount>("subMeshCount")
      .method<&setTriangles>("SetTriangles", {"triangles", "submesh"})
      .method<&getTriangles>("GetTriangles", {"submesh"})
      .method<&Mesh::Clear>("Clear");

  table.bindClass<MeshFilter>("Engine", "MeshFilter")
      .base<Component>()
      .addable()
      .property<&sharedMesh, &setSharedMesh>("sharedMesh")
      .property<&sharedMesh, &setSharedMesh>("mesh");

  table.bindClass<Renderer>("Engine", "Renderer")
      .base<Component>()
      .property<&Renderer::enabled, &Renderer::setEnabled>("enabled")
      .property<&Renderer::isVisible>("isVisible")
      .property<&Renderer::sharedMaterial, &Renderer::setSharedMaterial>("sharedMaterial")
      .property<&Renderer::material, &Renderer::setMaterial>("material")
      .property<&Renderer::sharedMaterials, &Renderer::setSharedMaterials>("sharedMaterials")
      .property<&Renderer::materials>("materials")
      .property<&Renderer::sortingOrder, &Renderer::setSortingOrder>("sortingOrder");

  table.bindClass<MeshRenderer>("Engine", "MeshRenderer").base<Renderer>().addable();
  table.bindClass<SkinnedMeshRenderer>("Engine", "SkinnedMeshRenderer")
      .base<Renderer>()
      .addable()
      .property<&skinnedMesh, &setSkinnedMesh>("sharedMesh");
  table.bindClass<ParticleSystemRenderer>("Engine", "ParticleSystemRenderer")
      .base<Renderer>()
      .addable()
      .property<&particleMesh, &setParticleMesh>("mesh");

  table.bindClass<RenderTexture>("Engine", "RenderTexture")
      .base<Texture>()
      .constructor<&newRenderTexture>({"width", "height", "depth"})
      .constructor<&newRenderTextureOf>({"width", "height", "depth", "format"})
      .property<&RenderTexture::depth>("depth")
      .property<&RenderTexture::format>("format")
      .method<&RenderTexture::Create>("Create")
      .method<&RenderTexture::Release>("Release")
      .method<&RenderTexture::IsCreated>("IsCreated")
      .method<&RenderTexture::DiscardContents>("DiscardContents")
      .staticProperty<&RenderTexture::active, &RenderTexture::setActive>("active")
      .staticMethod<&RenderTexture::SupportsRenderTextureFormat>("SupportsRenderTextureFormat", {"format"})
      .staticMethod<&temporary>("GetTemporary", {"width", "height"})
      .staticMethod<&temporaryDepth>("GetTemporary", {"width", "height", "depthBuffer"})
      .staticMethod<&temporaryOf>("GetTemporary", {"width", "height", "depthBuffer", "format"})
      .staticMethod<&RenderTexture::ReleaseTemporary>("ReleaseTemporary", {"temp"});

  table.bindStaticClass("Engine", "Graphics")
      .staticMethod<&blit>("Blit", {"source", "dest"})
      .staticMethod<&blitWith>("Blit", {"source", "dest", "mat"})
      .staticMethod<&blitPass>("Blit", {"source", "dest", "mat", "pass"});

  table.bindStaticClass("Engine", "ScreenCapture")
      .staticMethod<&captureScreenshot>("CaptureScreenshot", {"filename"})
      .staticMethod<&ScreenCapture::CaptureScreenshotAsTexture>("CaptureScreenshotAsTexture");

  table.bindClass<Camera>("Engine", "Camera")
      .base<Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&Camera::clearFlags)>("clearFlags")
      .property<SCRIPTING_FIELD(&Camera::backgroundColor)>("backgroundColor")
      .property<SCRIPTING_FIELD(&Camera::orthographic)>("orthographic")
      .property<SCRIPTING_FIELD(&Camera::orthographicSize)>("orthographicSize")
      .property<SCRIPTING_FIELD(&Camera::fieldOfView)>("fieldOfView")
      .property<SCRIPTING_FIELD(&Camera::nearClipPlane)>("nearClipPlane")
      .property<SCRIPTING_FIELD(&Camera::farClipPlane)>("farClipPlane")
      .property<SCRIPTING_FIELD(&Camera::cullingMask)>("cullingMask")
      .property<SCRIPTING_FIELD(&Camera::depth)>("depth")
      .property<SCRIPTING_FIELD(&Camera::rect)>("rect")
      .property<&Camera::pixelRect>("pixelRect")
      .property<&Camera::pixelWidth>("pixelWidth")
      .property<&Camera::pixelHeight>("pixelHeight")
      .property<&Camera::aspect>("aspect")
      .property<&cameraTarget, &setCameraTarget>("targetTexture")
      .method<&worldToScreen>("WorldToScreenPoint", {"position"})
      .method<&screenToWorld>("ScreenToWorldPoint", {"position"})
      .method<&worldToViewport>("WorldToViewportPoint", {"position"})
      .method<&viewportToWorld>("ViewportToWorldPoint", {"position"})
      .method<&screenToViewport>("ScreenToViewportPoint", {"position"})
      .method<&viewportToScreen>("ViewportToScreenPoint", {"position"})
      .method<&Camera::Render>("Render")
      .staticProperty<&Camera::main>("main")
      .staticProperty<&allCameras>("allCameras")
      .staticProperty<&allCamerasCount>("allCamerasCount");

  table.bindClass<GameObject>("Engine", "GameObject")
      .property<&tagOf, &setTag>("tag")
      .method<&GameObject::CompareTag>("CompareTag", {"tag"});
}
