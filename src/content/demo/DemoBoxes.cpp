#include "engine/core/World.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/NavigationMarker.h"
#include "engine/scene/Outline.h"
#include "engine/scene/ProceduralPose.h"
#include "content/demo/DemoParts.h"

namespace game::demo {

using engine::PrimitiveKind;
using engine::Vector3;

namespace {

const engine::Color kCardboard = Hex(0xC49A6C);

// A delivery box: walls, a bottom and two top flaps hinged at the long edges ("LidL",
// "LidR"), so that the pose can open them.
engine::Object* Box(engine::Object* parent, const char* name, const Vector3& at, float yaw, const Vector3& size) {
  engine::Object* box = Group(parent, name, at, {0, yaw, 0});
  const float w = size.x, h = size.y, d = size.z, t = 0.012f;
  auto wall = [&](const char* n, const Vector3& p, const Vector3& s) {
    auto* m = Part(box, n, PrimitiveKind::Box, p, s, kCardboard);
    m->material.texture = "cardboard";
    m->material.textureScale = {4, 3};
  };
  wall("Front", {0, h / 2, -d / 2 + t / 2}, {w, h, t});
  wall("Back", {0, h / 2, d / 2 - t / 2}, {w, h, t});
  wall("Left", {-w / 2 + t / 2, h / 2, 0}, {t, h, d - 2 * t});
  wall("Right", {w / 2 - t / 2, h / 2, 0}, {t, h, d - 2 * t});
  wall("Bottom", {0, t / 2, 0}, {w - 2 * t, t, d - 2 * t});
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    engine::Object* hinge = Group(box, side == 0 ? "LidL" : "LidR", {sign * w / 2, h, 0});
    auto* flap = Part(hinge, "Flap", PrimitiveKind::Box, {-sign * w / 4, t / 2, 0}, {w / 2, t, d}, kCardboard);
    flap->material.texture = "cardboard";
    flap->material.textureScale = {2, 3};
  }
  Part(box, "Label", PrimitiveKind::Box, {w * 0.2f, h * 0.55f, -d / 2 - 0.001f}, {w * 0.3f, h * 0.3f, 0.002f}, Hex(0xFFFFFF));
  return box;
}

}  // namespace

void BuildBoxes(engine::World&, engine::Object* root) {
  // A closed box, taped, outlined as the aim rests on it.
  engine::Object* closed = Box(root, "DeliveryBox", {0.55f, 0, 1.5f}, 18, {0.62f, 0.42f, 0.46f});
  Part(closed, "Tape", PrimitiveKind::Box, {0, 0.426f, 0}, {0.09f, 0.004f, 0.47f}, Hex(0xE8D9B0));
  auto* outline = closed->AddComponent<engine::Outline>();
  outline->outlineColor = engine::Color::Green();
  outline->outlineWidth = 4;
  auto* marker = closed->AddComponent<engine::NavigationMarker>();
  marker->worldOffset = {0, 0.8f, 0};
  marker->color = Hex(0x4CD964);

  // An opened box, flaps folded out, with a sparkle of particles rising from it.
  engine::Object* open = Box(root, "OpenBox", {-0.8f, 0, 1.15f}, -24, {0.56f, 0.36f, 0.42f});
  auto* pose = open->AddComponent<engine::ProceduralPose>();
  pose->state = "BoxOpen";
  pose->normalizedTime = 1;
  for (int i = 0; i < 4; ++i)
    Part(open, "Can", PrimitiveKind::Cylinder, {-0.15f + 0.1f * static_cast<float>(i), 0.27f, 0.02f}, {0.09f, 0.12f, 0.09f},
         Hex(0x17BEBB));
  engine::Object* sparkle = Group(open, "Sparkle", {0, 0.4f, 0});
  auto* fx = sparkle->AddComponent<engine::ParticleEffect>();
  fx->looping = true;
  fx->playOnAwake = true;
  fx->emissionRate = 18;
  fx->burstCount = 12;
  fx->startLifetime = 1.4f;
  fx->startSpeed = 0.45f;
  fx->startSize = 0.05f;
  fx->endSize = 0.0f;
  fx->startColor = Hex(0xFFE066);
  fx->endColor = Hex(0xFFFFFF, 0);
  fx->coneAngle = 30;
  fx->emitterRadius = 0.15f;
  fx->gravityModifier = -0.05f;
  fx->Play();  // the effect woke before it was set up

  // The shop's door, behind the player: its marker waits at the screen edge.
  engine::Object* door = Group(root, "Door", {0, 1.0f, -5.0f});
  auto* doorMarker = door->AddComponent<engine::NavigationMarker>();
  doorMarker->color = Hex(0x5BC0EB);
  doorMarker->worldOffset = {0, 0, 0};
}

}  // namespace game::demo
