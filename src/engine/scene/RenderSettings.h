#pragma once
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/scene/ShadowQuality.h"

namespace engine {

// The sky and the light that fills the scene, changed by the game over the day, and the
// drawing quality the player chose. The renderer reads them every frame, so a change made at
// any time shows from the next frame on.
class RenderSettings : public Subsystem {
 public:
  // The settings of the current world.
  static RenderSettings& Current();

  // Sky gradient, from straight up to the horizon; below the horizon the ground colour.
  Color skyTopColor{0.33f, 0.55f, 0.86f, 1.0f};
  Color skyHorizonColor{0.80f, 0.88f, 0.95f, 1.0f};
  Color groundColor{0.42f, 0.40f, 0.37f, 1.0f};
  // Brightness of the sky ("_Exposure" of the sky material): 1.25, the day value, shows the
  // sky colours as authored; lower values darken the sky towards night.
  float exposure = 1.25f;
  // Light that reaches every surface from all around (the ambient sky colour).
  Color ambientLight{0.55f, 0.58f, 0.64f, 1.0f};
  float ambientIntensity = 1.0f;
  // Distance fog towards the horizon colour; 0 turns it off.
  float fogDensity = 0.004f;

  // Drawing quality. These stay as they are when a new scene loads.
  ShadowQuality shadowQuality = ShadowQuality::Medium;
  // Share of the window's width and height the scene is drawn at before it is stretched over
  // the window, from kMinRenderScale to 1 (other values are clamped). The UI always gets the
  // window's full size, so texts stay sharp.
  float renderScale = 1.0f;
  static constexpr float kMinRenderScale = 0.5f;
  // Shapes whose largest side is shorter than this, in scene units, cast no shadow: a shelf
  // of stock would cost the shadow map far more than its tiny shadows add.
  float shadowCasterMinSize = 0.2f;
  // Outlines drawn in the colours safe for red-green colour blindness (SignalColours).
  bool colourBlindSafe = false;

  // Named sky material values, as game scripts address them.
  void SetFloat(const char* name, float value);
  float GetFloat(const char* name) const;
};

}  // namespace engine
