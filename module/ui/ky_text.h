#pragma once
// ky_Text: a text element whose text may carry pictures as JSON markups between braces
// ({"ab":"bundle","img":"sprite","y":"4"}). Each markup is laid out as a run of spaces about
// 100 units wide; one frame after each layout an image is placed over each gap, at the
// glyph before it. Sprite images are kept for reuse by bundle and sprite; placeholders
// (a markup without both names) are made anew each time.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kyFramework {

// A text cut into its plain parts and its markups: a "{" opens a markup (a later "{" opens
// it afresh, the text before it plain), a "}" closes an open one; unmatched braces are plain.
// There is always one more plain part than markups, empty ones included.
struct MarkupSplit {
  std::vector<std::string> text_list;
  std::vector<std::string> sp_list;
};
MarkupSplit SplitMarkups(const std::string& text);

class ky_Text : public engine::Text {
 public:
  std::vector<std::string> text_list;
  std::vector<std::string> sp_list;
  std::vector<engine::Ref<engine::Image>> img_list;
  engine::OrderedDictionary<std::string, std::vector<engine::Ref<engine::Image>>> img_pool;
  std::string last_text;
  int last_size = 0;
  std::string r_text;
  std::vector<engine::Ref<engine::GameObject>> points;

  // The text as laid out: spaces in place of the markups, rebuilt when the raw text or the
  // font size changed since the last read. Assigning stores the raw text.
  const std::string& text() const override;

  // Debugging aid: a marker image "vert_<n>" at every vertex of the last layout.
  void ShowVertexMarkers();

 protected:
  // The toolkit's glyphs, then the image pass scheduled for a later frame.
  void OnPopulateMesh(engine::VertexHelper& vertexHelper) override;

 private:
  void refresh();
  std::string spaceRun(float width) const;
  void init_image();
  void recycle_img();
  void create_img(const std::string& markup);
  void update_image();
  // Where each markup's gap starts in r_text, in UTF-16 units.
  std::vector<int> gapStarts_;
};

}  // namespace kyFramework
