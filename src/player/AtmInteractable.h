#pragma once
#include "engine/core/Component.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"
#include "engine/scene/Outline.h"

namespace game {

// The cash machine in the store: aimed at, it glows and says cash is to be had; used, it
// opens the cash machine panel.
class AtmInteractable : public engine::ComponentT<AtmInteractable>, public IInteractable, public IShowOutLine {
 public:
  engine::Ref<engine::Outline> outLineScript;
  bool showingAlert = false;

  void Awake() override;
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override { v(outLineScript); }
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;

 private:
  void SetOutline(bool on);
};

}  // namespace game
