// Engine.Texture2D and Engine.Sprite: the image handles scripts receive from the loaders and
// give to images, with the pixel access and PNG coding the scripts use.
#include "engine/image/texture2d.h"

#include "engine/image/sprite.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::Sprite;
using engine::Texture2D;
using engine::TextureFormat;

// Gives scripts textures and sprites: making and loading images, reading and writing pixels,
// coding to PNG and cutting sprites from a texture. The functions ahead of the table fix one exact
// parameter list for each script constructor or overload, and turn a script's byte array into the
// pointer and length the engine takes. Pixel writes go to the texture first and show on screen
// after Apply. A sprite refers to its texture and doesn't keep it from being destroyed.
Texture2D* newTexture(int width, int height) { return Texture2D::Create(width, height); }
// Passes the format and the mipmap choice on, where the two-argument form leaves both to Create,
// which scripts see as RGBA32 without mipmaps.
Texture2D* newTextureOf(int width, int height, TextureFormat format, bool mipChain) {
  return Texture2D::Create(width, height, format, mipChain);
}
bool loadImage(Texture2D& texture, const std::vector<std::uint8_t>& data) {
  // The pointer belongs to the vector and is valid only while data lives. For an empty array the
  // length is 0 and the pointer may be null.
  return texture.LoadImage(data.data(), data.size());
}
// Pins the script method to a call without arguments.
void apply(Texture2D& texture) { texture.Apply(); }

// The scale is left to Sprite::Create, documented as 100 pixels per unit, so a rectangle of 200 by
// 100 pixels measures 2 by 1 world units.
Sprite* createSprite(Texture2D* texture, const engine::Rect& rect, const engine::Vector2& pivot) {
  return Sprite::Create(texture, rect, pivot);
}
// A larger pixelsPerUnit makes a smaller sprite: at 50 the same 200 by 100 pixels measure 4 by 2
// units, at 200 they measure 1 by 0.5.
Sprite* createSpriteScaled(Texture2D* texture, const engine::Rect& rect, const engine::Vector2& pivot,
                           float pixelsPerUnit) {
  return Sprite::Create(texture, rect, pivot, pixelsPerUnit);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // The format sets the memory a texture needs. At 64 by 64 without mipmaps, Alpha8 takes 4096
  // bytes, RGB24 12288, and the two four-channel formats 16384 each. These two differ in channel
  // order, so raw bytes of one can't be read as the other.
  table
      .bindEnum<TextureFormat>("Engine", "TextureFormat",
                               {{"Alpha8", 0, "Alpha only, 8 bits."},
                                {"RGB24", 1, "Red, green and blue, 8 bits each."},
                                {"RGBA32", 2, "Red, green, blue and alpha, 8 bits each."},
                                {"ARGB32", 3, "Alpha, red, green and blue, 8 bits each."}})
      .doc("How a texture stores its pixels.");

  // Rows count from the bottom, so in a 4 by 2 texture the colour at index 5 of GetPixels32 is x
  // 1, y 1, and SetPixels32 needs exactly 8 colours. GetPixel(9, -1) on it reads pixel (3, 0).
  // Failures are reported in two ways: constructors and SetPixels32 throw, while LoadImage and
  // Reinitialize return false and leave the texture unchanged, so their result must be tested. A
  // successful LoadImage can change the size and format, which makes values read earlier stale.
  table.bindClass<Texture2D>("Engine", "Texture2D")
      .base<engine::Texture>()
      .constructor<&newTexture>(scripting::MemberOptions{"width", "height"}.doc(
          "A new RGBA32 texture of this size in pixels, without mipmaps; a size that is not positive or too large "
          "throws ArgumentException."))
      .constructor<&newTextureOf>(scripting::MemberOptions{"width", "height", "textureFormat", "mipChain"}.doc(
          "A new texture of this size in pixels and format; a size that is not positive or too large throws "
          "ArgumentException."))
      .property<&Texture2D::format>("format", scripting::doc("The pixel format."))
      .method<&Texture2D::GetPixel>(
          "GetPixel", scripting::MemberOptions{"x", "y"}.doc("The pixel's colour, row 0 at the bottom; coordinates "
                                                             "outside the texture are held to its edge."))
      .method<&Texture2D::SetPixel>(
          "SetPixel", scripting::MemberOptions{"x", "y", "color"}.doc("Sets the pixel's colour (row 0 at the "
                                                                      "bottom); shown after Apply."))
      .method<&Texture2D::GetPixels32>("GetPixels32", scripting::doc("Every pixel, row by row from the bottom."))
      .method<&Texture2D::SetPixels32>(
          "SetPixels32", scripting::MemberOptions{"colors"}.doc("Sets every pixel, row by row from the bottom; "
                                                                "anything but width × height colours throws "
                                                                "ArgumentException. Shown after Apply."))
      .method<&loadImage>("LoadImage", scripting::MemberOptions{"data"}.doc(
                                           "Replaces size, format and pixels with the PNG or JPEG image in data; "
                                           "false, the texture unchanged, when it does not decode or its "
                                           "header says it decodes to more than the module's image limit."))
      .method<&Texture2D::EncodeToPNG>("EncodeToPNG", scripting::doc("The texture as PNG bytes."))
      .method<&apply>("Apply", scripting::doc("Makes pixel changes show from the next draw."))
      .method<&Texture2D::Reinitialize>(
          "Reinitialize", scripting::MemberOptions{"width", "height"}.doc("Gives the texture a new size, its pixels "
                                                                          "cleared; false, unchanged, for a size "
                                                                          "that is not positive or too large."));

  // The properties have getters alone, so a different rectangle, pivot or scale means creating a
  // new sprite. Both Create overloads return null on a bad texture or rectangle instead of
  // throwing, and texture can turn null later, so scripts have to check both. The pivot is a share
  // and the rectangle is in pixels: pivot (0.5, 0) on a rectangle 200 wide lies 100 pixels from
  // its left, on the bottom edge.
  table.bindClass<Sprite>("Engine", "Sprite")
      .doc("A rectangle of a texture with a pivot and a scale in pixels per unit; what images draw.")
      .base<engine::Object>()
      .property<&Sprite::texture>("texture", scripting::doc("The texture, or null once it is destroyed."))
      .property<&Sprite::rect>("rect", scripting::doc("The rectangle of the texture, in pixels."))
      .property<&Sprite::pivot>("pivot", scripting::doc("The pivot as a share of the rectangle (0.5, 0.5 is the "
                                                        "centre)."))
      .property<&Sprite::pixelsPerUnit>("pixelsPerUnit", scripting::doc("Texture pixels per world unit."))
      .staticMethod<&createSprite>(
          "Create", scripting::MemberOptions{"texture", "rect", "pivot"}.doc(
                        "A sprite of the rectangle (pixels) of the texture at 100 pixels per unit; null, with an "
                        "error log, when the texture is null or the rectangle does not lie inside it."))
      .staticMethod<&createSpriteScaled>(
          "Create", scripting::MemberOptions{"texture", "rect", "pivot", "pixelsPerUnit"}.doc(
                        "A sprite of the rectangle (pixels) of the texture; null, with an error log, when the "
                        "texture is null or the rectangle does not lie inside it."));
}
