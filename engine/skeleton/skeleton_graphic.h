#pragma once
// A UI graphic that plays a skeleton: each frame it advances its animation state by the
// frame time times its time scale (unless frozen), poses the skeleton and rebuilds its mesh,
// every attachment in draw order tinted by the graphic's, the skeleton's and its slot's
// colours. The skeleton's origin is the rectangle's pivot.
//
// A canvas graphic draws one texture, so the attachments are cut into runs of one texture
// each, in draw order: the graphic draws the first run, and SkeletonSubmesh graphics it adds
// to its own object (drawn right after it, in component order) draw the others.

#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/image/sprite.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonSubmesh;

class SkeletonGraphic : public MaskableGraphic {
 public:
  // The skeleton content and the sprites its attachments name (by sprite name); builds the
  // skeleton and its state.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::map<std::string, Ref<Sprite>> atlas);
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }

  // Null until content is set.
  Skeleton* skeleton() const { return skeleton_.get(); }
  engine::AnimationState* animationState() const { return state_.get(); }
  bool valid() const { return skeleton_ != nullptr; }

  float timeScale = 1.0f;
  // A frozen graphic neither advances its state nor poses its skeleton again.
  bool freeze = false;

  // Builds the skeleton and its state again from the content when `overwrite` is set or
  // none exists yet; the new state has no tracks and no handlers.
  void Initialize(bool overwrite);
  // Empties every track (their entries end) and puts the skeleton in its setup pose.
  void Clear();
  // Advances the state by `delta` seconds (already scaled) and poses the skeleton.
  void UpdateSkeleton(float delta);

  // The sprite an attachment draws: its own region, else the atlas's sprite of its name.
  Sprite* spriteOf(const Attachment& attachment) const;

  // After slots, attachments or the pose changed: the texture runs again, submeshes added
  // as needed, and every mesh rebuilt.
  void MarkMeshChanged();
  int runCount() const { return int(runs_.size()); }
  // The mesh of one texture run (0 for none past the last).
  void BuildRun(int run, VertexHelper& vertexHelper) const;
  Texture* runTexture(int run) const;

  void setColor(const Color& color) override;
  void Update() override;
  Texture* mainTexture() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vertexHelper) override;

 private:
  struct Run {
    std::size_t begin, end;  // in the draw order
    Texture* texture;
  };
  void computeRuns();
  std::vector<Run> runs_;
  std::vector<Ref<SkeletonSubmesh>> submeshes_;
  std::shared_ptr<const SkeletonData> data_;
  std::map<std::string, Ref<Sprite>> atlas_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<engine::AnimationState> state_;
};

// Draws one texture run of its skeleton graphic (see above).
class SkeletonSubmesh : public MaskableGraphic {
 public:
  Ref<SkeletonGraphic> owner;
  int run = 0;
  Texture* mainTexture() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vertexHelper) override;
};

}  // namespace engine
