/*
 * Fills a line's label from one message, replacing the text outright and picking the colour by
 * level.
 */
#include "module/billiards/console/ovk_console_log.h"

namespace ovk::console {

void OvkConsoleLog::Publish(const OvkConsole::LogData& logData) {
  _msgLabel.text = logData.Data;
  if (logData.Level == -1) _msgLabel.color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  if (logData.Level == 0) _msgLabel.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace ovk::console
