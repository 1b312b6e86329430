#include "app/InternetChecker.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/WebAccess.h"

namespace game {

void InternetChecker::Start() { StartCoroutine(CheckLoop()); }

engine::Routine InternetChecker::CheckLoop() {
  while (true) {
    // Shared with the request, so that an answer after this component is gone harms nothing.
    auto answer = std::make_shared<int>(-1);
    object()->world()->System<engine::WebAccess>().request().Get(urlToPing, [answer](bool ok) { *answer = ok ? 1 : 0; });
    auto answered = [answer] { return *answer >= 0; };
    co_await engine::WaitUntil(answered);
    ++checks_;
    ShowNotice(*answer == 0);
    co_await engine::WaitRealtime(checkInterval);
  }
}

void InternetChecker::ShowNotice(bool shown) {
  if (noInternetPanel && noInternetPanel->activeSelf() != shown) noInternetPanel->SetActive(shown);
}

}  // namespace game
