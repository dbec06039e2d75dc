/*
 * Turns JSON into render states, numbers property names for the whole process, and looks up
 * shaders and their passes. ReadRenderState passes most fields to readValue, which makes a
 * StateValue from a number, a boolean, a property reference or a name in one of the constant
 * tables; a failure travels back as false plus a text. PropertyToID and PropertyName share one
 * table behind a mutex, while the JSON reading keeps no shared state.
 */
#include "engine/content/shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/content/asset_store.h"
#include "engine/core/exception.h"
#include "engine/render/builtin_shaders.h"

namespace engine {
namespace {

// names[i] is the name numbered i, and ids is the reverse map. Both grow together under the mutex
// and nothing is removed, so a number keeps its meaning until the process ends.
struct PropertyIds {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyIds& propertyIds() {
  static PropertyIds table;
  return table;
}

template <class E>
struct NamedValue {
  const char* name;
  E value;
};

constexpr NamedValue<BlendMode> kBlendModes[] = {
    {"Zero", BlendMode::Zero},
    {"One", BlendMode::One},
    {"DstColor", BlendMode::DstColor},
    {"SrcColor", BlendMode::SrcColor},
    {"OneMinusDstColor", BlendMode::OneMinusDstColor},
    {"SrcAlpha", BlendMode::SrcAlpha},
    {"OneMinusSrcColor", BlendMode::OneMinusSrcColor},
    {"DstAlpha", BlendMode::DstAlpha},
    {"OneMinusDstAlpha", BlendMode::OneMinusDstAlpha},
    {"SrcAlphaSaturate", BlendMode::SrcAlphaSaturate},
    {"OneMinusSrcAlpha", BlendMode::OneMinusSrcAlpha},
};
// Two spellings may share a value, as LEqual and LessEqual do. The lookup is an exact,
// case-sensitive match.
constexpr NamedValue<CompareFunction> kCompares[] = {
    {"Disabled", CompareFunction::Disabled},   {"Never", CompareFunction::Never},
    {"Less", CompareFunction::Less},           {"Equal", CompareFunction::Equal},
    {"LEqual", CompareFunction::LessEqual},    {"LessEqual", CompareFunction::LessEqual},
    {"Greater", CompareFunction::Greater},     {"NotEqual", CompareFunction::NotEqual},
    {"GEqual", CompareFunction::GreaterEqual}, {"GreaterEqual", CompareFunction::GreaterEqual},
    {"Always", CompareFunction::Always},
};
constexpr NamedValue<StencilOp> kStencilOps[] = {
    {"Keep", StencilOp::Keep},
    {"Zero", StencilOp::Zero},
    {"Replace", StencilOp::Replace},
    {"IncrSat", StencilOp::IncrementSaturate},
    {"DecrSat", StencilOp::DecrementSaturate},
    {"Invert", StencilOp::Invert},
    {"IncrWrap", StencilOp::IncrementWrap},
    {"DecrWrap", StencilOp::DecrementWrap},
};
constexpr NamedValue<CullMode> kCullModes[] = {
    {"Off", CullMode::Off}, {"Front", CullMode::Front}, {"Back", CullMode::Back}};
constexpr NamedValue<float> kSwitches[] = {{"Off", 0.0f}, {"On", 1.0f}};

// A number, "[_Property]", or a name from the table.
template <class E, std::size_t N>
bool readValue(const nlohmann::ordered_json& json, const char* key, const NamedValue<E> (&names)[N], StateValue& out,
               std::string& error) {
  // An absent key is a success that leaves out as it was, so the caller's default stands. The test
  // must come first, because operator[] on a const object requires the key to exist.
  if (!json.contains(key)) return true;
  const auto& v = json[key];
  if (v.is_number()) {
    out = StateValue(v.get<float>());
    return true;
  }
  if (v.is_boolean()) {
    out = StateValue(v.get<bool>() ? 1.0f : 0.0f);
    return true;
  }
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // "[_SrcBlend]" has 11 characters, so substr(1, 9) keeps "_SrcBlend". A bare "[]" fails the
    // size test and ends as an error, since no table holds it.
    if (s.size() > 2 && s.front() == '[' && s.back() == ']') {
      out = StateValue::fromProperty(s.substr(1, s.size() - 2));
      return true;
    }
    for (const auto& n : names)
      if (s == n.name) {
        out = StateValue(float(n.value));
        return true;
      }
  }
  // Reached by unknown names and by null, arrays and objects; out is still unchanged here.
  error = std::string("shader state \"") + key + "\" is not understood: " + v.dump();
  return false;
}

}  // namespace

Shader* Shader::Find(const std::string& name) {
  // The dynamic_cast skips assets of other kinds. A player's shader hides a built-in one of the
  // same name, since the built-in lookup runs only after the whole loop found nothing.
  for (Asset* asset : AssetStore::current().all())
    if (auto* shader = dynamic_cast<Shader*>(asset); shader && shader->name() == name) return shader;
  return findBuiltinShader(name);
}

const ShaderPass& Shader::pass(int index) const {
  // Negative values must be caught before the cast to size_t, which would turn -1 into a huge
  // index.
  if (index < 0 || index >= passCount())
    throw ArgumentException(
        "pass " + std::to_string(index) + " of " + name() + ", which has " + std::to_string(passCount()),
        ParamName("pass"));
  return passes_[std::size_t(index)];
}

int Shader::PropertyToID(const std::string& name) {
  auto& table = propertyIds();
  std::lock_guard lock(table.mutex);
  // The candidate number is the current length of names: the first name gets 0, the next new one
  // 1. For a known name emplace inserts nothing and returns the old entry, so names must grow only
  // when added is true.
  auto [it, added] = table.ids.emplace(name, int(table.names.size()));
  if (added) table.names.push_back(name);
  return it->second;
}

const std::string& Shader::PropertyName(int id) {
  // Gives unknown and negative numbers an empty string that outlives the call, as the function
  // returns a reference.
  static const std::string none;
  auto& table = propertyIds();
  std::lock_guard lock(table.mutex);
  return id >= 0 && std::size_t(id) < table.names.size() ? table.names[std::size_t(id)] : none;
}

// Fields missing from the JSON keep the values state came in with, and anything but an object
// changes nothing. Reading stops at the first failure, and fields read before it keep their new
// values.
bool Shader::ReadRenderState(const nlohmann::ordered_json& json, RenderState& state, std::string& error) {
  if (!json.is_object()) return true;
  if (json.contains("blend")) {
    const auto& blend = json["blend"];
    if (blend.is_string() && blend.get<std::string>() == "Off") {
      state.blend = false;
    } else if (blend.is_array() && blend.size() == 2) {
      // Wrapping the two elements under keys lets readValue handle them and name "src" or "dst" in
      // its error. ["SrcAlpha", "OneMinusSrcAlpha"] becomes src SrcAlpha and dst OneMinusSrcAlpha.
      nlohmann::ordered_json pair = {{"src", blend[0]}, {"dst", blend[1]}};
      if (!readValue(pair, "src", kBlendModes, state.srcBlend, error) ||
          !readValue(pair, "dst", kBlendModes, state.dstBlend, error))
        return false;
      // Set only after both factors were understood; "Off" clears the flag without touching the
      // factors.
      state.blend = true;
    } else {
      error = "shader state \"blend\" is \"Off\" or [source, destination]: " + blend.dump();
      return false;
    }
  }
  if (!readValue(json, "zTest", kCompares, state.zTest, error) ||
      !readValue(json, "zWrite", kSwitches, state.zWrite, error) ||
      !readValue(json, "cull", kCullModes, state.cull, error) ||
      !readValue(json, "colorMask", kSwitches, state.colorMask, error))
    return false;
  if (json.contains("stencil")) {
    const auto& s = json["stencil"];
    if (!s.is_object()) {
      error = "shader state \"stencil\" is an object";
      return false;
    }
    // The presence of the object is what enables the stencil, so an empty one enables it with the
    // values already in state.
    state.stencil = true;
    // The reference and masks are normally plain numbers, which readValue accepts before it looks
    // at a table; kSwitches only adds "Off" as 0 and "On" as 1.
    if (!readValue(s, "ref", kSwitches, state.stencilRef, error) ||
        !readValue(s, "comp", kCompares, state.stencilComp, error) ||
        !readValue(s, "pass", kStencilOps, state.stencilPass, error) ||
        !readValue(s, "readMask", kSwitches, state.stencilReadMask, error) ||
        !readValue(s, "writeMask", kSwitches, state.stencilWriteMask, error))
      return false;
  }
  if (json.contains("queue")) {
    // 2000 passes, but 2000.0 is a floating-point value in the JSON library and is refused.
    if (!json["queue"].is_number_integer()) {
      error = "shader state \"queue\" is a whole number";
      return false;
    }
    state.queue = json["queue"].get<int>();
  }
  return true;
}

}  // namespace engine
