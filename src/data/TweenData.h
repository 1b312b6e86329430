#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/JsonRecord.h"
#include "engine/tween/Ease.h"

namespace game {

// How an item travels when it moves (into a cabinet, to a customer, onto the counter): one
// hop or more of `jumpPower` over `moveDuration` seconds, turning to its new rotation over
// `rotateDuration`, the whole move paced by `rotateEase`. Tuned in assets/tuning/tweens.json.
struct TweenData {
  float jumpPower = 0.25f;
  int32_t jumpCount = 1;
  float moveDuration = 0.35f;
  float rotateDuration = 0.3f;
  std::string rotateEase = "OutQuad";  // an ease name as the data files write it

  // The named ease; out-quad when the name is unknown.
  engine::Ease RotateEase() const { return engine::ParseEase(rotateEase).value_or(engine::Ease::OutQuad); }

  template <class V>
  void Fields(V& v) {
    v("jumpPower", jumpPower);
    v("jumpCount", jumpCount);
    v("moveDuration", moveDuration);
    v("rotateDuration", rotateDuration);
    v("rotateEase", rotateEase);
  }
  bool operator==(const TweenData&) const = default;
};

}  // namespace game
