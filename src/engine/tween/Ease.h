#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The named easing curves. Each maps the linear progress t in [0, 1] to the eased progress;
// back and elastic eases leave [0, 1] on the way and all of them end at 0 and 1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased progress of `ease` at t (t is clamped to [0, 1]).
float Evaluate(Ease ease, float t);

// Names as written in the game's data files ("OutQuad"), and back.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
