/*
 * Builds a row of sprite images from a text in three steps: the old images are destroyed, the text
 * is split into UTF-8 characters, and one image is made and placed per character. ky_number places
 * images by their individual widths and then shifts the row to its centre, while ky_img_number
 * works out a fixed step and the starting point from the first image. iList holds the images of
 * the current row, so that the next update can destroy them.
 */
#include "module/ui/ky_number.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace kyFramework {

namespace {
constexpr int kUiLayer = 5;
}

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes. A stray
    // continuation byte such as 0xA9 matches none of the patterns and counts as one.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    std::size_t k = 1;
    while (k < length && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) ++k;
    // For 0xE4 0xB8 followed by 'a', k stops at 2 of 3, so 0xE4, 0xB8 and 'a' come out as three
    // entries and no byte is lost.
    if (k < length) length = 1;  // a cut sequence: its lead byte on its own
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

void ky_number_base::clear_number() {
  for (auto& image : iList)
    if (image.alive()) engine::Object::Destroy(image->gameObject());
  iList.clear();
}

engine::Image* ky_number_base::makeCharacterImage(const std::string& character) {
  auto* go = engine::GameObject::Create(character, true);
  auto* image = go->AddComponent<engine::Image>();
  if (engine::SpriteAtlas* a = atlas.tryGet())
    if (engine::Sprite* sprite = a->GetSprite(character)) image->setSprite(sprite);
  go->transform()->SetParent(transform(), false);
  return image;
}

void ky_number::update_number() {
  clear_number();
  float sum = 0.0f;
  for (const std::string& c : SplitCharacters(value())) {
    engine::Image* image = makeCharacterImage(c);
    image->SetNativeSize();
    image->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    image->gameObject()->setLayer(kUiLayer);
    const float w = image->rectTransform()->rect().width;
    image->transform()->setLocalPosition(engine::Vector3(sum + w / 2.0f, 0.0f, 0.0f));
    iList.emplace_back(image);
    sum += w;
  }
  // The total width is known only now. Widths 20 and 30 were placed at 10 and 35; taking off 25
  // centres the row, at -15 and 10.
  for (auto& image : iList) {
    engine::Vector3 p = image->transform()->localPosition();
    p.x -= sum / 2.0f;
    image->transform()->setLocalPosition(p);
  }
}

engine::Image* ky_img_number::GenNumImg(const std::string& character) {
  engine::Image* image = makeCharacterImage(character);
  image->setRaycastTarget(false);
  if (size.x > 1.0f)
    image->rectTransform()->setSizeDelta(size);
  else
    image->SetNativeSize();
  image->transform()->setLocalScale(engine::Vector3(1, 1, 1));
  return image;
}

void ky_img_number::update_number() {
  clear_number();
  if (value().empty()) return;
  const std::vector<std::string> characters = SplitCharacters(value());
  const int n = int(characters.size());
  float step = 0.0f, start = 0.0f;
  for (int i = 0; i < n; ++i) {
    engine::Image* image = GenNumImg(characters[std::size_t(i)]);
    if (step == 0.0f) {
      step = image->rectTransform()->rect().width - offset;
      // Width 40, offset 10 and three characters give step 30 and start -30, so the images stand
      // at -30, 0 and 30.
      if (n != 1) start = step * float(1 - n) / 2.0f;
    }
    image->rectTransform()->setAnchoredPosition(engine::Vector2(start + step * float(i), 0.0f));
    iList.emplace_back(image);
  }
}

}  // namespace kyFramework
