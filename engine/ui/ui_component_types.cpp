/*
 * Fills UI components from the JSON properties of an object tree. RegisterUiComponentTypes gives
 * the registry a configuring function for each type name; that function takes the component, its
 * properties and the asset resolver, and reads its keys mostly through the small readers at the
 * top. A reader writes its output only when the key holds a value of the right kind, so a missing
 * or unfit property leaves the component's value as it stood, with no error. Links to other
 * objects of the tree cannot be looked up while it is still being built, so bindPath parks them in
 * a DeferredBinding that runs on waking.
 */
#include "engine/ui/ui_component_types.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/component_registry.h"
#include "engine/core/debug.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Json = ComponentRegistry::Json;

// A bool or number property, when present with that kind of value.
template <class T>
bool readValue(const Json& p, const char* key, T& out) {
  auto it = p.find(key);
  if (it == p.end()) return false;
  // Booleans and numbers are kept strictly apart: 1 does not switch on a bool property, and true
  // is refused for a number. A fraction given for an int property is cut in the conversion, so
  // 14.7 is read as 14.
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else if (!it->is_number()) {
    return false;
  }
  out = it->get<T>();
  return true;
}

bool readVector2(const Json& p, const char* key, Vector2& out) {
  auto it = p.find(key);
  // The array must hold exactly two numbers. The tests run left to right, so the elements are only
  // touched once the value is known to be an array of that size.
  if (it == p.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return false;
  out = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
  return true;
}

bool readColor(const Json& p, const char* key, Color& out) {
  auto it = p.find(key);
  if (it == p.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return false;
  // Alpha starts at 1, so a colour of three numbers is opaque: [1, 0, 0] becomes (1, 0, 0, 1). The
  // components gather in this local array, so an element that is not a number leaves the caller's
  // colour wholly unchanged.
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) return false;
    c[i] = (*it)[i].get<float>();
  }
  out = Color(c[0], c[1], c[2], c[3]);
  return true;
}

// An enum value by its name among `names` (in value order) or by number.
template <class E>
bool readEnum(const Json& p, const char* key, std::initializer_list<const char*> names, E& out) {
  auto it = p.find(key);
  if (it == p.end()) return false;
  if (it->is_number_integer()) {
    int v = it->get<int>();
    // A number counts only if it matches a place in the name list. With four names, 3 is taken
    // while 4 and -1 are refused, so no value outside the listed ones reaches the cast.
    if (v < 0 || v >= static_cast<int>(names.size())) return false;
    out = static_cast<E>(v);
    return true;
  }
  if (!it->is_string()) return false;
  int index = 0;
  // The position in the list becomes the enum's value: "Tiled" among Simple, Sliced, Tiled, Filled
  // gives 2. The names must therefore stand in value order from 0 without gaps. The comparison is
  // exact, case included, and an unknown name leaves the output alone.
  for (const char* name : names) {
    if (it->get<std::string>() == name) {
      out = static_cast<E>(index);
      return true;
    }
    ++index;
  }
  return false;
}

// A property set through the component's own setter, when the tree gives it.
template <class Obj, class Owner, class T>
void readProperty(const Json& p, const char* key, Obj& o, T (Owner::*get)() const, void (Owner::*set)(T)) {
  // The getter's value only seeds the variable; the setter runs solely when the key was read, so
  // an absent property triggers none of the setter's side effects. Owner is deduced apart from Obj
  // so that the accessors may belong to a base class of the object.
  T value = (o.*get)();
  if (readValue(p, key, value)) (o.*set)(value);
}

// The enum counterpart of readProperty: the name list goes to readEnum, and the setter is called
// only for a value it accepted.
template <class Obj, class Owner, class E>
void readEnumProperty(const Json& p, const char* key, std::initializer_list<const char*> names, Obj& o,
                      E (Owner::*get)() const, void (Owner::*set)(E)) {
  E value = (o.*get)();
  if (readEnum(p, key, names, value)) (o.*set)(value);
}

template <class T>
Ref<T> readAsset(const Json& p, const char* key, const AssetResolver& resolver) {
  auto it = p.find(key);
  // An absent key and a value that is no asset reference both give an empty Ref. Callers test the
  // result before setting it, so neither of them clears an asset the component already has.
  if (it == p.end() || !AssetResolver::IsReference(*it)) return {};
  return Ref<T>(resolver.resolve<T>(*it));
}

// Runs a binding once the tree around its object is built: a tree is built inactive and
// its objects wake when it is activated, children included.
class DeferredBinding : public Behaviour {
 public:
  explicit DeferredBinding(std::function<void()> bind) : bind_(std::move(bind)) {}
  void Awake() override {
    // The function is moved into a local first, so running it no longer depends on this component,
    // which is marked for destruction on the next line. It also leaves the member without its
    // work, so the binding is spent after one run.
    auto bind = std::move(bind_);
    Object::Destroy(this);
    if (bind) bind();
  }

 private:
  std::function<void()> bind_;
};

