#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Outline.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"

namespace game {

class StoreHandler;

// The dust bin. Used while carrying, it makes the player throw what is held at it; an
// empty box that lands in it (lying on the boxes' layer) shrinks away: its record leaves
// the delivered-box list and the file, the player earns 5 experience and a challenge step.
// One box at a time: another empty box is taken once the shrink has ended; a
// box that still holds something, or a furniture box, is never taken: it lies by the bin,
// its record kept, to be picked up again.
class DustBinInteractable : public engine::ComponentT<DustBinInteractable>, public IInteractable, public IShowOutLine {
 public:
  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr int kDiscardExperience = 5;

  engine::Ref<StoreHandler> storeHandler;
  engine::Ref<engine::Outline> outLineScript;
  engine::Ref<engine::ParticleEffect> trashCollectParticle;
  engine::AudioClipPtr trashCollectClip;
  bool isTutorialPart = false;
  engine::Ref<engine::Object> arrow;
  engine::Ref<engine::Collider> boxCollider;  // what the aim hits and a thrown box falls into
  int discardedCount = 0;
  bool showingAlert = false;
  bool isCollectingTrash = false;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    v(storeHandler)(outLineScript)(trashCollectParticle)(arrow)(boxCollider);
  }
  void CanInteract(bool status);
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;
  void OnTriggerEnter(engine::Collider* other) override { TryDiscard(other); }
  // A box thrown from the hands may already touch the rim zone when it leaves them (it did
  // not count while held): it is taken as soon as it lies there as a thrown box.
  void OnTriggerStay(engine::Collider* other) override { TryDiscard(other); }
  void StartTutorialPart();
  void TutorialStepCompleted();

 private:
  void TryDiscard(engine::Collider* other);
  void Discard(engine::Object* box);
  void Collected(engine::Ref<engine::Object> box);
  StoreHandler* Store();
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "store/StoreHandler.h"
