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
// The wallet's right end, measured from the left edge. With the day header (kHeaderWidth,
// centred) it fits the narrowest canvas the interface size leaves, 80 % of 1920 wide.
constexpr float kWalletEnd = 520;

constexpr float kHeaderWidth = 460;

// The pause button, in the band's top-right corner.
inline engine::ui::RectSpec PauseButtonPlace() {
  return engine::ui::RectSpec::At({1, 1}, {-kBandEdge, -kBandEdge}, {kTopBand - 2 * kBandEdge, kTopBand - 2 * kBandEdge});
}

// The left column under the wallet (the delivery countdown, the objective card) keeps to
// the wallet's width; the strips in the middle keep out of it on both sides.
constexpr float kColumnEnd = kWalletEnd;

// A strip across the middle of the screen, `top` below its top edge and `height` high, as
// far from both side edges as the left column's end: in the top band it lies over the day
// header and clear of the wallet and the pause button; below it, clear of the left column.
inline engine::ui::RectSpec MiddleStrip(float top, float height) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * (kColumnEnd + kBandEdge), height}};
}

// The same strip in the middle of the top band.
inline engine::ui::RectSpec BandMiddle(float height) { return MiddleStrip((kTopBand - height) / 2, height); }

}  // namespace game::hud
