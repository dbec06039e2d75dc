/*
 * Plays clips by writing curve values onto transforms and graphics. FromJson and SetController
 * turn content into states; Play points a layer at one of them, and LateUpdate moves the layer
 * times on through Advance, which hands each layer that has a state to write. A layer's time is
 * wrapped or clamped only inside write, so the stored one runs on past the clip's end. Layers hold
 * raw pointers into states_, so code that changes that vector must drop those pointers or look
 * them up again.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// write chooses its target by the name's prefix and the component by its last letter, so a name
// added here needs a branch there; without one it would end up in the colour branch.
const char* const kProperties[] = {"localPosition.x",
                                   "localPosition.y",
                                   "localPosition.z",
                                   "localScale.x",
                                   "localScale.y",
                                   "localScale.z",
                                   "localEulerAngles.x",
                                   "localEulerAngles.y",
                                   "localEulerAngles.z",
                                   "color.r",
                                   "color.g",
                                   "color.b",
                                   "color.a"};

[[noreturn]] void fail(const std::string& what) { throw FormatException("Animation: " + what); }

float& component(Vector3& v, char axis) { return axis == 'x' ? v.x : axis == 'y' ? v.y : v.z; }

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) fail("a clip must be an object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = json.value("name", "");
  auto length = json.find("length");
  // Checked first because value() would raise the JSON library's own type error for a wrong type,
  // not FormatException.
  if (length != json.end() && !length->is_number()) fail("\"length\" must be a number");
  clip->length = json.value("length", 0.0f);
  // Written as a negation so that NaN is refused too.
  if (!(clip->length >= 0.0f)) fail("\"length\" must not be negative");
  clip->loop = json.value("loop", false);
  auto curves = json.find("curves");
  if (curves != json.end()) {
    if (!curves->is_array()) fail("\"curves\" must be an array");
    for (const auto& c : *curves) {
      Binding binding;
      binding.path = c.value("path", "");
      binding.property = c.value("property", "");
      bool known = false;
      for (const char* p : kProperties) known = known || binding.property == p;
      if (!known) fail("unknown property \"" + binding.property + "\"");
      if (!c.contains("curve")) fail("curve of \"" + binding.property + "\" missing");
      binding.curve = ReadAnimationCurve(c["curve"]);
      clip->curves.push_back(std::move(binding));
    }
  }
  return clip;
}

void Animator::SetController(const nlohmann::ordered_json& json) {
  if (!json.is_object() || !json.contains("states") || !json["states"].is_array())
    fail("a controller needs \"states\"");
  std::vector<State> states;
  for (const auto& s : json["states"]) {
    if (!s.is_object() || !s.contains("clip")) fail("a state needs a clip");
    states.push_back({s.value("name", ""), AnimationClip::FromJson(s["clip"])});
  }
  // All states are parsed by now, so a bad one has thrown with the old controller still in place.
  // The layers point into the old states and must go with them; nothing plays until the next Play.
  layers_.clear();
  states_ = std::move(states);
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  // States are looked up by address from the layers: adding may move them.
  std::vector<std::string> playing;
  for (const auto& l : layers_) playing.push_back(l.state ? l.state->name : "");
  states_.push_back({std::move(name), std::move(clip)});
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    layers_[i].state = nullptr;
    // The last state of a name wins, as in Play: a layer 0.4 s into "walk" goes on at 0.4 s in a
    // second "walk" added now.
    for (const auto& s : states_)
      if (!playing[i].empty() && s.name == playing[i]) layers_[i].state = &s;
  }
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer < 0) throw ArgumentOutOfRangeException("layer");
  const State* found = nullptr;
  for (const auto& s : states_)
    if (s.name == stateName) found = &s;
  if (!found) throw ArgumentException("Animator has no state " + stateName, ParamName("stateName"));
  // Reached only once the state is found, so a failed Play adds no layer. Playing on layer 2 with
  // no layers yet makes three, and the first two stay without a state.
  if (std::size_t(layer) >= layers_.size()) layers_.resize(std::size_t(layer) + 1);
  // Kept in seconds: 0.25 of a 2 s clip is 0.5.
  layers_[std::size_t(layer)] = {found, normalizedTime * found->clip->length};
  write(layers_[std::size_t(layer)]);
}

std::string Animator::currentState(int layer) const {
  if (layer < 0 || std::size_t(layer) >= layers_.size() || !layers_[std::size_t(layer)].state) return {};
  return layers_[std::size_t(layer)].state->name;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || std::size_t(layer) >= layers_.size() || !layers_[std::size_t(layer)].state) return 0.0f;
  const Layer& l = layers_[std::size_t(layer)];
  const float length = l.state->clip->length;
  // Time 5 in a 2 s clip gives 2.5, two full rounds and a half when it loops.
  return length > 0.0f ? l.time / length : 0.0f;
}

void Animator::Advance(float delta) {
  for (auto& layer : layers_) {
    if (!layer.state) continue;
    // A clip that does not loop is not stopped at its end: it goes on writing its last pose at
    // each call. Layers write in index order, so the higher one wins a property they share.
    layer.time += delta * speed;
    write(layer);
  }
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

void Animator::write(const Layer& layer) {
  const AnimationClip& clip = *layer.state->clip;
  float t = layer.time;
  if (clip.length > 0.0f) {
    if (clip.loop) {
      // fmod keeps the sign of the time, so playing backwards needs the step below: -0.5 in a 2 s
      // clip becomes 1.5. A time of exactly 2 becomes 0, the clip's start.
      t = std::fmod(t, clip.length);
      if (t < 0.0f) t += clip.length;
    } else {
      t = std::fmin(std::fmax(t, 0.0f), clip.length);
    }
  } else {
    t = 0.0f;
  }
  for (const auto& binding : clip.curves) {
    // The path is looked up at each write; a child that is not found is skipped and the other
    // bindings still apply.
    Transform* target = binding.path.empty() ? transform() : transform()->Find(binding.path);
    if (!target) continue;
    // The curve's own wrap modes take over where its keys do not cover the clip's length.
    const float value = binding.curve.Evaluate(t);
    const std::string& p = binding.property;
    const char axis = p.back();
    if (p.rfind("localPosition.", 0) == 0) {
      // The setter takes a whole vector, so the current one is read first to keep the other two
      // axes.
      Vector3 v = target->localPosition();
      component(v, axis) = value;
      target->setLocalPosition(v);
    } else if (p.rfind("localScale.", 0) == 0) {
      Vector3 v = target->localScale();
      component(v, axis) = value;
      target->setLocalScale(v);
    } else if (p.rfind("localEulerAngles.", 0) == 0) {
      Vector3 v = target->localEulerAngles();
      component(v, axis) = value;
      target->setLocalEulerAngles(v);
    } else if (auto* graphic = target->gameObject()->GetComponent<Graphic>()) {
      // Colour names are what remains after the three prefixes; a target without a Graphic is left
      // alone.
      Color c = graphic->color();
      (axis == 'r' ? c.r : axis == 'g' ? c.g : axis == 'b' ? c.b : c.a) = value;
      graphic->setColor(c);
    }
  }
}

}  // namespace engine
