#include "checkout/PayWithCardTutorial.h"

#include "checkout/PaymentChecks.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

void PayWithCardTutorial::VisitRefs(engine::RefVisitor& v) {
  v(handRect);
  for (PayWithCardButton& b : buttonsList) v(b.button);
}

void PayWithCardTutorial::ShowStartHand(const std::string& _billString) {
  billString = _billString;
  requiredInput = _billString;
  userInputString.clear();
  if (handRect) handRect->object()->SetActive(true);
  PointAtNext();
}

void PayWithCardTutorial::OnUserInput(const std::string& _userInput) {
  userInputString += _userInput;
  PointAtNext();
}

void PayWithCardTutorial::OnRemoveUserinput() {
  if (!userInputString.empty()) userInputString.pop_back();
  PointAtNext();
}

// The hand follows what was typed: while it is the start of the amount the next character
// is wanted; once it reads as the bill (12.50 or 12.5 for 12.5) the confirm key; after any
// wrong key the delete key, until the wrong part is gone again.
void PayWithCardTutorial::PointAtNext() {
  float typed = 0, bill = 0;
  const bool sameNumber = PaymentChecks::ParseCardAmount(userInputString, typed) &&
                          PaymentChecks::ParseCardAmount(billString, bill) && typed == bill;
  const bool onTrack = billString.compare(0, userInputString.size(), userInputString) == 0 &&
                       userInputString.size() <= billString.size();
  billStringIndex = onTrack ? static_cast<int>(userInputString.size()) : billStringIndex;
  if (userInputString == billString || sameNumber) return ShowMagicHand("ok");
  if (onTrack) return ShowMagicHand(billString.substr(userInputString.size(), 1));
  ShowMagicHand("remove");
}

void PayWithCardTutorial::ShowMagicHand(const std::string& inputValue) {
  const std::string key = inputValue.empty() ? "remove" : inputValue;
  for (const PayWithCardButton& b : buttonsList) {
    if (b.buttonValue != key) continue;
    pointedKey_ = key;
    if (handRect && b.button) {
      handRect->transform()->SetPosition(b.button->transform()->position() + offsetValue);
      handRect->transform()->SetLocalScale({1, 1, 1});
    }
    return;
  }
}

void PayWithCardTutorial::ResetData() {
  if (handRect) handRect->object()->SetActive(false);
  billString.clear();
  requiredInput.clear();
  userInputString.clear();
  billStringIndex = 0;
  pointedKey_.clear();
}

}  // namespace game
