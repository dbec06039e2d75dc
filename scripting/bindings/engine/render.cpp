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
// Each overload gets a C++ name of its own because the binding table takes function addresses as
// template arguments, and the address of an overloaded name would be ambiguous. getFloat and
// getFloatId are both bound as "GetFloat", so scripts still see one overloaded method. To add an
// overload, write another small function here and bind it under the same script name.
float getFloatId(Material& m, int id) { return m.GetFloat(id); }
// The name and id forms reach the same property when the id came from propertyToId for that name.
// Scripts that set a value often can look the number up once and keep it.
void setFloat(Material& m, const std::string& name, float v) { m.SetFloat(name, v); }
void setFloatId(Material& m, int id, float v) { m.SetFloat(id, v); }
// The value is read from a float property and cut towards zero: 2.9 gives 2 and -2.9 gives -2. A
// result of 0 can therefore mean a stored 0, a fraction such as 0.7, or no value at all.
int getInt(Material& m, const std::string& name) { return m.GetInt(name); }
// The integer lands in a float property, so GetFloat reads back what SetInt wrote: SetInt("_Mode",
// 5) gives 5.0. A float holds whole numbers exactly only up to 16777216; 16777217 would come back
// through GetFloat as 16777216.
void setInt(Material& m, const std::string& name, int v) { m.SetInt(name, v); }
void setIntId(Material& m, int id, int v) { m.SetInt(id, v); }
// Colours and vectors are read interchangeably: a value set with SetVector can be read here, and
// the other way round. A missing value gives (0, 0, 0, 0), which looks the same as a stored
// transparent black, so hasProperty is the way to tell whether the name is known.
Color getColor(Material& m, const std::string& name) { return m.GetColor(name); }
Color getColorId(Material& m, int id) { return m.GetColor(id); }
void setColor(Material& m, const std::string& name, const Color& v) { m.SetColor(name, v); }
void setColorId(Material& m, int id, const Color& v) { m.SetColor(id, v); }
Vector4 getVector(Material& m, const std::string& name) { return m.GetVector(name); }
void setVector(Material& m, const std::string& name, const Vector4& v) { m.SetVector(name, v); }
void setVectorId(Material& m, int id, const Vector4& v) { m.SetVector(id, v); }
// Returns the base type because a property can hold an image or a render texture. Null is an
// ordinary answer here, so callers must test it before use.
Texture* getTexture(Material& m, const std::string& name) { return m.GetTexture(name); }
// A null texture is passed on without a check because it has a meaning: it clears the property. Do
// not add the ArgumentNullException test that copyMaterial and copyProperties use.
void setTexture(Material& m, const std::string& name, Texture* t) { m.SetTexture(name, t); }
void setTextureId(Material& m, int id, Texture* t) { m.SetTexture(id, t); }
// Answers true for a property the shader merely declares, even when the material holds no value
// for it. So true here does not promise that getFloat will return anything but its 0 for a missing
// value.
bool hasProperty(Material& m, const std::string& name) { return m.HasProperty(name); }
bool hasPropertyId(Material& m, int id) { return m.HasProperty(id); }
// Hands the pointer to Material::Create as it came, null included. Shader.Find gives null for an
// unknown name, so such a null can arrive here directly from a script.
Material* newMaterial(Shader* shader) { return Material::Create(shader); }
// Copies into a separate material: later changes to the copy do not touch source. The parameter is
// a pointer so that null can be tested and reported as a script exception before it is
// dereferenced.
Material* copyMaterial(Material* source) {
  // The text is the parameter name scripts see in the constructor's MemberOptions; keep the two
  // the same, so that the exception names an argument the script author knows.
  if (!source) throw ArgumentNullException("source");
  // Dereferencing picks the Create overload that copies a material, as against the one in
  // newMaterial that takes a shader pointer.
  return Material::Create(*source);
}
// Copies into an existing material, which keeps its own shader; that is the difference from
// copyMaterial, where the shader comes along too. A value of source under a name this shader does
// not declare is left behind, unless this shader declares no properties at all.
void copyProperties(Material& m, Material* source) {
  // The exception says "mat", not "source", because "mat" is the parameter's name in the script
  // method.
  if (!source) throw ArgumentNullException("mat");
  m.CopyPropertiesFromMaterial(*source);
}
// The four functions from here to setMainTexture serve as getter and setter pairs for the script
// properties color and mainTexture, shorthands for "_Color" and "_MainTex". A shader that names
// its colour or texture differently is not reached through them; scripts then use SetColor or
// SetTexture with the name.
Color materialColor(Material& m) { return m.color(); }
void setMaterialColor(Material& m, const Color& c) { m.setColor(c); }
Texture* mainTexture(Material& m) { return m.mainTexture(); }
void setMainTexture(Material& m, Texture* t) { m.setMainTexture(t); }

// The number is what the id forms of the material calls take. It belongs to the name, not to a
// shader or material, so one number serves for every material that uses the name.
int propertyToId(const std::string& name) { return Shader::PropertyToID(name); }
// A global fills in for materials without a value of their own and comes before the shader's
// default. With a default of 1 and a global of 0.5, a material draws with 0.5; after SetFloat of
// 0.2 on that material it draws with 0.2, while the others stay at 0.5. GetFloat on a material
// reads its own values, so it does not show the global.
void globalFloat(const std::string& name, float v) { Shader::SetGlobalFloat(name, v); }
void globalColor(const std::string& name, const Color& v) { Shader::SetGlobalColor(name, v); }
void globalVector(const std::string& name, const Vector4& v) { Shader::SetGlobalVector(name, v); }
void globalTexture(const std::string& name, Texture* t) { Shader::SetGlobalTexture(name, t); }
// An unset name and a global set to 0 both give 0, so the result cannot tell them apart.
float getGlobalFloat(const std::string& name) { return Shader::GetGlobalFloat(name); }
// This is the shader's own queue. A material uses it until its renderQueue is set, and setting -1
// there returns to this number.
int renderQueue(Shader& s) { return s.renderQueue(); }

