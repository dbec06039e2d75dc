/*
 * Fills the four record arrays of a table, either by taking over arrays the caller already has or
 * by converting scene components through BilliardSceneConversion.
 */
#include "module/billiards/billiard_managed_scene.h"

#include <utility>

#include "module/billiards/billiard_scene_conversion.h"

namespace ovk {

BilliardManagedScene::BilliardManagedScene(Array<objects::Ball> balls, Array<objects::Hole> holes,
                                           Array<objects::Cushion> cushions, Array<objects::Polygon> polygons)
    : Balls(std::move(balls)), Holes(std::move(holes)), Cushions(std::move(cushions)), Polygons(std::move(polygons)) {}

// A null array among the four makes its conversion throw, so a table without polygons must bring
// an empty array.
BilliardManagedScene::BilliardManagedScene(const BilliardFendoScene& scene)
    : Balls(BilliardSceneConversion::ToManaged(scene.Balls)),
      Holes(BilliardSceneConversion::ToManaged(scene.Holes)),
      Cushions(BilliardSceneConversion::ToManaged(scene.Cushions)),
      Polygons(BilliardSceneConversion::ToManaged(scene.Polygons)) {}

}  // namespace ovk
