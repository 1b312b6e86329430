#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Tells the player, once each, what keeps progress from being saved: an unusable save
// folder, a save file that cannot be read, a write that failed (SaveProblems). A card at the
// top of the screen with the reason and an OK button; the game plays on under it.
class SaveNotice : public engine::ComponentT<SaveNotice> {
 public:
  engine::Ref<engine::Object> noticePanel;
  engine::Ref<engine::ui::Text> noticeText;

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override { v(noticePanel)(noticeText); }
  // The OK button.
  void Dismiss();

 private:
  size_t shown_ = 0;          // problems shown so far
  size_t failedWrites_ = 0;   // failed writes of the save queue seen so far
};

}  // namespace game
