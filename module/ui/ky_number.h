#pragma once
// Number widgets: a text (as a rule a number) shown as a row of atlas sprites, one per
// character, the sprite named by the character, centred on the widget. Every assignment of
// the value rebuilds the row.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/image/sprite_atlas.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"

namespace kyFramework {

// Shared by both widgets: the atlas, the images shown and the text.
class ky_number_base : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteAtlas> atlas;
  std::vector<engine::Ref<engine::Image>> iList;
  std::string _value;

  const std::string& value() const { return _value; }
  void setValue(const std::string& value) {
    _value = value;
    update_number();
  }
  virtual void update_number() = 0;
  // Destroys every image's object and empties the list.
  void clear_number();

 protected:
  // A new object named after the character under the widget, scale one, with an image of
  // the atlas's sprite of that name (none when the atlas lacks it).
  engine::Image* makeCharacterImage(const std::string& character);
};

class ky_number : public ky_number_base {
 public:
  // Each image as wide as its sprite, side by side.
  void update_number() override;
};

class ky_img_number : public ky_number_base {
 public:
  // Subtracted from the first image's width to get the step between characters.
  float offset = 0.0f;
  // Every image's size when size.x is above 1, else each sprite's own.
  engine::Vector2 size{0.0f, 0.0f};

  // The images a fixed step apart, the step taken from the first.
  void update_number() override;

 private:
  engine::Image* GenNumImg(const std::string& character);
};

// The characters of a UTF-8 text, each as its own text (an invalid byte stands alone).
std::vector<std::string> SplitCharacters(const std::string& text);

}  // namespace kyFramework
