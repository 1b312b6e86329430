#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The splash screen shown when the game opens: after two seconds it reports
// "splash_to_gameplay" and hands over to the next screen (the main menu).
class SplashScript : public engine::ComponentT<SplashScript> {
 public:
  static constexpr float kSplashSeconds = 2.0f;

  float startWait = 4.0f;  // not read
  engine::Ref<engine::ui::Image> loadingFiller;
  engine::Ref<engine::ui::Text> loadingProgress;
  // Shown when the splash ends; the splash's own object is hidden then.
  engine::Ref<engine::Object> nextScreen;

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override { v(loadingFiller)(loadingProgress)(nextScreen); }

  engine::Routine SplashRoutine();
};

}  // namespace game