// Hands `assign` the component T on the object at a path below `from` (the object itself
// for ""), once the children exist; a path that names nothing is left out with a warning.
template <class T, class Owner, class Assign>
void bindPath(const Json& p, const char* key, Owner& from, Assign assign) {
  auto it = p.find(key);
  if (it == p.end() || !it->is_string()) return;
  std::string path = it->get<std::string>();
  // The closure runs long after this call, so it holds its own copies of the path and the key, and
  // a Ref to the owner in place of the plain reference. If the owner is gone by then, tryGet gives
  // null and the binding ends silently.
  Ref<Owner> owner(&from);
  std::string what = key;
  from.gameObject()->template AddComponent<DeferredBinding>([owner, path, what, assign] {
    Owner* target = owner.tryGet();
    if (!target) return;
    // An empty path stays on the owner's own object; any other is looked up from the owner's
    // transform. A missing object and an object lacking a T both leave found null and end in the
    // same warning, and assign is then not called.
    Transform* t = path.empty() ? target->transform() : target->transform()->Find(path);
    T* found = t ? t->gameObject()->template GetComponent<T>() : nullptr;
    if (!found) {
      Debug::LogWarning("The " + what + " \"" + path + "\" of \"" + target->name() + "\" names nothing.");
      return;
    }
    assign(*target, found);
  });
}

// The part shared by images and texts, which both call it before reading their own properties.
void configureGraphic(Graphic& g, const Json& p, const AssetResolver& resolver) {
  Color color = g.color();
  if (readColor(p, "color", color)) g.setColor(color);
  readProperty(p, "raycastTarget", g, &Graphic::raycastTarget, &Graphic::setRaycastTarget);
  if (auto material = readAsset<Material>(p, "material", resolver)) g.setMaterial(material);
}

void configureCanvas(Canvas& c, const Json& p, const AssetResolver&) {
  readEnumProperty(p, "renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}, c, &Canvas::renderMode,
                   &Canvas::setRenderMode);
  readProperty(p, "sortingOrder", c, &Canvas::sortingOrder, &Canvas::setSortingOrder);
  readProperty(p, "overrideSorting", c, &Canvas::overrideSorting, &Canvas::setOverrideSorting);
  readProperty(p, "pixelPerfect", c, &Canvas::pixelPerfect, &Canvas::setPixelPerfect);
  readProperty(p, "referencePixelsPerUnit", c, &Canvas::referencePixelsPerUnit, &Canvas::setReferencePixelsPerUnit);
  int channels = 0;
  if (readValue(p, "additionalShaderChannels", channels))
    c.setAdditionalShaderChannels(static_cast<AdditionalCanvasShaderChannels>(channels & 31));
}

void configureScaler(CanvasScaler& s, const Json& p, const AssetResolver&) {
  // The scaler's settings are public fields, so the readers write straight into them without a
  // setter. This relies on a failed read leaving its output untouched.
  readEnum(p, "uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"}, s.uiScaleMode);
  readValue(p, "scaleFactor", s.scaleFactor);
  readVector2(p, "referenceResolution", s.referenceResolution);
  readEnum(p, "screenMatchMode", {"MatchWidthOrHeight", "Expand", "Shrink"}, s.screenMatchMode);
  readValue(p, "matchWidthOrHeight", s.matchWidthOrHeight);
  readEnum(p, "physicalUnit", {"Centimeters", "Millimeters", "Inches", "Points", "Picas"}, s.physicalUnit);
  readValue(p, "fallbackScreenDPI", s.fallbackScreenDPI);
  readValue(p, "defaultSpriteDPI", s.defaultSpriteDPI);
}

void configureGroup(CanvasGroup& g, const Json& p, const AssetResolver&) {
  readProperty(p, "alpha", g, &CanvasGroup::alpha, &CanvasGroup::setAlpha);
  readProperty(p, "interactable", g, &CanvasGroup::interactable, &CanvasGroup::setInteractable);
  readProperty(p, "blocksRaycasts", g, &CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts);
  readProperty(p, "ignoreParentGroups", g, &CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups);
}

void configureImage(Image& image, const Json& p, const AssetResolver& resolver) {
  configureGraphic(image, p, resolver);
  if (auto sprite = readAsset<Sprite>(p, "sprite", resolver)) image.setSprite(sprite);
  readEnumProperty(p, "type", {"Simple", "Sliced", "Tiled", "Filled"}, image, &Image::type, &Image::setType);
  // The method first: a new method starts from its first origin.
  readEnumProperty(p, "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, image,
                   &Image::fillMethod, &Image::setFillMethod);
  readProperty(p, "fillOrigin", image, &Image::fillOrigin, &Image::setFillOrigin);
  readProperty(p, "fillAmount", image, &Image::fillAmount, &Image::setFillAmount);
  readProperty(p, "fillClockwise", image, &Image::fillClockwise, &Image::setFillClockwise);
  readProperty(p, "preserveAspect", image, &Image::preserveAspect, &Image::setPreserveAspect);
  readProperty(p, "fillCenter", image, &Image::fillCenter, &Image::setFillCenter);
}