// Serves as the script constructor: "new Mesh()" in a script runs this function and receives the
// object that Mesh::Create made.
Mesh* newMesh() { return Mesh::Create(); }
// Returns the vector by value, so a script that changes an element of the array changes its copy
// alone. It must assign the array back to vertices for the mesh to change; reading once, editing
// many elements and assigning once also avoids a copy per element.
std::vector<Vector3> meshVertices(Mesh& m) { return m.vertices; }
// Replaces the positions as a whole. Build a mesh in the order vertices, then triangles, because
// the triangle setter checks each index against the vertices present: with three vertices set, {0,
// 1, 2} is accepted, while on a new, empty mesh the same indices throw ArgumentException.
void setMeshVertices(Mesh& m, const std::vector<Vector3>& v) {
  m.vertices = v;
  // vertices is a plain data member, so writing it tells nobody. MarkModified has to follow the
  // write, or what was derived from the old positions could stay in use. New setters that write a
  // channel directly need the same call.
  m.MarkModified();
}
// Reads the triangles field, which stands for sub-mesh 0; the other sub-meshes are read with
// getTriangles. As with the vertices, the script gets a copy.
std::vector<int> meshTriangles(Mesh& m) { return m.triangles; }
// Goes through SetTriangles rather than writing the field, so that the index check runs. Sub-mesh
// 0 can be named without a test because a mesh has at least one sub-mesh.
void setMeshTriangles(Mesh& m, const std::vector<int>& t) { m.SetTriangles(t, 0); }
// Builds the script's two-component list from x and y of each stored coordinate in channel 0. A
// further component, where one is stored, is not passed on, so reading uv and assigning it back is
// not a way to preserve it.
std::vector<Vector2> meshUv(Mesh& m) {
  std::vector<Vector2> out;
  // The order is kept, so out[i] belongs to vertex i. An empty channel skips the loop and gives an
  // empty array, not null.
  for (const auto& v : m.uv[0]) out.emplace_back(v.x, v.y);
  return out;
}
// Writes channel 0, the one meshUv reads. MarkModified is not called here because the change goes
// through a Mesh method, not through a bare field.
void setMeshUv(Mesh& m, const std::vector<Vector2>& uv) { m.SetUVs(0, uv); }
// An empty result means the mesh has no vertex colours; scripts should test the length before
// indexing it by vertex.
std::vector<Color> meshColors(Mesh& m) { return m.colors; }
// Writes the channel directly, as setMeshVertices does, and so has to mark the mesh as modified
// itself.
void setMeshColors(Mesh& m, const std::vector<Color>& c) {
  m.colors = c;
  m.MarkModified();
}
// The sub-mesh must exist first. A new mesh has one, so SetTriangles(t, 1) throws until
// subMeshCount is set to 2; after that, the triangles of sub-mesh 1 draw with the renderer's
// material at index 1.
void setTriangles(Mesh& m, const std::vector<int>& t, int subMesh) { m.SetTriangles(t, subMesh); }
std::vector<int> getTriangles(Mesh& m, int subMesh) { return m.GetTriangles(subMesh); }
// The filter keeps a reference that can outlive the mesh. tryGet turns an empty or dead reference
// into null, so a script sees a destroyed mesh as no mesh.
Mesh* sharedMesh(MeshFilter& f) { return f.sharedMesh.tryGet(); }
// Stores a reference to the mesh, not a copy: two filters given the same mesh both show a later
// change to its vertices. Null leaves the filter with nothing to draw.
void setSharedMesh(MeshFilter& f, Mesh* mesh) { f.sharedMesh = Ref<Mesh>(mesh); }

// Gives a texture of the caller's own, outside the pool that the temporary functions use. Passing
// it to ReleaseTemporary does nothing; Release frees its GPU storage.
RenderTexture* newRenderTexture(int w, int h, int depth) { return RenderTexture::New(w, h, depth); }
RenderTexture* newRenderTextureOf(int w, int h, int depth, RenderTextureFormat f) {
  return RenderTexture::New(w, h, depth, f);
}
// Calls and releases must pair up. A texture goes back to the pool only through ReleaseTemporary,
// so code that asks for one each frame without handing it back gets a new texture each time. After
// handing it back a script must stop using it, since a later request of the same size and format
// may receive the same object.
RenderTexture* temporary(int w, int h) { return RenderTexture::GetTemporary(w, h); }
RenderTexture* temporaryDepth(int w, int h, int depth) { return RenderTexture::GetTemporary(w, h, depth); }
// A pooled texture is reused only for a matching request, so a 256 by 256 ARGBHalf texture does
// not answer a request for 256 by 256 R8.
RenderTexture* temporaryOf(int w, int h, int depth, RenderTextureFormat f) {
  return RenderTexture::GetTemporary(w, h, depth, f);
}

// A blit also changes state: dest becomes the active render texture. After Blit(source, a), a
// Blit(source, null) draws into a, not into the game view. A script that needs the earlier target
// must save RenderTexture.active first and set it again afterwards.
void blit(Texture* source, RenderTexture* dest) { Graphics::Blit(source, dest); }
// Runs the passes in order, all drawing into the same dest. The source takes the place of
// "_MainTex" for this draw, so the material need not have that texture set beforehand.
void blitWith(Texture* source, RenderTexture* dest, Material* m) { Graphics::Blit(source, dest, m); }
// Passes count from 0: a shader with three takes 0, 1 and 2, or -1 for the three in turn, and 3
// throws ArgumentException.
void blitPass(Texture* source, RenderTexture* dest, Material* m, int pass) { Graphics::Blit(source, dest, m, pass); }

