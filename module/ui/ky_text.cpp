/*
 * Turns text with picture markups into plain text with blank gaps, then puts an image over each
 * gap. Reading text() splits the raw string and rebuilds the laid-out one, leaving text_list,
 * sp_list and gapStarts_ aligned by index. Each mesh build schedules a deferred pass that renews
 * img_list from sp_list and then positions the images from the cached layout's vertices. Images
 * with both names move between img_list and img_pool, so a rebuild can reuse them.
 */
#include "module/ui/ky_text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/exception.h"
#include "engine/core/rect_transform.h"
#include "engine/text/number_parse.h"
#include "engine/text/text_generator.h"
#include "engine/text/utf16.h"
#include "module/content/resource_manager.h"
#include "module/framework/ky_update.h"
#include "module/ui/ky_toucher.h"
#include "module/ui/util_text.h"

namespace kyFramework {

namespace {

constexpr float kGapWidth = 100.0f;

// The string under the key, "" when absent; anything but a string fails.
std::string stringField(const nlohmann::json& markup, const char* key) {
  auto it = markup.find(key);
  if (it == markup.end()) return "";
  if (!it->is_string()) throw engine::InvalidCastException(std::string("the markup's \"") + key + "\" is not a string");
  return it->get<std::string>();
}

int yField(const nlohmann::json& markup) {
  auto it = markup.find("y");
  if (it == markup.end()) return 0;
  if (!it->is_string()) throw engine::InvalidCastException("the markup's \"y\" is not a string");
  return engine::parseInt32(it->get<std::string>());
}

// The image starts inactive so that it does not show before a caller has positioned it. Its local
// position carries y as an offset that update_image adds to.
engine::Image* newImage(const std::string& name, engine::Transform* parent, int y) {
  engine::GameObject* go = engine::GameObject::Create(name, true);
  auto* image = go->AddComponent<engine::Image>();
  go->transform()->SetParent(parent, false);
  go->transform()->setLocalScale(engine::Vector3(1, 1, 1));
  go->transform()->setLocalPosition(engine::Vector3(0, float(y), 0));
  go->SetActive(false);
  return image;
}

}  // namespace

// Only the latest "{" counts and the next "}" ends the markup, so markups cannot nest. For
// "a{b{c}d}" open moves from 1 to 3, the markup covers bytes 3 to 5, and the result is the parts
// "a{b" and "d}" around "{c}".
MarkupSplit SplitMarkups(const std::string& text) {
  MarkupSplit out;
  // The markups as [start, end) byte ranges; braces are single bytes in UTF-8.
  std::vector<std::pair<std::size_t, std::size_t>> markups;
  long open = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{')
      open = long(i);
    else if (text[i] == '}' && open >= 0) {
      markups.emplace_back(std::size_t(open), i + 1);
      open = -1;
    }
  }
  std::size_t from = 0;
  for (const auto& [start, end] : markups) {
    out.text_list.push_back(text.substr(from, start - from));
    out.sp_list.push_back(text.substr(start, end - start));
    from = end;
  }
  out.text_list.push_back(text.substr(from));
  return out;
}

const std::string& ky_Text::text() const {
  const_cast<ky_Text*>(this)->refresh();
  return r_text;
}

void ky_Text::refresh() {
  const std::string& raw = Text::text();
  // The font size is part of the check because the gap is made of spaces, and a different size can
  // need a different number of them to reach the same width.
  if (raw == last_text && fontSize() == last_size) return;
  last_text = raw;
  last_size = fontSize();
  MarkupSplit split = SplitMarkups(raw);
  text_list = std::move(split.text_list);
  sp_list = std::move(split.sp_list);
  r_text.clear();
  gapStarts_.clear();
  const std::string gap = sp_list.empty() ? std::string() : spaceRun(kGapWidth);
  for (std::size_t i = 0; i < text_list.size(); ++i) {
    r_text += text_list[i];
    if (i < sp_list.size()) {
      // Taken before the gap is appended, so it is the index of the gap's first space. It counts
      // UTF-16 units because update_image uses it to index the UTF-16 form of r_text.
      gapStarts_.push_back(int(engine::utf16Length(r_text)));
      r_text += gap;
    }
  }
}

// Adds spaces until the measured run reaches width. With a space 8 wide and a width of 100 the
// ratio is 12.5 and the limit 13, and 13 spaces measuring 104 end the loop. The limit also ends it
// when runs measure narrower than expected; a negative limit gives an empty run.
std::string ky_Text::spaceRun(float width) const {
  const float w1 = Util_Text::GetTextWidth(this, " ");
  const float ratio = width / w1;
  // A space of no width: the managed conversion of infinity gives a negative limit.
  long limit = std::isfinite(ratio) ? long(ratio) + 1 : std::numeric_limits<int>::min() + 1L;
  std::string run;
  for (long n = 1; n <= limit; ++n) {
    run += ' ';
    if (Util_Text::GetTextWidth(this, run) >= width) break;
  }
  return run;
}

void ky_Text::OnPopulateMesh(engine::VertexHelper& vertexHelper) {
  Text::OnPopulateMesh(vertexHelper);
  engine::Ref<ky_Text> self(this);
  ky_update::doLater(
      Key(static_cast<const engine::Object*>(this)),
      [self] {
        // A text destroyed since has nothing left to place.
        if (ky_Text* text = self.tryGet()) {
          // The order matters: init_image sets each image to its starting offset, and update_image
          // then adds the glyph position to it.
          text->init_image();
          text->update_image();
        }
      },
      0.0f);
}

void ky_Text::init_image() {
  recycle_img();
  for (const std::string& markup : sp_list) create_img(markup);
}

void ky_Text::recycle_img() {
  for (const engine::Ref<engine::Image>& image : img_list) {
    engine::Image* live = image.tryGet();
    if (!live) continue;
    const std::string& name = live->gameObject()->name();
    // Only placeholders carry this name, since a pool key contains "&". They have no key to be
    // found under again, so they are destroyed instead of pooled.
    if (name == "img") {
      engine::Object::Destroy(live->gameObject());
      continue;
    }
    if (auto* pooled = img_pool.find(name))
      pooled->push_back(image);
    else
      img_pool.Add(name, {image});
  }
  img_list.clear();
}

void ky_Text::create_img(const std::string& markup) {
  // With exceptions off, bad JSON gives a discarded value, which becomes a FormatException below.
  // Any braced text gets here, so "{smile}" throws, while "{}" is a valid object and yields a
  // placeholder.
  const nlohmann::json parsed = nlohmann::json::parse(markup, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    throw engine::FormatException("the markup " + markup + " is not a JSON object");
  const std::string ab = stringField(parsed, "ab");
  const std::string img = stringField(parsed, "img");
  const int y = yField(parsed);
  if (!ab.empty() && !img.empty()) {
    const std::string key = ab + "&" + img;
    if (auto* pooled = img_pool.find(key)) {
      // Images of objects destroyed since are dropped from the pool.
      std::erase_if(*pooled, [](const engine::Ref<engine::Image>& i) { return !i.alive(); });
      if (!pooled->empty()) {
        engine::Ref<engine::Image> image = pooled->front();
        pooled->erase(pooled->begin());
        img_list.push_back(image);
        // A pooled image still has the position of its last use; without this reset update_image
        // would add the new glyph position on top of the old one.
        image->transform()->setLocalPosition(engine::Vector3(0, float(y), 0));
        return;
      }
    }
    engine::Image* image = newImage(key, transform(), y);
    img_list.emplace_back(image);
    // The sprite is asked of the resource manager's instance: without one the image pass
    // fails here, as for a markup it cannot read, and the new image stays hidden.
    Manager::ResourceManager* resources = Manager::ResourceManager::Instance();
    if (!resources) engine::throwNullReference();
    engine::Ref<engine::Image> target(image);
    resources->LoadAssetSprite(ab, img, [target](engine::Sprite* sprite) {
      if (engine::Image* live = target.tryGet()) live->setSprite(sprite);
    });
    return;
  }
  img_list.emplace_back(newImage("img", transform(), y));
}

void ky_Text::update_image() {
  const engine::TextGenerator& layout = cachedTextGenerator();
  const std::vector<engine::UIVertex>& verts = layout.verts();
  const std::vector<int>& quadUnits = layout.quadCharacters();
  const std::u16string laid = engine::utf8ToUtf16(r_text);
  int counted = 0;
  for (std::size_t i = 0; i < img_list.size(); ++i) {
    for (char32_t c : engine::utf8ToUtf16(i < text_list.size() ? text_list[i] : std::string()))
      if (c != u' ') ++counted;
    engine::Image* image = img_list[i].get();
    const engine::Vector2 size = image->rectTransform()->sizeDelta();
    // The glyph before the gap: the quad of the last unit before it that is not a space
    // (units that draw nothing, such as line ends and tags, fall back on the glyph before
    // them), else the first glyph, whose left edge the image's right edge meets.
    std::size_t vertex = 0;
    float dx = 0.0f;
    if (counted > 0) {
      const int gap = i < gapStarts_.size() ? gapStarts_[i] : int(laid.size());
      int unit = gap - 1;
      while (unit >= 0 && laid[std::size_t(unit)] == u' ') --unit;
      long quad = -1;
      // The quad indices must ascend, as the scan stops at the first one past unit. With quads for
      // units 0, 1 and 4 and unit at 3, quad 1 is taken and its vertex is 1 * 4 + 2 = 6.
      for (std::size_t q = 0; q < quadUnits.size() && quadUnits[q] <= unit; ++q) quad = long(q);
      if (quad < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
      vertex = std::size_t(quad) * 4 + 2;
      dx = size.x / 2.0f;
    } else {
      vertex = 3;
      dx = -size.x / 2.0f;
    }
    if (vertex >= verts.size()) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    // The layout's units back to screen pixels, then to canvas units.
    const engine::Vector3 p = verts[vertex].position * layout.pixelsPerUnit();
    const engine::Vector3 canvas = ky_toucher::ViewToCanvas(p.x, p.y, p.z);
    engine::Transform* t = image->transform();
    // The local position still holds the markup's y here. With y 4, canvas.y 10 and an image 30
    // high, the new height is 4 + 10 + 15 = 29.
    t->setLocalPosition(t->localPosition() + engine::Vector3(canvas.x + dx, canvas.y + size.y / 2.0f, canvas.z));
    image->gameObject()->SetActive(true);
  }
}

void ky_Text::ShowVertexMarkers() {
  for (const engine::Ref<engine::GameObject>& point : points)
    if (point.alive()) engine::Object::Destroy(point.get());
  points.clear();
  const engine::TextGenerator& layout = cachedTextGenerator();
  for (std::size_t i = 0; i < layout.verts().size(); ++i) {
    engine::Image* marker = newImage("vert_" + std::to_string(i), transform(), 0);
    const engine::Vector3 p = layout.verts()[i].position * layout.pixelsPerUnit();
    // The position is set outright, since a marker has no offset to keep.
    marker->transform()->setLocalPosition(ky_toucher::ViewToCanvas(p.x, p.y, p.z));
    marker->transform()->setLocalScale(engine::Vector3(0.05f, 0.05f, 1));
    marker->gameObject()->SetActive(true);
    points.emplace_back(marker->gameObject());
  }
}

}  // namespace kyFramework
