/*
 * Simulates the particles of one emitter, with its run state kept in rt_. OnEnable registers the
 * effect with the world's ParticleEffectSystem and OnDisable removes it. Play restarts the cycle;
 * Simulate then ages the particles, emits new ones and calls Finish once emission has ended and
 * none are left. Because ageing comes first, new particles keep their starting values until the
 * next call.
 */
#include "engine/fx/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEffectSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kMinDuration = 1e-3f;
constexpr int kMaxCyclesPerFrame = 64;
}  // namespace

void ParticleEffect::OnEnable() {
  object()->world()->System<ParticleEffectSystem>().Add(this);
  if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
  Stop(true);
  if (auto* system = object()->world()->GetSystem<ParticleEffectSystem>()) system->Remove(this);
}

// The seed's lowest bit is forced to 1, since the generator in Random would stay at 0 for good.
// Particles from an earlier play are kept.
void ParticleEffect::Play() {
  // Each play draws its own numbers, in the same order on every run.
  rt_.rng = (randomSeed ^ (0x9E3779B9u * ++rt_.plays)) | 1u;
  rt_.playing = rt_.emitting = rt_.cycleStart = true;
  rt_.cycleTime = 0;
  rt_.carry = 0;
}

// Without clear, living particles last out their time and Simulate calls Finish after the last.
// With clear, Clear finds emitting already false and ends the play at once, so stopAction is not
// applied.
void ParticleEffect::Stop(bool clear) {
  rt_.emitting = false;
  if (clear) Clear();
}

void ParticleEffect::Clear() {
  rt_.particles.clear();
  if (!rt_.emitting) rt_.playing = false;
}

float ParticleEffect::Random() {
  // xorshift32: small, fast and the same everywhere.
  uint32_t x = rt_.rng;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rt_.rng = x;
  // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::Emit(int count) {
  const Transform* t = transform();
  const Vector3 origin = t->position();
  const Quaternion rot = t->rotation();
  // coneAngle is measured from the axis: 0 sends particles straight along local up, 90 covers a
  // half sphere and 180 the whole one.
  const float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
  for (int i = 0; i < count && static_cast<int>(rt_.particles.size()) < maxParticles; ++i) {
    // Uniform over the cone's cap around local up.
    const float cosTheta = 1.0f - Random() * (1.0f - cosCone);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random() * 2.0f * glm::pi<float>();
    const Vector3 dir = rot * Vector3(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    // Uniform inside the emitter's sphere.
    const float z = Random() * 2.0f - 1.0f, a = Random() * 2.0f * glm::pi<float>();
    // The cube root evens out the volume: a draw of 0.125 gives half the radius, and that inner
    // ball holds an eighth of the sphere.
    const float r = emitterRadius * std::cbrt(Random()), s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Particle p;
    p.position = origin + r * Vector3(s * std::cos(a), z, s * std::sin(a));
    p.velocity = dir * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(1e-3f, startLifetime);
    rt_.particles.push_back(p);
  }
}

void ParticleEffect::Age(float dt) {
  const Vector3 g(0, -kGravity * gravityModifier, 0);
  const Color endC = endColor.value_or(startColor);
  const float endS = endSize.value_or(startSize);
  for (Particle& p : rt_.particles) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    const float k = std::min(1.0f, p.age / p.lifetime);
    p.color = math::LerpColor(startColor, endC, k);
    p.size = startSize + (endS - startSize) * k;
  }
  auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
  rt_.particles.erase(std::remove_if(rt_.particles.begin(), rt_.particles.end(), dead), rt_.particles.end());
}

void ParticleEffect::EmitOver(float dt) {
  const float cycle = std::max(kMinDuration, duration);
  float left = dt;
  for (int cycles = 0; rt_.emitting && left > 0 && cycles < kMaxCyclesPerFrame; ) {
    if (rt_.cycleStart) {
      Emit(burstCount);
      rt_.cycleStart = false;
    }
    const float part = std::min(left, cycle - rt_.cycleTime);
    // At 10 a second, a part of 0.25 s adds 2.5: two are emitted and 0.5 is carried over, so low
    // rates still emit when frames are short.
    rt_.carry += std::max(0.0f, emissionRate) * part;
    const int n = static_cast<int>(rt_.carry);
    rt_.carry -= static_cast<float>(n);
    Emit(n);
    rt_.cycleTime += part;
    left -= part;
    if (rt_.cycleTime < cycle - 1e-6f) continue;
    ++cycles;
    if (looping) {
      rt_.cycleTime = 0;
      rt_.cycleStart = true;
    } else {
      rt_.cycleTime = cycle;
      rt_.emitting = false;
    }
  }
}

void ParticleEffect::Simulate(float dt) {
  if (!rt_.playing || dt <= 0) return;
  Age(dt);
  EmitOver(dt);
  if (!rt_.emitting && rt_.particles.empty()) Finish();
}

void ParticleEffect::Finish() {
  rt_.playing = false;
  switch (stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: object()->SetActive(false); break;
    case ParticleStopAction::Destroy: object()->world()->Destroy(object()); break;
  }
}

}  // namespace engine
