/*
 * Runs a loading screen whose progress is a timed count, not a measure of real loading. One
 * coroutine starts the count, waits two short delays, holds on until the save loaders are done and
 * then starts the asynchronous scene load. The advert methods are separate from it and only raise
 * requests for others to answer.
 */
#include "app/LoadingHandler.h"

#include <string>

#include "app/AdRequests.h"
#include "app/GA_Manager.h"
#include "app/SceneFlow.h"
#include "data/GameLoadDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void LoadingHandler::Start() { StartCoroutine(LoadingRoutine()); }

void LoadingHandler::ShowCount(float percent) {
  // The cast drops the fraction, so 42.9 reads "42%" while the bar fills to 0.429.
  if (loadingProgress) loadingProgress->SetText(std::to_string(static_cast<int>(percent)) + "%");
  if (loadingFiller) loadingFiller->SetFillAmount(percent / 100.0f);
}

bool LoadingHandler::LoadersDone() const {
  for (const auto& loader : waitForLoaders)
    if (loader && !loader->loadingDone()) return false;
  return true;
}

engine::Routine LoadingHandler::LoadingRoutine() {
  engine::Ref<LoadingHandler> self(this);
  ShowCount(0);
  // Not awaited: the count runs beside the routine. The callback tests a Ref, so an update after
  // this component is gone does nothing.
  engine::Tweens::Value<float>(
      this, [] { return 0.0f; }, [self](const float& v) { if (self) self->ShowCount(v); }, 100.0f, kCountSeconds)
      .From(0.0f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true);
  co_await engine::Wait(kSwitchDelay);
  GA_Manager::Design("splash_to_gameplay");
  co_await engine::Wait(kLoadDelay);
  // Tested once up front, so that the message is logged only when there is something to wait for.
  if (!LoadersDone()) {
    engine::Log::Info("Waiting for the save data to finish loading");
    // A named awaiter: g++ 12 may destroy the temporaries of a co_await expression twice.
    // The routine only runs while this component lives, so `this` is safe to hold here.
    engine::WaitAwaiter loaded = engine::WaitUntil([this] { return LoadersDone(); });
    co_await loaded;
  }
  operation_ = SceneFlow::LoadGameplayAsync(*object()->world());
}

void LoadingHandler::ShowAppOpen() {
  GA_Manager::Design("splash_to_gameplay");
  // Only the request depends on the flag; the event and the log line come either way.
  if (useAppOpen) AdRequests::appOpen().Invoke();
  engine::Log::Info("Start App Open Called");
}

void LoadingHandler::ShowBanner() {
  AdRequests::banner().Invoke();
  engine::Log::Info("Start Banner Called");
}

}  // namespace game
