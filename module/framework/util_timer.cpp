#include "module/framework/util_timer.h"

#include <algorithm>

#include "engine/text/number_format.h"
#include "module/framework/loger.h"

namespace {

const std::string kGroupRuler(31, '=');
const std::string kReportRuler(36, '=');

}  // namespace

void Util_timer::Reset() {
  time_to_key.Clear();
  start_time.Clear();
  end_time.Clear();
}

void Util_timer::mark_start(const std::string& key, double time) {
  if (start_time.ContainsKey(key)) return;
  if (!time_to_key.ContainsKey(time)) time_to_key.Add(time, {});
  std::vector<std::string>& keys = time_to_key.at(time);
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  start_time.Set(key, time);
}

void Util_timer::mark_end(const std::string& key, double time) { end_time.Set(key, time); }

void Util_timer::Print() {
  engine::OrderedDictionary<std::string, double> durations;
  double total = 0;
  for (const auto& [start, keys] : time_to_key) {
    Loger::Debug(kGroupRuler);
    Loger::Debug("== start:" + engine::formatNumber(start));
    std::string text;
    bool ended = false;
    double longest = 0;
    for (const std::string& key : keys) {
      text += key + ",";
      const double* end = end_time.find(key);
      if (!end) continue;
      Loger::Debug("== end " + key + ":" + engine::formatNumber(*end));
      const double duration = *end - start;
      if (!ended || duration > longest) longest = duration;
      ended = true;
    }
    const double duration = ended && longest > 0 ? longest : 0;
    durations.Add(text, duration);
    total += duration;
  }
  Loger::Debug(kReportRuler);
  std::string entry;
  for (const auto& [text, duration] : durations) entry += text + ":" + engine::formatNumber(duration) + "\n";
  Loger::Debug(entry + "total_time:" + engine::formatNumber(total));
  Loger::Debug(kReportRuler);
}
