// The pockets and cushion segments of a table as script records, and the scene a solver
// searches: its buffers are native, so a script reads its balls as a copy.
#include <vector>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::objects::Ball;
using ovk::objects::Cushion;
using ovk::objects::Hole;
using ovk::solvers::PhysicsScene;

Hole makeHole(int identifier, double radius, const engine::double3& position) {
  return Hole(identifier, radius, position);
}
Cushion makeCushion(int id, const engine::double3& p0, const engine::double3& p1, float height) {
  return Cushion(id, p0, p1, height);
}
engine::double3 cushionPoint(Cushion& cushion, int i) { return cushion[i]; }

void attachScene(MonoObject* self, std::vector<Ball> balls, std::vector<Hole> holes, std::vector<Cushion> cushions) {
  ovk::BilliardManagedScene managed(ovk::makeArray(std::move(balls)), ovk::makeArray(std::move(holes)),
                                    ovk::makeArray(std::move(cushions)), ovk::makeArray<ovk::objects::Polygon>());
  scripting::attachNativeValue(self, PhysicsScene(managed, engine::Allocator::Persistent));
}
std::vector<Ball> sceneBalls(PhysicsScene& scene) { return scene.Balls.ToArray(); }
void disposeScene(PhysicsScene& scene) { scene.Dispose(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStruct<Hole>("ovk.objects", "Hole")
      .staticMethod<&makeHole>("Make", scripting::MemberOptions{"identifier", "radius", "position"}.asInternal())
      .method<&Hole::CompareTo>("CompareTo", {"other"})
      .method<&Hole::Equals>("Equals", {"other"})
      .method<&Hole::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Hole::GetIdentifier>("GetIdentifier");

  table.bindStruct<Cushion>("ovk.objects", "Cushion")
      .staticMethod<&makeCushion>("Make", scripting::MemberOptions{"id", "p0", "p1", "height"}.asInternal())
      .method<&cushionPoint>("Point", scripting::MemberOptions{"i"}.asInternal())
      .method<&Cushion::CompareTo>("CompareTo", {"other"})
      .method<&Cushion::Equals>("Equals", {"other"})
      .method<&Cushion::GetHashCode>("GetHashCode", scripting::overriding())
      .method<&Cushion::GetIdentifier>("GetIdentifier");

  table.bindClass<PhysicsScene>("ovk.solvers", "PhysicsScene")
      .staticMethod<&attachScene>("Attach", scripting::MemberOptions{"self", "balls", "holes", "cushions"}.asInternal())
      .property<&sceneBalls>("Balls")
      .method<&disposeScene>("Dispose");
}