// Reads from the active render texture, so what it returns depends on earlier calls: after a blit
// into a target, that target is what is read. Parts outside are cut off: from a target 100 pixels
// wide, a rectangle starting at x = 90 and 20 wide copies 10 columns, and the rest of the
// destination keeps its pixels.
void readPixels(Texture2D& t, const Rect& source, int x, int y) { t.ReadPixels(source, x, y); }
// Passes the flag through so that scripts written with the four-argument form work; with no
// mipmaps here, the pixels come out as in the shorter form.
void readPixelsMips(Texture2D& t, const Rect& source, int x, int y, bool mips) { t.ReadPixels(source, x, y, mips); }
// Failure does not reach the script as an exception or a result: the reason goes to the log and
// the script runs on. A script that depends on the file has to check for it itself.
void captureScreenshot(const std::string& path) {
  std::string error;
  // error is filled in by the call through its address, so it is read only after the call has
  // returned false.
  if (!ScreenCapture::CaptureScreenshot(path, &error)) Debug::LogError(error);
}

// The mesh sits on the renderer itself, so no MeshFilter takes part. tryGet gives null in place of
// a missing mesh, as for the filter.
Mesh* skinnedMesh(SkinnedMeshRenderer& r) { return r.sharedMesh.tryGet(); }
void setSkinnedMesh(SkinnedMeshRenderer& r, Mesh* mesh) { r.sharedMesh = mesh; }
// The stored mesh can be read back by scripts, though nothing is drawn with it.
Mesh* particleMesh(ParticleSystemRenderer& r) { return r.mesh.tryGet(); }
void setParticleMesh(ParticleSystemRenderer& r, Mesh* mesh) { r.mesh = mesh; }
// Null is the usual answer and means the game view, so it is not an error for callers to handle.
RenderTexture* cameraTarget(Camera& c) { return c.targetTexture(); }
void setCameraTarget(Camera& c, RenderTexture* t) { c.setTargetTexture(t); }
// The six conversions from here to viewportToScreen link three spaces: world units, pixels of the
// target, and 0 to 1 across the camera's view. Screen points count from the target's corner, not
// the view's. On an 800 by 600 target with rect (0.5, 0, 0.5, 1), the view spans x from 400 to
// 800, so viewport (0.5, 0.5) is screen (600, 300).
Vector3 worldToScreen(Camera& c, const Vector3& p) { return c.WorldToScreenPoint(p); }
// z has to be filled in by the script, since a pixel alone names a line of points, not one point.
// In a perspective view a z of 0 gives the camera's own position whatever the pixel is; a mouse
// position needs a distance put into z first.
Vector3 screenToWorld(Camera& c, const Vector3& p) { return c.ScreenToWorldPoint(p); }
Vector3 worldToViewport(Camera& c, const Vector3& p) { return c.WorldToViewportPoint(p); }
Vector3 viewportToWorld(Camera& c, const Vector3& p) { return c.ViewportToWorldPoint(p); }
// Moves between the two view spaces without passing through the world. On an 800 by 600 target
// drawn in full, (200, 300) becomes (0.25, 0.5).
Vector3 screenToViewport(Camera& c, const Vector3& p) { return c.ScreenToViewportPoint(p); }
Vector3 viewportToScreen(Camera& c, const Vector3& p) { return c.ViewportToScreenPoint(p); }
// The list is returned by value, so a script may enable or destroy cameras while it walks its
// array without disturbing the walk. The array is a snapshot and does not follow those changes.
std::vector<Camera*> allCameras() { return Camera::allCameras(); }
// Takes the size of the same list that allCameras returns, so the two agree on which cameras
// count. The cast is there because script integers are signed.
int allCamerasCount() { return int(Camera::allCameras().size()); }

// Serves with setTag as the getter and setter of the script property tag; Camera.main depends on
// this text, so changing a tag can change which camera it returns.
std::string tagOf(GameObject& g) { return g.tag(); }
void setTag(GameObject& g, const std::string& tag) { g.setTag(tag); }

}  // namespace

