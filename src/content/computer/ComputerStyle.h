#pragma once
#include <string>

#include "content/menu/MenuWidgets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBuilder.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game::computer {

// The ordering screen's look: colours, sizes and the pictures it registers.
struct Style {
  static engine::Color Window() { return menu::Palette::Cream(); }
  static engine::Color Card() { return {1, 1, 1, 1}; }
  static engine::Color Ink() { return menu::Palette::Ink(); }
  static engine::Color Soft() { return {0.45f, 0.43f, 0.50f, 1}; }
  static engine::Color Teal() { return menu::Palette::Teal(); }
  static engine::Color DeepTeal() { return menu::Palette::DeepTeal(); }
  static engine::Color Orange() { return menu::Palette::Orange(); }
  static engine::Color Green() { return {0.22f, 0.62f, 0.30f, 1}; }
  static engine::Color Red() { return {0.80f, 0.25f, 0.22f, 1}; }
  static engine::Color Panel() { return {0.93f, 0.89f, 0.82f, 1}; }

  static constexpr engine::Vector2 kCardSize{280, 440};
  static constexpr float kCartWidth = 560;

  // Pictures of the tabs (selected and not), the add button (orderable and locked) and
  // the small symbols of the cards.
  static constexpr const char* kTabOn = "ws_pc_tab_on";
  static constexpr const char* kTabOff = "ws_pc_tab_off";
  static constexpr const char* kAddOn = "ws_pc_add_on";
  static constexpr const char* kAddLocked = "ws_pc_add_locked";
  static constexpr const char* kBoxIcon = "ws_pc_box";
  static constexpr const char* kLockIcon = "ws_pc_lock";
  static constexpr const char* kCoinIcon = "ws_pc_coin";
  static constexpr const char* kBoltIcon = "ws_pc_bolt";
};

// Registers the pictures of Style once.
void RegisterComputerSprites();

// A label of a translated term whose text has "{0}" replaced by `argument`, redrawn when
// the language changes.
engine::ui::Text* TermLabelWith(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                                const std::string& term, const std::string& argument, float fontSize,
                                const engine::Color& color,
                                engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center());

// Binds a button to a handler of `owner`, held by reference so that a click after the
// owner has gone does nothing.
template <class T>
void Bind(engine::ui::Button* button, T* owner, void (T::*handler)()) {
  menu::OnClick(button, [ref = engine::Ref<T>(owner), handler] {
    if (ref) (ref.get()->*handler)();
  });
}

// A small square button with a bold symbol text ("+", "-", "x").
engine::ui::Button* SymbolButton(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                                 const std::string& symbol, const engine::Color& color);

}  // namespace game::computer
