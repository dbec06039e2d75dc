#pragma once
// Plays animations on a skeleton in tracks. Each track has a current entry, which may be
// mixing out of the entry it replaced, and a queue of entries that follow it. Update
// advances time and reports what happened; Apply poses the skeleton: bones start from the
// setup pose, track 0 mixes the entry it replaced out and its own in, higher tracks lay
// their animations over.
//
// Reports (handlers added with the On* methods, removed by the number they returned):
// - Start when an entry becomes current;
// - End when an entry stops being current (replaced, cleared, or its track cleared);
// - Complete when an entry reaches the end of its animation: once for a non-looping entry,
//   at each loop end for a looping one. Clearing a track ends its entry without completing it;
// - Event for each event key passed.
// Reports raised inside Update wait until its time has advanced, then go out in the order they
// happened; handlers may set, add and clear animations (their own reports follow).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class TrackEntry {
 public:
  const SkeletonAnimation& animation() const { return *animation_; }
  int trackIndex() const { return trackIndex_; }
  bool loop = false;
  float timeScale = 1.0f;
  // Seconds played (scaled), and seconds to wait before playing.
  float trackTime = 0.0f;
  float delay = 0.0f;
  // The mix in from the entry it replaced: mixTime runs up to mixDuration.
  float mixDuration = 0.0f;
  float mixTime = 0.0f;
  const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }
  const std::shared_ptr<TrackEntry>& next() const { return next_; }

  // The animation's time now: wrapped into its duration when looping, held at its end
  // otherwise.
  float animationTime() const;
  // How far the mix in has gone, 0 to 1; 1 when not mixing.
  float mixAlpha() const;

 private:
  friend class AnimationState;
  const SkeletonAnimation* animation_ = nullptr;
  int trackIndex_ = 0;
  bool played_ = false;     // advanced at least once (events at time 0 then count)
  bool completed_ = false;  // a non-looping entry completes once
  bool ended_ = false;
  float startAt_ = 0.0f;  // queued: the previous entry's track time at which it starts
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
};

struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

class AnimationState {
 public:
  using EntryHandler = std::function<void(TrackEntry&)>;
  using EventHandler = std::function<void(TrackEntry&, const SkeletonEvent&)>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  float timeScale = 1.0f;
  // The mix used between two animations without a mix of their own.
  float defaultMix = 0.0f;
  void SetMix(const std::string& from, const std::string& to, float duration);
  float GetMix(const std::string& from, const std::string& to) const;

  // Makes the animation the track's current entry at once, mixing from the one it replaces
  // and dropping the track's queue. Throws ArgumentException for an unknown animation or a
  // negative track.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Queues the animation after the track's last entry: it starts `delay` seconds after that
  // entry starts, or, for a delay of 0 or less, that many seconds before that entry's
  // animation ends. On an empty track it plays after `delay` seconds.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  int trackCount() const { return int(tracks_.size()); }

  void Update(float delta);
  void Apply(Skeleton& skeleton) const;

  int OnStart(EntryHandler handler) { return add(start_, std::move(handler)); }
  int OnEnd(EntryHandler handler) { return add(end_, std::move(handler)); }
  int OnComplete(EntryHandler handler) { return add(complete_, std::move(handler)); }
  int OnEvent(EventHandler handler) { return add(event_, std::move(handler)); }
  void RemoveStart(int id) { remove(start_, id); }
  void RemoveEnd(int id) { remove(end_, id); }
  void RemoveComplete(int id) { remove(complete_, id); }
  void RemoveEvent(int id) { remove(event_, id); }
  void ClearHandlers();

 private:
  enum class Report { Start, End, Complete, Event };
  struct Pending {
    Report report;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };
  template <class H>
  using Handlers = std::vector<std::pair<int, H>>;

  template <class H>
  int add(Handlers<H>& list, H handler) {
    list.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  template <class H>
  static void remove(Handlers<H>& list, int id) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->first == id) {
        list.erase(it);
        return;
      }
  }

  std::shared_ptr<TrackEntry> newEntry(int track, const std::string& name, bool loop);
  void endEntry(const std::shared_ptr<TrackEntry>& entry);
  void advance(const std::shared_ptr<TrackEntry>& entry, float delta);
  void queueEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool fromInclusive);
  void drain();
  static void applyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  std::vector<Pending> pending_;
  bool draining_ = false;
  // Handler numbers are unique across states, so a number kept from a state that was
  // replaced never removes a handler of the new one.
  static inline int lastId_ = 0;
  Handlers<EntryHandler> start_, end_, complete_;
  Handlers<EventHandler> event_;
};

}  // namespace engine
