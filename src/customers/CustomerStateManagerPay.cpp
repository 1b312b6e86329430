// The customer's hand-over at the counter: the held-out cash shrinks into the till, or the
// card hops onto the reader, and then the counter opens the matching bill panel.
#include "app/AudioManager.h"
#include "checkout/CashOutManager.h"
#include "customers/CustomerStateManager.h"
#include "engine/core/Object.h"
#include "engine/scene/Outline.h"
#include "engine/tween/Tweens.h"
#include "player/CardInteractable.h"

namespace game {

namespace {

// Does nothing when the held object has no outline.
void OutlineOff(engine::Object* held) {
  if (auto* outline = held->GetComponent<engine::Outline>()) outline->SetEnabled(false);
}

}  // namespace

void CustomerStateManager::ShowBill(bool fromPlayer) {
  // The tween callbacks run after this call has returned, so they hold a Ref and test it before
  // touching the customer.
  engine::Ref<CustomerStateManager> self(this);
  if (cashType == CashType::Cash) {
    engine::Object* held = cash.get();
    if (!held) return;
    OutlineOff(held);
    engine::Tweens::Scale(held->transform(), cashEndScale, cashAnimateTime)
        .SetEase(cashEase)
        .OnComplete([self, fromPlayer] {
          if (!self) return;
          if (self->cash) self->cash->SetActive(false);
          self->CrossFadeAnimation(self->idleAnim);
          // With fromPlayer false the hand-over still plays out in full, but no bill panel opens.
          if (fromPlayer && self->cashOutManager) self->cashOutManager->ShowCashBillPanel();
        });
  } else {
    engine::Object* held = card.get();
    engine::Transform* reader = cashOutManager ? cashOutManager->cardReaderPos.get() : nullptr;
    // Both the card and a reader are needed; this return comes before any change, so nothing moves
    // and no sound plays.
    if (!held || !reader) return;
    OutlineOff(held);
    CrossFadeAnimation(idleAnim);
    if (auto* interactable = held->GetComponent<CardInteractable>()) held->world()->Destroy(interactable);
    // The card leaves the customer's hierarchy before the jump, so the customer's own movement no
    // longer carries it along.
    held->transform()->SetParent(reader->parent(), true);
    engine::Transform* t = held->transform();
    engine::Tweens::Sequence(this)
        .Append(engine::Tweens::Jump(t, reader->position(), cardJumpForce, 1, cardJumpTime).SetEase(cardEase))
        .Join(engine::Tweens::Rotate(t, reader->rotation(), cardJumpForce).SetEase(cardEase))
        .Join(engine::Tweens::Scale(t, 1.6f, cardScaleTime).SetEase(cashEase))
        .OnComplete([self, fromPlayer] {
          // The panel waits for the whole sequence: jump, turn and scaling run side by side.
          if (fromPlayer && self && self->cashOutManager) self->cashOutManager->ShowCardBillPanel();
        });
  }
  // Plays as the hand-over starts, for cash and card alike.
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->moneyTapClip);
}

}  // namespace game
