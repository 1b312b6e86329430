#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fx/Particle.h"

namespace engine {

// What an effect does with its object once it has finished playing.
enum class ParticleStopAction { None, Disable, Destroy };

// A particle effect: while playing it emits particles from its object (a burst at the start
// of each cycle plus a steady rate) into a cone around the object's up axis, and simulates
// them in world space once per frame (after LateUpdate). The renderer draws particles() as
// they are. The same seed and frame times give the same particles.
//
// A non-looping effect emits for `duration` seconds; it stays playing until its last
// particle has died, then stopAction applies.
class ParticleEffect : public ComponentT<ParticleEffect> {
 public:
  float duration = 1.0f;  // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = false;  // plays whenever the component is enabled
  float emissionRate = 10.0f;  // particles per second while emitting
  int burstCount = 0;          // particles at the start of each cycle
  int maxParticles = 1000;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.1f;
  std::optional<float> endSize;  // size at the end of a particle's life (unset: startSize)
  Color startColor = Color::White();
  std::optional<Color> endColor;  // colour at the end of a particle's life (unset: startColor)
  float gravityModifier = 0;      // times 9.81 units/s² downwards
  float coneAngle = 25.0f;        // degrees around the object's up axis
  float emitterRadius = 0;        // particles start anywhere in this sphere
  uint32_t randomSeed = 1;
  bool unscaledTime = false;
  ParticleStopAction stopAction = ParticleStopAction::None;

  // Starts from the beginning (existing particles live on).
  void Play();
  // Stops emitting; the live particles fade out unless `clear` removes them at once.
  void Stop(bool clear = false);
  void Clear();
  bool isPlaying() const { return rt_.playing; }
  bool isEmitting() const { return rt_.emitting; }
  // Seconds into the current emission cycle.
  float time() const { return rt_.cycleTime; }
  const std::vector<Particle>& particles() const { return rt_.particles; }

  // One frame of `dt` seconds: moves and ages the particles, then emits.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Runtime state, never copied with a template.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool cycleStart = false;
    float cycleTime = 0;
    float carry = 0;  // fraction of a particle owed by the steady rate
    uint32_t rng = 1;
    uint32_t plays = 0;
  };

  float Random();
  void Emit(int count);
  void Age(float dt);
  void EmitOver(float dt);
  void Finish();

  Runtime rt_;
};

}  // namespace engine
