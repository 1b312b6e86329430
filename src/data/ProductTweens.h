#pragma once
#include <filesystem>

#include "data/TweenData.h"

namespace game {

// The motion settings every product template carries (assets/tuning/tweens.json). Only
// `rackTween` drives moves; the others travel with the templates for later tuning.
struct ProductTweens {
  TweenData rackTween;
  TweenData customerTween;
  TweenData counterTween;
  TweenData scanTween;

  template <class V>
  void Fields(V& v) {
    v("rackTween", rackTween);
    v("customerTween", customerTween);
    v("counterTween", counterTween);
    v("scanTween", scanTween);
  }

  // Reads tuning/tweens.json under `assetsFolder`; a missing or unusable file logs one line
  // and leaves the built-in values, which keep every move short and visible.
  static ProductTweens Load(const std::filesystem::path& assetsFolder);
};

}  // namespace game
