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

// Brings two separate drawing systems to scripts: a UI canvas with per-pixel stroke history, and a
// shared board with whole-board snapshots. The canvas, its toucher, the history objects and
// DrawUtils are held by shared pointer, points and disc pixels cross as plain structs, and the
// board is an engine component. On the canvas a stroke flows from the toucher into the Drawer,
// which records old and new colours by column and row until the step is closed. On the board a
// finished stroke is stored as a snapshot and reported to a callback. Adapters copy the
// containers, but the objects inside them stay shared and live.
SCRIPTING_NATIVE_VALUE(std::shared_ptr<Drawer>, "kyFramework", "Drawer")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerToucher>, "kyFramework", "DrawerToucher")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistoryStack>, "kyFramework", "DrawerHistoryStack")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistory>, "kyFramework", "DrawerHistory")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistoryY>, "kyFramework", "DrawerHistoryY")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<DrawerHistoryColor>, "kyFramework", "DrawerHistoryColor")
SCRIPTING_NATIVE_VALUE_GLOBAL(std::shared_ptr<DrawUtils>, "DrawUtils")

template <>
struct scripting::BlittableStruct<PointData> {
  // Values of this type cross to the script side as raw bytes, so the struct must be copyable that
  // way. Giving PointData a member such as a std::string or a std::vector stops the build here.
  static_assert(std::is_trivially_copyable_v<PointData>);
  static constexpr bool value = true;
  static constexpr const char* nameSpace = "";
  static constexpr const char* name = "PointData";
  static constexpr const char* csName = "global::PointData";
};
// A specialisation has to be declared before its first use, so both stand ahead of the adapters
// and tables that pass vectors of these structs.
template <>
struct scripting::BlittableStruct<DrawUtils::pixel> {
  static_assert(std::is_trivially_copyable_v<DrawUtils::pixel>);
  static constexpr bool value = true;
  static constexpr const char* nameSpace = "";
  // Mono's metadata separates a nested type from its outer class with a slash, while C# source
  // uses a dot. That is why the same type is spelled in two ways here.
  static constexpr const char* name = "DrawUtils/pixel";
  static constexpr const char* csName = "global::DrawUtils.pixel";
};

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using scripting::MemberOptions;

// Gives the C# name of a class registered above with SCRIPTING_NATIVE_VALUE. Adapters that return
// a bare MonoObject* lose the static type of their result, so the tables pass this name to
// withResultType() to state it again.
template <class T>
const char* csNameOf() {
  return scripting::NativeValueClass<std::shared_ptr<T>>::csName;
}

// --- Drawer ---
void attachDrawer(MonoObject* self, engine::Image* image, int width, int height) {
  // The canvas is created under a shared pointer, the form in which its class is registered above,
  // so the script object owns a share of it.
  scripting::attachNativeValue(self, std::make_shared<Drawer>(image, width, height));
}
// Returns an object pointer and not a shared pointer, so that an empty toucher, as before
// InitToucher, becomes null in the script.
MonoObject* drawerToucher(Drawer& d) { return scripting::nativeValueOrNull(d.toucher); }
// The toucher held before loses this share when the new one moves in. Passing null empties the
// field, and InitToucher, which does nothing while a toucher exists, can then connect again.
void setDrawerToucher(Drawer& d, std::shared_ptr<DrawerToucher> t) { d.toucher = std::move(t); }
engine::Image* drawerImage(Drawer& d) { return d.image.tryGet(); }
// Swaps only the reference to the image. This adapter does not resize the canvas, upload its
// pixels or move the toucher to the new image's object.
void setDrawerImage(Drawer& d, engine::Image* image) { d.image = engine::Ref<engine::Image>(image); }
// A function address used as a template argument must name one exact signature and carries no
// default arguments, so each number of arguments gets a wrapper of its own. The table binds all
// three under the one script name InitToucher.
void initToucher0(Drawer& d) { d.InitToucher(); }
void initToucher2(Drawer& d, int penW, const Color& penC) { d.InitToucher(penW, penC); }
void initToucher3(Drawer& d, int penW, const Color& penC, const Vector2& offset) { d.InitToucher(penW, penC, offset); }

