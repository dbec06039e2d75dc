#pragma once
// The UI toolkit's components by type name, for the object trees of scenes and templates:
// "Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "Image", "Text",
// "InputField" and "ScrollRect", each with its properties under their own names. Enum
// values are given by name ("ScaleWithScreenSize") or number; colours as [r, g, b, a];
// vectors as arrays; assets as references; the objects an input field or a scroll view
// works with as paths below the component's own object ("Viewport/Content"), bound once
// the tree is built.

#include "engine/content/component_registry.h"

namespace engine {

class Image;
class InputField;
class ScrollRect;
class Text;

// Safe to call more than once.
void RegisterUiComponentTypes();

// The properties of an image, a text, an input field or a scroll view, for types derived
// from them.
void ConfigureImage(Image& image, const ComponentRegistry::Json& properties, const AssetResolver& resolver);
void ConfigureText(Text& text, const ComponentRegistry::Json& properties, const AssetResolver& resolver);
void ConfigureInputField(InputField& field, const ComponentRegistry::Json& properties, const AssetResolver& resolver);
void ConfigureScrollRect(ScrollRect& scroll, const ComponentRegistry::Json& properties, const AssetResolver& resolver);

}  // namespace engine
