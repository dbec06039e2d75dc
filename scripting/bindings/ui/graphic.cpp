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

// Binds the drawable side of the UI: the font handle, the enumerations for text and images, and a
// chain of classes from Graphic through MaskableGraphic to Image and Text. Each base is bound
// before the classes that name it, and shared members such as colour and ray catching are bound
// once, on the base. Scripts change settings through engine setters; a changed graphic is marked
// dirty and its mesh is rebuilt at the start of the next frame, or earlier through
// Canvas.ForceUpdateCanvases. Nothing is drawn or laid out by the bindings themselves.
SCRIPT_BINDINGS(table) {
  // A font is an asset handle, not a component: its base is Object rather than Behaviour, and it
  // is not marked addable. No members of its own are bound, so what a script does with it is
  // mainly to assign it to Text.font.
  table.bindClass<engine::Font>("Engine", "Font")
      .doc("A font (TrueType or OpenType) texts are set in; loaded from a bundle.")
      .base<engine::Object>();

  // The numbers run row by row, three to a row, so a value is row * 3 + column with the upper row
  // and the left column as 0. LowerCenter is 2 * 3 + 1 = 7; going back, 7 / 3 = 2 gives the row
  // and 7 % 3 = 1 the column. An insertion in the middle would break that pattern.
  table
      .bindEnum<engine::TextAnchor>("Engine", "TextAnchor",
                                    {{"UpperLeft", 0, "Top edge, left-aligned."},
                                     {"UpperCenter", 1, "Top edge, centred."},
                                     {"UpperRight", 2, "Top edge, right-aligned."},
                                     {"MiddleLeft", 3, "Middle, left-aligned."},
                                     {"MiddleCenter", 4, "Middle, centred."},
                                     {"MiddleRight", 5, "Middle, right-aligned."},
                                     {"LowerLeft", 6, "Bottom edge, left-aligned."},
                                     {"LowerCenter", 7, "Bottom edge, centred."},
                                     {"LowerRight", 8, "Bottom edge, right-aligned."}})
      .doc("Where a text sits in its rectangle.");
  // The values also work as two bits: Bold 1 and Italic 2 combine to 1 | 2 = 3, which is
  // BoldAndItalic. Testing for bold with equality to Bold alone misses the value 3.
  table
      .bindEnum<engine::FontStyle>("Engine", "FontStyle",
                                   {{"Normal", 0, "Upright, regular weight."},
                                    {"Bold", 1, "Bold."},
                                    {"Italic", 2, "Italic."},
                                    {"BoldAndItalic", 3, "Bold and italic."}})
      .doc("The style a text is set in.");
  // Wrapping trades width for height: a line too long for the rectangle becomes several, and these
  // may then run into the vertical limit, which the next enumeration governs.
  table
      .bindEnum<engine::HorizontalWrapMode>("Engine", "HorizontalWrapMode",
                                            {{"Wrap", 0, "Lines wrap at the rectangle's width."},
                                             {"Overflow", 1, "Lines run past the rectangle's width."}})
      .doc("What a text does at its rectangle's width.");
  // If wrapping gives five lines and the rectangle has room for three, Truncate shows three and
  // Overflow all five. Overflow is 1 in both enumerations, but they are separate types and are set
  // through separate properties.
  table
      .bindEnum<engine::VerticalWrapMode>("Engine", "VerticalWrapMode",
                                          {{"Truncate", 0, "Lines below the rectangle are left out."},
                                           {"Overflow", 1, "Lines below the rectangle are shown."}})
      .doc("What a text does below its rectangle.");

  // Not marked addable, since scripts put the concrete Image or Text on an object. rectTransform
  // and canvas are read-only; canvas is looked up among enabled canvases, so it can change when
  // one above is switched off or the object is moved, and it must be checked for null. The dirty
  // methods only mark work for later: several changes in one frame can share one rebuild, and
  // sizes or meshes read straight afterwards may still be the old ones.
  table.bindClass<Graphic>("Engine.UI", "Graphic")
      .doc(
          "The base of everything a canvas draws: a colour, a material, whether it catches pointer rays, and the "
          "mesh it builds over its rectangle (rebuilt when marked dirty, at the start of the next frame).")
      .base<engine::Behaviour>()
      .property<&Graphic::color, &Graphic::setColor>(
          "color", scripting::doc("The colour the mesh is tinted with (white by default)."))
      .property<&Graphic::raycastTarget, &Graphic::setRaycastTarget>(
          "raycastTarget", scripting::doc("Whether the graphic catches pointer rays for UI events (true by "
                                          "default)."))
      .property<&Graphic::rectTransform>("rectTransform", scripting::doc("The rectangle the graphic fills."))
      .property<&Graphic::canvas>("canvas", scripting::doc("The nearest enabled canvas on this object or above "
                                                           "it, or null."))
      .method<&Graphic::SetAllDirty>("SetAllDirty", scripting::doc("Marks the layout, vertices and material for "
                                                                   "rebuilding."))
      .method<&Graphic::SetVerticesDirty>("SetVerticesDirty", scripting::doc("Marks the mesh for rebuilding."))
      .method<&Graphic::SetMaterialDirty>("SetMaterialDirty", scripting::doc("Marks the material for "
                                                                             "rebuilding."))
      .method<&Graphic::SetLayoutDirty>("SetLayoutDirty", scripting::doc("Marks the layout for rebuilding."));

  // Sits between Graphic and the two concrete classes so that both Image and Text get maskable
  // from one binding. Switching it off lets a single element show outside the mask that clips its
  // siblings.
  table.bindClass<MaskableGraphic>("Engine.UI", "MaskableGraphic")
      .doc("A graphic that masks above it can clip.")
      .base<Graphic>()
      .property<&MaskableGraphic::maskable, &MaskableGraphic::setMaskable>(
          "maskable", scripting::doc("Whether masks above clip this graphic (true by default)."));

  // The type decides which other settings of the image matter. fillCenter applies to Sliced and
  // Tiled, pixelsPerUnitMultiplier to slicing and tiling, and fillMethod, fillAmount, fillOrigin
  // and fillClockwise to Filled; changing fillAmount on a Simple image therefore shows no
  // difference.
  table
      .bindEnum<Image::Type>("Engine.UI", "Image.Type",
                             {{"Simple", 0, "The sprite stretched over the rectangle."},
                              {"Sliced", 1, "Nine-sliced: the sprite's border kept at its size, the middle stretched."},
                              {"Tiled", 2, "The sprite repeated over the rectangle, its border kept."},
                              {"Filled", 3, "Only the part fillAmount shows, by fillMethod from fillOrigin."}})
      .doc("How an image's sprite covers the rectangle.");
  // The method also sets the range of fillOrigin. The first two values are linear and have two
  // origins, 0 and 1; the radial ones, from 2 up, have four, 0 to 3. Origin 3 is thus valid for
  // Radial90 but refused for Horizontal.
  table
      .bindEnum<Image::FillMethod>("Engine.UI", "Image.FillMethod",
                                   {{"Horizontal", 0, "Fills from the left or right edge."},
                                    {"Vertical", 1, "Fills from the bottom or top edge."},
                                    {"Radial90", 2, "Sweeps a quarter turn around a corner."},
                                    {"Radial180", 3, "Sweeps a half turn around the middle of an edge."},
                                    {"Radial360", 4, "Sweeps a full turn around the centre."}})
      .doc("How a Filled image fills.");
  // Order matters when setting up a fill: choose fillMethod first and fillOrigin second, because a
  // new method goes back to its first origin. Setting origin 1 and then switching to Vertical
  // fills from the bottom, not the top. SetNativeSize converts through both densities: a sprite 64
  // pixels wide at 50 pixels per unit, on a canvas with referencePixelsPerUnit 100, becomes 64 *
  // 100 / 50 = 128 units wide. overrideSprite leaves sprite untouched, so clearing it brings the
  // original picture back.
  table.bindClass<Image>("Engine.UI", "Image")
      .doc(
          "A sprite drawn over the rectangle, whole, nine-sliced, tiled or partly filled; without a sprite, its "
          "colour.")
      .base<MaskableGraphic>()
      .addable()
      .property<&Image::sprite, &Image::setSprite>("sprite", scripting::doc("The sprite drawn, or null."))
      .property<&Image::overrideSprite, &Image::setOverrideSprite>(
          "overrideSprite", scripting::doc("Drawn in place of sprite while set and alive."))
      .property<&Image::type, &Image::setType>("type", scripting::doc("How the sprite covers the rectangle (Simple "
                                                                      "by default)."))
      .property<&Image::preserveAspect, &Image::setPreserveAspect>(
          "preserveAspect", scripting::doc("Whether the sprite keeps its aspect, drawn in the largest part of the "
                                           "rectangle that has it, placed by the pivot."))
      .property<&Image::fillCenter, &Image::setFillCenter>(
          "fillCenter", scripting::doc("Whether a sliced or tiled image draws its centre (true by default)."))
      .property<&Image::fillMethod, &Image::setFillMethod>(
          "fillMethod", scripting::doc("How a Filled image fills (Radial360 by default); a new method starts from "
                                       "its first origin."))
      .property<&Image::fillAmount, &Image::setFillAmount>(
          "fillAmount", scripting::doc("How much of a Filled image shows, held to 0 to 1 (1 by default); "
                                       "not-a-number fills nothing."))
      .property<&Image::fillClockwise, &Image::setFillClockwise>(
          "fillClockwise", scripting::doc("Whether a radial fill runs clockwise (true by default)."))
      .property<&Image::fillOrigin, &Image::setFillOrigin>(
          "fillOrigin", scripting::doc("Where the fill starts: 0 or 1 for the linear methods (left/right, "
                                       "bottom/top), 0 to 3 for the radial ones; another value is refused with a "
                                       "warning."))
      .property<&Image::pixelsPerUnitMultiplier, &Image::setPixelsPerUnitMultiplier>(
          "pixelsPerUnitMultiplier", scripting::doc("Scales the sprite's pixels per unit for slicing and tiling (1 "
                                                    "by default)."))
      .method<&Image::SetNativeSize>("SetNativeSize",
                                     scripting::doc("Sizes the rectangle to the sprite's pixels scaled by the canvas's "
                                                    "reference pixels per unit over the sprite's; nothing without a "
                                                    "sprite."));

  // The properties are get and set pairs on the engine's Text, so a write goes through a setter
  // rather than straight into a field. With resizeTextForBestFit on, the size comes from the range
  // between the two limits and not from fontSize: at the defaults, a text with fontSize 14 in a
  // large rectangle may be set as large as 40, and in a tight one no smaller than 10. Text that
  // still does not fit at the smallest size is left to the two overflow settings.
  table.bindClass<Text>("Engine.UI", "Text")
      .doc("A text element: the text, its font and how it is set in the rectangle.")
      .base<MaskableGraphic>()
      .addable()
      .property<&Text::text, &Text::setText>("text", scripting::doc("The text shown; a new one is laid out again."))
      .property<&Text::font, &Text::setFont>("font", scripting::doc("The font; null uses the default font."))
      .property<&Text::fontSize, &Text::setFontSize>("fontSize", scripting::doc("The size in canvas units (14 by "
                                                                                "default)."))
      .property<&Text::fontStyle, &Text::setFontStyle>("fontStyle", scripting::doc("Normal, bold or italic."))
      .property<&Text::lineSpacing, &Text::setLineSpacing>(
          "lineSpacing", scripting::doc("The line height as a multiple of the font's (1 by default)."))
      .property<&Text::alignment, &Text::setAlignment>(
          "alignment", scripting::doc("Where the text sits in the rectangle (UpperLeft by default)."))
      .property<&Text::alignByGeometry, &Text::setAlignByGeometry>(
          "alignByGeometry", scripting::doc("Whether lines are to be aligned by their glyphs' extents; kept with "
                                            "the settings, the layout does not read it."))
      .property<&Text::supportRichText, &Text::setSupportRichText>(
          "supportRichText", scripting::doc("Whether markup tags in the text are read (true by default)."))
      .property<&Text::resizeTextForBestFit, &Text::setResizeTextForBestFit>(
          "resizeTextForBestFit", scripting::doc("Whether the size is chosen between resizeTextMinSize and "
                                                 "resizeTextMaxSize so that the text fits."))
      .property<&Text::resizeTextMinSize, &Text::setResizeTextMinSize>(
          "resizeTextMinSize", scripting::doc("The smallest best-fit size (10 by default)."))
      .property<&Text::resizeTextMaxSize, &Text::setResizeTextMaxSize>(
          "resizeTextMaxSize", scripting::doc("The largest best-fit size (40 by default)."))
      .property<&Text::horizontalOverflow, &Text::setHorizontalOverflow>(
          "horizontalOverflow", scripting::doc("Whether lines wrap at the rectangle's width (the default) or run "
                                               "past it."))
      .property<&Text::verticalOverflow, &Text::setVerticalOverflow>(
          "verticalOverflow", scripting::doc("Whether lines below the rectangle are cut off (the default) or "
                                             "shown."));
}
