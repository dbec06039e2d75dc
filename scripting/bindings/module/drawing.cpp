// Finger drawing (kyFramework.Drawer, DrawerToucher and the undo history classes) and the
// shared drawing board (Drawable, PointData, DrawUtils) on the script side. The history
// tables and the board's snapshots reach scripts as copies made when they are read.
#include <memory>
#include <vector>

#include "engine/core/exception.h"
#include "module/ui/draw/drawable.h"
#include "module/ui/draw/drawer.h"
#include "module/ui/draw/drawer_toucher.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

using kyFramework::Drawer;
using kyFramework::DrawerHistory;
using kyFramework::DrawerHistoryColor;
using kyFramework::DrawerHistoryStack;
using kyFramework::DrawerHistoryY;
using kyFramework::DrawerToucher;

SCRIPTING_NATIVE_VALUE(std::shared_ptr<Drawer>, "kyFramework", "Drawer")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerToucher>, "kyFramework", "DrawerToucher")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistoryStack>, "kyFramework", "DrawerHistoryStack")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistory>, "kyFramework", "DrawerHistory")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistoryY>, "kyFramework", "DrawerHistoryY")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistoryColor>, "kyFramework", "DrawerHistoryColor")
SCRIPTING_NATIVE_VALUE_GLOBAL(std::shared_ptr<DrawUtils>, "DrawUtils")

template <>
struct scripting::BlittableStruct<PointData> {
  static_assert(std::is_trivially_copyable_v<PointData>);
  static constexpr bool value = true;
  static constexpr const char* nameSpace = "";
  static constexpr const char* name = "PointData";
  static constexpr const char* csName = "global::PointData";
};
template <>
struct scripting::BlittableStruct<DrawUtils::pixel> {
  static_assert(std::is_trivially_copyable_v<DrawUtils::pixel>);
  static constexpr bool value = true;
  static constexpr const char* nameSpace = "";
  static constexpr const char* name = "DrawUtils/pixel";
  static constexpr const char* csName = "global::DrawUtils.pixel";
};

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using scripting::MemberOptions;

template <class T>
const char* csNameOf() {
  return scripting::NativeValueClass<std::shared_ptr<T>>::csName;
}

// --- Drawer ---
void attachDrawer(MonoObject* self, engine::Image* image, int width, int height) {
  scripting::attachNativeValue(self, std::make_shared<Drawer>(image, width, height));
}
MonoObject* drawerToucher(Drawer& d) { return scripting::nativeValueOrNull(d.toucher); }
void setDrawerToucher(Drawer& d, std::shared_ptr<DrawerToucher> t) { d.toucher = std::move(t); }
engine::Image* drawerImage(Drawer& d) { return d.image.tryGet(); }
void setDrawerImage(Drawer& d, engine::Image* image) { d.image = engine::Ref<engine::Image>(image); }
void initToucher0(Drawer& d) { d.InitToucher(); }
void initToucher2(Drawer& d, int penW, const Color& penC) { d.InitToucher(penW, penC); }
void initToucher3(Drawer& d, int penW, const Color& penC, const Vector2& offset) { d.InitToucher(penW, penC, offset); }

// --- DrawerToucher ---
void attachToucher(MonoObject* self, std::shared_ptr<Drawer> d, const Vector2& offset) {
  if (!d) throw engine::ArgumentNullException(engine::ParamName("d"));
  scripting::attachNativeValue(self, std::make_shared<DrawerToucher>(*d, offset));
}

// --- the history ---
template <class T>
void attachNew(MonoObject* self) {
  scripting::attachNativeValue(self, std::make_shared<T>());
}
std::vector<std::shared_ptr<DrawerHistory>> stackSteps(DrawerHistoryStack& s) {
  return {s.histories.begin(), s.histories.end()};
}
MonoObject* stackCurrent(DrawerHistoryStack& s) { return scripting::nativeValueOrNull(s.current); }
void setStackCurrent(DrawerHistoryStack& s, std::shared_ptr<DrawerHistory> step) { s.current = std::move(step); }
void stackRecycle(DrawerHistoryStack& s, std::shared_ptr<DrawerHistory> step) { s.Recycle(std::move(step)); }

