/*
 * Guides the player through giving change by moving a hand over the buttons of the change panel.
 * ShowStartHand sets the target, the OnUser methods keep a running total in cents, and each change
 * picks the next button. ResetData hides everything and zeroes both amounts.
 */
#include "checkout/PayWithCashTutorial.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void PayWithCashTutorial::VisitRefs(engine::RefVisitor& v) {
  v(greenRectangle)(handRect);
  for (PayWithCashButton& b : buttonsList) v(b.button);
}

// The given total is not cleared here; it stays as ResetData or the OnUser methods left it.
void PayWithCashTutorial::ShowStartHand(int32_t _requiredChange) {
  if (greenRectangle) {
    greenRectangle->object()->SetActive(true);
    // The old pulse is stopped first, so two tweens never scale the frame at once.
    rectTween.Kill();
    rectTween = engine::Tweens::Scale(greenRectangle->transform(), 1.1f, 0.35f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  requiredChangeAmount = _requiredChange;
  if (handRect) handRect->object()->SetActive(true);
  PointAtNextOrConfirm();
}

void PayWithCashTutorial::PointAtNextOrConfirm() {
  if (requiredChangeAmount == givenChangeAmount) ShowMagicHand(okButtonValue);
  else PointAt(SelectNextButton());
}

// Keeps the last button that fits, which is the largest because values rise through the list. With
// 65 owed and 50 given, a 10 fits and a 25 does not. The button codes are far too large to fit
// ordinary change. If nothing fits, the second to last entry is taken, the confirm button.
const PayWithCashButton* PayWithCashTutorial::SelectNextButton() const {
  const PayWithCashButton* best = nullptr;
  for (const PayWithCashButton& b : buttonsList)
    if (b.buttonValue + givenChangeAmount <= requiredChangeAmount) best = &b;
  if (best) return best;
  return buttonsList.size() >= 2 ? &buttonsList[buttonsList.size() - 2] : nullptr;
}

void PayWithCashTutorial::OnUserGiveChange(int32_t _givenChangeAmount) {
  givenChangeAmount += _givenChangeAmount;
  if (givenChangeAmount == requiredChangeAmount) ShowMagicHand(okButtonValue);
  else if (givenChangeAmount < requiredChangeAmount) PointAt(SelectNextButton());
  else ShowMagicHand(backButtonValue);
}

void PayWithCashTutorial::OnUserReverseChange(int32_t _removeValue) {
  // Held at zero, so removing more than was counted cannot make the total negative.
  givenChangeAmount = std::max(0, givenChangeAmount - _removeValue);
  if (givenChangeAmount > requiredChangeAmount) ShowMagicHand(backButtonValue);
  else PointAt(SelectNextButton());
}

void PayWithCashTutorial::OnUserClearCashChange() {
  givenChangeAmount = 0;
  PointAtNextOrConfirm();
}

void PayWithCashTutorial::ShowMagicHand(int32_t _buttonValue) {
  for (const PayWithCashButton& b : buttonsList)
    if (b.buttonValue == _buttonValue) return PointAt(&b);
}

void PayWithCashTutorial::PointAt(const PayWithCashButton* button) {
  if (!button) return;
  // Recorded even when there is no hand to move.
  pointedValue_ = button->buttonValue;
  if (!handRect || !button->button) return;
  handRect->transform()->SetPosition(button->button->transform()->position() + offsetValue);
  handRect->transform()->SetLocalScale({1, 1, 1});
}

void PayWithCashTutorial::ResetData() {
  requiredChangeAmount = 0;
  givenChangeAmount = 0;
  // Stopped before the scale is set back, or a running pulse would overwrite it.
  rectTween.Kill();
  if (greenRectangle) {
    greenRectangle->transform()->SetLocalScale({1, 1, 1});
    greenRectangle->object()->SetActive(false);
  }
  if (handRect) handRect->object()->SetActive(false);
  pointedValue_ = 0;
}

}  // namespace game
