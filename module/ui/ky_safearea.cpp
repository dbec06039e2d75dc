#include "module/ui/ky_safearea.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "module/framework/loger.h"
#include "module/shell/game_manager.h"

namespace {

// The host's upper inset as a fraction of the screen height: a JSON string holding a
// decimal number, read as the game's en-US culture reads it ("." as the point, "," between
// groups). Anything else is ignored with a warning, and so is a value without a finite
// number (NaN or infinity), which would leave the rectangle without a size.
std::optional<float> hostUpperFraction() {
  const auto& data = Manager::GameManager::GameData;
  if (!data || !data->is_object()) return std::nullopt;
  auto it = data->find("bscreen_height");
  if (it == data->end()) return std::nullopt;
  if (!it->is_string()) {
    engine::Debug::LogWarning("bscreen_height is not a text; the safe area's own upper inset stays.");
    return std::nullopt;
  }
  const std::string text = it->get<std::string>();
  float fraction = 0.0f;
  if (!engine::tryParseSingle(text, fraction)) {
    engine::Debug::LogWarning("bscreen_height \"" + text +
                              "\" is not a decimal number; the safe area's own upper inset stays.");
    return std::nullopt;
  }
  if (!std::isfinite(fraction)) {
    engine::Debug::LogWarning("bscreen_height " + text + " is not a finite number; the safe area's own upper inset stays.");
    return std::nullopt;
  }
  return fraction;
}

}  // namespace

engine::RectTransform* ky_safearea::RT() {
  if (!rt.alive()) rt = engine::Ref<engine::RectTransform>(gameObject()->EnsureRectTransform());
  return rt.get();
}

void ky_safearea::SetRect(float left, float right, float upper, float lower) {
  RT()->setOffsetMin(engine::Vector2(left, lower));
  // Insets are given as positive numbers, and the upper right corner moves inwards in the negative
  // direction, hence the signs.
  RT()->setOffsetMax(engine::Vector2(-right, -upper));
}

void ky_safearea::Awake() {
  engine::Rect safe = engine::Screen::safeArea();
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  // The screen height in canvas units: 1125 x 2436 pixels gives 750 / 1125 x 2436 = 1624.
  float vH = 750.0f / width * height;
  if (safe.width > 0.0f && safe.height > 0.0f) {
    float k = 750.0f / width;
    float lower = safe.y * k;
    // What remains of the height above the safe area. On that screen, a safe rectangle 1125 wide
    // and 2202 high at y = 102 gives 1624 - 1468 - 68 = 88.
    float upper = vH - safe.height * 750.0f / safe.width - safe.y * k;
    if (std::optional<float> fraction = hostUpperFraction()) {
      Loger::Debug("bsHeight:" + engine::formatNumber(*fraction));
      Loger::Debug("vHeight:" + engine::formatNumber(vH));
      // A fraction of 0.05 gives 81.2 on a height of 1624; the lower inset still comes from the
      // safe area.
      upper = vH * *fraction;
    }
    SetRect(0.0f, 0.0f, upper, lower);
  }
  engine::Object::Destroy(this);
}