template <class Table>
std::vector<int> keysOf(const Table& table) {
  return table.Keys();
}
template <class Table>
auto valuesOf(const Table& table) {
  return table.Values();
}
std::vector<int> historyKeys(DrawerHistory& h) { return keysOf(h.history); }
std::vector<std::shared_ptr<DrawerHistoryY>> historyValues(DrawerHistory& h) { return valuesOf(h.history); }
MonoObject* historyColumn(DrawerHistory& h, int x) { return scripting::nativeValueOrNull(h[x]); }
void historyForeach(DrawerHistory& h, std::function<void(int, int, std::shared_ptr<DrawerHistoryColor>)> action) {
  if (!action) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  for (auto& [x, column] : h.history)
    for (auto& [y, record] : column->historyColors) action(x, y, record);
}
std::vector<int> columnKeys(DrawerHistoryY& c) { return keysOf(c.historyColors); }
std::vector<std::shared_ptr<DrawerHistoryColor>> columnValues(DrawerHistoryY& c) { return valuesOf(c.historyColors); }
MonoObject* columnRow(DrawerHistoryY& c, int y) { return scripting::nativeValueOrNull(c[y]); }
std::shared_ptr<DrawerHistoryY> columnNewColor(DrawerHistoryY& c, int y, const Color32& old, const Color32& n) {
  return c.NewColor(y, old, n).shared_from_this();
}
Color32 newColorOf(DrawerHistoryColor& c) { return c.NewColor; }
void setNewColorOf(DrawerHistoryColor& c, const Color32& v) { c.NewColor = v; }
Color32 oldColorOf(DrawerHistoryColor& c) { return c.OldColor; }
void setOldColorOf(DrawerHistoryColor& c, const Color32& v) { c.OldColor = v; }
std::shared_ptr<DrawerHistoryColor> colorSetColor(DrawerHistoryColor& c, const Color32& o, const Color32& n) {
  return c.SetColor(o, n).shared_from_this();
}

// --- Drawable ---
std::vector<int> snapshotKeys(Drawable& b) { return b.undoPixels().Keys(); }
std::vector<Color32> snapshotPixels(Drawable& b, int index) { return b.undoPixels().at(index); }
void setTouchEnd(Drawable& b, std::function<void(std::vector<PointData>, int)> callback) {
  b.touchEndCB = std::move(callback);
}
bool hasTouchEnd(Drawable& b) { return bool(b.touchEndCB); }

