/*
 * Finds objects and buttons by name below a root, depth first, and tells whether a panel is
 * active. The searches leave out the root itself and also return hidden matches, so a caller must
 * check visibility separately.
 */
#include "bot/BotScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace game {

bool BotScreen::Shown(const engine::Object* panel) { return panel && panel->activeInHierarchy(); }

engine::ui::Button* BotScreen::FindButton(const engine::Object* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::Transform* child : root->transform()->children()) {
    engine::Object* o = child->object();
    // A namesake without a Button does not end the search; its children come next.
    if (o->name() == name)
      if (auto* b = o->GetComponent<engine::ui::Button>()) return b;
    if (engine::ui::Button* b = FindButton(o, name)) return b;
  }
  return nullptr;
}

engine::Object* BotScreen::FindObject(const engine::Object* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::Transform* child : root->transform()->children()) {
    if (child->object()->name() == name) return child->object();
    if (engine::Object* o = FindObject(child->object(), name)) return o;
  }
  return nullptr;
}

}  // namespace game
