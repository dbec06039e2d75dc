// How each kind of bundle entry becomes an asset (the payloads of docs/bundles.md).

#include "engine/content/asset_bundle.h"
#include "engine/content/asset_reference.h"
#include "engine/content/asset_store.h"
#include "engine/core/debug.h"
#include "engine/core/json_depth.h"
#include "engine/image/image_size.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Takes an array of exactly `count` numbers. Slots are written while the elements are checked, so
// a false result can leave the first ones changed: [0.2, "x"] stores 0.2 and then fails.
bool readFloats(const Json& value, float* out, std::size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// A rectangle [x, y, width, height] in pixels, the whole texture by default.
bool readRect(const Json& spec, const Texture2D& texture, Rect& rect) {
  auto it = spec.find("rect");
  if (it == spec.end()) {
    rect = Rect(0, 0, float(texture.width()), float(texture.height()));
    return true;
  }
  float v[4];
  // A rect that is present but malformed is an error; only a missing one falls back to the whole
  // texture.
  if (!readFloats(*it, v, 4)) return false;
  rect = Rect(v[0], v[1], v[2], v[3]);
  return true;
}

// The result of readFloats is ignored on purpose of the default: a missing pivot, or one without
// exactly two elements, keeps 0.5, 0.5 and never fails the sprite.
Vector2 readPivot(const Json& spec) {
  float v[2] = {0.5f, 0.5f};
  if (auto it = spec.find("pivot"); it != spec.end()) readFloats(*it, v, 2);
  return {v[0], v[1]};
}

// Anything but a number counts as missing and gives 100.
float readPixelsPerUnit(const Json& spec) {
  auto it = spec.find("pixelsPerUnit");
  return it != spec.end() && it->is_number() ? it->get<float>() : 100.0f;
}

// The nine-slice border [left, bottom, right, top] in pixels, none by default.
void readBorder(const Json& spec, Sprite* sprite) {
  auto it = spec.find("border");
  // A null sprite is accepted because callers pass the result of Sprite::Create here before they
  // test it. Inside a four-element array a non-number counts as 0, so [4, "x", 4, 4] sets the
  // border 4, 0, 4, 4.
  if (!sprite || it == spec.end() || !it->is_array() || it->size() != 4) return;
  float b[4];
  for (std::size_t i = 0; i < 4; ++i) b[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 0.0f;
  sprite->setBorder(Vector4(b[0], b[1], b[2], b[3]));
}

// A texture file of the bundle. Only a file whose header gives its size decodes: that size is
// what the bundle was measured by when it opened.
Texture2D* decodeTexture(const Bytes& raw, std::string& error) {
  int width = 0;
  int height = 0;
  if (!ReadImageSize(raw.data(), raw.size(), &width, &height)) {
    error = "not a PNG or JPEG file with its size in its header";
    return nullptr;
  }
  return Texture2D::FromImage(raw.data(), raw.size(), &error);
}

}  // namespace

// Only a missing "file" is reported here. A present one has to be a string, as get<std::string>()
// throws on other types.
bool AssetBundle::readPayload(const Entry& entry, Bytes& out, std::string& error) const {
  auto file = entry.spec.find("file");
  if (file == entry.spec.end()) {
    error = "no file";
    return false;
  }
  return archive_->read(file->get<std::string>(), out, error);
}

// Inline "data" in the index entry wins over "file" and is copied out; the archive is read only
// without it.
bool AssetBundle::readJson(const Entry& entry, Json& out, std::string& error) const {
  if (auto data = entry.spec.find("data"); data != entry.spec.end()) {
    out = *data;
    return true;
  }
  Bytes raw;
  if (!readPayload(entry, raw, error)) return false;
  // The depth is measured on the raw text, before parsing, so that a tree too deep for code that
  // recurses through it is never built.
  if (jsonTextDepth(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size())) > kMaxJsonDepth) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  // The last argument turns parse exceptions off; a syntax error then comes back as a discarded
  // value, which the next test catches.
  out = Json::parse(raw.begin(), raw.end(), nullptr, false);
  if (out.is_discarded()) {
    error = "malformed JSON";
    return false;
  }
  return true;
}

