#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

// A zone of the shop floor that lights up (`highLighter`) while an older scene-placed box
// lies in it.
class CargoHighlighter : public engine::ComponentT<CargoHighlighter> {
 public:
  engine::Ref<engine::Object> highLighter;

  void VisitRefs(engine::RefVisitor& v) override { v(highLighter); }
  void OnTriggerEnter(engine::Collider* other) override { Show(other, true); }
  void OnTriggerStay(engine::Collider* other) override { Show(other, true); }
  void OnTriggerExit(engine::Collider* other) override { Show(other, false); }

 private:
  void Show(engine::Collider* other, bool shown);
};

}  // namespace game
