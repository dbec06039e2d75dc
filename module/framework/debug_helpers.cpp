/*
 * Two debugging aids that share nothing but the module's log. The clock probe works through two
 * parties: a frame callback on the main thread copies ky_update::TotalTime into an atomic, and a
 * detached thread compares two readings of that copy. The triangle component recomputes its apex
 * every frame from the local positions of two objects.
 */
#include "module/framework/debug_helpers.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/debug.h"
#include "engine/text/number_format.h"
#include "module/framework/ky_update.h"
#include "module/framework/loger.h"

namespace kyFramework {

namespace {

const char* const kProbeKey = "ky_deathCheck";

void debugValue(const char* label, float value) { Loger::Debug(label + engine::formatNumber(value)); }

}  // namespace

void ky_deathCheck::Start() {
  std::error_code error;
  if (!std::filesystem::exists(savePath, error)) {
    std::ofstream file(savePath);
    if (!file) engine::Debug::LogWarning("ky_deathCheck: cannot create \"" + savePath + "\"");
  }
  // The main thread publishes the clock every frame while a check runs.
  observedTime_.store(ky_update::TotalTime);
  // Raised before the callback is registered, since the callback removes itself as soon as it
  // finds the count at zero. With overlapping checks, it stays until the last one ends.
  ++running_;
  ky_update::doUpdate(Key(kProbeKey), [](float) {
    observedTime_.store(ky_update::TotalTime);
    if (running_.load() == 0) ky_update::RemoveUpdate(Key(kProbeKey));
  });
  // The interval is copied into the thread, so changing check_interval later does not affect a
  // check already waiting.
  std::thread([interval = check_interval] {
    const float before = observedTime_.load();
    std::this_thread::sleep_for(interval);
    if (observedTime_.load() == before) test.store(false);
    --running_;
    ++finished_;
  }).detach();
}

engine::Vector2 test_nPoint::get_points_n(engine::Vector2 p1, engine::Vector2 p2, float n) {
  const float lx = p2.x - p1.x;
  debugValue("lx:", lx);
  const float ly = p2.y - p1.y;
  debugValue("ly:", ly);
  const float pLen = std::sqrt(lx * lx + ly * ly);
  debugValue("pLen:", pLen);
  const float nLen = pLen * n;
  debugValue("nLen:", nLen);
  const float aLen = pLen * 0.5f;
  debugValue("aLen:", aLen);
  const float bLen = std::sqrt(nLen * nLen + aLen * aLen);
  debugValue("bLen:", bLen);
  // The arcsine covers only -90 to 90 degrees and loses the sign of ly, which s restores below.
  // For (0,0) to (2,0) with n 0.5, st is 90 degrees, st1 45, s -1 and st2 135, so dLen is 1, cLen
  // -1 and the apex (1,1).
  const float st = std::asin(lx / (aLen * 2));
  debugValue("st:", st);
  const float st1 = std::asin(nLen / bLen);
  debugValue("st1:", st1);
  const float s = p1.y < p2.y ? 1.0f : -1.0f;
  const float st2 = st - s * st1;
  debugValue("st2:", st2);
  const float cLen = std::cos(st2) * bLen;
  debugValue("cLen:", cLen);
  const float dLen = std::sin(st2) * bLen;
  debugValue("dLen:", dLen);
  const engine::Vector2 result(p1.x + dLen, p1.y + s * cLen);
  Loger::Debug("result:" + result.ToString());
  return result;
}

void test_nPoint::Update() {
  Loger::isDebug = true;
  const engine::Vector3 a = p1->transform()->localPosition();
  const engine::Vector3 b = p2->transform()->localPosition();
  const engine::Vector2 apex = get_points_n({a.x, a.y}, {b.x, b.y}, nValue);
  // Local positions are used throughout, so the triangle is true only when the three objects share
  // a parent space; z is reset to 0.
  P3->transform()->setLocalPosition({apex.x, apex.y, 0});
}

}  // namespace kyFramework
