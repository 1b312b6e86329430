#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace engine {
class World;
}

namespace engine::ui {

// Hands one pointer (a finger, or a scripted finger) to the UI first and what the UI does
// not take to the game's Input, the same way wherever the pointer comes from: the window's
// touches and the input scripts of headless runs go through here, so a scripted tap on a
// button presses it exactly as a finger would.
//
// A press the UI takes keeps the pointer for the UI until it is lifted (its moves and its
// release go to the UI alone); a press the UI leaves goes to the game, and so do its moves
// and its release. Positions are window pixels from the top-left corner, as the Input takes
// them; the UI's bottom-left pixels are worked out from the world's Screen.
//
//   auto& router = PointerRouter::Of(world);
//   router.Down(finger, {x, y});   // a button under (x, y) is pressed
//   router.Up(finger, {x, y});     // ... and clicked
class PointerRouter : public Subsystem {
 public:
  static PointerRouter& Of(World& world);

  // Whether the UI took the press.
  bool Down(int64_t finger, const Vector2& windowPixels);
  void Move(int64_t finger, const Vector2& windowPixels);
  void Up(int64_t finger, const Vector2& windowPixels);
  // A press and release at one point; the game's Input sees it down this frame and up the
  // next. Whether the UI took it.
  bool Tap(int64_t finger, const Vector2& windowPixels);
  // The pointer is gone without a release (the window lost it).
  void Cancel(int64_t finger);
  void CancelAll();

 private:
  struct Route {
    int uiPointer = 0;
    bool toGame = false;
  };
  Vector2 ToUi(const Vector2& windowPixels) const;
  int FreeUiPointer() const;

  World* world_ = nullptr;
  std::map<int64_t, Route> routes_;
};

}  // namespace engine::ui
