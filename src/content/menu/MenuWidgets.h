#pragma once
#include <functional>
#include <string>

#include "app/PlaySound.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/UIBuilder.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::menu {

// The shell screens' palette.
struct Palette {
  static engine::Color Cream() { return {0.99f, 0.95f, 0.88f, 1}; }
  static engine::Color Teal() { return {0.15f, 0.58f, 0.57f, 1}; }
  static engine::Color DeepTeal() { return {0.09f, 0.36f, 0.38f, 1}; }
  static engine::Color Orange() { return {0.96f, 0.56f, 0.22f, 1}; }
  static engine::Color Ink() { return {0.20f, 0.17f, 0.24f, 1}; }
  static engine::Color Muted() { return {0.62f, 0.62f, 0.64f, 1}; }
  static engine::Color Dim() { return {0.05f, 0.06f, 0.08f, 0.6f}; }
  static engine::Color Track() { return {1, 1, 1, 0.28f}; }
};

// A text showing the translation of `term`.
engine::ui::Text* TermLabel(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                            const std::string& term, float fontSize, const engine::Color& color,
                            engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center());

// A rounded button with a translated label, the press swell and the click sound.
engine::ui::Button* MenuButton(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                               const std::string& term, const engine::Color& color, float fontSize = 44,
                               PlaySound sound = PlaySound::UIButton);

// Runs `handler` on every click of the button.
void OnClick(engine::ui::Button* button, std::function<void()> handler);

// A hidden full-screen layer that dims what is behind it and catches every tap, with a
// rounded window of `size` in its middle; returns the window (its parent is the layer).
engine::Object* Dialog(engine::Object* parent, const std::string& name, const engine::Vector2& size);

// A bar with a horizontal fill from the left, at `fill` (0..1); returns the fill image.
engine::ui::Image* ProgressBar(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                               const engine::Color& track, const engine::Color& fill);

}  // namespace game::menu
