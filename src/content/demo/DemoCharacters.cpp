/*
 * Places two customers and a cat in the demo room, each put together from simple shapes. Shapes
 * hang from joint objects, and a ProceduralPose on the figure's root turns those joints according
 * to its state name. A limb's shape is therefore set off from its joint, so that it swings about
 * the hip or shoulder and not about its own middle. BuildCharacters picks the places, headings and
 * states.
 */
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ProceduralPose.h"
#include "content/demo/DemoParts.h"

namespace game::demo {

using engine::Color;
using engine::PrimitiveKind;
using engine::Vector3;

namespace {

// A customer facing +Z: each limb hangs from a joint object the pose turns.
void Customer(engine::Object* root, const Vector3& at, float yaw, const Color& shirt, const char* state) {
  // Heights below are measured from the feet, so a position with y = 0 stands the figure on the
  // floor.
  engine::Object* c = Group(root, "Customer", at, {0, yaw, 0});
  const Color skin = Hex(0xE0AC8A), trousers = Hex(0x34495E), hair = Hex(0x4A3426);
  Part(c, "Torso", PrimitiveKind::Capsule, {0, 1.18f, 0}, {0.42f, 0.62f, 0.26f}, shirt);
  engine::Object* head = Group(c, "Head", {0, 1.5f, 0});
  Part(head, "Face", PrimitiveKind::Sphere, {0, 0.14f, 0}, {0.24f, 0.27f, 0.24f}, skin);
  Part(head, "Hair", PrimitiveKind::Sphere, {0, 0.2f, -0.02f}, {0.26f, 0.2f, 0.25f}, hair);
  // Side 0 is the left limb at negative x, side 1 its mirror at positive x. The joint names must
  // stay as they are for the pose to turn them.
  for (int side = 0; side < 2; ++side) {
    const float s = side == 0 ? -1.0f : 1.0f;
    engine::Object* leg = Group(c, side == 0 ? "LegL" : "LegR", {s * 0.1f, 0.86f, 0});
    // Half the length of 0.84 is 0.42, which puts the top of the leg exactly at the joint.
    Part(leg, "Leg", PrimitiveKind::Capsule, {0, -0.42f, 0}, {0.14f, 0.84f, 0.15f}, trousers);
    // The sole meets the floor: 0.86 - 0.82 - 0.04 = 0.
    Part(leg, "Shoe", PrimitiveKind::RoundedBox, {0, -0.82f, 0.04f}, {0.13f, 0.08f, 0.24f}, Hex(0x222222));
    engine::Object* arm = Group(c, side == 0 ? "ArmL" : "ArmR", {s * 0.26f, 1.38f, 0});
    Part(arm, "Sleeve", PrimitiveKind::Capsule, {0, -0.26f, 0}, {0.11f, 0.56f, 0.11f}, shirt);
    Part(arm, "Hand", PrimitiveKind::Sphere, {0, -0.56f, 0}, {0.09f, 0.09f, 0.09f}, skin);
  }
  auto* pose = c->AddComponent<engine::ProceduralPose>();
  pose->state = state;
  pose->loopSeconds = 1.1f;
  pose->normalizedTime = 0.22f;
}

// A cat facing +Z, sitting: body, head with ears, four legs and a tail.
void Cat(engine::Object* root, const Vector3& at, float yaw) {
  engine::Object* cat = Group(root, "Cat", at, {0, yaw, 0});
  const Color fur = Hex(0xF4A259), belly = Hex(0xFFF1E0);
  engine::Object* body = Group(cat, "Body", {0, 0.2f, -0.17f});  // the hip: the body leans about it
  // The capsule's long side is y, so a quarter turn about x lays it along the cat's length.
  Part(body, "Trunk", PrimitiveKind::Capsule, {0, 0.02f, 0.12f}, {0.2f, 0.42f, 0.22f}, fur, {90, 0, 0});
  Part(body, "Chest", PrimitiveKind::Sphere, {0, 0.0f, 0.26f}, {0.15f, 0.15f, 0.12f}, belly);
  // A child of the body, so it follows when the body leans; the legs and tail hang from the cat
  // itself and stay put.
  engine::Object* head = Group(body, "Head", {0, 0.14f, 0.37f});
  Part(head, "Skull", PrimitiveKind::Sphere, {0, 0, 0}, {0.2f, 0.18f, 0.18f}, fur);
  Part(head, "Muzzle", PrimitiveKind::Sphere, {0, -0.03f, 0.08f}, {0.09f, 0.06f, 0.06f}, belly);
  for (float s : {-1.0f, 1.0f}) {
    // Multiplying by s mirrors both the place and the tilt of the ears.
    Part(head, "Ear", PrimitiveKind::Cone, {s * 0.06f, 0.1f, 0}, {0.07f, 0.08f, 0.04f}, fur, {0, 0, -s * 15});
    Part(head, "Eye", PrimitiveKind::Sphere, {s * 0.045f, 0.015f, 0.085f}, {0.03f, 0.035f, 0.015f}, Hex(0x1B1B1B));
  }
  const struct {
    const char* name;
    Vector3 at;
  } legs[] = {{"LegFL", {-0.06f, 0.16f, 0.17f}}, {"LegFR", {0.06f, 0.16f, 0.17f}},
              {"LegBL", {-0.07f, 0.16f, -0.2f}}, {"LegBR", {0.07f, 0.16f, -0.2f}}};
  for (const auto& l : legs) {
    engine::Object* leg = Group(cat, l.name, l.at);
    Part(leg, "Paw", PrimitiveKind::Capsule, {0, -0.08f, 0}, {0.06f, 0.17f, 0.06f}, fur);
  }
  engine::Object* tail = Group(cat, "Tail", {0, 0.2f, -0.27f}, {35, 0, 0});
  Part(tail, "Tip", PrimitiveKind::Capsule, {0, 0, -0.14f}, {0.05f, 0.3f, 0.05f}, fur, {90, 0, 0});
  auto* pose = cat->AddComponent<engine::ProceduralPose>();
  pose->state = "Sit";
  pose->loopSeconds = 2.4f;
}

}  // namespace

// A yaw of 140 turns the walker mostly back towards -Z, the side the racks face; -70 and -80 leave
// the other two nearly side-on.
void BuildCharacters(engine::World&, engine::Object* root) {
  Customer(root, {-2.2f, 0, 2.2f}, 140, Hex(0x3A86FF), "Walk");
  Customer(root, {2.55f, 0, 1.2f}, -70, Hex(0xFF595E), "Idle");
  Cat(root, {-0.15f, 0, 0.55f}, -80);
}

}  // namespace game::demo
