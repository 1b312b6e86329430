#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "store/StorePartners.h"

namespace game {

// The in-game clock of the business day. StartDay puts it at the morning hour and brightens
// the sky; the shop sign's first use starts it running (about a hundred game seconds per
// real second, times `timeScale`) and starts the sky's slow turn to night. Late in the day
// it stops new customers; at `stopAfterTime` the day ends and `onDayEndEvent` is raised.
// It runs on scaled frame time, so pausing the game stops it.
class GameClockHandler : public engine::ComponentT<GameClockHandler> {
 public:
  // Game seconds that pass per real second at timeScale 1.
  static constexpr float kGameSecondsPerSecond = 100;
  // Real seconds of the sky's turn from day to night at timeScale 1 (twelve game hours);
  // divided by timeScale, so that the sky keeps pace with the clock.
  static constexpr float kSkyTweenSeconds = 432;

  bool IsDayStarted = false;
  bool IsDayEnded = false;
  float daytExpasure = 1.25f;
  float nightExpasure = 0.35f;
  engine::Ref<engine::ui::Text> clockTimeText;
  engine::Color dayColor{0.72f, 0.76f, 0.82f, 1};
  engine::Color nightColor{0.16f, 0.18f, 0.30f, 1};
  int dayStartHour = 9;
  int dayEndHour = 9;  // not consulted: the day ends at stopAfterTime
  float timeScale = 1;
  int stopAfterTime = 46800;
  float timeInADay = 86400;
  float stopCustomerTims = 72000;
  bool isCustomerStopped = false;
  engine::Event<> onDayEndEvent;
  float elapsedTime = 0;
  engine::Ease customeDayEase = engine::Ease::Linear;
  bool clockOnce = false;
  // The sun's brightness in the morning and at night: it dims with the sky, so that the
  // light through the windows fades too.
  float sunDayIntensity = 1.0f;
  float sunNightIntensity = 0.3f;

  // The customer spawner told to stop or let customers in (found in the scene when unset).
  engine::Ref<ICustomerSpawner> customerSpawner;

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override { v(clockTimeText)(customerSpawner); }

  void StartDay();
  void StartClock();
  void UpdateClockUI();
  // The clock text for a time of day in game seconds since midnight: "09:00 AM".
  static std::string ClockText(float elapsed);

 private:
  void EndSkyTweens();
  void SetCustomerStop(bool stop);

  engine::TweenHandle skyColorTween_, skyExposureTween_, sunTween_;
};

}  // namespace game
