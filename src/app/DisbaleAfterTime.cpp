#include "app/DisbaleAfterTime.h"

#include "engine/core/Object.h"

namespace game {

// Each showing starts its own count: hiding the object stops the routine, so a badge shown
// again starts from the full time.
void DisbaleAfterTime::OnEnable() { StartCoroutine(DisableLater()); }

engine::Routine DisbaleAfterTime::DisableLater() {
  co_await engine::Wait(timeToDisable);
  object()->SetActive(false);
}

}  // namespace game