// --- DrawerToucher ---
void attachToucher(MonoObject* self, std::shared_ptr<Drawer> d, const Vector2& offset) {
  // The test must stand before the next line, which dereferences the pointer. The exception
  // carries the parameter name that the script sees.
  if (!d) throw engine::ArgumentNullException(engine::ParamName("d"));
  // The toucher is built from a reference to the canvas, so this call passes on no share of its
  // ownership. Making a toucher this way does not store it in the canvas either; that is what
  // setDrawerToucher is for.
  scripting::attachNativeValue(self, std::make_shared<DrawerToucher>(*d, offset));
}

// --- the history ---
template <class T>
void attachNew(MonoObject* self) {
  // Serves the classes here that can be made without arguments: the four history classes and
  // DrawUtils. Creating them with make_shared matters for columns and records, whose chaining
  // calls use shared_from_this().
  scripting::attachNativeValue(self, std::make_shared<T>());
}
std::vector<std::shared_ptr<DrawerHistory>> stackSteps(DrawerHistoryStack& s) {
  // Copies the list but not the steps. A step pushed after this call is missing from the vector,
  // while a step that is emptied later also shows as empty through it.
  return {s.histories.begin(), s.histories.end()};
}
MonoObject* stackCurrent(DrawerHistoryStack& s) { return scripting::nativeValueOrNull(s.current); }
// Replaces the step being recorded without pushing the former one onto the finished steps and
// without recycling it. NextDraw is the call that keeps the step.
void setStackCurrent(DrawerHistoryStack& s, std::shared_ptr<DrawerHistory> step) { s.current = std::move(step); }
// The stack may hand a recycled step out again for a later stroke, so a script should let go of
// its own handle afterwards; otherwise it may see the pixels of another stroke.
void stackRecycle(DrawerHistoryStack& s, std::shared_ptr<DrawerHistory> step) { s.Recycle(std::move(step)); }

// Works for both levels of the history, since the column table of a step and the row table of a
// column offer the same Keys() and Values() calls.
template <class Table>
std::vector<int> keysOf(const Table& table) {
  return table.Keys();
}
// The element type differs by level, columns for a step and records for a column, so the return
// type is deduced. A function with a deduced type must be defined before it is called.
template <class Table>
auto valuesOf(const Table& table) {
  return table.Values();
}
// Keys follow the order of first painting and are not sorted: a stroke that touches column 7 and
// then column 3 gives 7, 3.
std::vector<int> historyKeys(DrawerHistory& h) { return keysOf(h.history); }
// The vector is a copy, but its elements are the step's own columns, so changing one changes the
// history. Keys and values are fetched by separate calls, and a change to the step between them
// can leave the two lists out of step.
std::vector<std::shared_ptr<DrawerHistoryY>> historyValues(DrawerHistory& h) { return valuesOf(h.history); }
// An empty pointer from the lookup reaches the script as null through nativeValueOrNull.
MonoObject* historyColumn(DrawerHistory& h, int x) { return scripting::nativeValueOrNull(h[x]); }
void historyForeach(DrawerHistory& h, std::function<void(int, int, std::shared_ptr<DrawerHistoryColor>)> action) {
  // Tested before the loops, so a null action throws even when the step holds no pixels. Without
  // the test, calling an empty std::function would raise std::bad_function_call instead of the
  // exception a script expects.
  if (!action) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // Walks the live tables and not copies, so action must not add pixels to the step or clear it
  // while the loops run. With rows 2 and 1 recorded in column 7 and row 5 in column 3, the calls
  // come as (7, 2), (7, 1), (3, 5).
  for (auto& [x, column] : h.history)
    for (auto& [y, record] : column->historyColors) action(x, y, record);
}
// The row counterpart of historyKeys: the rows of one column, in the order they were first
// painted.
std::vector<int> columnKeys(DrawerHistoryY& c) { return keysOf(c.historyColors); }
std::vector<std::shared_ptr<DrawerHistoryColor>> columnValues(DrawerHistoryY& c) { return valuesOf(c.historyColors); }
// Looks up one row of the column, with the same handling of an empty pointer as historyColumn.
MonoObject* columnRow(DrawerHistoryY& c, int y) { return scripting::nativeValueOrNull(c[y]); }
std::shared_ptr<DrawerHistoryY> columnNewColor(DrawerHistoryY& c, int y, const Color32& old, const Color32& n) {
  // NewColor returns a reference, and shared_from_this() turns it back into the shared pointer
  // that already owns the column. Wrapping the raw address in a new shared_ptr would create a
  // second owner and delete the column twice. This requires the column to be owned by a shared
  // pointer already.
  return c.NewColor(y, old, n).shared_from_this();
}
// The colour is returned by value, so a script that edits the result has to assign it back through
// the setter to change the record.
Color32 newColorOf(DrawerHistoryColor& c) { return c.NewColor; }
void setNewColorOf(DrawerHistoryColor& c, const Color32& v) { c.NewColor = v; }
Color32 oldColorOf(DrawerHistoryColor& c) { return c.OldColor; }
// Changes what an undo brings back, since RollBack restores the pixel from OldColor.
void setOldColorOf(DrawerHistoryColor& c, const Color32& v) { c.OldColor = v; }
std::shared_ptr<DrawerHistoryColor> colorSetColor(DrawerHistoryColor& c, const Color32& o, const Color32& n) {
  // Returns the same record under its existing owner, as columnNewColor does for a column, so a
  // script can chain calls without creating a copy.
  return c.SetColor(o, n).shared_from_this();
}

