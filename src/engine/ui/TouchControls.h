#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class Joystick;
class TouchLookArea;
class TouchButton;

// The on-screen touch controls: a joystick (bottom left) for "Horizontal" and "Vertical",
// a look area (the right part of the screen) for "Mouse X" and "Mouse Y", and the buttons
// "Run", "Crouch" and "Drop". Shown while the UI system wants touch controls (a touch
// device was seen, or the game asked for them) and the input's kit is enabled; on a
// desktop the keyboard and mouse drive the same axes and buttons.
class TouchControls : public ComponentT<TouchControls> {
 public:
  Ref<Object> controls;  // the container shown and hidden
  Ref<Joystick> joystick;
  Ref<TouchLookArea> lookArea;

  // Builds the controls on a canvas of their own that survives scene loads, drawn under
  // the game's panels.
  static TouchControls* Create(World& world);

  void Update() override;
  bool shown() const;
  // Shows or hides one of the kit's buttons, for a game whose own on-screen buttons do the
  // same (its input button keeps working from the keyboard).
  void SetButtonShown(const std::string& button, bool shown);
  // The kit in this world, or none (no window, no kit).
  static TouchControls* Find(World& world);
  void VisitRefs(RefVisitor& v) override { v(controls)(joystick)(lookArea); }
};

}  // namespace engine::ui
