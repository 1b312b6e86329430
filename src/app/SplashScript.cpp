#include "app/SplashScript.h"

#include <string>

#include "app/GA_Manager.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void SplashScript::Start() { StartCoroutine(SplashRoutine()); }

engine::Routine SplashScript::SplashRoutine() {
  // The bar fills over the splash's own two seconds, so it is full as the menu appears.
  engine::Ref<SplashScript> self(this);
  engine::Tweens::Value<float>(
      this, [] { return 0.0f; },
      [self](const float& v) {
        if (!self) return;
        if (self->loadingFiller) self->loadingFiller->SetFillAmount(v);
        if (self->loadingProgress) self->loadingProgress->SetText(std::to_string(static_cast<int>(v * 100)) + "%");
      },
      1.0f, kSplashSeconds)
      .From(0.0f)
      .SetEase(engine::Ease::Linear);
  co_await engine::Wait(kSplashSeconds);
  GA_Manager::Design("splash_to_gameplay");
  if (nextScreen) nextScreen->SetActive(true);
  object()->SetActive(false);
}

}  // namespace game
