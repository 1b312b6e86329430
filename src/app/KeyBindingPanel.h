#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The keys page of the settings: every action with its key. Tapping an action's key waits
// for the next key pressed, which becomes the action's key at once (saved, and the controls
// follow); Escape, or closing the settings, stops the waiting and keeps the old key. A key
// that belongs to another action swaps over; keys kept for something else are not taken.
class KeyBindingPanel : public engine::ComponentT<KeyBindingPanel> {
 public:
  struct Row {
    std::string action;
    engine::Ref<engine::ui::Text> keyText;
  };
  std::vector<Row> rows;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void StartRebind(const std::string& action);
  void CancelRebind();
  bool rebinding() const { return !waitingFor_.empty(); }
  const std::string& waitingFor() const { return waitingFor_; }
  void ResetToDefaults();
  // Shows every action's key (and "press a key" on the one being set).
  void Refresh();

 private:
  void ApplyBindings();
  std::string waitingFor_;
};

}  // namespace game