// --- Drawable ---
std::vector<int> snapshotKeys(Drawable& b) { return b.undoPixels().Keys(); }
// The index is the snapshot's own number, as snapshotKeys lists it, and not a position in that
// list. Each call copies a whole board: 100 by 50 pixels means 5000 colours, so a script should
// keep the result and not read it again for every pixel.
std::vector<Color32> snapshotPixels(Drawable& b, int index) { return b.undoPixels().at(index); }
void setTouchEnd(Drawable& b, std::function<void(std::vector<PointData>, int)> callback) {
  // An empty function clears the callback. The stroke list is a by-value parameter of the
  // callback, so the receiver works on its own vector and cannot disturb the board's stroke.
  b.touchEndCB = std::move(callback);
}
// Reports only whether a callback is set and does not hand the function itself back. After
// setTouchEnd with an empty function it gives false.
bool hasTouchEnd(Drawable& b) { return bool(b.touchEndCB); }

// --- DrawUtils ---
std::vector<int> discWidths(DrawUtils& u) {
  std::vector<int> widths;
  // Collects the widths alone and leaves the discs where they are, so listing the cache does not
  // copy every disc. A caller then fetches the ones it wants through cachedDisc.
  for (auto& [width, disc] : u.circle_pixels) widths.push_back(width);
  return widths;
}
// Only looks the width up and computes nothing, so the width should be one that discWidths has
// listed. The disc is returned as a copy, and editing it leaves the cached one unchanged.
std::vector<DrawUtils::pixel> cachedDisc(DrawUtils& u, int width) { return u.circle_pixels.at(width); }
// The way to get a disc for a width that may not be cached yet. The result is again a separate
// vector, so a script cannot alter the disc that later brush strokes use.
std::vector<DrawUtils::pixel> circleRange(DrawUtils& u, int width) { return u.circle_range(width); }

}  // namespace

