/*
 * Runs particle effects in a real World and checks how they emit, age, stop and freeze. Each test
 * makes its effects on new objects, sets their public fields, calls Play and steps the world, then
 * reads the live particle list and the playing and emitting flags. A step lasts 1/64 s, so times
 * such as 0.25 s are whole numbers of frames and particle counts can be compared exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/ParticleEffectSystem.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// A power of two is exact in float, so 16 steps add up to precisely 0.25 s. With 0.02 the rounding
// could move an emission or a death by a frame.
constexpr float kDt = 1.0f / 64.0f;

class ParticleEffectTest : public ::testing::Test {
 protected:
  ParticleEffect* Effect(const Vector3& at = {0, 0, 0}) {
    Object* o = world.CreateObject("Sparkle");
    o->transform()->SetPosition(at);
    return o->AddComponent<ParticleEffect>();
  }
  void Step(int frames = 1) { engine::testing::StepFrames(world, frames, kDt); }
  World world;
};

TEST_F(ParticleEffectTest, BurstPlaysOutAndThenStops) {
  ParticleEffect* fx = Effect();
  fx->burstCount = 12;
  fx->emissionRate = 0;
  fx->duration = 0.25f;
  fx->startLifetime = 0.5f;
  EXPECT_FALSE(fx->isPlaying());
  fx->Play();
  EXPECT_TRUE(fx->isPlaying());
  // This step brings the burst out. Counting it, the later checks fall after 17 and 33 steps,
  // 0.266 s and 0.516 s, each one frame past the limit it tests.
  Step();
  EXPECT_EQ(fx->particles().size(), 12u);
  Step(16);  // 0.25 s: the emission is over, the particles still fly
  EXPECT_FALSE(fx->isEmitting());
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->particles().size(), 12u);
  Step(16);  // their 0.5 s are up
  EXPECT_TRUE(fx->particles().empty());
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleEffectTest, SteadyRateEmitsItsCountOverTheDurationAndLoops) {
  ParticleEffect* fx = Effect();
  fx->emissionRate = 32;
  fx->duration = 1;
  fx->startLifetime = 10;
  fx->Play();
  // Half a second at 32 per second gives 16. The next 64 steps reach 1.5 s, but emission ends at 1
  // s with 32, and the long lifetime keeps any from dying.
  Step(32);
  EXPECT_EQ(fx->particles().size(), 16u);
  Step(64);
  EXPECT_EQ(fx->particles().size(), 32u);  // a non-looping effect emits for its duration only
  EXPECT_FALSE(fx->isEmitting());

  ParticleEffect* loop = Effect();
  loop->emissionRate = 32;
  loop->burstCount = 5;
  loop->looping = true;
  loop->startLifetime = 10;
  loop->Play();
  // The rate gives 64 in 2 s. duration keeps its default here, so the count of two bursts depends
  // on that default.
  Step(128);  // two cycles, each opening with its burst
  EXPECT_EQ(loop->particles().size(), 2u * 5u + 64u);
  EXPECT_TRUE(loop->isEmitting());
}

TEST_F(ParticleEffectTest, ParticlesFallUnderGravityAndChangeColourAndSizeOverLife) {
  ParticleEffect* fx = Effect({1, 2, 3});
  fx->burstCount = 1;
  fx->emissionRate = 0;
  fx->coneAngle = 0;  // straight up
  fx->startSpeed = 4;
  fx->gravityModifier = 1;
  fx->startLifetime = 1;
  fx->startColor = {1, 0, 0, 1};
  fx->endColor = Color{1, 0, 0, 0};
  fx->startSize = 0.2f;
  fx->endSize = 0.0f;
  fx->Play();
  Step();
  ASSERT_EQ(fx->particles().size(), 1u);
  EXPECT_EQ(fx->particles()[0].position, Vector3(1, 2, 3));
  Step(32);
  const Particle& p = fx->particles()[0];
  // 4 - 4.905 is about -0.9, so it is already falling, though still about 0.77 above its start.
  // Colour and size are halfway to their end values.
  EXPECT_NEAR(p.velocity.y, 4 - 9.81f * 0.5f, 1e-3f);
  EXPECT_NEAR(p.position.x, 1, 1e-5f);
  EXPECT_GT(p.position.y, 2);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(p.size, 0.1f, 1e-4f);
}

TEST_F(ParticleEffectTest, SameSeedGivesTheSameParticles) {
  std::vector<ParticleEffect*> fx = {Effect(), Effect(), Effect()};
  fx[2]->randomSeed = 99;
  for (ParticleEffect* e : fx) {
    e->burstCount = 20;
    e->emissionRate = 0;
    e->coneAngle = 60;
    e->emitterRadius = 0.5f;
    e->Play();
  }
  Step(10);
  ASSERT_EQ(fx[0]->particles().size(), 20u);
  bool sameAsOther = true;
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(fx[0]->particles()[i].position, fx[1]->particles()[i].position);
    sameAsOther = sameAsOther && fx[0]->particles()[i].position == fx[2]->particles()[i].position;
  }
  EXPECT_FALSE(sameAsOther);
}

TEST_F(ParticleEffectTest, StopLetsParticlesDieOutOrClearsThem) {
  ParticleEffect* fading = Effect();
  ParticleEffect* cleared = Effect();
  for (ParticleEffect* e : {fading, cleared}) {
    e->looping = true;
    e->emissionRate = 64;
    e->startLifetime = 0.5f;
    e->Play();
  }
  Step(16);
  fading->Stop();
  cleared->Stop(true);
  EXPECT_FALSE(cleared->isPlaying());
  EXPECT_TRUE(cleared->particles().empty());
  const size_t alive = fading->particles().size();
  Step();
  EXPECT_LE(fading->particles().size(), alive);  // no new ones
  EXPECT_TRUE(fading->isPlaying());
  // 41 steps since Stop are 0.64 s, longer than any 0.5 s life can last.
  Step(40);
  EXPECT_FALSE(fading->isPlaying());
}

TEST_F(ParticleEffectTest, PausedGameFreezesTheEffect) {
  ParticleEffect* fx = Effect();
  fx->looping = true;
  fx->emissionRate = 64;
  fx->Play();
  Step(8);
  // A copy, since comparing the live list with itself would prove nothing.
  const std::vector<Particle> before = fx->particles();
  world.time().timeScale = 0;
  Step(8);
  ASSERT_EQ(fx->particles().size(), before.size());
  EXPECT_EQ(fx->particles().back().position, before.back().position);
}

TEST_F(ParticleEffectTest, FinishedEffectCanDestroyItsObject) {
  ParticleEffect* fx = Effect();
  fx->burstCount = 3;
  fx->emissionRate = 0;
  fx->duration = 0.1f;
  fx->startLifetime = 0.1f;
  fx->stopAction = ParticleStopAction::Destroy;
  fx->Play();
  Step(20);
  // fx must not be used after these steps, as its object is gone; the world is asked instead.
  EXPECT_EQ(world.Find("Sparkle"), nullptr);
  EXPECT_EQ(world.System<ParticleEffectSystem>().count(), 0u);
}

}  // namespace
