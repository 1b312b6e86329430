#pragma once
#include "engine/ui/UIBuilder.h"

namespace game::hud {

// The band along the top edge of the store's screen that the HUD keeps for itself: the
// wallet at the left, the day header in the middle, the pause button at the right. Screens
// that fill the window (the ordering screen) start below it, so the HUD stays in sight
// beside them and never lies over their buttons. In canvas units.
constexpr float kTopBand = 130;
// How far the band's items keep from the screen's edges.
constexpr float kBandEdge = 20;
// The wallet's right end, measured from the left edge.
constexpr float kWalletEnd = 590;

// The pause button, in the band's top-right corner.
inline engine::ui::RectSpec PauseButtonPlace() {
  return engine::ui::RectSpec::At({1, 1}, {-kBandEdge, -kBandEdge}, {kTopBand - 2 * kBandEdge, kTopBand - 2 * kBandEdge});
}

// A strip across the middle of the band, `height` high, as far from both side edges as the
// wallet's end: it lies over the day header and clear of the wallet and the pause button.
inline engine::ui::RectSpec BandMiddle(float height) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -(kTopBand - height) / 2}, {-2 * (kWalletEnd + kBandEdge), height}};
}

}  // namespace game::hud