// --- DrawUtils ---
std::vector<int> discWidths(DrawUtils& u) {
  std::vector<int> widths;
  for (auto& [width, disc] : u.circle_pixels) widths.push_back(width);
  return widths;
}
std::vector<DrawUtils::pixel> cachedDisc(DrawUtils& u, int width) { return u.circle_pixels.at(width); }
std::vector<DrawUtils::pixel> circleRange(DrawUtils& u, int width) { return u.circle_range(width); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<Drawer>("kyFramework", "Drawer")
      .staticMethod<&attachDrawer>("Attach", MemberOptions{"self", "image", "width", "height"}.asInternal())
      .property<SCRIPTING_FIELD(&Drawer::Width)>("Width")
      .property<SCRIPTING_FIELD(&Drawer::Height)>("Height")
      .property<SCRIPTING_FIELD(&Drawer::def_color)>("def_color")
      .property<&drawerImage, &setDrawerImage>("image")
      .property<&drawerToucher, &setDrawerToucher>("toucher", MemberOptions().withResultType(csNameOf<DrawerToucher>()))
      .method<&initToucher0>("InitToucher")
      .method<&initToucher2>("InitToucher", {"penW", "penC"})
      .method<&initToucher3>("InitToucher", {"penW", "penC", "offset"})
      .method<&Drawer::Draw>("Draw", {"point", "r", "color"})
      .method<&Drawer::DrawLine>("DrawLine", {"start", "end", "r", "color"})
      .method<&Drawer::SetPoint>("SetPoint", {"pos", "color"})
      .method<&Drawer::SetPixel>("SetPixel", {"x", "y", "color"})
      .method<&Drawer::DrawFinish>("DrawFinish")
      .method<&Drawer::SaveHistory>("SaveHistory")
      .method<&Drawer::RollBack>("RollBack")
      .method<&Drawer::Clear>("Clear", {"all"});

  table.bindClass<DrawerToucher>("kyFramework", "DrawerToucher")
      .staticMethod<&attachToucher>("Attach", MemberOptions{"self", "d", "offset"}.asInternal())
      .property<SCRIPTING_FIELD(&DrawerToucher::PenColor)>("PenColor")
      .property<SCRIPTING_FIELD(&DrawerToucher::PenWidth)>("PenWidth")
      .property<SCRIPTING_FIELD(&DrawerToucher::OffsetPos)>("OffsetPos")
      .property<SCRIPTING_FIELD(&DrawerToucher::event_down)>("event_down")
      .property<SCRIPTING_FIELD(&DrawerToucher::event_end)>("event_end")
      .property<SCRIPTING_FIELD(&DrawerToucher::event_up)>("event_up");

  table.bindClass<DrawerHistoryStack>("kyFramework", "DrawerHistoryStack")
      .staticMethod<&attachNew<DrawerHistoryStack>>("Attach", scripting::internalMember())
      .method<&stackSteps>("StepsNative", MemberOptions{}.asInternal())
      .property<&stackCurrent, &setStackCurrent>("current", MemberOptions().withResultType(csNameOf<DrawerHistory>()))
      .method<&DrawerHistoryStack::NextDraw>("NextDraw")
      .method<&DrawerHistoryStack::SetColor>("SetColor", {"x", "y", "old", "newColor"})
      .method<&stackRecycle>("Recycle", {"history"})
      .method<&DrawerHistoryStack::Clear>("Clear");

  table.bindClass<DrawerHistory>("kyFramework", "DrawerHistory")
      .staticMethod<&attachNew<DrawerHistory>>("Attach", scripting::internalMember())
      .method<&historyKeys>("KeysNative", MemberOptions{}.asInternal())
      .method<&historyValues>("ValuesNative", MemberOptions{}.asInternal())
      .method<&historyColumn>("ColumnNative",
                              MemberOptions{"x"}.asInternal().withResultType(csNameOf<DrawerHistoryY>()))
      .method<&DrawerHistory::SetColor>("SetColor", {"x", "y", "old", "newColor"})
      .method<&historyForeach>("Foreach", {"action"})
      .method<&DrawerHistory::Clear>("Clear");

  table.bindClass<DrawerHistoryY>("kyFramework", "DrawerHistoryY")
      .staticMethod<&attachNew<DrawerHistoryY>>("Attach", scripting::internalMember())
      .method<&columnKeys>("KeysNative", MemberOptions{}.asInternal())
      .method<&columnValues>("ValuesNative", MemberOptions{}.asInternal())
      .method<&columnRow>("RowNative", MemberOptions{"y"}.asInternal().withResultType(csNameOf<DrawerHistoryColor>()))
      .method<&columnNewColor>("NewColor", {"y", "old", "newColor"})
      .method<&DrawerHistoryY::Clear>("Clear");

  table.bindClass<DrawerHistoryColor>("kyFramework", "DrawerHistoryColor")
      .staticMethod<&attachNew<DrawerHistoryColor>>("Attach", scripting::internalMember())
      .property<&newColorOf, &setNewColorOf>("NewColor")
      .property<&oldColorOf, &setOldColorOf>("OldColor")
      .method<&colorSetColor>("SetColor", {"o", "n"});

  table.bindClass<Drawable>("", "Drawable")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&Drawable::Pen_Colour)>("Pen_Colour")
      .property<SCRIPTING_FIELD(&Drawable::Pen_Width)>("Pen_Width")
      .property<SCRIPTING_FIELD(&Drawable::Drawing_Layers)>("Drawing_Layers")
      .property<SCRIPTING_FIELD(&Drawable::clearColor)>("clearColor")
      .property<SCRIPTING_FIELD(&Drawable::Reset_Canvas_On_Play)>("Reset_Canvas_On_Play")
      .method<&setTouchEnd>("SetTouchEndNative", MemberOptions{"callback"}.asInternal())
      .method<&hasTouchEnd>("HasTouchEndNative", MemberOptions{}.asInternal())
      .property<SCRIPTING_FIELD(&Drawable::redoIndexChangeCB)>("redoIndexChangeCB")
      .method<&snapshotKeys>("SnapshotKeysNative", MemberOptions{}.asInternal())
      .method<&snapshotPixels>("SnapshotNative", MemberOptions{"index"}.asInternal())
      .property<&Drawable::CanUndo>("CanUndo")
      .property<&Drawable::CanRedo>("CanRedo")
      .method<&Drawable::Init>("Init", {"unitsToPixels", "boardPixelWidth", "boardPixelHeight"})
      .method<&Drawable::SetBrushWidth>("SetBrushWidth", {"w"})
      .method<&Drawable::SetBrushColor>("SetBrushColor", {"c"})
      .method<&Drawable::BeginDarw>("BeginDarw", {"isMyTurn"})
      .method<&Drawable::SetPreviousDragPos>("SetPreviousDragPos", {"pos"})
      .method<&Drawable::ColliderOverlapPoint>("ColliderOverlapPoint", {"point"})
      .method<&Drawable::WorldToPixelCoordinates>("WorldToPixelCoordinates", {"world_position"})
      .method<&Drawable::PenBrush>("PenBrush", {"world_point"})
      .method<&Drawable::MarkPixelsToColour>("MarkPixelsToColour", {"center_pixel", "pen_thickness", "color_of_pen"})
      .method<&Drawable::MarkPixelToChange>("MarkPixelToChange", {"x", "y", "color"})
      .method<&Drawable::ColourBetween>("ColourBetween", {"start_point", "end_point", "width", "color"})
      .method<&Drawable::ApplyMarkedPixelChanges>("ApplyMarkedPixelChanges")
      .method<&Drawable::ActiveDrawLogic>("ActiveDrawLogic", {"milliseconds"})
      .method<&Drawable::DrawAllPoint>(
          "DrawAllPointNative", MemberOptions{"penWidth", "points", "color", "fromIndex", "endIndex"}.asInternal())
      .method<&Drawable::DoUndo>("DoUndo", {"isMyTurn", "drawIndex"})
      .method<&Drawable::DoRedo>("DoRedo", {"isMyTurn", "drawIndex"})
      .method<&Drawable::ResetDraw>("ResetDraw", {"drawIndex"})
      .method<&Drawable::UpdateCacheData>("UpdateCacheData", {"drawIndex", "isUpdateUndoPixels"})
      .method<&Drawable::ClearCanvas>("ClearCanvas")
      .method<&Drawable::ResetData>("ResetData");

  table.bindClass<DrawUtils>("", "DrawUtils")
      .staticMethod<&attachNew<DrawUtils>>("Attach", scripting::internalMember())
      .method<&discWidths>("WidthsNative", MemberOptions{}.asInternal())
      .method<&cachedDisc>("DiscNative", MemberOptions{"width"}.asInternal())
      .method<&circleRange>("CircleRangeNative", MemberOptions{"width"}.asInternal())
      .method<&DrawUtils::distance>("distance", {"center", "x", "y"})
      .method<&DrawUtils::rect_range>("RectRangeNative", MemberOptions{"start_pos", "end_pos", "width"}.asInternal());
}
