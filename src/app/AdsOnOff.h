#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The switch for the banner, interstitial and app-open adverts (rewarded adverts are always
// offered). Without remote control (`UseThisPlugin` false) the switch is on from creation;
// with it, it stays off until a remote configuration says otherwise, and this build has no
// remote configuration service.
class AdsOnOff : public engine::ComponentT<AdsOnOff> {
 public:
  static AdsOnOff* instance;
  static bool adsOnOffBool;

  std::string adsOnOffString = "ads_on";  // the remote key
  bool UseThisPlugin = false;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