// Members marked internal, several of them with names ending in Native, carry raw copies or
// creation calls and have no documentation text for scripts. The documented members are the ones
// scripts use directly.
SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // Painting works in three stages: Draw, DrawLine, SetPoint and SetPixel change the pixels in
  // memory, DrawFinish uploads them, and SaveHistory closes the undo step. Without SaveHistory,
  // two strokes end up in one step, and RollBack cannot take back what is still being recorded.
  // With r 10, DrawLine sets its discs 5 pixels apart, the first one 5 pixels beyond start, and
  // paints nothing for a segment of 5 pixels or less. A short movement therefore needs Draw as
  // well to leave a mark.
  table.bindClass<Drawer>("kyFramework", "Drawer")
      .doc("A UI image turned into a canvas the player paints on with a finger: it keeps its pixels in memory, "
           "paints round pen dots and dotted strokes into them and records each stroke as one undo step. Pen "
           "positions are centred: (0, 0) is the canvas centre and one unit is one pixel; canvas pixel (x, y) "
           "counts y from the bottom row.")
      .staticMethod<&attachDrawer>("Attach", MemberOptions{"self", "image", "width", "height"}.asInternal())
      .property<SCRIPTING_FIELD(&Drawer::Width)>("Width", doc("The canvas width in pixels."))
      .property<SCRIPTING_FIELD(&Drawer::Height)>("Height", doc("The canvas height in pixels."))
      .property<SCRIPTING_FIELD(&Drawer::def_color)>(
          "def_color", doc("The colour Clear paints (transparent black at first)."))
      .property<&drawerImage, &setDrawerImage>("image", doc("The image that shows the canvas."))
      .property<&drawerToucher, &setDrawerToucher>(
          "toucher", MemberOptions().withResultType(csNameOf<DrawerToucher>()).doc(
                         "The pointer connection made by InitToucher; null before."))
      .method<&initToucher0>("InitToucher", doc("Connects the canvas to its image's pointer events with pen width "
                                                "10, opaque black and no offset; nothing when a toucher exists."))
      .method<&initToucher2>("InitToucher", MemberOptions{"penW", "penC"}.doc(
                                                "Connects the canvas to its image's pointer events with the pen "
                                                "radius penW in pixels and the colour penC; nothing when a toucher "
                                                "exists."))
      .method<&initToucher3>("InitToucher", MemberOptions{"penW", "penC", "offset"}.doc(
                                                "The same, adding offset to every pen position; nothing when a "
                                                "toucher exists."))
      .method<&Drawer::Draw>("Draw", MemberOptions{"point", "r", "color"}.doc(
                                         "Paints a disc of radius r pixels around the centred point (nothing "
                                         "for r below 1). DrawFinish shows it."))
      .method<&Drawer::DrawLine>("DrawLine", MemberOptions{"start", "end", "r", "color"}.doc(
                                                 "Paints discs of radius r every r / 2 pixels along the segment, "
                                                 "from one step after start to at most one step past end; nothing "
                                                 "when the segment is not longer than r / 2 or r is below 1."))
      .method<&Drawer::SetPoint>("SetPoint", MemberOptions{"pos", "color"}.doc(
                                                 "Paints the pixel at the centred position pos; column 0, row 0 and "
                                                 "positions off the canvas are left alone."))
      .method<&Drawer::SetPixel>("SetPixel", MemberOptions{"x", "y", "color"}.doc(
                                                 "Paints canvas pixel (x, y) and records its colour before the "
                                                 "stroke in the current undo step; a pixel off the canvas is left "
                                                 "alone."))
      .method<&Drawer::DrawFinish>("DrawFinish", doc("Uploads the painted pixels to the canvas texture. A destroyed "
                                                     "texture throws MissingReferenceException."))
      .method<&Drawer::SaveHistory>("SaveHistory", doc("Closes the current undo step; the next painting opens a "
                                                       "new one."))
      .method<&Drawer::RollBack>("RollBack",
                                 doc("Takes back the most recent finished stroke, restoring each of its pixels to "
                                     "its colour before the stroke (in 8 bits a channel), and uploads; nothing "
                                     "without a finished stroke. The stroke being painted is not touched."))
      .method<&Drawer::Clear>("Clear", MemberOptions{"all"}.doc(
                                           "Paints def_color over the whole canvas when all is set, else over the "
                                           "box painted since the last clear; then empties the undo history and "
                                           "uploads."));

  // The two position events use different coordinates: event_down reports the centred pen position
  // with OffsetPos added, event_end the position from ky_toucher, neither centred nor offset. A
  // script must convert one of them before it compares the start and end of a stroke. By the time
  // event_end runs, the stroke is already a finished step, so a RollBack called from that handler
  // takes back this very stroke.
  table.bindClass<DrawerToucher>("kyFramework", "DrawerToucher")
      .doc("Connects a Drawer to the ky_toucher of its image's object (added when missing): a press places the "
           "pen, each drag movement paints a dot and the stroke segment, and the end of the drag closes the undo "
           "step.")
      .staticMethod<&attachToucher>("Attach", MemberOptions{"self", "d", "offset"}.asInternal())
      .property<SCRIPTING_FIELD(&DrawerToucher::PenColor)>("PenColor",
                                                           doc("The pen's colour (opaque black at first)."))
      .property<SCRIPTING_FIELD(&DrawerToucher::PenWidth)>("PenWidth",
                                                           doc("The pen's radius in pixels (10 at first)."))
      .property<SCRIPTING_FIELD(&DrawerToucher::OffsetPos)>(
          "OffsetPos", doc("Added to every pen position, in canvas pixels."))
      .property<SCRIPTING_FIELD(&DrawerToucher::event_down)>(
          "event_down", doc("Called on a press with the pen's centred position (offset included)."))
      .property<SCRIPTING_FIELD(&DrawerToucher::event_end)>(
          "event_end", doc("Called at the end of a drag, after its stroke became an undo step, with the position as "
                           "ky_toucher reports it (canvas units, not centred, without the offset)."))
      .property<SCRIPTING_FIELD(&DrawerToucher::event_up)>("event_up", doc("Called when the pointer is released."));

  // NextDraw is what makes a stroke undoable, since it moves the current step to the front of the
  // finished ones. The limit of 200 bounds how far an undo can go: pushing step 201 drops the
  // first stroke, whose pixels can then no longer be restored. Clear also replaces the current
  // step, so a script should read current again afterwards and not keep using the former object.
  table.bindClass<DrawerHistoryStack>("kyFramework", "DrawerHistoryStack")
      .doc("The undo steps of a Drawer: the finished strokes, the most recent first, and the step being recorded. "
           "Beyond 200 finished steps the oldest are dropped.")
      .staticMethod<&attachNew<DrawerHistoryStack>>("Attach", scripting::internalMember())
      .method<&stackSteps>("StepsNative", MemberOptions{}.asInternal())
      .property<&stackCurrent, &setStackCurrent>(
          "current", MemberOptions().withResultType(csNameOf<DrawerHistory>()).doc("The step being recorded."))
      .method<&DrawerHistoryStack::NextDraw>(
          "NextDraw", doc("Pushes the current step onto the finished ones and opens a fresh one."))
      .method<&DrawerHistoryStack::SetColor>(
          "SetColor", MemberOptions{"x", "y", "old", "newColor"}.doc(
                          "Records pixel (x, y) in the current step: old is kept only the first time the step "
                          "records that pixel, newColor every time."))
      .method<&stackRecycle>("Recycle", MemberOptions{"history"}.doc("Empties the step and returns it to the "
                                                                     "stack's pool for reuse."))
      .method<&DrawerHistoryStack::Clear>(
          "Clear", doc("Empties every finished step and the current one; the current step becomes a fresh empty "
                       "one."));

  // The first colour has to be kept because a stroke often crosses the same pixel more than once.
  // If a red pixel is painted blue and then green in one stroke, its record holds red as the old
  // colour and green as the new one, so an undo goes straight back to red. Clear returns the
  // records to their pools for reuse, so handles to them should not be kept past it.
  table.bindClass<DrawerHistory>("kyFramework", "DrawerHistory")
      .doc("One undo step, one stroke: the changed pixels by column, in the order the columns were first "
           "painted.")
      .staticMethod<&attachNew<DrawerHistory>>("Attach", scripting::internalMember())
      .method<&historyKeys>("KeysNative", MemberOptions{}.asInternal())
      .method<&historyValues>("ValuesNative", MemberOptions{}.asInternal())
      .method<&historyColumn>("ColumnNative",
                              MemberOptions{"x"}.asInternal().withResultType(csNameOf<DrawerHistoryY>()))
      .method<&DrawerHistory::SetColor>(
          "SetColor", MemberOptions{"x", "y", "old", "newColor"}.doc(
                          "Records pixel (x, y): old is kept only the first time the step records that pixel, "
                          "newColor every time."))
      .method<&historyForeach>(
          "Foreach", MemberOptions{"action"}.doc("Calls action with x, y and the record of every pixel, columns in "
                                                 "their order and rows in theirs. A null action throws "
                                                 "NullReferenceException."))
      .method<&DrawerHistory::Clear>("Clear", doc("Empties the step, its records going back to their pools."));

  // NewColor here is a method that records a row, while on DrawerHistoryColor the same name is a
  // property holding a colour. The old argument counts only for a row that is not yet recorded:
  // calling it for row 4 with red and blue, then with blue and green, leaves red and green.
  table.bindClass<DrawerHistoryY>("kyFramework", "DrawerHistoryY")
      .doc("One column of an undo step: the changed pixels by row, in the order the rows were first painted.")
      .staticMethod<&attachNew<DrawerHistoryY>>("Attach", scripting::internalMember())
      .method<&columnKeys>("KeysNative", MemberOptions{}.asInternal())
      .method<&columnValues>("ValuesNative", MemberOptions{}.asInternal())
      .method<&columnRow>("RowNative", MemberOptions{"y"}.asInternal().withResultType(csNameOf<DrawerHistoryColor>()))
      .method<&columnNewColor>("NewColor", MemberOptions{"y", "old", "newColor"}.doc(
                                               "Records row y: a new row takes both colours, a row already recorded "
                                               "only newColor. Returns this column."))
      .method<&DrawerHistoryY::Clear>("Clear", doc("Empties the column, its records going back to its pool."));

  // SetColor on a single record overwrites both colours without condition. The rule that the first
  // old colour is kept belongs to the column and the step above it, so a script that calls this on
  // a record in use also replaces the colour that an undo would restore.
  table.bindClass<DrawerHistoryColor>("kyFramework", "DrawerHistoryColor")
      .doc("One pixel of an undo step: its colour before the step and the last colour the step painted.")
      .staticMethod<&attachNew<DrawerHistoryColor>>("Attach", scripting::internalMember())
      .property<&newColorOf, &setNewColorOf>("NewColor", doc("The colour the step painted on the pixel last."))
      .property<&oldColorOf, &setOldColorOf>("OldColor",
                                             doc("The pixel's colour before the step first painted it; RollBack "
                                                 "restores it."))
      .method<&colorSetColor>("SetColor", MemberOptions{"o", "n"}.doc("Sets OldColor to o and NewColor to n; returns "
                                                                      "this record."));

  // Snapshot numbers drive undo: the reset board is 1, two strokes add 2 and 3, and DoUndo with a
  // negative index shows 2. A new stroke then drops 3 and stores its own board as 3, so nothing is
  // left to redo. Replaying a stroke takes an order: BeginDarw reloads the working copy, the
  // marking calls change it, and ApplyMarkedPixelChanges uploads it. With 100 pixels per unit on a
  // board 200 wide, local x 0.5 maps to 50 + 100 = 150, and 0.125 gives 112.5, which rounds to
  // 112.
  table.bindClass<Drawable>("", "Drawable")
      .doc("A drawing board shared by the players of a turn-based drawing game, on the texture of its object's "
           "sprite: it paints with a round brush, reports each finished stroke as the list of painted centres, "
           "replays strokes from other players, and keeps whole-board snapshots by index (1 is the board as reset) "
           "for undo and redo. It needs a sprite renderer with a writable texture and a 2D box collider on its "
           "object. Board pixels count y from the bottom row.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&Drawable::Pen_Colour)>("Pen_Colour",
                                                        doc("The brush colour of PenBrush (opaque black at first)."))
      .property<SCRIPTING_FIELD(&Drawable::Pen_Width)>(
          "Pen_Width", doc("The brush radius of PenBrush in board pixels (2 at first)."))
      .property<SCRIPTING_FIELD(&Drawable::Drawing_Layers)>(
          "Drawing_Layers", doc("The index of the engine layer \"Water\", taken when the board is created (the "
                                "index itself, not a mask of it)."))
      .property<SCRIPTING_FIELD(&Drawable::clearColor)>(
          "clearColor", doc("The colour of a cleared board (opaque white at first)."))
      .property<SCRIPTING_FIELD(&Drawable::Reset_Canvas_On_Play)>(
          "Reset_Canvas_On_Play", doc("Whether ResetData paints the texture clearColor (true at first)."))
      .method<&setTouchEnd>("SetTouchEndNative", MemberOptions{"callback"}.asInternal())
      .method<&hasTouchEnd>("HasTouchEndNative", MemberOptions{}.asInternal())
      .property<SCRIPTING_FIELD(&Drawable::redoIndexChangeCB)>(
          "redoIndexChangeCB", doc("Called after every recomputation of CanUndo and CanRedo."))
      .method<&snapshotKeys>("SnapshotKeysNative", MemberOptions{}.asInternal())
      .method<&snapshotPixels>("SnapshotNative", MemberOptions{"index"}.asInternal())
      .property<&Drawable::CanUndo>("CanUndo",
                                    doc("True while the local player can step back: a snapshot lies before the one "
                                        "shown."))
      .property<&Drawable::CanRedo>("CanRedo", doc("True while the local player has stepped back and can step "
                                                   "forward again."))
      .method<&Drawable::Init>(
          "Init", MemberOptions{"unitsToPixels", "boardPixelWidth", "boardPixelHeight"}.doc(
                      "Sets how world units map to board pixels and the board's size in pixels, as "
                      "WorldToPixelCoordinates uses them."))
      .method<&Drawable::SetBrushWidth>("SetBrushWidth", MemberOptions{"w"}.doc("Sets Pen_Width."))
      .method<&Drawable::SetBrushColor>("SetBrushColor", MemberOptions{"c"}.doc("Sets Pen_Colour."))
      .method<&Drawable::BeginDarw>(
          "BeginDarw", MemberOptions{"isMyTurn"}.doc("Reloads the working copy of the board from the texture before "
                                                     "replayed strokes are marked; isMyTurn is not read."))
      .method<&Drawable::SetPreviousDragPos>(
          "SetPreviousDragPos", MemberOptions{"pos"}.doc(
                                    "Sets the stroke's last painted board position; (0, 0) means none, so that the "
                                    "next PenBrush paints a single dot."))
      .method<&Drawable::ColliderOverlapPoint>(
          "ColliderOverlapPoint", MemberOptions{"point"}.doc(
                                      "Whether the board's box collider contains the world point. A destroyed "
                                      "collider throws MissingReferenceException."))
      .method<&Drawable::WorldToPixelCoordinates>(
          "WorldToPixelCoordinates", MemberOptions{"world_position"}.doc(
                                         "The board pixel of a world point: its position in the board's local "
                                         "space times unitsToPixels, plus half the board size, rounded to the "
                                         "nearest integer (halves to even)."))
      .method<&Drawable::PenBrush>(
          "PenBrush", MemberOptions{"world_point"}.doc(
                          "Paints with the local brush at a world point: a dot at the stroke's first point, else "
                          "discs about a pixel apart from the previous point, then uploads. Each painted centre "
                          "joins the stroke that ActiveDrawLogic reports."))
      .method<&Drawable::MarkPixelsToColour>(
          "MarkPixelsToColour",
          MemberOptions{"center_pixel", "pen_thickness", "color_of_pen"}.doc(
              "Marks the brush disc of radius pen_thickness around a board pixel and records the centre in the "
              "stroke; nothing when the centre lies off the board. ApplyMarkedPixelChanges shows it."))
      .method<&Drawable::MarkPixelToChange>("MarkPixelToChange", MemberOptions{"x", "y", "color"}.doc(
                                                                     "Marks one board pixel; a pixel off the board "
                                                                     "is left alone."))
      .method<&Drawable::ColourBetween>(
          "ColourBetween", MemberOptions{"start_point", "end_point", "width", "color"}.doc(
                               "Marks brush discs about one pixel apart from start_point to end_point, both "
                               "included; one disc when they coincide."))
      .method<&Drawable::ApplyMarkedPixelChanges>("ApplyMarkedPixelChanges",
                                                  doc("Uploads the marked pixels to the texture (without mipmaps)."))
      .method<&Drawable::ActiveDrawLogic>(
          "ActiveDrawLogic",
          MemberOptions{"milliseconds"}.doc(
              "Ends the local stroke: drops the snapshots stepped back, stores the board as the next snapshot, and "
              "calls touchEndCB with the stroke's distinct centres and milliseconds truncated to an int. The "
              "bookkeeping goes to the host log."))
      .method<&Drawable::DrawAllPoint>(
          "DrawAllPointNative", MemberOptions{"penWidth", "points", "color", "fromIndex", "endIndex"}.asInternal())
      .method<&Drawable::DoUndo>(
          "DoUndo", MemberOptions{"isMyTurn", "drawIndex"}.doc(
                        "Shows an earlier snapshot and returns its index: a negative drawIndex steps the local "
                        "player back one snapshot, otherwise the snapshot drawIndex is shown (another player's "
                        "undo). CanUndo is not checked; a missing snapshot is logged and the board left as it "
                        "is."))
      .method<&Drawable::DoRedo>("DoRedo", MemberOptions{"isMyTurn", "drawIndex"}.doc(
                                               "Shows a later snapshot and returns its index: a negative drawIndex "
                                               "steps the local player forward one snapshot, otherwise the snapshot "
                                               "drawIndex is shown. CanRedo is not checked."))
      .method<&Drawable::ResetDraw>("ResetDraw", MemberOptions{"drawIndex"}.doc(
                                                     "Shows the snapshot drawIndex; nothing when there is none."))
      .method<&Drawable::UpdateCacheData>(
          "UpdateCacheData", MemberOptions{"drawIndex", "isUpdateUndoPixels"}.doc(
                                 "Stores the board as the snapshot drawIndex (replacing one of that index), first "
                                 "dropping the snapshots stepped back when isUpdateUndoPixels is set; the local "
                                 "player's steps back start again from 0."))
      .method<&Drawable::ClearCanvas>(
          "ClearCanvas", doc("Paints the board clearColor and stores it as a new snapshot after the others."))
      .method<&Drawable::ResetData>(
          "ResetData", doc("Starts the board again: paints it clearColor (when Reset_Canvas_On_Play), forgets every "
                           "snapshot and stores the board as snapshot 1."));

  // The disc and rectangle calls are internal because they return plain lists of pixels, whereas
  // distance is open to scripts as it stands: (3, 4) lies 5 from a centre at (0, 0). WidthsNative
  // and DiscNative read only what is cached, so a width appears there once its disc has been
  // computed.
  table.bindClass<DrawUtils>("", "DrawUtils")
      .doc("The brush discs of the shared drawing board, computed once per width.")
      .staticMethod<&attachNew<DrawUtils>>("Attach", scripting::internalMember())
      .method<&discWidths>("WidthsNative", MemberOptions{}.asInternal())
      .method<&cachedDisc>("DiscNative", MemberOptions{"width"}.asInternal())
      .method<&circleRange>("CircleRangeNative", MemberOptions{"width"}.asInternal())
      .method<&DrawUtils::distance>("distance", MemberOptions{"center", "x", "y"}.doc(
                                                    "The distance of (x, y) from center, in single precision."))
      .method<&DrawUtils::rect_range>("RectRangeNative", MemberOptions{"start_pos", "end_pos", "width"}.asInternal());
}
