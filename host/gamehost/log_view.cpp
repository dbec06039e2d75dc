#include "host/gamehost/log_view.h"

namespace gamehost {
namespace {

LogLevel levelOf(engine::LogType type) {
  switch (type) {
    case engine::LogType::Info:
      return LogLevel::Info;
    case engine::LogType::Warning:
      return LogLevel::Warning;
    case engine::LogType::Error:
      return LogLevel::Error;
  }
  return LogLevel::Error;
}

const char* nameOf(engine::LogType type) {
  switch (type) {
    case engine::LogType::Info:
      return "info";
    case engine::LogType::Warning:
      return "warning";
    case engine::LogType::Error:
      return "error";
  }
  return "error";
}

// Every line of `text` indented, each ending in a line break; blank lines dropped.
void appendIndented(std::string& out, const std::string& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) out += "    " + line + "\n";
    start = end + 1;
  }
}

}  // namespace

std::optional<LogLevel> parseLogLevel(const std::string& text) {
  if (text == "info") return LogLevel::Info;
  if (text == "warning") return LogLevel::Warning;
  if (text == "error") return LogLevel::Error;
  if (text == "none") return LogLevel::None;
  return std::nullopt;
}

std::string LogView::format(engine::LogType type, bool fromScript, const std::string& message,
                            const std::string& stack) const {
  if (least == LogLevel::None || levelOf(type) < least) return {};
  if (!fromScript && !engineLines) return {};
  // A script's one-argument log writes its stack after the text's first line break; every
  // message shows as its first line, the rest belongs to the stack text.
  const std::size_t lineEnd = message.find('\n');
  std::string out =
      std::string("[") + (fromScript ? "game " : "engine ") + nameOf(type) + "] " + message.substr(0, lineEnd) + "\n";
  if (stacks) {
    if (lineEnd != std::string::npos) appendIndented(out, message.substr(lineEnd + 1));
    appendIndented(out, stack);
  }
  return out;
}

}  // namespace gamehost