void configureText(Text& text, const Json& p, const AssetResolver& resolver) {
  configureGraphic(text, p, resolver);
  if (auto it = p.find("text"); it != p.end() && it->is_string()) text.setText(it->get<std::string>());
  if (auto font = readAsset<Font>(p, "font", resolver)) text.setFont(font);
  readProperty(p, "fontSize", text, &Text::fontSize, &Text::setFontSize);
  readEnumProperty(p, "fontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"}, text, &Text::fontStyle,
                   &Text::setFontStyle);
  readProperty(p, "lineSpacing", text, &Text::lineSpacing, &Text::setLineSpacing);
  readEnumProperty(p, "alignment",
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                    "LowerCenter", "LowerRight"},
                   text, &Text::alignment, &Text::setAlignment);
  readProperty(p, "supportRichText", text, &Text::supportRichText, &Text::setSupportRichText);
  readProperty(p, "resizeTextForBestFit", text, &Text::resizeTextForBestFit, &Text::setResizeTextForBestFit);
  readEnumProperty(p, "horizontalOverflow", {"Wrap", "Overflow"}, text, &Text::horizontalOverflow,
                   &Text::setHorizontalOverflow);
  readEnumProperty(p, "verticalOverflow", {"Truncate", "Overflow"}, text, &Text::verticalOverflow,
                   &Text::setVerticalOverflow);
}

}  // namespace

// The direct properties are applied at once, while textComponent and placeholder wait for their
// bindings to wake. In a tree built inactive, the field therefore already has its settings and
// text when its text component is assigned.
void ConfigureInputField(InputField& field, const Json& p, const AssetResolver&) {
  readEnumProperty(p, "contentType",
                   {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
                    "EmailAddress", "Password", "Pin", "Custom"},
                   field, &InputField::contentType, &InputField::setContentType);
  readEnumProperty(p, "lineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"}, field, &InputField::lineType,
                   &InputField::setLineType);
  readProperty(p, "characterLimit", field, &InputField::characterLimit, &InputField::setCharacterLimit);
  readProperty(p, "readOnly", field, &InputField::readOnly, &InputField::setReadOnly);
  bindPath<Text>(p, "textComponent", field, [](InputField& f, Text* t) { f.setTextComponent(t); });
  bindPath<Graphic>(p, "placeholder", field, [](InputField& f, Graphic* g) { f.setPlaceholder(g); });
  // Read after the content type, line type and character limit, so those settings are already in
  // place when the text arrives. An empty string counts as given and is set too.
  if (auto it = p.find("text"); it != p.end() && it->is_string()) field.SetTextWithoutNotify(it->get<std::string>());
}

void ConfigureScrollRect(ScrollRect& scroll, const Json& p, const AssetResolver&) {
  // The lambdas assign the public fields directly. If a path names nothing, the field keeps the
  // value it had.
  bindPath<RectTransform>(p, "content", scroll, [](ScrollRect& s, RectTransform* t) { s.content = t; });
  bindPath<RectTransform>(p, "viewport", scroll, [](ScrollRect& s, RectTransform* t) { s.viewport = t; });
  readValue(p, "horizontal", scroll.horizontal);
  readValue(p, "vertical", scroll.vertical);
  readEnum(p, "movementType", {"Unrestricted", "Elastic", "Clamped"}, scroll.movementType);
  readValue(p, "elasticity", scroll.elasticity);
  readValue(p, "inertia", scroll.inertia);
  readValue(p, "decelerationRate", scroll.decelerationRate);
}

// Gives types derived from Image access to configureImage, which is local to this file and differs
// in name only by the case of its first letter. A derived type's own function can call this and
// then read its extra properties.
void ConfigureImage(Image& image, const ComponentRegistry::Json& properties, const AssetResolver& resolver) {
  configureImage(image, properties, resolver);
}

void ConfigureText(Text& text, const ComponentRegistry::Json& properties, const AssetResolver& resolver) {
  configureText(text, properties, resolver);
}

// The strings are the type names that object trees use, so renaming one breaks the content that
// refers to it.
void RegisterUiComponentTypes() {
  ComponentRegistry::Register<Canvas>("Canvas", configureCanvas);
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler", configureScaler);
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup", configureGroup);
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster",
                                                [](GraphicRaycaster& r, const Json& p, const AssetResolver&) {
                                                  readValue(p, "ignoreReversedGraphics", r.ignoreReversedGraphics);
                                                });
  ComponentRegistry::Register<Image>("Image", configureImage);
  ComponentRegistry::Register<Text>("Text", configureText);
  ComponentRegistry::Register<InputField>("InputField", ConfigureInputField);
  ComponentRegistry::Register<ScrollRect>("ScrollRect", ConfigureScrollRect);
  ComponentRegistry::Register<Mask>("Mask", [](Mask& m, const Json& p, const AssetResolver&) {
    readProperty(p, "showMaskGraphic", m, &Mask::showMaskGraphic, &Mask::setShowMaskGraphic);
  });
  // This type takes no properties, but it still needs registering to be known by name, hence the
  // empty function.
  ComponentRegistry::Register<RectMask2D>("RectMask2D", [](RectMask2D&, const Json&, const AssetResolver&) {});
}

}  // namespace engine