// Finds the texture of a sprite or atlas. A "file" is decoded into a new texture that goes through
// own() under the owner's name; otherwise "texture" is either a string, naming a texture of this
// bundle, or a "$ref" object, which may lead to another loaded bundle. A texture found by
// reference is not passed to own() here.
Texture2D* AssetBundle::textureFor(const Json& spec, const std::string& ownerName, std::string& error) {
  if (auto file = spec.find("file"); file != spec.end()) {
    Bytes raw;
    if (!archive_->read(file->get<std::string>(), raw, error)) return nullptr;
    return own(decodeTexture(raw, error), ownerName);
  }
  auto ref = spec.find("texture");
  if (ref == spec.end()) {
    error = "no file and no texture";
    return nullptr;
  }
  Texture2D* texture =
      ref->is_string() ? LoadAsset<Texture2D>(ref->get<std::string>()) : AssetResolver(name()).resolve<Texture2D>(*ref);
  if (!texture) error = "its texture is not loaded";
  return texture;
}

// Builds the asset of one index entry according to its kind. Payloads come through readPayload or
// readJson, which fill `error` when they fail. Sprites, atlases and materials can name other
// assets, so decoding one entry may load further entries, of this bundle or another.
Asset* AssetBundle::decode(Entry& entry, std::string& error) {
  AssetStore& store = AssetStore::current();
  const Json& spec = entry.spec;
  switch (entry.kind) {
    case AssetKind::Text:
    case AssetKind::Bytes: {
      Bytes raw;
      if (!readPayload(entry, raw, error)) return nullptr;
      return store.create<TextAsset>(std::move(raw));
    }
    case AssetKind::Font: {
      Bytes raw;
      if (!readPayload(entry, raw, error)) return nullptr;
      return store.create<Font>(std::move(raw));
    }
    case AssetKind::Texture: {
      Bytes raw;
      if (!readPayload(entry, raw, error)) return nullptr;
      return decodeTexture(raw, error);
    }
    case AssetKind::AudioClip: {
      Bytes raw;
      if (!readPayload(entry, raw, error)) return nullptr;
      return AudioClip::Decode(raw.data(), raw.size(), &error);
    }
    case AssetKind::Sprite: {
      Texture2D* texture = textureFor(spec, entry.name, error);
      if (!texture) return nullptr;
      Rect rect;
      if (!readRect(spec, *texture, rect)) {
        error = "bad rect";
        return nullptr;
      }
      Sprite* sprite = Sprite::Create(texture, rect, readPivot(spec), readPixelsPerUnit(spec));
      readBorder(spec, sprite);
      if (!sprite) error = "its rectangle does not fit its texture";
      return sprite;
    }
    case AssetKind::SpriteAtlas: {
      Texture2D* texture = textureFor(spec, entry.name, error);
      if (!texture) return nullptr;
      // The store holds the atlas from here on, so the failure paths in the loop destroy it before
      // they return null.
      auto* atlas = store.create<SpriteAtlas>();
      auto sprites = spec.find("sprites");
      if (sprites != spec.end() && sprites->is_array()) {
        for (auto& s : *sprites) {
          Rect rect;
          // The order of these tests matters: `s` is const, and operator[] on a const object needs
          // the key to exist, so contains() comes first.
          if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !readRect(s, *texture, rect)) {
            error = "bad sprite in atlas";
            Object::DestroyImmediate(atlas);
            return nullptr;
          }
          Sprite* sprite = Sprite::Create(texture, rect, readPivot(s), readPixelsPerUnit(s));
          readBorder(s, sprite);
          if (!sprite) {
            error = "an atlas sprite does not fit its texture";
            Object::DestroyImmediate(atlas);
            return nullptr;
          }
          // Each sprite is owned under its own name from the list, not under the atlas's name.
          atlas->add(own(sprite, s["name"].get<std::string>()));
        }
      }
      return atlas;
    }
    case AssetKind::Shader: {
      Json data;
      if (!readJson(entry, data, error)) return nullptr;
      std::string shaderName = data.is_object() && data.contains("name") && data["name"].is_string()
                                   ? data["name"].get<std::string>()
                                   : entry.name;
      // JSON that is not an object still makes a shader, named after the entry and with no
      // properties or passes given.
      if (!data.is_object()) return store.create<Shader>(shaderName, Json::object());
      // Without "passes" the list is a single empty object, so the shader's own fields describe
      // one pass: {"vertex": V, "fragment": F} builds one pass with V and F. An explicit empty
      // list is refused.
      const Json passes = data.value("passes", Json::array({Json::object()}));
      if (!passes.is_array() || passes.empty()) {
        error = "a shader's \"passes\" is a list of at least one pass";
        return nullptr;
      }
      // What a pass does not give itself it takes from the shader's own fields.
      std::vector<ShaderPass> built;
      for (const auto& pass : passes) {
        if (!pass.is_object()) {
          error = "a shader pass is a JSON object";
          return nullptr;
        }
        ShaderPass p;
        p.vertexSource = pass.value("vertex", data.value("vertex", std::string()));
        p.fragmentSource = pass.value("fragment", data.value("fragment", std::string()));
        // A "state" given by the pass is read in place of the shader's, not merged with it, so a
        // pass that changes one field has to repeat the others it wants.
        if (!Shader::ReadRenderState(pass.value("state", data.value("state", Json::object())), p.state, error))
          return nullptr;
        built.push_back(std::move(p));
      }
      return store.create<Shader>(shaderName, data.value("properties", Json::object()), std::move(built));
    }
    case AssetKind::Material: {
      Json data;
      if (!readJson(entry, data, error)) return nullptr;
      if (!data.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
      }
      auto* material = store.create<Material>(data.value("shader", std::string()));
      // Kept in a local because value() returns a copy and items() only refers to it; looping over
      // the temporary directly would leave the loop with a dangling reference. The same goes for
      // the lists below. Single floats, colors, vectors and keywords of the wrong form are skipped
      // without failing the material; a color [1, 0, 0], for example, has three numbers instead of
      // four and is not set.
      const Json floats = data.value("floats", Json::object());
      for (auto& [key, value] : floats.items())
        if (value.is_number()) material->SetFloat(key, value.get<float>());
      const Json colors = data.value("colors", Json::object());
      for (auto& [key, value] : colors.items()) {
        float c[4];
        if (readFloats(value, c, 4)) material->SetColor(key, Color(c[0], c[1], c[2], c[3]));
      }
      const Json vectors = data.value("vectors", Json::object());
      for (auto& [key, value] : vectors.items()) {
        float v[4];
        if (readFloats(value, v, 4)) material->SetVector(key, Vector4(v[0], v[1], v[2], v[3]));
      }
      const Json keywords = data.value("keywords", Json::array());
      for (const auto& keyword : keywords)
        if (keyword.is_string()) material->EnableKeyword(keyword.get<std::string>());
      // Only integers count: 2000 is taken, while 2000.0 parses as a floating-point number and is
      // ignored.
      if (data.contains("renderQueue") && data["renderQueue"].is_number_integer())
        material->setRenderQueue(data["renderQueue"].get<int>());
      const Json textures = data.value("textures", Json::object());
      for (auto& [key, value] : textures.items()) {
        // A string names a texture of this bundle, anything else is tried as a reference. When
        // neither finds one, the property is set to null and the material still loads.
        Texture2D* texture = value.is_string() ? LoadAsset<Texture2D>(value.get<std::string>())
                                               : AssetResolver(name()).resolve<Texture2D>(value);
        material->SetTexture(key, texture);
      }
      return material;
    }
    case AssetKind::Template: {
      Json tree;
      if (!readJson(entry, tree, error)) return nullptr;
      if (!tree.is_object()) {
        error = "a template is a JSON object";
        return nullptr;
      }
      // The bundle's name goes along with the tree because references in it may leave out
      // "bundle".
      return store.create<GameObjectTemplate>(std::move(tree), name());
    }
    case AssetKind::Scene: {
      Json data;
      if (!readJson(entry, data, error)) return nullptr;
      // Takes either an object with "roots" or the bare array. An object without "roots" gives a
      // scene with no root objects.
      Json roots = data.is_object() ? data.value("roots", Json::array()) : data;
      if (!roots.is_array()) {
        error = "a scene holds an array of root objects";
        return nullptr;
      }
      return store.create<SceneAsset>(std::move(roots), name());
    }
    case AssetKind::Data: {
      Json fields;
      if (!readJson(entry, fields, error)) return nullptr;
      // The class name comes from the index entry, while the field values come from the payload.
      auto className = spec.find("class");
      if (className == spec.end() || !className->is_string()) {
        error = "a data asset names its class";
        return nullptr;
      }
      return DataAsset::Create(className->get<std::string>(), fields, AssetResolver(name()), error);
    }
    case AssetKind::Manifest: {
      Json data;
      if (!readJson(entry, data, error)) return nullptr;
      auto bundles = data.is_object() ? data.find("bundles") : data.end();
      if (!data.is_object() || bundles == data.end() || !bundles->is_object()) {
        error = "a manifest holds an object of bundles";
        return nullptr;
      }
      auto* manifest = store.create<AssetBundleManifest>();
      // ordered_json keeps the order of the document, which becomes the manifest order. A bundle
      // whose value is not an array is still added, and list items that are not strings are
      // dropped: {"a": ["b", 3], "b": null} gives a the dependency b, and b none.
      for (auto& [bundle, deps] : bundles->items()) {
        std::vector<std::string> list;
        if (deps.is_array())
          for (auto& d : deps)
            if (d.is_string()) list.push_back(d.get<std::string>());
        manifest->add(bundle, std::move(list));
      }
      return manifest;
    }
  }
  // Reached only for a value outside the cases above, since each of them returns.
  error = "unknown kind";
  return nullptr;
}

