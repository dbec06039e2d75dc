/*
 * Plays animations on track 0 of one skeleton graphic and swaps slot attachments on it. The end of
 * a play is reported in one of two ways: by a completion handler in the animation state, or by a
 * delayed call under laterKey_ that first freezes the graphic. Neither Play cancels what the other
 * left pending; clear cancels both. The slot calls share defalut_slot, from which swaps are cloned
 * and resets restored.
 */
#include "module/ui/skeleton/ky_skelver.h"

#include "engine/core/exception.h"
#include "engine/image/texture2d.h"
#include "module/framework/destroy_listener.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"

namespace {

// A key that is only ever the same as its own copies.
class WrapperKey : public kyFramework::KeyObject {
 public:
  // Equality and hash go by address, so the delayed calls of different wrappers stay apart
  // although their keys have the same text.
  bool equals(const KeyObject& other) const override { return sameObject(other); }
  std::size_t hash() const override { return std::hash<const void*>()(this); }
  bool sameObject(const KeyObject& other) const override { return &other == this; }
  std::string text() const override { return "ky_skelver"; }
};

// A premultiplied-alpha RGBA32 copy of the sprite's texture without mipmaps, and the same
// rectangle of it.
engine::Sprite* premultipliedRegion(engine::Sprite* sp) {
  if (!sp) engine::throwNullReference();
  engine::Texture2D* source = sp->texture();
  if (!source) engine::throwNullReference();
  auto* copy = engine::Texture2D::Create(source->width(), source->height(), engine::TextureFormat::RGBA32, false);
  std::vector<engine::Color32> pixels = source->GetPixels32();
  for (auto& p : pixels) {
    // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100, and alpha 255 leaves a channel unchanged.
    auto scale = [&](std::uint8_t channel) { return std::uint8_t((unsigned(channel) * p.a + 127) / 255); };
    p = {scale(p.r), scale(p.g), scale(p.b), p.a};
  }
  copy->SetPixels32(pixels);
  copy->Apply(false);
  return engine::Sprite::Create(copy, sp->rect(), sp->pivot(), sp->pixelsPerUnit());
}

}  // namespace

ky_skelver::ky_skelver(engine::GameObject* go)
    : gameObject(go),
      graphic(go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr),
      laterKey_(std::make_shared<const WrapperKey>()) {}

ky_skelver::~ky_skelver() { unsubscribe(); }

engine::AnimationState& ky_skelver::state() const {
  engine::AnimationState* s = graphic->animationState();
  if (!s) engine::throwNullReference();
  return *s;
}

void ky_skelver::unsubscribe() {
  if (onComplete == 0) return;
  if (auto* g = graphic.tryGet(); g && g->animationState()) g->animationState()->RemoveComplete(onComplete);
  onComplete = 0;
}

void ky_skelver::setColor(const engine::Color& color) { graphic->setColor(color); }

void ky_skelver::Play(const std::string& name, Finish finish, bool clear, bool loop) {
  if (clear) {
    graphic->Clear();
    state().Update(0.0f);
  }
  state().SetAnimation(0, name, loop);
  // Called even for an empty finish, as this is what drops the handler of an earlier Play.
  SetOnComplete(std::move(finish));
}

void ky_skelver::SetOnComplete(Finish finish) {
  unsubscribe();
  if (!finish) return;
  // For a wrapper that no shared_ptr owns, lock gives null; the handler then keeps nothing alive,
  // and the destructor removes it.
  onComplete =
      state().OnComplete([this, self = weak_from_this().lock(), finish = std::move(finish)](engine::TrackEntry&) {
        // Unsubscribing destroys this handler: keep the callback for the call.
        Finish once = finish;
        // self goes with the handler, so this copy keeps the wrapper alive until the callback
        // returns. Unsubscribing before the call lets the callback subscribe a new handler without
        // losing it.
        auto keep = self;
        unsubscribe();
        once();
      });
}

void ky_skelver::Play(const std::string& name, float time, Finish finish) {
  state().SetAnimation(0, name, true);
  kyFramework::destroyListener::AddListener(gameObject.get(),
                                            [key = laterKey_] { kyFramework::ky_update::ClearLater(key); });
  // The call captures the graphic and the callback but not the wrapper, so it can run after the
  // wrapper is gone. If the graphic is gone, the freeze is skipped and finish still runs.
  kyFramework::ky_update::doLater(
      laterKey_,
      [g = graphic, finish = std::move(finish)] {
        if (auto* live = g.tryGet()) {
          live->freeze = true;
          live->timeScale = 0.0f;
        }
        if (finish) finish();
      },
      time);
}

// With a finish, the pending handler owns the wrapper and the result may be dropped; with an empty
// one, the returned pointer is the only owner.
std::shared_ptr<ky_skelver> ky_skelver::Play(engine::GameObject* go, const std::string& name, Finish finish) {
  auto wrapper = std::make_shared<ky_skelver>(go);
  wrapper->Play(name, std::move(finish), true, false);
  return wrapper;
}

void ky_skelver::clear() {
  if (auto* g = graphic.tryGet()) {
    g->Clear();
    if (g->animationState()) g->animationState()->Update(0.0f);
  }
  kyFramework::ky_update::ClearLater(laterKey_);
  SetOnComplete(nullptr);
}

void ky_skelver::Pause() {
  graphic->freeze = true;
  graphic->timeScale = 0.0f;
}

void ky_skelver::Resume() {
  graphic->freeze = false;
  graphic->timeScale = 1.0f;
}

void ky_skelver::SetSlot(const std::string& slot_name, engine::Sprite* sp, const std::shared_ptr<SlotData>& /*data*/) {
  engine::Skeleton* skeleton = graphic->skeleton();
  if (!skeleton) engine::throwNullReference();
  engine::Slot* slot = skeleton->FindSlot(slot_name);
  if (!slot) {
    Loger::Error("没有Slot:" + slot_name);
    return;
  }
  // A second swap leaves the entry alone, since the slot then holds a clone and no longer its
  // first attachment.
  defalut_slot.TryAdd(slot_name, slot->attachment());
  const std::shared_ptr<engine::Attachment>& remembered = defalut_slot.at(slot_name);
  if (!remembered) return;
  if (remembered->kind() != engine::AttachmentKind::Mesh)
    throw engine::InvalidCastException("Specified cast is not valid.");
  auto mesh = std::static_pointer_cast<engine::MeshAttachment>(remembered);
  // Cloning the remembered mesh, not the current one, keeps repeated swaps from building on each
  // other.
  slot->setAttachment(mesh->GetRemappedClone(premultipliedRegion(sp), false, 0.01f, mesh));
  graphic->MarkMeshChanged();
}

void ky_skelver::ResetSlot(const std::string& slotName) {
  engine::Skeleton* skeleton = graphic->skeleton();
  if (!skeleton) return;
  engine::Slot* slot = skeleton->FindSlot(slotName);
  const auto* remembered = defalut_slot.find(slotName);
  if (!slot || !remembered) return;
  // The entry stays after the reset, so later swaps and resets still start from it.
  slot->setAttachment(*remembered);
  graphic->MarkMeshChanged();
}

void ky_skelver::ClearSlots() {
  // ResetSlot only reads the map, which keeps this iteration valid.
  for (const auto& entry : defalut_slot) ResetSlot(entry.first);
}
