/*
 * Offers each press to the UI first and keeps the answer as a route under the finger's id. Later
 * moves, releases and cancels follow that route, and do nothing for a finger that has none. The UI
 * hears of every routed event, the Input only when the UI left the press. Of has to come before
 * any other call, since it sets the world the rest use.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

PointerRouter& PointerRouter::Of(World& world) {
  PointerRouter& router = world.System<PointerRouter>();
  router.world_ = &world;
  return router;
}

// Flips y: on a screen 1080 high, 100 from the top becomes 980 from the bottom.
Vector2 PointerRouter::ToUi(const Vector2& p) const {
  return {p.x, static_cast<float>(world_->System<Screen>().pixelHeight()) - p.y};
}

// The smallest UI pointer number no routed pointer holds (the UI keeps the negative ones
// for the mouse and its own taps).
int PointerRouter::FreeUiPointer() const {
  // Ends because routes_ is finite; with 0 and 2 held it returns 1.
  for (int n = 0;; ++n) {
    bool used = false;
    for (const auto& [finger, route] : routes_) used = used || route.uiPointer == n;
    if (!used) return n;
  }
}

bool PointerRouter::Down(int64_t finger, const Vector2& p) {
  if (routes_.count(finger)) Cancel(finger);  // a second press without a release
  Route route;
  // Picked after the cancel above, so the number this finger held before is free again.
  route.uiPointer = FreeUiPointer();
  const bool taken = UISystem::Of(*world_).PointerDown(route.uiPointer, ToUi(p));
  route.toGame = !taken;
  routes_[finger] = route;
  if (!taken) world_->System<Input>().PointerDown(finger, p.x, p.y);
  return taken;
}

void PointerRouter::Move(int64_t finger, const Vector2& p) {
  auto it = routes_.find(finger);
  if (it == routes_.end()) return;
  UISystem::Of(*world_).PointerMove(it->second.uiPointer, ToUi(p));
  if (it->second.toGame) world_->System<Input>().PointerMove(finger, p.x, p.y);
}

void PointerRouter::Up(int64_t finger, const Vector2& p) {
  auto it = routes_.find(finger);
  if (it == routes_.end()) return;
  UISystem::Of(*world_).PointerUp(it->second.uiPointer, ToUi(p));
  if (it->second.toGame) world_->System<Input>().PointerUp(finger, p.x, p.y);
  routes_.erase(it);
}

bool PointerRouter::Tap(int64_t finger, const Vector2& p) {
  const bool taken = UISystem::Of(*world_).Tap(ToUi(p));
  if (!taken) {
    Input& input = world_->System<Input>();
    input.PointerDown(finger, p.x, p.y);
    input.PointerUp(finger, p.x, p.y);
  }
  return taken;
}

void PointerRouter::Cancel(int64_t finger) {
  auto it = routes_.find(finger);
  if (it == routes_.end()) return;
  UISystem::Of(*world_).CancelPointer(it->second.uiPointer);
  if (it->second.toGame) world_->System<Input>().PointerCancel(finger);
  routes_.erase(it);
}

// Cancel erases the route it is given, which ends the loop; a range-for would be left standing on
// an erased entry.
void PointerRouter::CancelAll() {
  while (!routes_.empty()) Cancel(routes_.begin()->first);
}

}  // namespace engine::ui