// Ties the functions above to their script names. A template argument names the C++ function, the
// string is what scripts call, and MemberOptions lists the parameter names in order, so it must be
// kept in step with the function's parameters after the object itself. Renaming a C++ function
// here is harmless to scripts; changing a string breaks those that use it.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // In this and the following enums the numbers are written out, so the order of the entries may
  // change but the numbers may not: scripts and stored data can hold them as plain integers.
  table
      .bindEnum<FilterMode>("Engine", "FilterMode",
                            {{"Point", 0, "The nearest texel, blocky when magnified."},
                             {"Bilinear", 1, "The four nearest texels blended."},
                             {"Trilinear", 2, "As Bilinear (textures here have no mipmaps to blend between)."}})
      .doc("How a texture is sampled between its texels.");
  table
      .bindEnum<TextureWrapMode>("Engine", "TextureWrapMode",
                                 {{"Repeat", 0, "The texture tiles."},
                                  {"Clamp", 1, "The edge texels stretch outwards."},
                                  {"Mirror", 2, "The texture tiles, every other copy mirrored."}})
      .doc("What a texture shows outside its 0 to 1 coordinates.");
  // The numbers have gaps, so a loop from 0 to the last value meets numbers without a name. Depth
  // can be named by a script though it cannot be created; SupportsRenderTextureFormat is the test
  // to make before choosing a format.
  table
      .bindEnum<RenderTextureFormat>(
          "Engine", "RenderTextureFormat",
          {{"ARGB32", 0, "Four 8-bit channels."},
           {"Depth", 1, "Depth only; not supported here (Create throws InvalidOperationException)."},
           {"ARGBHalf", 2, "Four 16-bit float channels."},
           {"Default", 7, "The usual colour format: four 8-bit channels."},
           {"ARGBFloat", 11, "Four 32-bit float channels."},
           {"RHalf", 15, "One 16-bit float channel (red)."},
           {"R8", 16, "One 8-bit channel (red)."}})
      .doc("The colour format of a render texture.");
  // Values start at 1, so a zeroed integer is not one of the named choices. Depth suits a second
  // camera with a higher depth, which draws over the first one's picture without wiping it.
  table
      .bindEnum<CameraClearFlags>(
          "Engine", "CameraClearFlags",
          {{"Skybox", 1, "Clears colour and depth; with no sky to draw, the colour is backgroundColor."},
           {"SolidColor", 2, "Clears colour to backgroundColor, and depth."},
           {"Depth", 3, "Clears depth only: draws over what is there."},
           {"Nothing", 4, "Clears nothing."}})
      .doc("What a camera clears before it draws.");
  // Ordinary transparency is SrcAlpha (5) for the source and OneMinusSrcAlpha (10) for the
  // destination. Drawing 0.8 with alpha 0.25 over 0.4 gives 0.8 * 0.25 + 0.4 * 0.75 = 0.5. One
  // with One adds the two colours instead.
  table
      .bindEnum<BlendMode>("Engine.Rendering", "BlendMode",
                           {{"Zero", 0, "Factor 0."},
                            {"One", 1, "Factor 1."},
                            {"DstColor", 2, "The colour already in the target."},
                            {"SrcColor", 3, "The colour being drawn."},
                            {"OneMinusDstColor", 4, "1 minus the colour already in the target."},
                            {"SrcAlpha", 5, "The alpha being drawn."},
                            {"OneMinusSrcColor", 6, "1 minus the colour being drawn."},
                            {"DstAlpha", 7, "The alpha already in the target."},
                            {"OneMinusDstAlpha", 8, "1 minus the alpha already in the target."},
                            {"SrcAlphaSaturate", 9, "The smaller of the source alpha and 1 minus the target alpha."},
                            {"OneMinusSrcAlpha", 10, "1 minus the alpha being drawn."}})
      .doc("A blend factor: what the drawn colour (source) or the target's colour (destination) is multiplied by "
           "before the two are added. Set through a material float that the shader's blend state names.");
  // The drawn value stands on the left and the stored one on the right. With 0.5 stored, a drawn
  // 0.5 passes LessEqual but not Less, which matters when a second pass draws the same surface
  // again. Disabled and Always both let everything through but are different numbers.
  table
      .bindEnum<CompareFunction>("Engine.Rendering", "CompareFunction",
                                 {{"Disabled", 0, "No test: everything passes."},
                                  {"Never", 1, "Nothing passes."},
                                  {"Less", 2, "Passes when the value is less than the stored one."},
                                  {"Equal", 3, "Passes when they are equal."},
                                  {"LessEqual", 4, "Passes when less or equal."},
                                  {"Greater", 5, "Passes when greater."},
                                  {"NotEqual", 6, "Passes when they differ."},
                                  {"GreaterEqual", 7, "Passes when greater or equal."},
                                  {"Always", 8, "Everything passes."}})
      .doc("The test of a depth or stencil comparison, set through a material float that the shader's state names.");
  // The saturating and wrapping forms differ only at the ends: from 255, IncrementSaturate stays
  // at 255 and IncrementWrap gives 0. Invert works on the eight bits, so 15 becomes 240.
  table
      .bindEnum<StencilOp>("Engine.Rendering", "StencilOp",
                           {{"Keep", 0, "Leaves the stencil value."},
                            {"Zero", 1, "Sets it to 0."},
                            {"Replace", 2, "Sets it to the reference value."},
                            {"IncrementSaturate", 3, "Adds 1, stopping at 255."},
                            {"DecrementSaturate", 4, "Takes 1 away, stopping at 0."},
                            {"Invert", 5, "Inverts every bit."},
                            {"IncrementWrap", 6, "Adds 1, 255 wrapping to 0."},
                            {"DecrementWrap", 7, "Takes 1 away, 0 wrapping to 255."}})
      .doc("What a draw does to the stencil value, set through a material float that the shader's state names.");
  // The value names the side that is left out, not the side that is drawn: Back, 2, shows the
  // front faces.
  table
      .bindEnum<CullMode>("Engine.Rendering", "CullMode",
                          {{"Off", 0, "Draws both sides."},
                           {"Front", 1, "Leaves out faces turned towards the camera."},
                           {"Back", 2, "Leaves out faces turned away from the camera."}})
      .doc("Which faces a draw leaves out.");
  // The numbers follow the order within a frame: 12 runs before the transparent renderers, 18
  // after them. A buffer that must see transparent objects in the picture belongs at 18.
  table
      .bindEnum<CameraEvent>(
          "Engine.Rendering", "CameraEvent",
          {{"BeforeImageEffectsOpaque", 12,
            "After the opaque renderers, before the transparent ones, the canvases and the image effects."},
           {"BeforeImageEffects", 18, "After everything the camera draws, before its image effects."}})
      .doc("Where in a camera's drawing the command buffers added at it run.");
  // Alpha is the lowest bit and red the highest, the reverse of the usual channel order. Red,
  // green and blue without alpha is 8 + 4 + 2 = 14, and All is that plus 1. A mask of 0 writes no
  // colour.
  table
      .bindEnum<ColorWriteMask>("Engine.Rendering", "ColorWriteMask",
                                {{"Alpha", 1, "Writes alpha."},
                                 {"Blue", 2, "Writes blue."},
                                 {"Green", 4, "Writes green."},
                                 {"Red", 8, "Writes red."},
                                 {"All", 15, "Writes every channel."}})
      .doc("Which colour channels a draw writes; the values combine as bits.");

  // A property bound with one function is read-only to scripts, and one with two can be assigned.
  // So width and height are fixed here while filterMode and wrapMode can change. The classes that
  // name Texture as their base share these properties.
  table.bindClass<Texture>("Engine", "Texture")
      .doc("The base of what a material can sample: images and render textures.")
      .base<Object>()
      .property<&Texture::width>("width", doc("Its width in pixels."))
      .property<&Texture::height>("height", doc("Its height in pixels."))
      .property<&Texture::filterMode, &Texture::setFilterMode>(
          "filterMode", doc("How it is sampled between texels; Bilinear at start."))
      .property<&Texture::wrapMode, &Texture::setWrapMode>(
          "wrapMode", doc("What it shows outside its 0 to 1 coordinates; Clamp at start."));

  // Both C++ functions are bound under one script name and are told apart by their arguments,
  // three or four. The pixels land in the copy in memory; Apply must follow before draws can be
  // relied on to show them.
  table.bindClass<Texture2D>("Engine", "Texture2D")
      .doc("An image texture kept in memory: pixels that scripts can read, write and encode.")
      .method<&readPixels>(
          "ReadPixels",
          MemberOptions{"source", "destX", "destY"}.doc(
              "Copies the rectangle of the active render texture (the game view when none), in its pixels from the "
              "lower-left corner, into this texture at (destX, destY); what falls outside either is left out. Call "
              "Apply after. Throws InvalidOperationException when nothing can be drawn."))
      .method<&readPixelsMips>("ReadPixels",
                               MemberOptions{"source", "destX", "destY", "recalculateMipMaps"}.doc(
                                   "As ReadPixels(source, destX, destY); the textures here have no mipmaps."));

  // No constructor is bound, so scripts get shaders through Find, and must allow for null. The
  // globals are static because they belong to no single shader: one call affects each material
  // that lacks a value of that name.
  table.bindClass<Shader>("Engine", "Shader")
      .doc("A shader: the program materials draw with, found by name, with the properties it declares.")
      .base<Object>()
      .property<&renderQueue>("renderQueue", doc("The queue its first pass draws in: lower numbers draw first."))
      .staticMethod<&Shader::Find>(
          "Find", MemberOptions{"name"}.doc(
                      "The shader of the name: the first live one among the loaded assets, else the built-in one of "
                      "that name, else null."))
      .staticMethod<&propertyToId>(
          "PropertyToID", MemberOptions{"name"}.doc(
                              "The number of a shader property name: the same name always gives the same number, "
                              "and the number can stand for the name in material calls."))
      .staticMethod<&globalFloat>(
          "SetGlobalFloat",
          MemberOptions{"name", "value"}.doc("Sets a float that every material without its own value draws with."))
      .staticMethod<&globalColor>(
          "SetGlobalColor",
          MemberOptions{"name", "value"}.doc("Sets a colour that every material without its own value draws with."))
      .staticMethod<&globalVector>(
          "SetGlobalVector",
          MemberOptions{"name", "value"}.doc("Sets a vector that every material without its own value draws with."))
      .staticMethod<&globalTexture>(
          "SetGlobalTexture",
          MemberOptions{"name", "value"}.doc("Sets a texture that every material without its own value draws with."))
      .staticMethod<&getGlobalFloat>("GetGlobalFloat",
                                     MemberOptions{"name"}.doc("The global float of the name; 0 when none is set."));

  // Drawing and reading treat a missing value differently: a draw falls back to the global and
  // then to the shader's default, while the Get methods look at the material alone. A material can
  // thus draw in red from a global and still return (0, 0, 0, 0) from GetColor. Keywords are
  // handed out as a copy, so changing the array does nothing until it is assigned back.
  table.bindClass<Material>("Engine", "Material")
      .doc("A shader with its property values (floats, colours, vectors, textures) and keywords. A value the "
           "material lacks comes from the global shader values, then from the shader's declared default.")
      .base<Object>()
      .constructor<&newMaterial>(MemberOptions{"shader"}.doc("A new material drawing with the shader."))
      .constructor<&copyMaterial>(
          MemberOptions{"source"}.doc("A copy of every value and keyword of source, with its shader; null throws "
                                      "ArgumentNullException."))
      .property<&Material::shader, &Material::setShader>(
          "shader", doc("The shader it draws with: the one set, else the live shader of its name, else null."))
      .property<&Material::renderQueue, &Material::setRenderQueue>(
          "renderQueue", doc("The queue it draws in (lower first): its shader's unless set; -1 goes back to the "
                             "shader's."))
      .property<&materialColor, &setMaterialColor>("color", doc("The colour property \"_Color\"."))
      .property<&mainTexture, &setMainTexture>("mainTexture", doc("The texture property \"_MainTex\"."))
      .property<&Material::shaderKeywords, &Material::setShaderKeywords>(
          "shaderKeywords", doc("A copy of the keywords enabled on it; assigning replaces them all."))
      .method<&hasProperty>(
          "HasProperty",
          MemberOptions{"name"}.doc("True when the material holds a value of the name or its shader declares it."))
      .method<&hasPropertyId>(
          "HasProperty",
          MemberOptions{"nameID"}.doc("As HasProperty(name), for the number Shader.PropertyToID gave."))
      .method<&getFloat>("GetFloat",
                         MemberOptions{"name"}.doc("The float the material holds under the name; 0 when none."))
      .method<&getFloatId>("GetFloat", MemberOptions{"nameID"}.doc("As GetFloat(name), by property number."))
      .method<&setFloat>("SetFloat", MemberOptions{"name", "value"}.doc("Sets a float property."))
      .method<&setFloatId>("SetFloat",
                           MemberOptions{"nameID", "value"}.doc("Sets a float property by property number."))
      .method<&getInt>("GetInt", MemberOptions{"name"}.doc(
                                     "The float property as an integer, truncated towards zero; 0 when none."))
      .method<&setInt>("SetInt",
                       MemberOptions{"name", "value"}.doc("Sets a float property to the integer's value."))
      .method<&setIntId>("SetInt", MemberOptions{"nameID", "value"}.doc(
                                       "Sets a float property to the integer's value, by property number."))
      .method<&getColor>("GetColor", MemberOptions{"name"}.doc(
                                         "The colour (or vector) the material holds under the name; (0, 0, 0, 0) "
                                         "when none."))
      .method<&getColorId>("GetColor", MemberOptions{"nameID"}.doc("As GetColor(name), by property number."))
      .method<&setColor>("SetColor", MemberOptions{"name", "value"}.doc("Sets a colour property."))
      .method<&setColorId>("SetColor",
                           MemberOptions{"nameID", "value"}.doc("Sets a colour property by property number."))
      .method<&getVector>("GetVector", MemberOptions{"name"}.doc(
                                           "The vector (or colour) the material holds under the name; zero when "
                                           "none."))
      .method<&setVector>("SetVector", MemberOptions{"name", "value"}.doc("Sets a vector property."))
      .method<&setVectorId>("SetVector",
                            MemberOptions{"nameID", "value"}.doc("Sets a vector property by property number."))
      .method<&getTexture>("GetTexture",
                           MemberOptions{"name"}.doc(
                               "The texture the material holds under the name; null when none or destroyed."))
      .method<&setTexture>("SetTexture",
                           MemberOptions{"name", "value"}.doc("Sets a texture property; null clears it."))
      .method<&setTextureId>("SetTexture", MemberOptions{"nameID", "value"}.doc(
                                               "Sets a texture property by property number; null clears it."))
      .method<&Material::EnableKeyword>(
          "EnableKeyword", MemberOptions{"keyword"}.doc("Turns on a keyword its shader is compiled with."))
      .method<&Material::DisableKeyword>("DisableKeyword", MemberOptions{"keyword"}.doc("Turns a keyword off."))
      .method<&Material::IsKeywordEnabled>("IsKeywordEnabled",
                                           MemberOptions{"keyword"}.doc("True when the keyword is on."))
      .method<&copyProperties>(
          "CopyPropertiesFromMaterial",
          MemberOptions{"mat"}.doc("Takes every value of mat that this material's shader declares (all of them when "
                                   "it declares none) and mat's keywords; null throws ArgumentNullException."));

  // The array properties copy on each read and replace on each write, so a loop that reads
  // vertices for each element copies the whole array each time. Lowering subMeshCount discards
  // triangles: going from 3 to 1 drops sub-meshes 1 and 2, and raising it again brings back empty
  // ones.
  table.bindClass<Mesh>("Engine", "Mesh")
      .doc("Geometry: vertex channels (positions, texture coordinates, colours) and triangles as index triples, in "
           "one or more sub-meshes, each drawn with the renderer's material of the same index.")
      .base<Object>()
      .constructor<&newMesh>()
      .property<&meshVertices, &setMeshVertices>(
          "vertices", doc("A copy of the vertex positions in local space; assigning replaces them."))
      .property<&meshTriangles, &setMeshTriangles>(
          "triangles", doc("A copy of sub-mesh 0's triangles, three vertex indices each; assigning an index that "
                           "names no vertex throws ArgumentException."))
      .property<&meshUv, &setMeshUv>(
          "uv", doc("A copy of the first texture coordinates, one per vertex (empty when none); assigning replaces "
                    "them."))
      .property<&meshColors, &setMeshColors>(
          "colors", doc("A copy of the vertex colours, one per vertex (empty when none); assigning replaces them."))
      .property<&Mesh::vertexCount>("vertexCount", doc("How many vertices it has."))
      .property<&Mesh::subMeshCount, &Mesh::setSubMeshCount>(
          "subMeshCount", doc("How many sub-meshes it has, at least 1: fewer drops the last ones, more adds empty "
                              "ones."))
      .method<&setTriangles>(
          "SetTriangles",
          MemberOptions{"triangles", "submesh"}.doc(
              "Replaces a sub-mesh's triangles; a sub-mesh that does not exist or an index that names no vertex "
              "throws ArgumentException."))
      .method<&getTriangles>(
          "GetTriangles",
          MemberOptions{"submesh"}.doc("A copy of a sub-mesh's triangles; one that does not exist throws "
                                       "ArgumentException."))
      .method<&Mesh::Clear>("Clear", doc("Empties every channel and sub-mesh."));

  // mesh and sharedMesh use the same two functions, so reading mesh does not make a private copy,
  // unlike material on a renderer. A script that wants to change one object alone must make a new
  // Mesh and assign it.
  table.bindClass<MeshFilter>("Engine", "MeshFilter")
      .doc("The mesh its object's MeshRenderer draws.")
      .base<Component>()
      .addable()
      .property<&sharedMesh, &setSharedMesh>("sharedMesh", doc("The mesh; null when none or destroyed."))
      .property<&sharedMesh, &setSharedMesh>(
          "mesh", doc("The same mesh as sharedMesh (no copy is made): changing it changes every user of it."));

  // Reading material has a lasting effect. If two renderers share "Wood", the first read on one
  // gives it "Wood (Instance)", and a colour set there leaves the other alone; later changes to
  // "Wood" no longer show on the first. Use sharedMaterial to look without making a copy. Renderer
  // itself is not marked addable; the concrete renderers below are.
  table.bindClass<Renderer>("Engine", "Renderer")
      .doc("What draws an object, with one material per sub-mesh. The shared materials are the assets as set; the "
           "first read of material or materials gives the renderer copies of its own (\"<name> (Instance)\"), which "
           "it draws with from then on and destroys with itself.")
      .base<Component>()
      .property<&Renderer::enabled, &Renderer::setEnabled>("enabled",
                                                           doc("Whether it draws; true at start."))
      .property<&Renderer::isVisible>("isVisible", doc("True when it is enabled and its object is active."))
      .property<&Renderer::sharedMaterial, &Renderer::setSharedMaterial>(
          "sharedMaterial", doc("The first material as set (shared with whoever else uses it), or null."))
      .property<&Renderer::material, &Renderer::setMaterial>(
          "material", doc("This renderer's own copy of the first material, made on first use; a material assigned "
                          "is drawn with as it is (the renderer does not copy or own it)."))
      .property<&Renderer::sharedMaterials, &Renderer::setSharedMaterials>(
          "sharedMaterials", doc("A copy of the list of materials as set; assigning replaces them."))
      .property<&Renderer::materials>("materials",
                                      doc("This renderer's own copies of its materials, made on first use."))
      .property<&Renderer::sortingOrder, &Renderer::setSortingOrder>(
          "sortingOrder", doc("Its drawing order among renderers of the same queue: higher draws later."));

  // Adds no members: materials and sorting come from Renderer, and the geometry from the
  // MeshFilter on the same object, so without a filter holding a mesh there is nothing to draw.
  table.bindClass<MeshRenderer>("Engine", "MeshRenderer")
      .doc("Draws the mesh of its object's MeshFilter.")
      .base<Renderer>()
      .addable();
  // Differs from MeshRenderer in where the mesh lives: a MeshFilter on the object has no part in
  // what this one draws.
  table.bindClass<SkinnedMeshRenderer>("Engine", "SkinnedMeshRenderer")
      .doc("A renderer holding its own mesh. There are no bones to deform it: the mesh draws as stored, at the "
           "renderer's transform.")
      .base<Renderer>()
      .addable()
      .property<&skinnedMesh, &setSkinnedMesh>("sharedMesh", doc("The mesh it draws; null when none."));
  // Keeps the settings of a renderer so that scripts can read and write them, although a change
  // has no visible result.
  table.bindClass<ParticleSystemRenderer>("Engine", "ParticleSystemRenderer")
      .doc("The renderer of a particle system. No particles are simulated, so it draws nothing.")
      .base<Renderer>()
      .addable()
      .property<&particleMesh, &setParticleMesh>("mesh", doc("The mesh each particle would be drawn as; null when "
                                                             "none."));

  // Two kinds of release must not be mixed up: Release frees the GPU storage but leaves the object
  // usable, its contents lost, while ReleaseTemporary gives the object itself back to the pool.
  // active is shared by all scripts and also changed by blits, so code that sets it should put the
  // earlier value back.
  table.bindClass<RenderTexture>("Engine", "RenderTexture")
      .doc("A texture that cameras, blits and UI draw into: a colour buffer and, by choice, a depth buffer. Its GPU "
           "storage is made on first use (or by Create) and freed with it.")
      .base<Texture>()
      .constructor<&newRenderTexture>(
          MemberOptions{"width", "height", "depth"}.doc(
              "A new ARGB32 render texture; depth is 0 (none), 16 or 24 (with stencil) bits. A size below one pixel "
              "or beyond the device's limit throws ArgumentException."))
      .constructor<&newRenderTextureOf>(
          MemberOptions{"width", "height", "depth", "format"}.doc("A new render texture of the format."))
      .property<&RenderTexture::depth>("depth", doc("The depth buffer's bits: 0, 16 or 24."))
      .property<&RenderTexture::format>("format", doc("Its colour format."))
      .method<&RenderTexture::Create>("Create", doc("Makes its GPU storage now; true when it exists."))
      .method<&RenderTexture::Release>(
          "Release", doc("Frees its GPU storage; the next use makes it again, with the contents lost."))
      .method<&RenderTexture::IsCreated>("IsCreated", doc("True while its GPU storage exists."))
      .method<&RenderTexture::DiscardContents>("DiscardContents",
                                               doc("Declares the contents no longer needed; it changes nothing."))
      .staticProperty<&RenderTexture::active, &RenderTexture::setActive>(
          "active", doc("Where drawing without a stated target goes (blits, ReadPixels); null is the game view."))
      .staticMethod<&RenderTexture::SupportsRenderTextureFormat>(
          "SupportsRenderTextureFormat",
          MemberOptions{"format"}.doc("True when render textures of the format can be made here (false for Depth, "
                                      "and for all when there is no graphics device)."))
      .staticMethod<&temporary>("GetTemporary", MemberOptions{"width", "height"}.doc(
                                                    "A pooled ARGB32 render texture without depth: one handed back "
                                                    "earlier of the same size and format, or a new one. Hand it back "
                                                    "with ReleaseTemporary."))
      .staticMethod<&temporaryDepth>(
          "GetTemporary",
          MemberOptions{"width", "height", "depthBuffer"}.doc("As GetTemporary(width, height), with a depth buffer "
                                                              "of 0, 16 or 24 bits."))
      .staticMethod<&temporaryOf>(
          "GetTemporary", MemberOptions{"width", "height", "depthBuffer", "format"}.doc(
                              "As GetTemporary(width, height, depthBuffer), of the format."))
      .staticMethod<&RenderTexture::ReleaseTemporary>(
          "ReleaseTemporary", MemberOptions{"temp"}.doc("Hands a texture from GetTemporary back to the pool; any "
                                                        "other texture, or null, is ignored."));

  // The three overloads share the rule for dest, including the change of active render texture, so
  // a chain of effects can pass each result on as the next source.
  table.bindStaticClass("Engine", "Graphics")
      .doc("Drawing outside cameras: blits.")
      .staticMethod<&blit>("Blit", MemberOptions{"source", "dest"}.doc(
                                       "Copies source over all of dest (null: the active render texture, else "
                                       "the game view); dest becomes the active render texture."))
      .staticMethod<&blitWith>(
          "Blit", MemberOptions{"source", "dest", "mat"}.doc(
                      "Draws a quad over all of dest (null: the active render texture, else the game view) with the "
                      "material (null: a plain copy), its \"_MainTex\" being source for this draw, in each of the "
                      "shader's passes in turn; dest becomes the active render texture."))
      .staticMethod<&blitPass>(
          "Blit",
          MemberOptions{"source", "dest", "mat", "pass"}.doc(
              "As Blit(source, dest, mat), in the one pass (-1: every pass); a pass the shader does not have throws "
              "ArgumentException."));

  // The two captures fail and return in different ways: the file form logs its error through
  // captureScreenshot, while the texture form is bound straight to the engine function and gives
  // its result back. Both show the last finished frame, so what a script changes in the current
  // frame is not in the picture yet.
  table.bindStaticClass("Engine", "ScreenCapture")
      .doc("Pictures of the game view as the last frame left it.")
      .staticMethod<&captureScreenshot>(
          "CaptureScreenshot",
          MemberOptions{"filename"}.doc("Writes the game view as a PNG file; when it cannot, an error line says why."))
      .staticMethod<&ScreenCapture::CaptureScreenshotAsTexture>(
          "CaptureScreenshotAsTexture", doc("A new texture with the game view's pixels."));

  // Plain data members are bound through SCRIPTING_FIELD, and values that are worked out or need a
  // setter through functions. Sizes depend on the shape of the view: an orthographicSize of 5
  // shows 10 units in height, and at an aspect of 2 that makes 20 in width. cullingMask adds up
  // bits: layers 0 and 8 together are 1 + 256 = 257, and -1 has every bit set.
  table.bindClass<Camera>("Engine", "Camera")
      .doc("Draws the renderers on the layers of its culling mask, then the canvases that name it, into its target "
           "texture or the game view, inside its viewport; cameras draw in the order of their depth. Screen points "
           "are pixels from the target's lower-left corner, with z the distance in front of the camera.")
      .base<Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&Camera::clearFlags)>("clearFlags",
                                                      doc("What it clears before drawing; Skybox at start."))
      .property<SCRIPTING_FIELD(&Camera::backgroundColor)>("backgroundColor",
                                                           doc("The colour it clears to."))
      .property<SCRIPTING_FIELD(&Camera::orthographic)>(
          "orthographic", doc("When true it projects without perspective; false at start."))
      .property<SCRIPTING_FIELD(&Camera::orthographicSize)>(
          "orthographicSize", doc("Half the height of an orthographic view, in world units; 5 at start."))
      .property<SCRIPTING_FIELD(&Camera::fieldOfView)>(
          "fieldOfView", doc("The vertical angle of a perspective view, in degrees; 60 at start."))
      .property<SCRIPTING_FIELD(&Camera::nearClipPlane)>(
          "nearClipPlane", doc("The nearest distance it draws, in world units; 0.3 at start."))
      .property<SCRIPTING_FIELD(&Camera::farClipPlane)>(
          "farClipPlane", doc("The farthest distance it draws, in world units; 1000 at start."))
      .property<SCRIPTING_FIELD(&Camera::cullingMask)>(
          "cullingMask", doc("The layers it draws, one bit per layer; -1 (all) at start."))
      .property<SCRIPTING_FIELD(&Camera::depth)>("depth",
                                                 doc("Its place in the drawing order: lower draws first."))
      .property<SCRIPTING_FIELD(&Camera::rect)>(
          "rect", doc("The part of the target it draws, normalised: (0, 0, 1, 1) is all of it."))
      .property<&Camera::pixelRect>("pixelRect", doc("The part of the target it draws, in pixels."))
      .property<&Camera::pixelWidth>("pixelWidth", doc("The width it draws, in pixels."))
      .property<&Camera::pixelHeight>("pixelHeight", doc("The height it draws, in pixels."))
      .property<&Camera::aspect>("aspect", doc("The width it draws divided by its height."))
      .property<&cameraTarget, &setCameraTarget>(
          "targetTexture", doc("The render texture it draws into; null draws into the game view."))
      .method<&worldToScreen>("WorldToScreenPoint",
                              MemberOptions{"position"}.doc("A world point as a screen point (pixels, z the "
                                                            "distance in front of the camera)."))
      .method<&screenToWorld>(
          "ScreenToWorldPoint",
          MemberOptions{"position"}.doc("A screen point (pixels, z the distance in front) as a world point."))
      .method<&worldToViewport>(
          "WorldToViewportPoint",
          MemberOptions{"position"}.doc("A world point in viewport coordinates: 0 to 1 across the view, z the "
                                        "distance in front."))
      .method<&viewportToWorld>("ViewportToWorldPoint",
                                MemberOptions{"position"}.doc("A viewport point as a world point."))
      .method<&screenToViewport>("ScreenToViewportPoint",
                                 MemberOptions{"position"}.doc("A screen point in viewport coordinates."))
      .method<&viewportToScreen>("ViewportToScreenPoint",
                                 MemberOptions{"position"}.doc("A viewport point as a screen point."))
      .method<&Camera::Render>("Render", doc("Draws this camera now."))
      .staticProperty<&Camera::main>(
          "main", doc("The first enabled camera on an object tagged \"MainCamera\", or null."))
      .staticProperty<&allCameras>(
          "allCameras", doc("A new array of every enabled camera, in drawing order (depth, then creation)."))
      .staticProperty<&allCamerasCount>("allCamerasCount", doc("How many cameras are enabled."));

  // CompareTag answers without handing the tag's text to the script, which suits tests made often,
  // such as in collision callbacks. Tags take part in choosing Camera.main, where the object must
  // carry "MainCamera" and its camera must be enabled.
  table.bindClass<GameObject>("Engine", "GameObject")
      .property<&tagOf, &setTag>(
          "tag", doc("A label that finds objects of a role (\"MainCamera\" marks the main camera); \"Untagged\" at "
                     "start."))
      .method<&GameObject::CompareTag>("CompareTag", MemberOptions{"tag"}.doc("True when its tag is the text."));
}
