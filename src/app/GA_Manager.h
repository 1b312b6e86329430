#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The analytics glue every part of the game reports through: design events by name and
// progression events as a name followed by a number. One shared instance lives for the
// whole run (a later copy removes itself); callers test that it exists first.
class GA_Manager : public engine::ComponentT<GA_Manager> {
 public:
  static GA_Manager* instance;

  void Awake() override;
  void OnDestroy() override;

  void TriggerDesignEvent(const std::string& eventName);
  // "ShopLevel_" and 3 make the event "ShopLevel_3".
  void TriggerMissionStart(const std::string& eventName, int missionID);
  void TriggerMissionComplete(const std::string& eventName, int missionID);
  void TriggerMissionFailed(int missionID);

  // Reports a design event when the glue exists (scenes and tests may run without it).
  static void Design(const std::string& eventName);
};

}  // namespace game
