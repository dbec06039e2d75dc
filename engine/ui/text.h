#pragma once
// A text element: the text, its font and how it is set. Laying the text out into glyph
// quads is the glyph source's work (the text layout unless another is set).

#include <memory>
#include <string>

#include "engine/content/font.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text;
class TextGenerator;
class VertexHelper;

// Lays a text element out into glyph quads over its rectangle, sampling a glyph atlas. The
// text layout is the source of the process unless another is set; with none, texts draw nothing.
class ITextGlyphSource {
 public:
  virtual ~ITextGlyphSource() = default;
  virtual void PopulateGlyphQuads(const Text& text, VertexHelper& vertexHelper) = 0;
  virtual Texture* glyphAtlas(const Text& text) = 0;
};

class Text : public MaskableGraphic {
 public:
  Text();
  ~Text() override;

  static void setGlyphSource(ITextGlyphSource* source);
  static ITextGlyphSource* glyphSource();

  // The glyph atlas of the source; none without one.
  Texture* mainTexture() const override;
  // The "UI/Default Font" material: alpha from the atlas, colour from the vertices.
  Material* defaultMaterial() const override { return defaultMaterialFor("UI/Default Font"); }

  virtual const std::string& text() const { return text_; }
  // A different text marks the vertices and the layout for rebuilding.
  virtual void setText(std::string text);

  // None uses the default font.
  const Ref<Font>& font() const { return font_; }
  void setFont(Ref<Font> font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment);
  bool alignByGeometry() const { return alignByGeometry_; }
  void setAlignByGeometry(bool value);
  bool supportRichText() const { return supportRichText_; }
  void setSupportRichText(bool value);
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void setResizeTextForBestFit(bool value);
  int resizeTextMinSize() const { return resizeTextMinSize_; }
  void setResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return resizeTextMaxSize_; }
  void setResizeTextMaxSize(int size);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void setHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void setVerticalOverflow(VerticalWrapMode mode);

  // The width the text takes unwrapped, and the height it takes wrapped at the rectangle's
  // width, in units of the rectangle.
  virtual float preferredWidth() const;
  virtual float preferredHeight() const;
  // Screen pixels per unit of the rectangle: the canvas's scale, 1 without a canvas.
  float pixelsPerUnit() const;

  // The generator that laid the text out last (its quads, characters and lines stay until
  // the next layout); it keeps the layout while neither text nor settings change.
  TextGenerator& cachedTextGenerator() const { return *cachedTextGenerator_; }

 protected:
  // The glyph source's quads; none without a source.
  void OnPopulateMesh(VertexHelper& vertexHelper) override;

 private:
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
    SetLayoutDirty();
  }

  std::unique_ptr<TextGenerator> cachedTextGenerator_;
  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool alignByGeometry_ = false;
  bool supportRichText_ = true;
  bool resizeTextForBestFit_ = false;
  int resizeTextMinSize_ = 10;
  int resizeTextMaxSize_ = 40;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine
