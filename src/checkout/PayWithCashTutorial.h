#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One note or coin button of the change panel as the cash hand knows it.
struct PayWithCashButton {
  int32_t buttonValue = 0;  // cents, or one of the two button codes below
  engine::Ref<engine::ui::RectTransform> button;
};

// The hand that shows a struggling player which note or coin to give next. Once switched
// on (after repeated wrong change) it points at the largest note or coin that still fits,
// at the undo button when too much lies on the counter, and at the confirm button once the
// change is exact, while a green frame pulses round the change owed.
class PayWithCashTutorial : public engine::ComponentT<PayWithCashTutorial> {
 public:
  // The codes under which the confirm and the undo button are listed.
  static constexpr int32_t okButtonValue = 690000;
  static constexpr int32_t backButtonValue = 420000;

  engine::Ref<engine::ui::RectTransform> greenRectangle;
  engine::Ref<engine::ui::RectTransform> handRect;
  engine::Vector3 offsetValue{-107, 0, 0};
  // From the smallest value up, then the confirm and the undo button: the largest value
  // that still fits is the last one that does, and the fallback is the confirm button.
  std::vector<PayWithCashButton> buttonsList;
  int32_t requiredChangeAmount = 0;
  int32_t givenChangeAmount = 0;
  engine::TweenHandle rectTween;

  void Start() override { ResetData(); }
  void VisitRefs(engine::RefVisitor& v) override;

  void ShowStartHand(int32_t _requiredChange);
  void OnUserGiveChange(int32_t _givenChangeAmount);
  void OnUserReverseChange(int32_t _removeValue);
  void OnUserClearCashChange();
  // The button the hand should point at next.
  const PayWithCashButton* SelectNextButton() const;
  void ShowMagicHand(int32_t _buttonValue);
  void ResetData();

  // The value of the button the hand points at (0 while hidden), for tests and bots.
  int32_t pointedValue() const { return pointedValue_; }

 private:
  void PointAt(const PayWithCashButton* button);
  void PointAtNextOrConfirm();
  int32_t pointedValue_ = 0;
};

}  // namespace game
