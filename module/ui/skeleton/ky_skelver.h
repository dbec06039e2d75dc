#pragma once
// ky_skelver: a few calls over one object's skeleton graphic for the scripts: play on track
// 0 with a one-shot completion callback, play for a while and freeze, pause and resume, and
// swap a slot's mesh onto a sprite (remembering the slot's first attachment to restore).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/image/sprite.h"
#include "engine/math/color.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "module/framework/key.h"

// Made with std::make_shared (as the scripts' constructor does), a wrapper whose completion
// handler is subscribed lives until that handler has run, as the handler holds it.
class ky_skelver : public std::enable_shared_from_this<ky_skelver> {
 public:
  // Accepted by SetSlot for the callers' sake; not read.
  class SlotData {
   public:
    int scaleX = 1;
    int scaleY = 1;
    int rotation = 0;
  };
  using Finish = std::function<void()>;

  explicit ky_skelver(engine::GameObject* go);
  ~ky_skelver();
  ky_skelver(const ky_skelver&) = delete;
  ky_skelver& operator=(const ky_skelver&) = delete;

  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::SkeletonGraphic> graphic;
  // The completion handler subscribed now (its number in the graphic's state), 0 for none.
  int onComplete = 0;
  // Each slot's attachment from before the first SetSlot on it (null: it had none).
  engine::OrderedDictionary<std::string, std::shared_ptr<engine::Attachment>> defalut_slot;

  void setColor(const engine::Color& color);
  // Track 0: `name`, after a reset of the graphic when `clear`; `finish` at its next completion.
  void Play(const std::string& name, Finish finish, bool clear, bool loop);
  // Track 0, looping, frozen where it is after `time` seconds, then `finish`. Destroying the
  // object first cancels both.
  void Play(const std::string& name, float time, Finish finish);
  static std::shared_ptr<ky_skelver> Play(engine::GameObject* go, const std::string& name, Finish finish);
  // Replaces the handler held with one that calls `finish` once at the next completion
  // (none without `finish`).
  void SetOnComplete(Finish finish);
  void clear();
  void Pause();
  void Resume();
  // Throws InvalidCastException when the slot's remembered attachment is not a mesh.
  void SetSlot(const std::string& slot_name, engine::Sprite* sp, const std::shared_ptr<SlotData>& data);
  void ResetSlot(const std::string& slotName);
  void ClearSlots();

  // The key of this wrapper's delayed calls.
  const kyFramework::Key& laterKey() const { return laterKey_; }

 private:
  void unsubscribe();
  engine::AnimationState& state() const;
  kyFramework::Key laterKey_;
};
