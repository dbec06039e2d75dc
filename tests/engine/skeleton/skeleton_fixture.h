/*
 * Gives the skeleton tests one shared JSON skeleton and a helper that turns it into SkeletonData.
 * The text covers bones, slots, a default skin, events and animations, and armData() hands it to
 * SkeletonData::FromJson, so a changed number here reaches the tests that build on it.
 */
#pragma once
// A small skeleton: root, an arm 10 units out on the root, a hand 5 units out on the arm,
// two slots (body on root, sleeve on arm) and animations that move the arm.

#include <memory>

#include "engine/skeleton/skeleton_data.h"

namespace skeleton_testing {

// Inline lets several test sources include this header and still share one definition of the
// pointer. The down animation repeats -90 at both keys, so the arm has one angle to hold; blink
// has zero duration and no keys; the name 2 is made of a digit alone.
inline const char* kArmJson = R"({
  "name": "arm",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 5, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body", "color": "ff000080"},
    {"name": "sleeve", "bone": "arm", "attachment": "sleeve"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"type": "region", "sprite": "body", "width": 4, "height": 2}},
      "sleeve": {
        "sleeve": {"type": "mesh", "sprite": "cloth", "vertices": [0,0, 4,0, 4,2], "uvs": [0,0, 1,0, 1,1], "triangles": [0,1,2]},
        "glove": {"type": "region", "sprite": "glove", "width": 1, "height": 1}
      }
    }
  },
  "events": ["step"],
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "int": 7}]
    },
    "reach": {
      "bones": {
        "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 4, "y": -2}]},
        "hand": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 3, "y": 1}]}
      },
      "slots": {
        "body": {"color": [{"time": 0, "color": "ff000080"}, {"time": 2, "color": "0000ffff"}]},
        "sleeve": {"attachment": [{"time": 1, "name": "glove"}, {"time": 1.5, "name": null}]}
      },
      "drawOrder": [{"time": 1, "order": ["sleeve", "body"]}, {"time": 1.5, "order": []}]
    },
    "down": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -90}, {"time": 1, "angle": -90}]}}},
    "blink": {"duration": 0},
    "2": {"duration": 0.5}
  }
})";

// Nothing is cached here: each call runs FromJson again.
inline std::shared_ptr<engine::SkeletonData> armData() { return engine::SkeletonData::FromJson(kArmJson); }

}  // namespace skeleton_testing
