#pragma once
// The animation controller: states, each playing a clip of keyframe curves on the object
// and its children (transform properties and the graphic's colour), on layers. Play jumps a
// layer to a state at a normalised time; speed scales how fast every layer advances
// (negative plays backwards). The controller advances and writes its curves in its
// LateUpdate, after every component's Update of the frame.
//
// Clips and controllers are content (JSON):
//   clip:       {"name": "pop", "length": 1, "loop": false,
//                "curves": [{"path": "", "property": "localScale.x", "curve": {...}}]}
//   controller: {"states": [{"name": "pop", "clip": {clip}}, ...]}
// `path` names a child by "a/b" ("" is the object); properties are localPosition.x|y|z,
// localScale.x|y|z, localEulerAngles.x|y|z and color.r|g|b|a (the object's graphic).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationClip {
  struct Binding {
    std::string path;
    std::string property;
    AnimationCurve curve;
  };
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<Binding> curves;

  // Throws FormatException naming what is wrong (an unknown property among it).
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::ordered_json& json);
};

class Animator : public Behaviour {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  // The controller's states from its JSON (replacing any). Throws FormatException.
  void SetController(const nlohmann::ordered_json& json);
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  const std::vector<State>& states() const { return states_; }

  float speed = 1.0f;
  // Playback mode: set by StartPlayback, cleared by StopPlayback; reported, the controller
  // plays the same way in either mode.
  void StartPlayback() { playback_ = true; }
  void StopPlayback() { playback_ = false; }
  bool isInPlayback() const { return playback_; }

  // Jumps `layer` to the state at `normalizedTime` (0 its start, 1 its end) and writes its
  // curves at once. Throws ArgumentException for an unknown state or a negative layer.
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
  // The state playing on the layer ("" for none) and its normalised time, unwrapped.
  std::string currentState(int layer = 0) const;
  float normalizedTime(int layer = 0) const;

  // Advances every layer by delta * speed and writes the curves.
  void Advance(float delta);
  void LateUpdate() override;

 private:
  struct Layer {
    const State* state = nullptr;
    float time = 0.0f;  // seconds into the clip, unwrapped
  };
  void write(const Layer& layer);

  std::vector<State> states_;
  std::vector<Layer> layers_;
  bool playback_ = false;
};

}  // namespace engine
