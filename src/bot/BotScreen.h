#pragma once
#include <string>

namespace engine {
class Object;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// How the bot finds what the screen shows: a panel is shown when its object is active in
// the scene's hierarchy; a button is found by its name anywhere under a panel, as a player
// finds it by its place and label.
class BotScreen {
 public:
  static bool Shown(const engine::Object* panel);
  static engine::ui::Button* FindButton(const engine::Object* root, const std::string& name);
  static engine::Object* FindObject(const engine::Object* root, const std::string& name);
};

}  // namespace game
