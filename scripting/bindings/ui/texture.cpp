// Engine.Texture2D and Engine.Sprite: the image handles scripts receive from the loaders and
// give to images, with the pixel access and PNG coding the scripts use.
#include "engine/image/texture2d.h"

#include "engine/image/sprite.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::Sprite;
using engine::Texture2D;
using engine::TextureFormat;

Texture2D* newTexture(int width, int height) { return Texture2D::Create(width, height); }
Texture2D* newTextureOf(int width, int height, TextureFormat format, bool mipChain) {
  return Texture2D::Create(width, height, format, mipChain);
}
bool loadImage(Texture2D& texture, const std::vector<std::uint8_t>& data) {
  return texture.LoadImage(data.data(), data.size());
}
void apply(Texture2D& texture) { texture.Apply(); }

Sprite* createSprite(Texture2D* texture, const engine::Rect& rect, const engine::Vector2& pivot) {
  return Sprite::Create(texture, rect, pivot);
}
Sprite* createSpriteScaled(Texture2D* texture, const engine::Rect& rect, const engine::Vector2& pivot,
                           float pixelsPerUnit) {
  return Sprite::Create(texture, rect, pivot, pixelsPerUnit);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<TextureFormat>("Engine", "TextureFormat", {{"Alpha8", 0}, {"RGB24", 1}, {"RGBA32", 2}, {"ARGB32", 3}});

  table.bindClass<Texture2D>("Engine", "Texture2D")
      .base<engine::Texture>()
      .constructor<&newTexture>({"width", "height"})
      .constructor<&newTextureOf>({"width", "height", "textureFormat", "mipChain"})
      .property<&Texture2D::format>("format")
      .method<&Texture2D::GetPixel>("GetPixel", {"x", "y"})
      .method<&Texture2D::SetPixel>("SetPixel", {"x", "y", "color"})
      .method<&Texture2D::GetPixels32>("GetPixels32")
      .method<&Texture2D::SetPixels32>("SetPixels32", {"colors"})
      .method<&loadImage>("LoadImage", {"data"})
      .method<&Texture2D::EncodeToPNG>("EncodeToPNG")
      .method<&apply>("Apply")
      .method<&Texture2D::Reinitialize>("Reinitialize", {"width", "height"});

  table.bindClass<Sprite>("Engine", "Sprite")
      .base<engine::Object>()
      .property<&Sprite::texture>("texture")
      .property<&Sprite::rect>("rect")
      .property<&Sprite::pivot>("pivot")
      .property<&Sprite::pixelsPerUnit>("pixelsPerUnit")
      .staticMethod<&createSprite>("Create", {"texture", "rect", "pivot"})
      .staticMethod<&createSpriteScaled>("Create", {"texture", "rect", "pivot", "pixelsPerUnit"});
}
