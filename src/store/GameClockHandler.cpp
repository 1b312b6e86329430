/*
 * Advances the time of day in game seconds and drives the light that goes with it. StartDay resets
 * the time, sky, sun and day flags but does not set the clock running. StartClock does that
 * through clockOnce, which Update tests before it advances anything, and starts the tweens towards
 * night. When the day ends, Update clears clockOnce, so StartClock can work again.
 */
#include "store/GameClockHandler.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/Light.h"
#include "engine/scene/RenderSettings.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
engine::RenderSettings* Sky(engine::World* world) {
  return world ? &world->System<engine::RenderSettings>() : nullptr;
}
}  // namespace

std::string GameClockHandler::ClockText(float elapsed) {
  const int h = static_cast<int>(std::floor(elapsed / 3600));
  const char* suffix = h < 12 ? "AM" : "PM";
  int shown = h % 12;
  // Midnight and noon both leave remainder 0 and show as 12: 0 gives "12:00 AM", 43200 gives
  // "12:00 PM", and 46800 gives "01:00 PM".
  if (shown == 0) shown = 12;
  const int m = static_cast<int>(std::floor((elapsed - static_cast<float>(h) * 3600) / 60));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d %s", shown, m, suffix);
  return text;
}

void GameClockHandler::UpdateClockUI() {
  if (clockTimeText) clockTimeText->text = ClockText(elapsedTime);
}

void GameClockHandler::StartDay() {
  // Yesterday's turn to night may still be running: it must not darken the new morning.
  EndSkyTweens();
  elapsedTime = static_cast<float>(dayStartHour) * 3600;
  if (engine::RenderSettings* sky = Sky(object()->world())) {
    sky->ambientLight = dayColor;
    sky->SetFloat("_Exposure", daytExpasure);
  }
  if (engine::Light* sun = engine::Light::Sun(*object()->world())) sun->intensity = sunDayIntensity;
  UpdateClockUI();
  IsDayStarted = true;
  IsDayEnded = false;
  isCustomerStopped = false;
  SetCustomerStop(false);
}

void GameClockHandler::StartClock() {
  if (clockOnce) return;
  clockOnce = true;
  engine::Log::Info("Clock Started");
  engine::World* world = object()->world();
  engine::RenderSettings* sky = Sky(world);
  // Sky returns null for a null world, so this also guards the *world below. clockOnce is already
  // set, so the clock runs without a sky.
  if (!sky) return;
  // Twelve game hours: a faster clock turns the sky faster with it.
  const float seconds = kSkyTweenSeconds / (timeScale > 0 ? timeScale : 1);
  skyColorTween_ = engine::Tweens::Value<engine::Color>(
                       this, nullptr, [sky](const engine::Color& c) { sky->ambientLight = c; }, nightColor, seconds)
                       .From(dayColor)
                       .SetEase(customeDayEase);
  skyExposureTween_ = engine::Tweens::Value<float>(
                          this, nullptr, [sky](const float& e) { sky->SetFloat("_Exposure", e); }, nightExpasure, seconds)
                          .From(daytExpasure)
                          .SetEase(customeDayEase);
  if (engine::Light* sun = engine::Light::Sun(*world)) {
    engine::Ref<engine::Light> light = sun;
    sunTween_ = engine::Tweens::Value<float>(
                    this, nullptr, [light](const float& i) { if (light) light->intensity = i; }, sunNightIntensity,
                    seconds)
                    .From(sunDayIntensity)
                    .SetEase(customeDayEase);
  }
}

void GameClockHandler::Update() {
  if (!clockOnce) return;
  const float dt = object()->world()->time().deltaTime;
  // At timeScale 1, a frame of 0.02 seconds adds 0.02 * 1 * 100 = 2 game seconds. The fmod wraps
  // at timeInADay: 86399 + 2 becomes 1.
  elapsedTime = std::fmod(elapsedTime + dt * timeScale * kGameSecondsPerSecond, timeInADay);
  UpdateClockUI();
  if (elapsedTime >= static_cast<float>(stopAfterTime)) {
    // The flags change before the event, so its listeners already see an ended day. clockOnce is
    // cleared after it, so a StartClock call from a listener returns at once.
    IsDayStarted = false;
    IsDayEnded = true;
    onDayEndEvent.Invoke();
    clockOnce = false;
  }
  if (elapsedTime > stopCustomerTims && !isCustomerStopped) {
    // Makes the stop a single call per day; StartDay clears the flag and lets customers in again.
    isCustomerStopped = true;
    SetCustomerStop(true);
  }
}

void GameClockHandler::EndSkyTweens() {
  skyColorTween_.Kill();
  skyExposureTween_.Kill();
  sunTween_.Kill();
}

void GameClockHandler::SetCustomerStop(bool stop) {
  if (ICustomerSpawner* spawner = FindPartner(object()->world(), customerSpawner)) spawner->SetStopCustomer(stop);
}

}  // namespace game
