/*
 * Sets the shared advert switch on waking: on without remote control, otherwise off.
 */
#include "app/AdsOnOff.h"

#include "engine/platform/Log.h"

namespace game {

AdsOnOff* AdsOnOff::instance = nullptr;
bool AdsOnOff::adsOnOffBool = false;

void AdsOnOff::Awake() {
  if (!UseThisPlugin) {
    adsOnOffBool = true;
    return;
  }
  instance = this;
  adsOnOffBool = false;
  engine::Log::Info("no remote configuration: '" + adsOnOffString + "' stays off");
}

void AdsOnOff::OnDestroy() {
  // Only the registered component clears the pointer, so destroying another leaves it intact.
  if (instance == this) instance = nullptr;
}

}  // namespace game
