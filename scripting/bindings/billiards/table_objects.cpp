// The pockets and cushion segments of a table as script records, and the scene a solver
// searches: its three buffers reach scripts as NativeArrays over the same memory.
#include <optional>
#include <vector>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"
#include "scripting/bindings/engine/native_buffer.h"

namespace {

using ovk::objects::Ball;
using ovk::objects::Cushion;
using ovk::objects::Hole;
using ovk::solvers::PhysicsScene;

// Serves as the script record's factory, named Make in the bindings below. It takes plain values
// and hands back a finished record, so the script side never fills a Hole field by field.
Hole makeHole(int identifier, double radius, const engine::double3& position) {
  return Hole(identifier, radius, position);
}
Cushion makeCushion(int id, const engine::double3& p0, const engine::double3& p1, float height) {
  return Cushion(id, p0, p1, height);
}
// Gives scripts the record's index operator as an ordinary method, Point. The index goes to the
// operator as it is, so the operator alone decides which values of i are accepted.
engine::double3 cushionPoint(Cushion& cushion, int i) { return cushion[i]; }

// The managed scene's three arrays (the facade passes them on); a missing one is a
// null-reference failure, as the record's constructor makes it.
void attachScene(MonoObject* self, std::optional<std::vector<Ball>> balls, std::optional<std::vector<Hole>> holes,
                 std::optional<std::vector<Cushion>> cushions, engine::Allocator allocator) {
  // A missing list becomes a null array while an empty one becomes an array of length 0, and the
  // two must stay apart: a table without pockets is valid, but a null list has to fail. The vector
  // is moved out, so each argument can be converted once.
  auto array = [](auto& items) { return items ? ovk::makeArray(std::move(*items)) : nullptr; };
  // The solver's scene has no polygon buffer, so the fourth array is empty rather than null and
  // does not set off the null failure.
  ovk::BilliardManagedScene managed(array(balls), array(holes), array(cushions),
                                    ovk::makeArray<ovk::objects::Polygon>());
  // The scene is attached last. If a conversion fails, the exception leaves before self has been
  // given a native value, so no half-built scene hangs on the script object.
  scripting::attachNativeValue(self, PhysicsScene(managed, allocator));
}
void disposeScene(PhysicsScene& scene) { scene.Dispose(); }

using engine_bindings::bufferOfField;
using engine_bindings::NativeBuffer;
using engine_bindings::replaceField;
// The script gets a view of the scene's own buffer, so an element written through it is what a
// later solve reads. The same holds for the holes and cushions below.
std::shared_ptr<NativeBuffer> sceneBalls(PhysicsScene& scene) { return bufferOfField(scene, scene.Balls); }
// Works on the same field that the getter reads, so a script that assigns a buffer and then asks
// for it is answered from the new one.
void setSceneBalls(PhysicsScene& scene, const std::shared_ptr<NativeBuffer>& b) { replaceField(scene, scene.Balls, b); }
std::shared_ptr<NativeBuffer> sceneHoles(PhysicsScene& scene) { return bufferOfField(scene, scene.Holes); }
void setSceneHoles(PhysicsScene& scene, const std::shared_ptr<NativeBuffer>& b) { replaceField(scene, scene.Holes, b); }
std::shared_ptr<NativeBuffer> sceneCushions(PhysicsScene& scene) { return bufferOfField(scene, scene.Cushions); }
void setSceneCushions(PhysicsScene& scene, const std::shared_ptr<NativeBuffer>& b) {
  replaceField(scene, scene.Cushions, b);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  // Order and equality both look at Identifier alone: pocket 3 with radius 0.05 equals pocket 3
  // with radius 0.06. Compare the fields themselves to find out whether a pocket has changed.
  table.bindStruct<Hole>("ovk.objects", "Hole")
      .doc("A pocket: its capture circle's centre and radius.")
      .staticMethod<&makeHole>("Make", scripting::MemberOptions{"identifier", "radius", "position"}.asInternal())
      .method<&Hole::CompareTo>("CompareTo", scripting::MemberOptions{"other"}.doc("Orders by Identifier: -1, 0 or 1."))
      .method<&Hole::Equals>("Equals", scripting::MemberOptions{"other"}.doc(
                                           "Whether the two have the same Identifier, whatever their other fields."))
      .method<&Hole::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Hole::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));

  // Segments of one polyline share its Identifier and so count as equal. A polyline of 4 points
  // gives 3 segments that Equals cannot tell apart; use their place in the buffer instead.
  table.bindStruct<Cushion>("ovk.objects", "Cushion")
      .doc(
          "One straight segment of a cushion nose, from P0 to P1; every segment of one cushion polyline has "
          "that polyline's Identifier.")
      .staticMethod<&makeCushion>("Make", scripting::MemberOptions{"id", "p0", "p1", "height"}.asInternal())
      .method<&cushionPoint>("Point", scripting::MemberOptions{"i"}.asInternal())
      .method<&Cushion::CompareTo>("CompareTo",
                                   scripting::MemberOptions{"other"}.doc("Orders by Identifier: -1, 0 or 1."))
      .method<&Cushion::Equals>("Equals", scripting::MemberOptions{"other"}.doc(
                                              "Whether the two have the same Identifier, whatever their other fields."))
      .method<&Cushion::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Cushion::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));

  table
      .bindEnum<engine::Allocator>(
          "Engine", "Allocator",
          {{"Invalid", 0, "No allocator: a buffer cannot be made with it (ArgumentException)."},
           {"None", 1, "No allocator: a buffer cannot be made with it (ArgumentException)."},
           {"Temp", 2, "For a buffer used within one frame."},
           {"TempJob", 3, "For a buffer used for the life of a job, a few frames at most."},
           {"Persistent", 4, "For a buffer kept until it is disposed."}})
      .doc(
          "How long a native buffer's memory is meant to live; the buffer keeps the label, and every kind lasts "
          "until the buffer is disposed.");

  const auto internal = scripting::internalMember();
  // The three buffers are internal members, reached through the script facade.
  table.bindClass<PhysicsScene>("ovk.solvers", "PhysicsScene")
      .doc(
          "The balls, pockets and cushion segments that a solver searches, in native buffers; an event's indexes "
          "point into them. Copies of the scene share the buffers; its maker releases them with Dispose (or "
          "through PhysicsJob.Dispose), after which they must not be used.")
      .staticMethod<&attachScene>(
          "Attach", scripting::MemberOptions{"self", "balls", "holes", "cushions", "allocator"}.asInternal())
      .property<&sceneBalls, &setSceneBalls>("BallsBuffer", internal)
      .property<&sceneHoles, &setSceneHoles>("HolesBuffer", internal)
      .property<&sceneCushions, &setSceneCushions>("CushionsBuffer", internal)
      .method<&disposeScene>("Dispose", scripting::doc("Releases the three buffers (Balls, Holes, then Cushions)."));
}
