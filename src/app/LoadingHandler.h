#pragma once
#include <memory>
#include <vector>

#include "data/GameLoadDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct AsyncOperation;
}

namespace game {

// The loading screen between the menu and the store. When it first shows, its bar and
// percentage count up over 17 seconds of real time while the store scene is loaded after
// about 2.1 seconds (so the bar is never seen full). The switch waits for the save loaders
// it is given: the store must never read records they are still filling.
class LoadingHandler : public engine::ComponentT<LoadingHandler> {
 public:
  static constexpr float kCountSeconds = 17.0f;
  static constexpr float kSwitchDelay = 2.0f;
  static constexpr float kLoadDelay = 0.1f;

  engine::Ref<engine::ui::Image> loadingBg;
  engine::Ref<engine::ui::Image> loadingFiller;
  float loadingTime = 4.0f;   // not read
  bool useSetUpdate = false;  // not read
  bool useAppOpen = false;
  engine::Ref<engine::ui::Text> loadingProgress;
  std::vector<engine::Ref<GameLoadDataManager>> waitForLoaders;

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    v(loadingBg)(loadingFiller)(loadingProgress)(waitForLoaders);
  }

  engine::Routine LoadingRoutine();
  void ShowAppOpen();
  void ShowBanner();

  // Whether every loader given has finished (a loader that is gone counts as finished).
  bool LoadersDone() const;
  // The scene load once it was asked for, else null.
  const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

 private:
  void ShowCount(float percent);

  std::shared_ptr<engine::AsyncOperation> operation_;
};

}  // namespace game
