/*
 * Registers eight UI component types by name, each with a callback that copies values from a JSON
 * property object into a component. The read helpers write their target only when the key is
 * present with a fitting shape, so otherwise the component keeps the value it had. Colours and
 * vectors go through readNumbers, which checks the array before the helper touches the target.
 * Widgets and images also use the AssetResolver to turn references into loaded assets.
 */
#include "module/ui/mask_effect_component_types.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/ui/ui_component_types.h"
#include "module/ui/gradient.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "module/ui/outline_ex.h"
#include "module/ui/text_gradient.h"

namespace {

using engine::AssetResolver;
using engine::ComponentRegistry;
using Json = ComponentRegistry::Json;

// Up to four numbers of an array, when every one is a number.
bool readNumbers(const Json& p, const char* key, std::size_t least, std::vector<float>& out) {
  // Returns false for a missing key, a non-array or a length outside least to 4. On a non-number
  // it stops midway: [1, 0.5, "x"] returns false with two numbers already in out, so callers must
  // ignore out unless the result is true.
  auto it = p.find(key);
  if (it == p.end() || !it->is_array() || it->size() < least || it->size() > 4) return false;
  out.clear();
  for (auto& v : *it) {
    if (!v.is_number()) return false;
    out.push_back(v.get<float>());
  }
  return true;
}

template <class T>
void readNumber(const Json& p, const char* key, T& out) {
  // A bool target takes a JSON boolean and nothing else, so 1 does not switch TouchHole on; other
  // targets take numbers and ignore booleans.
  if (auto it = p.find(key); it != p.end() && (std::is_same_v<T, bool> ? it->is_boolean() : it->is_number()))
    out = it->get<T>();
}

void readColor(const Json& p, const char* key, engine::Color& out) {
  std::vector<float> c;
  // Three numbers give an opaque colour; a fourth is the alpha.
  if (readNumbers(p, key, 3, c)) out = engine::Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
}

void readColor32(const Json& p, const char* key, engine::Color32& out) {
  std::vector<float> c;
  if (!readNumbers(p, key, 3, c)) return;
  // Clamping comes before the narrowing, which would otherwise wrap, and fractions are cut off:
  // [300, -5, 127.9] becomes 255, 0, 127 with alpha 255.
  auto byte = [](float v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : int(v)); };
  out = engine::Color32(byte(c[0]), byte(c[1]), byte(c[2]), c.size() == 4 ? byte(c[3]) : 255);
}

void readVector2(const Json& p, const char* key, engine::Vector2& out) {
  std::vector<float> c;
  // readNumbers lets up to four numbers through, so the size test is what rejects arrays of three
  // or four.
  if (readNumbers(p, key, 2, c) && c.size() == 2) out = engine::Vector2(c[0], c[1]);
}

// A name's position in the list is the enum value it stands for, so names must follow the
// enumerators' order from 0 without gaps. "Vertical" gives 1 for TextGradient but 2 for
// ky_gradient, whose list starts with "None". An integer is cast as it is, and an unknown name
// leaves out unchanged.
template <class E>
void readEnum(const Json& p, const char* key, std::initializer_list<const char*> names, E& out) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (it->is_number_integer()) {
    out = E(it->get<int>());
    return;
  }
  if (!it->is_string()) return;
  int index = 0;
  for (const char* name : names) {
    if (it->get<std::string>() == name) out = E(index);
    ++index;
  }
}

// Takes the base class so that both number widgets share it; a value that is not an asset
// reference leaves the atlas alone.
void readAtlas(const Json& p, const AssetResolver& r, kyFramework::ky_number_base& number) {
  if (auto it = p.find("atlas"); it != p.end() && AssetResolver::IsReference(*it))
    number.atlas = r.resolve<engine::SpriteAtlas>(*it);
}

