#pragma once
// Util_timer: named start and end marks, and a timing report of them through Loger.Debug
// (so it writes only while the debug flag is set). Keys that start at exactly the same time
// form one group.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ordered_dictionary.h"

class Util_timer {
 public:
  // Empties the three tables.
  static void Reset();
  // The first start mark of a key stays.
  static void mark_start(const std::string& key, double time);
  // The latest end mark replaces an earlier one; a key without a start is accepted.
  static void mark_end(const std::string& key, double time);
  // Per group: a ruler, its start, its ended keys; then one entry of every group's keys
  // and longest duration with the total, between two longer rulers. The tables stay. Two
  // groups whose key texts come out equal (keys holding ",") stop the report with an
  // argument error after the second one's lines.
  static void Print();

 private:
  // Start times compare as the platform's numbers do: every NaN is one key.
  struct TimeHash {
    std::size_t operator()(double t) const { return std::isnan(t) ? 0 : std::hash<double>()(t); }
  };
  struct TimeEqual {
    bool operator()(double a, double b) const { return a == b || (std::isnan(a) && std::isnan(b)); }
  };
  static inline engine::OrderedDictionary<double, std::vector<std::string>, TimeHash, TimeEqual> time_to_key;
  static inline engine::OrderedDictionary<std::string, double> start_time;
  static inline engine::OrderedDictionary<std::string, double> end_time;
};
