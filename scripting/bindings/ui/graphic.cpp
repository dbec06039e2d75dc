// Engine.UI.Graphic and what scripts draw with it: images (sprites, fills) and texts (text,
// font, size, alignment), with the engine's text enumerations and font handle.
#include "engine/ui/graphic.h"

#include "engine/content/font.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scripting/binding/binding_unit.h"

namespace {

using engine::Graphic;
using engine::Image;
using engine::MaskableGraphic;
using engine::Text;

}  // namespace

SCRIPT_BINDINGS(table) {
  // Font is bound with no members of its own: scripts get it as an engine object they can read
  // from or assign to Text.font.
  table.bindClass<engine::Font>("Engine", "Font").base<engine::Object>();

  // The numbers run row by row, three to a row, so a value is row * 3 + column with both counted
  // from zero: LowerCenter is 2 * 3 + 1 = 7. Code that splits an anchor by dividing by three
  // depends on this order.
  table.bindEnum<engine::TextAnchor>("Engine", "TextAnchor",
                                     {{"UpperLeft", 0},
                                      {"UpperCenter", 1},
                                      {"UpperRight", 2},
                                      {"MiddleLeft", 3},
                                      {"MiddleCenter", 4},
                                      {"MiddleRight", 5},
                                      {"LowerLeft", 6},
                                      {"LowerCenter", 7},
                                      {"LowerRight", 8}});
  // Bold and Italic are separate bits and BoldAndItalic is their sum, 1 + 2 = 3.
  table.bindEnum<engine::FontStyle>("Engine", "FontStyle",
                                    {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
  table.bindEnum<engine::HorizontalWrapMode>("Engine", "HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
  // Overflow is 1 in both wrap enums, but 0 means Wrap horizontally and Truncate vertically, so
  // the two are not interchangeable.
  table.bindEnum<engine::VerticalWrapMode>("Engine", "VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});

  // Members common to images and texts are bound once here and reach both through MaskableGraphic.
  // rectTransform and canvas are read-only. Neither this class nor MaskableGraphic is marked
  // addable(); Image and Text are.
  table.bindClass<Graphic>("Engine.UI", "Graphic")
      .base<engine::Behaviour>()
      .property<&Graphic::color, &Graphic::setColor>("color")
      .property<&Graphic::raycastTarget, &Graphic::setRaycastTarget>("raycastTarget")
      .property<&Graphic::rectTransform>("rectTransform")
      .property<&Graphic::canvas>("canvas")
      .method<&Graphic::SetAllDirty>("SetAllDirty")
      .method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
      .method<&Graphic::SetMaterialDirty>("SetMaterialDirty")
      .method<&Graphic::SetLayoutDirty>("SetLayoutDirty");

  // The middle step of the chain adds only the maskable switch, so anything bound here appears on
  // both Image and Text.
  table.bindClass<MaskableGraphic>("Engine.UI", "MaskableGraphic")
      .base<Graphic>()
      .property<&MaskableGraphic::maskable, &MaskableGraphic::setMaskable>("maskable");

  table.bindEnum<Image::Type>("Engine.UI", "Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
  // These values are what Image.fillMethod takes, a separate setting from Image.Type, where Filled
  // is 3.
  table.bindEnum<Image::FillMethod>(
      "Engine.UI", "Image.FillMethod",
      {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
  // Every property has a native setter, so a script's assignment runs Image's own code instead of
  // writing a field. sprite and overrideSprite are two separate properties, each with its own
  // getter and setter, and assigning one does not go through the setter of the other.
  table.bindClass<Image>("Engine.UI", "Image")
      .base<MaskableGraphic>()
      .addable()
      .property<&Image::sprite, &Image::setSprite>("sprite")
      .property<&Image::overrideSprite, &Image::setOverrideSprite>("overrideSprite")
      .property<&Image::type, &Image::setType>("type")
      .property<&Image::preserveAspect, &Image::setPreserveAspect>("preserveAspect")
      .property<&Image::fillCenter, &Image::setFillCenter>("fillCenter")
      .property<&Image::fillMethod, &Image::setFillMethod>("fillMethod")
      .property<&Image::fillAmount, &Image::setFillAmount>("fillAmount")
      .property<&Image::fillClockwise, &Image::setFillClockwise>("fillClockwise")
      .property<&Image::fillOrigin, &Image::setFillOrigin>("fillOrigin")
      .property<&Image::pixelsPerUnitMultiplier, &Image::setPixelsPerUnitMultiplier>("pixelsPerUnitMultiplier")
      .method<&Image::SetNativeSize>("SetNativeSize");

  // The font size appears in two forms: fontSize on its own, and resizeTextForBestFit with its
  // minimum and maximum. The alignment, fontStyle and overflow properties use the enums bound
  // above, and color is inherited from Graphic.
  table.bindClass<Text>("Engine.UI", "Text")
      .base<MaskableGraphic>()
      .addable()
      .property<&Text::text, &Text::setText>("text")
      .property<&Text::font, &Text::setFont>("font")
      .property<&Text::fontSize, &Text::setFontSize>("fontSize")
      .property<&Text::fontStyle, &Text::setFontStyle>("fontStyle")
      .property<&Text::lineSpacing, &Text::setLineSpacing>("lineSpacing")
      .property<&Text::alignment, &Text::setAlignment>("alignment")
      .property<&Text::alignByGeometry, &Text::setAlignByGeometry>("alignByGeometry")
      .property<&Text::supportRichText, &Text::setSupportRichText>("supportRichText")
      .property<&Text::resizeTextForBestFit, &Text::setResizeTextForBestFit>("resizeTextForBestFit")
      .property<&Text::resizeTextMinSize, &Text::setResizeTextMinSize>("resizeTextMinSize")
      .property<&Text::resizeTextMaxSize, &Text::setResizeTextMaxSize>("resizeTextMaxSize")
      .property<&Text::horizontalOverflow, &Text::setHorizontalOverflow>("horizontalOverflow")
      .property<&Text::verticalOverflow, &Text::setVerticalOverflow>("verticalOverflow");
}
