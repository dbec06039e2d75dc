#pragma once
// One line of the console.
//
// The line's text element is kept as data (its text and colour): the module has no UI text
// type to draw it with yet.

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "module/billiards/console/ovk_console.h"

namespace ovk::console {

class OvkConsoleLog : public engine::Behaviour {
 public:
  struct Label {
    std::string text;
    engine::Color color = engine::Color::white();
  };

  // The text, in red for level -1 and white for level 0; other levels keep the colour.
  void Publish(const OvkConsole::LogData& logData);

  Label _msgLabel;
};

}  // namespace ovk::console
