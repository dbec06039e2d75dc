#pragma once
// The natives the call-cost benchmark binds, also called natively for the baseline.

#include <atomic>
#include <string>

#include "engine/math/vector3.h"

namespace bench_natives {

extern std::atomic<long> sink;
void empty();
void takeText(const std::string& text);
void takeVectors(const engine::Vector3& a, const engine::Vector3& b);

}  // namespace bench_natives
