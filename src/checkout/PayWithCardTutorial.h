#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One key of the card keypad as the card hand knows it: its character, "remove" for the
// delete key or "ok" for the confirm key.
struct PayWithCardButton {
  std::string buttonValue;
  engine::Ref<engine::ui::RectTransform> button;
};

// The hand that spells the bill out on the card keypad for a player who typed it wrong
// twice: it points at the next character of the amount while what was typed is the start
// of it, at the confirm key once it reads as the bill, and at the delete key after a wrong
// key.
class PayWithCardTutorial : public engine::ComponentT<PayWithCardTutorial> {
 public:
  engine::Ref<engine::ui::RectTransform> handRect;
  engine::Vector3 offsetValue{-107, 0, 0};
  std::vector<PayWithCardButton> buttonsList;
  std::string billString = "69.42";
  std::string requiredInput;
  std::string userInputString;  // the hand's copy of what was typed
  int billStringIndex = 0;      // position in billString of the next expected character

  void Start() override { ResetData(); }
  void VisitRefs(engine::RefVisitor& v) override;

  void ShowStartHand(const std::string& _billString);
  void OnUserInput(const std::string& _userInput);
  void OnRemoveUserinput();
  void ShowMagicHand(const std::string& inputValue);
  void ResetData();
  void OnCompleted() { ResetData(); }

  // The key the hand points at ("" while hidden), for tests and bots.
  const std::string& pointedKey() const { return pointedKey_; }

 private:
  void PointAtNext();
  std::string pointedKey_;
};

}  // namespace game
