#pragma once
// From scene components to the solver's records, and lookups by identifier over either.

#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/ref.h"
#include "module/billiards/fendo/fendo_ball.h"
#include "module/billiards/fendo/fendo_cushion.h"
#include "module/billiards/fendo/fendo_hole.h"
#include "module/billiards/fendo/fendo_polygon.h"
#include "module/billiards/managed_array.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/objects/polygon.h"
#include "module/billiards/out_of_range.h"

namespace ovk {

class BilliardSceneConversion {
 public:
  // A missing array, or a missing or destroyed component in one, is a null-reference failure.
  static Array<objects::Ball> ToManaged(const Array<engine::Ref<fendo::FendoBall>>& balls);
  static Array<objects::Hole> ToManaged(const Array<engine::Ref<fendo::FendoHole>>& holes);
  // Each polyline of n points gives its n - 1 segments, in point order; polylines of fewer
  // than two points give none.
  static Array<objects::Cushion> ToManaged(const Array<engine::Ref<fendo::FendoCushion>>& cushions);
  // Each outline with its own copy of the points.
  static Array<objects::Polygon> ToManaged(const Array<engine::Ref<fendo::FendoPolygon>>& polygons);

  // The index of the first item with the identifier, else -1. Items are records or handles
  // to components.
  template <class T>
  static int GetIndex(const Array<T>& array, int identifier) {
    return GetIndex(require(array), identifier);
  }
  template <class T>
  static int GetIndex(const std::vector<T>& list, int identifier) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (identifierOf(list[i]) == identifier) return static_cast<int>(i);
    }
    return -1;
  }

  // The first item with the identifier. None in an array is an index-out-of-range failure,
  // none in a list an argument-out-of-range failure, as indexing each at -1 is.
  template <class T>
  static T GetTarget(const Array<T>& array, int identifier) {
    const int index = GetIndex(array, identifier);
    if (index < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return (*array)[static_cast<std::size_t>(index)];
  }
  template <class T>
  static T GetTarget(const std::vector<T>& list, int identifier) {
    const int index = GetIndex(list, identifier);
    if (index < 0) throw argumentOutOfRange("index");
    return list[static_cast<std::size_t>(index)];
  }

 private:
  template <class T>
  static int identifierOf(const T& item) {
    return item.GetIdentifier();
  }
  template <class T>
  static int identifierOf(const engine::Ref<T>& item) {
    return item->GetIdentifier();
  }
};

}  // namespace ovk