// References ----------------------------------------------------------------------------

bool AssetResolver::IsReference(const Json& value) {
  // The inner value has to be an object too, so {"$ref": "button"} is no reference.
  return value.is_object() && value.contains("$ref") && value["$ref"].is_object();
}

// Finds the asset in an already loaded bundle and never loads a bundle itself. Without "bundle"
// the search is in ownBundle_.
Asset* AssetResolver::resolve(const Json& value, AssetType type) const {
  if (!IsReference(value)) return nullptr;
  const Json& ref = value["$ref"];
  std::string bundleName = ref.value("bundle", ownBundle_);
  std::string assetName = ref.value("name", std::string());
  std::optional<AssetKind> kind;
  if (auto kindName = ref.find("type"); kindName != ref.end() && kindName->is_string()) {
    kind = ParseAssetKind(kindName->get<std::string>());
    // An unknown type name, or a kind the caller cannot use, ends here without a warning and
    // before the bundle is looked up: a "sprite" reference asked for as a Font is simply null.
    if (!kind || !type.accepts(*kind)) return nullptr;
  }
  AssetBundle* bundle = AssetBundle::FindLoaded(bundleName);
  if (!bundle) {
    Debug::LogWarning("The bundle \"" + bundleName + "\" of a referenced asset is not loaded.");
    return nullptr;
  }
  // With a "type" the lookup is for exactly that kind; without one the caller's type filter picks
  // the asset.
  Asset* asset = kind ? bundle->LoadAssetOfKind(assetName, *kind) : bundle->LoadAsset(assetName, type);
  if (!asset) Debug::LogWarning("The referenced asset \"" + assetName + "\" is not in \"" + bundleName + "\".");
  return asset;
}

}  // namespace engine
