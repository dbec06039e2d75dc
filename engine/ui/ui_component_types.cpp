#include "engine/ui/ui_component_types.h"

#include <functional>
#include <initializer_list>
#include <string>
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
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Json = ComponentRegistry::Json;

template <class T>
void readNumber(const Json& p, const char* key, T& out) {
  if (auto it = p.find(key); it != p.end() && it->is_number()) out = it->get<T>();
}

void readBool(const Json& p, const char* key, bool& out) {
  if (auto it = p.find(key); it != p.end() && it->is_boolean()) out = it->get<bool>();
}

bool readVector2(const Json& p, const char* key, Vector2& out) {
  auto it = p.find(key);
  if (it == p.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return false;
  out = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
  return true;
}

bool readColor(const Json& p, const char* key, Color& out) {
  auto it = p.find(key);
  if (it == p.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return false;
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
    if (v < 0 || v >= static_cast<int>(names.size())) return false;
    out = static_cast<E>(v);
    return true;
  }
  if (!it->is_string()) return false;
  int index = 0;
  for (const char* name : names) {
    if (it->get<std::string>() == name) {
      out = static_cast<E>(index);
      return true;
    }
    ++index;
  }
  return false;
}

template <class T>
Ref<T> readAsset(const Json& p, const char* key, const AssetResolver& resolver) {
  auto it = p.find(key);
  if (it == p.end() || !AssetResolver::IsReference(*it)) return {};
  return Ref<T>(resolver.resolve<T>(*it));
}

// Runs a binding once the tree around its object is built: a tree is built inactive and
// its objects wake when it is activated, children included.
class DeferredBinding : public Behaviour {
 public:
  explicit DeferredBinding(std::function<void()> bind) : bind_(std::move(bind)) {}
  void Awake() override {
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
  Ref<Owner> owner(&from);
  std::string what = key;
  from.gameObject()->template AddComponent<DeferredBinding>([owner, path, what, assign] {
    Owner* target = owner.tryGet();
    if (!target) return;
    Transform* t = path.empty() ? target->transform() : target->transform()->Find(path);
    T* found = t ? t->gameObject()->template GetComponent<T>() : nullptr;
    if (!found) {
      Debug::LogWarning("The " + what + " \"" + path + "\" of \"" + target->name() + "\" names nothing.");
      return;
    }
    assign(*target, found);
  });
}

void configureGraphic(Graphic& g, const Json& p, const AssetResolver& resolver) {
  Color color = g.color();
  if (readColor(p, "color", color)) g.setColor(color);
  bool target = g.raycastTarget();
  readBool(p, "raycastTarget", target);
  g.setRaycastTarget(target);
  if (auto material = readAsset<Material>(p, "material", resolver)) g.setMaterial(material);
}

void configureCanvas(Canvas& c, const Json& p, const AssetResolver&) {
  RenderMode mode = c.renderMode();
  if (readEnum(p, "renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}, mode))
    c.setRenderMode(mode);
  int order = c.sortingOrder();
  readNumber(p, "sortingOrder", order);
  c.setSortingOrder(order);
  bool flag = c.overrideSorting();
  readBool(p, "overrideSorting", flag);
  c.setOverrideSorting(flag);
  flag = c.pixelPerfect();
  readBool(p, "pixelPerfect", flag);
  c.setPixelPerfect(flag);
  int channels = static_cast<int>(c.additionalShaderChannels());
  readNumber(p, "additionalShaderChannels", channels);
  c.setAdditionalShaderChannels(static_cast<AdditionalCanvasShaderChannels>(channels & 31));
  float reference = c.referencePixelsPerUnit();
  readNumber(p, "referencePixelsPerUnit", reference);
  c.setReferencePixelsPerUnit(reference);
}

void configureScaler(CanvasScaler& s, const Json& p, const AssetResolver&) {
  readEnum(p, "uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"},
           s.uiScaleMode);
  readNumber(p, "scaleFactor", s.scaleFactor);
  readVector2(p, "referenceResolution", s.referenceResolution);
  readEnum(p, "screenMatchMode", {"MatchWidthOrHeight", "Expand", "Shrink"}, s.screenMatchMode);
  readNumber(p, "matchWidthOrHeight", s.matchWidthOrHeight);
  readEnum(p, "physicalUnit", {"Centimeters", "Millimeters", "Inches", "Points", "Picas"}, s.physicalUnit);
  readNumber(p, "fallbackScreenDPI", s.fallbackScreenDPI);
  readNumber(p, "defaultSpriteDPI", s.defaultSpriteDPI);
}

void configureGroup(CanvasGroup& g, const Json& p, const AssetResolver&) {
  float alpha = g.alpha();
  readNumber(p, "alpha", alpha);
  g.setAlpha(alpha);
  bool flag = g.interactable();
  readBool(p, "interactable", flag);
  g.setInteractable(flag);
  flag = g.blocksRaycasts();
  readBool(p, "blocksRaycasts", flag);
  g.setBlocksRaycasts(flag);
  flag = g.ignoreParentGroups();
  readBool(p, "ignoreParentGroups", flag);
  g.setIgnoreParentGroups(flag);
}

void configureImage(Image& image, const Json& p, const AssetResolver& resolver) {
  configureGraphic(image, p, resolver);
  if (auto sprite = readAsset<Sprite>(p, "sprite", resolver)) image.setSprite(sprite);
  Image::Type type = image.type();
  if (readEnum(p, "type", {"Simple", "Sliced", "Tiled", "Filled"}, type)) image.setType(type);
  Image::FillMethod method = image.fillMethod();
  if (readEnum(p, "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, method))
    image.setFillMethod(method);
  int origin = image.fillOrigin();
  readNumber(p, "fillOrigin", origin);
  image.setFillOrigin(origin);
  float amount = image.fillAmount();
  readNumber(p, "fillAmount", amount);
  image.setFillAmount(amount);
  bool flag = image.fillClockwise();
  readBool(p, "fillClockwise", flag);
  image.setFillClockwise(flag);
  flag = image.preserveAspect();
  readBool(p, "preserveAspect", flag);
  image.setPreserveAspect(flag);
  flag = image.fillCenter();
  readBool(p, "fillCenter", flag);
  image.setFillCenter(flag);
}

void configureText(Text& text, const Json& p, const AssetResolver& resolver) {
  configureGraphic(text, p, resolver);
  if (auto it = p.find("text"); it != p.end() && it->is_string()) text.setText(it->get<std::string>());
  if (auto font = readAsset<Font>(p, "font", resolver)) text.setFont(font);
  int size = text.fontSize();
  readNumber(p, "fontSize", size);
  text.setFontSize(size);
  FontStyle style = text.fontStyle();
  if (readEnum(p, "fontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"}, style)) text.setFontStyle(style);
  float spacing = text.lineSpacing();
  readNumber(p, "lineSpacing", spacing);
  text.setLineSpacing(spacing);
  TextAnchor anchor = text.alignment();
  if (readEnum(p, "alignment",
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                "LowerLeft", "LowerCenter", "LowerRight"},
               anchor))
    text.setAlignment(anchor);
  bool flag = text.supportRichText();
  readBool(p, "supportRichText", flag);
  text.setSupportRichText(flag);
  flag = text.resizeTextForBestFit();
  readBool(p, "resizeTextForBestFit", flag);
  text.setResizeTextForBestFit(flag);
  HorizontalWrapMode horizontal = text.horizontalOverflow();
  if (readEnum(p, "horizontalOverflow", {"Wrap", "Overflow"}, horizontal)) text.setHorizontalOverflow(horizontal);
  VerticalWrapMode vertical = text.verticalOverflow();
  if (readEnum(p, "verticalOverflow", {"Truncate", "Overflow"}, vertical)) text.setVerticalOverflow(vertical);
}

}  // namespace

void ConfigureInputField(InputField& field, const Json& p, const AssetResolver&) {
  InputField::ContentType type = field.contentType();
  if (readEnum(p, "contentType",
               {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
                "EmailAddress", "Password", "Pin", "Custom"},
               type))
    field.setContentType(type);
  InputField::LineType line = field.lineType();
  if (readEnum(p, "lineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"}, line)) field.setLineType(line);
  int limit = field.characterLimit();
  readNumber(p, "characterLimit", limit);
  field.setCharacterLimit(limit);
  bool readOnly = field.readOnly();
  readBool(p, "readOnly", readOnly);
  field.setReadOnly(readOnly);
  bindPath<Text>(p, "textComponent", field, [](InputField& f, Text* t) { f.setTextComponent(t); });
  bindPath<Graphic>(p, "placeholder", field, [](InputField& f, Graphic* g) { f.setPlaceholder(g); });
  if (auto it = p.find("text"); it != p.end() && it->is_string()) field.SetTextWithoutNotify(it->get<std::string>());
}

void ConfigureScrollRect(ScrollRect& scroll, const Json& p, const AssetResolver&) {
  bindPath<RectTransform>(p, "content", scroll, [](ScrollRect& s, RectTransform* t) { s.content = t; });
  bindPath<RectTransform>(p, "viewport", scroll, [](ScrollRect& s, RectTransform* t) { s.viewport = t; });
  readBool(p, "horizontal", scroll.horizontal);
  readBool(p, "vertical", scroll.vertical);
  readEnum(p, "movementType", {"Unrestricted", "Elastic", "Clamped"}, scroll.movementType);
  readNumber(p, "elasticity", scroll.elasticity);
  readBool(p, "inertia", scroll.inertia);
  readNumber(p, "decelerationRate", scroll.decelerationRate);
}

void RegisterUiComponentTypes() {
  ComponentRegistry::Register<Canvas>("Canvas", configureCanvas);
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler", configureScaler);
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup", configureGroup);
  ComponentRegistry::Register<GraphicRaycaster>(
      "GraphicRaycaster", [](GraphicRaycaster& r, const Json& p, const AssetResolver&) {
        readBool(p, "ignoreReversedGraphics", r.ignoreReversedGraphics);
      });
  ComponentRegistry::Register<Image>("Image", configureImage);
  ComponentRegistry::Register<Text>("Text", configureText);
  ComponentRegistry::Register<InputField>("InputField", ConfigureInputField);
  ComponentRegistry::Register<ScrollRect>("ScrollRect", ConfigureScrollRect);
}

}  // namespace engine
