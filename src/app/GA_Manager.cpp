/*
 * Forwards game events to the analytics service of the world its object lives in. The first
 * instance to wake becomes the shared one and survives scene loads; later ones destroy their own
 * objects. Design is the entry point that tolerates a missing instance, in which case the event is
 * dropped.
 */
#include "app/GA_Manager.h"

#include "app/AnalyticsService.h"
#include "engine/core/World.h"

namespace game {

GA_Manager* GA_Manager::instance = nullptr;

void GA_Manager::Awake() {
  if (instance && instance != this) {
    object()->world()->Destroy(object());
    return;
  }
  instance = this;
  object()->world()->DontDestroyOnLoad(object());
}

void GA_Manager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GA_Manager::TriggerDesignEvent(const std::string& eventName) {
  AnalyticsService::Of(*object()->world()).RecordDesign(eventName);
}

void GA_Manager::TriggerMissionStart(const std::string& eventName, int missionID) {
  AnalyticsService::Of(*object()->world()).RecordProgression("start", eventName + std::to_string(missionID));
}

void GA_Manager::TriggerMissionComplete(const std::string& eventName, int missionID) {
  AnalyticsService::Of(*object()->world()).RecordProgression("complete", eventName + std::to_string(missionID));
}

// The event name is the bare number, so failing mission 3 is recorded as "3".
void GA_Manager::TriggerMissionFailed(int missionID) {
  AnalyticsService::Of(*object()->world()).RecordProgression("fail", std::to_string(missionID));
}

void GA_Manager::Design(const std::string& eventName) {
  if (instance) instance->TriggerDesignEvent(eventName);
}

}  // namespace game
