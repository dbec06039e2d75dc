/*
 * Checks which points and rectangles count as inside or overlapping, and which edges move when one
 * is set. Sizes may be negative; such rectangles take part only when the caller passes true to
 * allow the mirror image.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The minimum edges are inside, the maximum edges are not.
TEST(Rect, ContainsIsHalfOpen) {
  Rect r(0, 0, 10, 10);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},   {{5, 5}, true},       {{9.99f, 9.99f}, true}, {{10, 5}, false},
                        {{5, 10}, false}, {{-0.01f, 5}, false}, {{10, 10}, false}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.ToString();

  // A negative size contains nothing unless the mirror image is allowed.
  Rect inverted(10, 10, -10, -10);
  EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
  // Mirrored, it spans 0 to 10 on both axes; z = 99 plays no part.
  EXPECT_TRUE(inverted.Contains(Vector3(5, 5, 99), true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges
  EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
  // Runs from x = 15 back to 5. Read as 5 to 15, it shares x 5 to 10 and y 5 to 7 with r.
  EXPECT_FALSE(r.Overlaps(Rect(15, 5, -10, 2)));
  EXPECT_TRUE(r.Overlaps(Rect(15, 5, -10, 2), true));
}

TEST(Rect, EdgesCentreAndSize) {
  Rect r = Rect::MinMaxRect(1, 2, 5, 10);
  EXPECT_EQ(r, Rect(1, 2, 4, 8));
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMax(), 10.0f);
  EXPECT_TRUE(r.center().Equals(Vector2(3, 6)));
  EXPECT_TRUE(r.size().Equals(Vector2(4, 8)));
  r.setXMin(0);  // the opposite edge stays
  EXPECT_EQ(r, Rect(0, 2, 5, 8));
  r.setYMax(4);
  EXPECT_EQ(r, Rect(0, 2, 5, 2));
  // The size stays, so x becomes 0 - 5 / 2 = -2.5.
  r.setCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-2.5f, -1, 5, 2));
  EXPECT_EQ(r.ToString(), "(x:-2.50, y:-1.00, width:5.00, height:2.00)");
}