void readGradient(const Json& p, const char* key, engine::Gradient& out) {
  auto it = p.find(key);
  if (it == p.end() || !it->is_object()) return;
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  if (auto keys = it->find("colorKeys"); keys != it->end() && keys->is_array())
    for (auto& k : *keys) {
      // A key entry lacking its colour or time is still added, with the default of
      // GradientColorKey for that part.
      engine::GradientColorKey key;
      readColor(k, "color", key.color);
      readNumber(k, "time", key.time);
      colors.push_back(key);
    }
  if (auto keys = it->find("alphaKeys"); keys != it->end() && keys->is_array())
    for (auto& k : *keys) {
      engine::GradientAlphaKey key;
      readNumber(k, "alpha", key.alpha);
      readNumber(k, "time", key.time);
      alphas.push_back(key);
    }
  // Both key lists are replaced together: when the object gives just one of them, the other is
  // passed as an empty list.
  out.SetKeys(std::move(colors), std::move(alphas));
  // The present mode seeds the read, so an absent or unknown "mode" writes back what was there.
  engine::GradientMode mode = out.mode();
  readEnum(*it, "mode", {"Blend", "Fixed"}, mode);
  out.setMode(mode);
}

}  // namespace

void RegisterMaskAndEffectComponentTypes() {
  using namespace kyFramework;
  ComponentRegistry::Register<ky_rMask>(
      "ky_rMask", [](ky_rMask& m, const Json& p, const AssetResolver&) { readNumber(p, "TouchHole", m.TouchHole); });
  ComponentRegistry::Register<ky_rMaskIamge>(
      "ky_rMaskIamge",
      [](ky_rMaskIamge& i, const Json& p, const AssetResolver& r) { engine::ConfigureImage(i, p, r); });
  ComponentRegistry::Register<ky_number>(
      "ky_number", [](ky_number& n, const Json& p, const AssetResolver& r) { readAtlas(p, r, n); });
  ComponentRegistry::Register<ky_img_number>("ky_img_number",
                                             [](ky_img_number& n, const Json& p, const AssetResolver& r) {
                                               readAtlas(p, r, n);
                                               readNumber(p, "offset", n.offset);
                                               readVector2(p, "size", n.size);
                                             });
  ComponentRegistry::Register<TextGradient>("TextGradient", [](TextGradient& g, const Json& p, const AssetResolver&) {
    readColor32(p, "topColor", g.topColor);
    readColor32(p, "bottomColor", g.bottomColor);
    readEnum(p, "gradientDirection", {"Horizontal", "Vertical", "LeftUpToRightDown", "LeftDownToRightUp"},
             g.gradientDirection);
    readNumber(p, "useEffect", g.useEffect);
    // Unlike the two byte colours above, this is a float colour and is not scaled or clamped:
    // write 1, not 255, for full strength.
    readColor(p, "effectColor", g.effectColor);
    readVector2(p, "effectDistance", g.effectDistance);
  });
  ComponentRegistry::Register<Gradient>("Gradient", [](Gradient& g, const Json& p, const AssetResolver&) {
    readColor32(p, "m_TopColor", g.m_TopColor);
    readColor32(p, "m_BottomColor", g.m_BottomColor);
  });
  ComponentRegistry::Register<ky_gradient>("ky_gradient", [](ky_gradient& g, const Json& p, const AssetResolver&) {
    readEnum(p, "_dir", {"None", "Horizontal", "Vertical"}, g._dir);
    readEnum(p, "_blend", {"None", "Override", "Add", "Multiply"}, g._blend);
    readNumber(p, "_offset", g._offset);
    readGradient(p, "_gradient", g._gradient);
  });
  ComponentRegistry::Register<Marrowkit::UI::OutlineEx>(
      "OutlineEx", [](Marrowkit::UI::OutlineEx& o, const Json& p, const AssetResolver&) {
        readColor(p, "OutlineColor", o.OutlineColor);
        readNumber(p, "OutlineWidth", o.OutlineWidth);
      });
}
