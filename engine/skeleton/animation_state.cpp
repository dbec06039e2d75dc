/*
 * Advances animation entries on numbered tracks, queues reports of what happened, and poses a
 * skeleton from the result. Time moves in Update, which fills a pending list and lets drain
 * deliver it at the end; SetAnimation, AddAnimation and ClearTrack use the same list, so reports
 * keep one order whichever call raised them. Apply changes no playback state: it reads the tracks
 * and writes bones and slots through applyEntry. A replaced entry can live on as the one its
 * successor mixes from, and is let go when that mix is over.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"

namespace engine {

float TrackEntry::animationTime() const {
  const float duration = animation_->duration;
  if (duration <= 0.0f) return 0.0f;
  // A looping entry at 2.5 s of a 1 s animation samples at 0.5; at exactly 2 s it is back at 0.
  if (loop) return std::fmod(trackTime, duration);
  return std::min(trackTime, duration);
}

float TrackEntry::mixAlpha() const {
  if (!mixingFrom_ || mixDuration <= 0.0f) return 1.0f;
  return std::min(1.0f, mixTime / mixDuration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetMix(const std::string& from, const std::string& to, float duration) {
  mixes_[{from, to}] = duration;
}

float AnimationState::GetMix(const std::string& from, const std::string& to) const {
  auto it = mixes_.find({from, to});
  return it == mixes_.end() ? defaultMix : it->second;
}

std::shared_ptr<TrackEntry> AnimationState::newEntry(int track, const std::string& name, bool loop) {
  // Both checks throw before the track list grows, so a failed call leaves the state as it was.
  if (track < 0) throw ArgumentOutOfRangeException("trackIndex");
  const SkeletonAnimation* animation = data_->FindAnimation(name);
  if (!animation) throw ArgumentException("Animation not found: " + name, "animationName");
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = animation;
  entry->trackIndex_ = track;
  entry->loop = loop;
  if (std::size_t(track) >= tracks_.size()) tracks_.resize(std::size_t(track) + 1);
  return entry;
}

void AnimationState::endEntry(const std::shared_ptr<TrackEntry>& entry) {
  // The flag keeps an entry to a single End report, even when it is ended on replacement and again
  // by ClearTrack while mixing out.
  if (!entry || entry->ended_) return;
  entry->ended_ = true;
  pending_.push_back({Report::End, entry, {}});
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  auto entry = newEntry(track, name, loop);
  // Taken after newEntry, which may resize the vector and move its elements; not used after drain,
  // whose handlers may do the same.
  auto& slot = tracks_[std::size_t(track)];
  if (slot) {
    endEntry(slot);
    // A replaced entry that had not yet shown stays out of the mix.
    if (slot->played_) {
      entry->mixingFrom_ = slot;
      slot->next_.reset();
      entry->mixDuration = GetMix(slot->animation().name, name);
    }
    // One outgoing entry is kept at a time. Without this cut, quick replacements would build an
    // ever longer chain of old entries.
    slot->mixingFrom_.reset();
  }
  slot = entry;
  pending_.push_back({Report::Start, entry, {}});
  drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  auto entry = newEntry(track, name, loop);
  auto& slot = tracks_[std::size_t(track)];
  if (!slot) {
    entry->delay = std::max(0.0f, delay);
    slot = entry;
    pending_.push_back({Report::Start, entry, {}});
    drain();
    return entry;
  }
  TrackEntry* last = slot.get();
  while (last->next_) last = last->next_.get();
  // With a 2 s animation before it, delay 0 starts at 2, -0.5 at 1.5 and 0.7 at 0.7 s of that
  // entry's track time; -3 is held at 0.
  entry->startAt_ = delay > 0.0f ? delay : std::max(0.0f, last->animation().duration + delay);
  entry->mixDuration = GetMix(last->animation().name, name);
  last->next_ = entry;
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || std::size_t(track) >= tracks_.size()) return;
  auto& slot = tracks_[std::size_t(track)];
  if (!slot) return;
  // The track is emptied before drain, so End handlers see it vacant and may fill it again.
  auto entry = std::move(slot);
  slot.reset();
  endEntry(entry);
  if (entry->mixingFrom_) endEntry(entry->mixingFrom_);
  entry->mixingFrom_.reset();
  entry->next_.reset();
  drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < int(tracks_.size()); ++i) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || std::size_t(track) >= tracks_.size()) return nullptr;
  return tracks_[std::size_t(track)];
}

void AnimationState::ClearHandlers() {
  start_.clear();
  end_.clear();
  complete_.clear();
  event_.clear();
}

void AnimationState::queueEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool fromInclusive) {
  for (const auto& key : entry->animation().events) {
    // Relies on event keys sorted by time. The window excludes its start and includes its end, so
    // a key at 0.5 fires once across the steps 0 to 0.5 and 0.5 to 1; fromInclusive adds the start
    // for a first step or a new loop.
    if (key.time > to) break;
    if (key.time < from || (key.time == from && !fromInclusive)) continue;
    pending_.push_back({Report::Event, entry, {key.name, key.time, key.intValue, key.floatValue, key.stringValue}});
  }
}

void AnimationState::advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
  const float duration = entry->animation().duration;
  const float before = entry->trackTime;
  const bool first = !entry->played_;
  entry->played_ = true;
  entry->trackTime += delta;
  const float after = entry->trackTime;
  // An animation without length fires its events at time 0 on the first step; a looping one then
  // completes at each advance, a non-looping one once.
  if (duration <= 0.0f) {
    if (first) queueEvents(entry, 0.0f, 0.0f, true);
    if (entry->loop || !entry->completed_) {
      entry->completed_ = true;
      pending_.push_back({Report::Complete, entry, {}});
    }
    return;
  }
  if (!entry->loop) {
    if (before < duration) queueEvents(entry, before, std::min(after, duration), first);
    if (before < duration && after >= duration && !entry->completed_) {
      entry->completed_ = true;
      pending_.push_back({Report::Complete, entry, {}});
    }
    return;
  }
  // Looping: each loop passed gets its events, then its completion at the loop's end.
  const float startLoop = std::floor(before / duration);
  // Duration 1, moving from 0.8 to 2.3: loop 0 covers 0.8 to 1, loop 1 covers 0 to 1 and loop 2
  // covers 0 to 0.3, with a Complete after the first two.
  const float endLoop = std::floor(after / duration);
  for (float loopIndex = startLoop; loopIndex <= endLoop; loopIndex += 1.0f) {
    const float base = loopIndex * duration;
    const bool whole = loopIndex > startLoop;
    const float from = whole ? 0.0f : before - base;
    const float to = loopIndex < endLoop ? duration : after - base;
    queueEvents(entry, from, to, first || whole);
    if (loopIndex < endLoop) pending_.push_back({Report::Complete, entry, {}});
  }
}

void AnimationState::Update(float delta) {
  delta *= timeScale;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    auto entry = tracks_[i];
    if (!entry) continue;
    float d = delta * entry->timeScale;
    if (entry->delay > 0.0f) {
      entry->delay -= d;
      if (entry->delay > 0.0f) continue;
      // A delay of 0.3 and a step of 0.5 leave 0.2 to play in this same update.
      d = -entry->delay;
      entry->delay = 0.0f;
    }
    if (auto from = entry->mixingFrom_) {
      // The outgoing entry just moves in time; it skips advance, so it raises no events or
      // completions while fading.
      from->trackTime += d;
      entry->mixTime += d;
      if (entry->mixTime >= entry->mixDuration) entry->mixingFrom_.reset();
    }
    advance(entry, d);
    // Queued entries whose start has come take over, carrying the time past their start.
    while (entry->next_ && entry->trackTime >= entry->next_->startAt_) {
      auto next = entry->next_;
      // An entry at 2.3 whose follower starts at 2 hands over 0.3. The follower mixes and advances
      // by that much, and the loop tests again in case the start after it is passed too.
      const float overflow = entry->trackTime - next->startAt_;
      entry->next_.reset();
      endEntry(entry);
      next->mixingFrom_ = next->mixDuration > 0.0f ? entry : nullptr;
      next->mixTime = std::min(overflow, next->mixDuration);
      if (next->mixingFrom_ && next->mixTime >= next->mixDuration) next->mixingFrom_.reset();
      entry->mixingFrom_.reset();
      tracks_[i] = next;
      pending_.push_back({Report::Start, next, {}});
      advance(next, overflow);
      entry = next;
    }
  }
  drain();
}

void AnimationState::drain() {
  // A handler that sets or clears an animation gets here again; returning leaves its reports on
  // the list, where the outer loop reaches them by index.
  if (draining_) return;
  draining_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{draining_};
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Copied, because a handler may grow the list and move its elements.
    const Pending item = pending_[i];
    auto call = [&](auto& list, auto&&... args) {
      // Handlers may add or remove handlers: the copy keeps the iteration valid, and the check
      // below skips one removed during this same report.
      const auto snapshot = list;
      for (const auto& [id, handler] : snapshot) {
        const bool still = std::any_of(list.begin(), list.end(), [id = id](const auto& h) { return h.first == id; });
        if (still) handler(args...);
      }
    };
    switch (item.report) {
      case Report::Start:
        call(start_, *item.entry);
        break;
      case Report::End:
        call(end_, *item.entry);
        break;
      case Report::Complete:
        call(complete_, *item.entry);
        break;
      case Report::Event:
        call(event_, *item.entry, item.event);
        break;
    }
  }
  pending_.clear();
}

namespace {

template <class Value, class Lerp>
Value sample(const std::vector<std::pair<float, Value>>& keys, float time, Lerp lerp) {
  // Needs at least one key, sorted by time; outside the range the end keys hold. With 10 at 0 s
  // and 20 at 1 s, 0.25 s gives 12.5.
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.first; });
  const auto& k1 = *it;
  const auto& k0 = *(it - 1);
  const float span = k1.first - k0.first;
  return lerp(k0.second, k1.second, span > 0.0f ? (time - k0.first) / span : 1.0f);
}

template <class Value>
const Value& held(const std::vector<std::pair<float, Value>>& keys, float time) {
  // The last key at or before the time wins, without blending: for keys at 0, 0.5 and 1, time 0.7
  // takes the second.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.first; });
  return (it == keys.begin() ? it : it - 1)->second;
}

float lerpFloat(float a, float b, float t) { return a + (b - a) * t; }
Vector2 lerpVector(const Vector2& a, const Vector2& b, float t) {
  return {lerpFloat(a.x, b.x, t), lerpFloat(a.y, b.y, t)};
}
Color lerpColor(const Color& a, const Color& b, float t) {
  return {lerpFloat(a.r, b.r, t), lerpFloat(a.g, b.g, t), lerpFloat(a.b, b.b, t), lerpFloat(a.a, b.a, t)};
}

}  // namespace

void AnimationState::applyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) {
  const SkeletonAnimation& a = entry.animation();
  const float time = entry.animationTime();
  auto& bones = skeleton.bones();
  for (const auto& t : a.rotate) {
    if (t.keys.empty()) continue;
    Bone& bone = bones[std::size_t(t.bone)];
    // Keys are relative to the setup pose: setup 10 and key 30 aim at 40, and a bone now at 20
    // reaches 30 with alpha 0.5.
    const float target = bone.data().rotation + sample(t.keys, time, lerpFloat);
    bone.rotation += (target - bone.rotation) * alpha;
  }
  for (const auto& t : a.translate) {
    if (t.keys.empty()) continue;
    Bone& bone = bones[std::size_t(t.bone)];
    const Vector2 offset = sample(t.keys, time, lerpVector);
    bone.x += (bone.data().x + offset.x - bone.x) * alpha;
    bone.y += (bone.data().y + offset.y - bone.y) * alpha;
  }
  for (const auto& t : a.scale) {
    if (t.keys.empty()) continue;
    Bone& bone = bones[std::size_t(t.bone)];
    const Vector2 factor = sample(t.keys, time, lerpVector);
    // Scale keys multiply the setup value, where rotation and translation keys add to it.
    bone.scaleX += (bone.data().scaleX * factor.x - bone.scaleX) * alpha;
    bone.scaleY += (bone.data().scaleY * factor.y - bone.scaleY) * alpha;
  }
  auto& slots = skeleton.slots();
  for (const auto& t : a.color) {
    if (t.keys.empty()) continue;
    Slot& slot = slots[std::size_t(t.slot)];
    slot.color = lerpColor(slot.color, sample(t.keys, time, lerpColor), alpha);
  }
  // Attachments and draw order cannot blend: they switch once the mix is half way.
  if (alpha < 0.5f) return;
  for (const auto& t : a.attachment) {
    if (t.keys.empty()) continue;
    Slot& slot = slots[std::size_t(t.slot)];
    // Before its first key the timeline shows the slot's setup attachment, whereas draw order is
    // left alone until its first key.
    const std::string& name = time < t.keys.front().first ? slot.data().attachment : held(t.keys, time);
    slot.setAttachment(skeleton.GetAttachment(slot.index(), name));
  }
  if (a.drawOrder && !a.drawOrder->keys.empty() && time >= a.drawOrder->keys.front().first) {
    const auto& order = held(a.drawOrder->keys, time);
    auto& drawOrder = skeleton.drawOrder();
    drawOrder.clear();
    // An empty key stands for the slots' own order.
    for (std::size_t i = 0; i < slots.size(); ++i)
      drawOrder.push_back(&slots[order.empty() ? i : std::size_t(order[i])]);
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  for (const auto& entry : tracks_) {
    if (!entry || entry->delay > 0.0f) continue;
    // The outgoing pose goes down at full strength first, then the new entry is blended over it;
    // the other way round it would cover the new pose.
    if (entry->mixingFrom_) applyEntry(*entry->mixingFrom_, skeleton, 1.0f);
    applyEntry(*entry, skeleton, entry->mixAlpha());
  }
}

}  // namespace engine
