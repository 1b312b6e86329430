#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAlignment.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class Button;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Where an element sits in its parent: anchors, pivot, anchored position and size delta,
// with shorthands for the usual cases.
struct RectSpec {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};

  // Fixed size at an anchor point of the parent (also the pivot): {0,1} top-left,
  // {0.5,0.5} centre, {1,0} bottom-right...
  static RectSpec At(const Vector2& anchor, const Vector2& position, const Vector2& size) {
    return {anchor, anchor, anchor, position, size};
  }
  // Fills the parent less `inset` on every side.
  static RectSpec Fill(float inset = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }
  // A band across the top of the parent, `height` high, `y` below its top edge.
  static RectSpec TopBand(float y, float height, float sideInset = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * sideInset, height}};
  }
};

// Builds UI out of objects and components, the way the game's panels are made in code:
// every call makes a child object of `parent` with a RectTransform placed by `rect`.
// Hide and show what it returns with SetActive on the object.
class UIBuilder {
 public:
  // A root canvas laid out for `referenceResolution`, scaled to the screen.
  static Object* Canvas(World& world, const std::string& name, int sortingOrder = 0,
                        const Vector2& referenceResolution = {1920, 1080});
  static RectTransform* Element(Object* parent, const std::string& name, const RectSpec& rect);
  // A plain rectangle (rounded by `cornerRadius`), or a sprite when one is named.
  static Image* Panel(Object* parent, const std::string& name, const RectSpec& rect, const Color& color,
                      float cornerRadius = 0, const std::string& sprite = "");
  static Text* Label(Object* parent, const std::string& name, const RectSpec& rect, const std::string& text,
                     float fontSize, const Color& color = Color::White(),
                     TextAlignment alignment = TextAlignment::Center());
  // A rounded button with a centred label (the label is the child "Text").
  static Button* TextButton(Object* parent, const std::string& name, const RectSpec& rect, const std::string& label,
                            const Color& color, float fontSize = 34, const Color& labelColor = Color::White());
  // A button showing a sprite over a round or rounded background.
  static Button* IconButton(Object* parent, const std::string& name, const RectSpec& rect, const std::string& sprite,
                            const Color& color, const Color& background = Color::Clear());
  // A horizontal slider: track "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
  static Slider* MakeSlider(Object* parent, const std::string& name, const RectSpec& rect, float minValue,
                            float maxValue, float value, const Color& fillColor);
  static Toggle* MakeToggle(Object* parent, const std::string& name, const RectSpec& rect, bool isOn,
                            const Color& color);
  // A vertical scroll view: "Viewport" (clipping) holding "Content", which grows with the
  // children put in it by a vertical layout group.
  // A one-line text field: a white rounded box with the typed "Text", a greyed
  // "Placeholder" while empty and a "Caret" bar while focused.
  static InputField* MakeInputField(Object* parent, const std::string& name, const RectSpec& rect,
                                    const std::string& placeholder, float fontSize,
                                    const Color& textColor = {0.1f, 0.12f, 0.16f, 1});
  static ScrollRect* ScrollView(Object* parent, const std::string& name, const RectSpec& rect,
                                const Color& background, float spacing = 8);

  static void Apply(RectTransform& rt, const RectSpec& rect);
};

}  // namespace engine::ui
