/*
 * Keeps a single instance across scenes and has it initialize the world's analytics service in
 * Start.
 */
#include "app/AnalyticsInitializer.h"

#include "app/AnalyticsService.h"
#include "engine/core/World.h"

namespace game {

AnalyticsInitializer* AnalyticsInitializer::instance = nullptr;

void AnalyticsInitializer::Awake() {
  if (instance && instance != this) {
    object()->world()->Destroy(object());
    return;
  }
  instance = this;
  object()->world()->DontDestroyOnLoad(object());
}

void AnalyticsInitializer::Start() {
  // A duplicate has only asked for its destruction in Awake, so it is kept out here too.
  if (instance == this) AnalyticsService::Of(*object()->world()).Initialize();
}

void AnalyticsInitializer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
