/*
 * Builds the store's animals from primitive shapes, with no model files. A product type picks a
 * row of sizes and colours from a table, the row's species picks a drawing function, and that
 * function hangs shapes under named joints such as Body, Head and Tail. BuildAnimalModel then adds
 * an animator with a pose component to the model, and for products of pet storage also the health
 * and behaviour components. AnimalModelSize answers from the same table without building anything,
 * so its formulas must follow the drawing functions when those change.
 */
#include "content/store/AnimalModels.h"

#include "animals/AnimalHealth.h"
#include "animals/AnimalStateManager.h"
#include "data/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ProceduralPose.h"
#include "engine/scene/ShapeBuilder.h"

namespace game {

using engine::Color;
using engine::PrimitiveKind;
using engine::Vector3;
using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;

namespace {

// Chooses the drawing function in Draw. Kitten, Puppy, Rabbit, Hamster and GuineaPig share
// FourLegged, which makes small changes for some of them.
enum class Species { Kitten, Puppy, Rabbit, Hamster, GuineaPig, Fish, Bird, Lizard, Snake, Turtle };
// Not only ears: a lizard with anything but None gets a crest along its back, and a bird with Long
// gets one on its head.
enum class Ears { Pointed, Floppy, Long, Round, None };
enum class Tail { Long, Curly, Stub, Puff, None };
enum class Fins { Round, Tall, Long, Flowing };

// One animal's figure: its build and colours. Sizes are of the standing animal; pets of a
// cage share 60 cm of floor, birds a perch, fish a tank.
struct Figure {
  Product_Type type;
  Species species;
  // In metres. A fish has no legs, so its drawing reads `legs` as the height of the body; the
  // snake's is 0 and goes unused.
  float length, width, legs;  // body length and width, hip height
  // Written as 0xRRGGBB and turned into colours by Hex when drawn.
  unsigned fur, belly, mark;  // main colour, underside, markings (spots, stripes, ears)
  Ears ears = Ears::None;
  Tail tail = Tail::None;
  // Only fish read this, but the rows are filled by position, so a row that sets `spots` has to
  // name the fins too, whatever the species.
  Fins fins = Fins::Round;
  // Fish draw them as bands around the body. Snakes, birds and the turtle do not read this flag,
  // as their markings are part of the figure.
  bool spots = false;  // patches of the mark colour on the back
};

// One row for each product type, in the field order of Figure; the trailing fields may be left out
// and take their defaults. A new animal needs a row here, or it is drawn as the grey kitten below.
constexpr Figure kFigures[] = {
    {Product_Type::Pet_1, Species::Puppy, 0.28f, 0.12f, 0.1f, 0xE8C39E, 0xFFFFFF, 0x5D4037, Ears::Floppy, Tail::Long, Fins::Round, true},   // beagle
    {Product_Type::Pet_2, Species::Puppy, 0.22f, 0.12f, 0.08f, 0xE6C9A8, 0xF3E5D0, 0x3E2723, Ears::Floppy, Tail::Curly},  // pug
    {Product_Type::Pet_3, Species::Puppy, 0.3f, 0.12f, 0.11f, 0x90A4AE, 0xFFFFFF, 0x37474F, Ears::Pointed, Tail::Curly},  // husky
    {Product_Type::Pet_4, Species::Puppy, 0.3f, 0.12f, 0.06f, 0xE59B4C, 0xFFFFFF, 0xC26A2B, Ears::Pointed, Tail::Stub},   // corgi
    {Product_Type::Pet_5, Species::Puppy, 0.3f, 0.11f, 0.11f, 0xFAFAFA, 0xFFFFFF, 0x212121, Ears::Floppy, Tail::Long, Fins::Round, true},  // dalmatian
    {Product_Type::Pet_6, Species::Puppy, 0.24f, 0.12f, 0.1f, 0xF5EEE6, 0xFFFFFF, 0xE0D5C8, Ears::Floppy, Tail::Puff},   // poodle
    {Product_Type::Pet_7, Species::Kitten, 0.24f, 0.1f, 0.08f, 0xD9A066, 0xFFF1E0, 0x8D5524, Ears::Pointed, Tail::Long, Fins::Round, true},  // tabby
    {Product_Type::Pet_8, Species::Kitten, 0.24f, 0.1f, 0.08f, 0xF3E9DC, 0xFFFFFF, 0x4E342E, Ears::Pointed, Tail::Long},  // siamese
    {Product_Type::Pet_9, Species::Kitten, 0.23f, 0.12f, 0.07f, 0xFAF3EA, 0xFFFFFF, 0xBCAAA4, Ears::Pointed, Tail::Puff},  // persian
    {Product_Type::Pet_10, Species::Kitten, 0.24f, 0.1f, 0.08f, 0x2B2B2B, 0x3A3A3A, 0x1A1A1A, Ears::Pointed, Tail::Long},  // black kitten
    {Product_Type::Pet_11, Species::Rabbit, 0.24f, 0.13f, 0.06f, 0xBFA58A, 0xFFFFFF, 0xF8BBD0, Ears::Long, Tail::Puff},  // rabbit
    {Product_Type::Pet_12, Species::Hamster, 0.11f, 0.08f, 0.025f, 0xE9B872, 0xFFF8E1, 0xF8BBD0, Ears::Round, Tail::None},  // hamster
    {Product_Type::Pet_13, Species::GuineaPig, 0.18f, 0.11f, 0.03f, 0x8D6E63, 0xFFFFFF, 0xFFFFFF, Ears::Round, Tail::None, Fins::Round, true},  // guinea pig
    {Product_Type::Raptile_1, Species::Lizard, 0.2f, 0.06f, 0.03f, 0xF4D35E, 0xFFF3C4, 0x4A3B2A, Ears::None, Tail::Long, Fins::Round, true},  // leopard gecko
    {Product_Type::Raptile_2, Species::Lizard, 0.26f, 0.09f, 0.035f, 0xC8A165, 0xE8D3A8, 0x8A6A3B, Ears::Pointed, Tail::Long},  // bearded dragon
    {Product_Type::Raptile_3, Species::Lizard, 0.3f, 0.07f, 0.04f, 0x5DBB63, 0xA5D6A7, 0x2E7D32, Ears::Long, Tail::Long},  // green iguana
    {Product_Type::Raptile_4, Species::Snake, 0.22f, 0.035f, 0.0f, 0xE0703A, 0xF6D2B8, 0xB23A1E, Ears::None, Tail::Long, Fins::Round, true},  // corn snake
    {Product_Type::Raptile_5, Species::Turtle, 0.18f, 0.14f, 0.03f, 0x6D8B3A, 0xD9C27A, 0x4E342E},  // box turtle
    {Product_Type::Parrot_1, Species::Bird, 0.1f, 0.06f, 0.02f, 0x7CC242, 0xF4E04D, 0x2C7BE5, Ears::None, Tail::Long},  // budgie
    {Product_Type::Parrot_2, Species::Bird, 0.13f, 0.07f, 0.02f, 0xB0B0B0, 0xF7E27A, 0xF28C38, Ears::Long, Tail::Long},  // cockatiel
    {Product_Type::Fish_1, Species::Fish, 0.1f, 0.035f, 0.06f, 0xF28C28, 0xF9B872, 0xFFFFFF, Ears::None, Tail::Long, Fins::Round},  // goldfish
    {Product_Type::Fish_2, Species::Fish, 0.06f, 0.02f, 0.03f, 0x9AD1D4, 0xE0F2F1, 0xE84A5F, Ears::None, Tail::Long, Fins::Flowing},  // guppy
    {Product_Type::Fish_3, Species::Fish, 0.05f, 0.015f, 0.022f, 0x1E88E5, 0xE0E0E0, 0xE53935, Ears::None, Tail::Long, Fins::Round, true},  // neon tetra
    {Product_Type::Fish_4, Species::Fish, 0.08f, 0.025f, 0.045f, 0x8E24AA, 0xCE93D8, 0x3949AB, Ears::None, Tail::Long, Fins::Flowing},  // betta
    {Product_Type::Fish_5, Species::Fish, 0.08f, 0.02f, 0.11f, 0xE0E0E0, 0xFFFFFF, 0x212121, Ears::None, Tail::Long, Fins::Tall, true},  // angelfish
    {Product_Type::Fish_6, Species::Fish, 0.08f, 0.03f, 0.045f, 0xFF7F11, 0xFFA94D, 0xFFFFFF, Ears::None, Tail::Long, Fins::Round, true},  // clownfish
    {Product_Type::Fish_7, Species::Fish, 0.14f, 0.04f, 0.05f, 0xFAFAFA, 0xFFFFFF, 0xE53935, Ears::None, Tail::Long, Fins::Long, true},  // koi
    {Product_Type::Fish_8, Species::Fish, 0.1f, 0.025f, 0.1f, 0x26A69A, 0x80CBC4, 0xFF8A65, Ears::None, Tail::Long, Fins::Tall, true},  // discus
};

constexpr Figure kUnknown = {Product_Type::None, Species::Kitten, 0.24f, 0.1f, 0.08f, 0x9E9E9E, 0xEEEEEE, 0x616161,
                             Ears::Pointed, Tail::Long};

// The first matching row wins. The reference points into constant data, so callers may keep it.
const Figure& FigureOf(Product_Type type) {
  for (const Figure& f : kFigures)
    if (f.type == type) return f;
  return kUnknown;
}

// Adds a mirrored pair of glossy dark eyes at x plus and minus `spread`, flattened along z so that
// they sit on the face like buttons.
void Eyes(engine::Object* head, float spread, float y, float z, float size) {
  for (float s : {-1.0f, 1.0f})
    Part(head, "Eye", PrimitiveKind::Sphere, {s * spread, y, z}, {size, size * 1.1f, size * 0.6f}, Hex(0x1B1B1B))
        ->material.smoothness = 0.9f;
}

// Every offset and size is a share of `skull`, so one set of numbers fits a hamster and a husky.
// `s` is the side, and it mirrors both the position and the roll of the ear.
void AddEars(engine::Object* head, const Figure& f, float skull) {
  const Color mark = Hex(f.mark), fur = Hex(f.fur);
  for (float s : {-1.0f, 1.0f}) {
    switch (f.ears) {
      case Ears::Pointed:
        // Kittens have ears in the fur colour, while other species with pointed ears, such as the
        // husky and corgi, get the mark colour.
        Part(head, "Ear", PrimitiveKind::Cone, {s * skull * 0.3f, skull * 0.5f, -skull * 0.05f},
             {skull * 0.35f, skull * 0.42f, skull * 0.18f}, f.species == Species::Kitten ? fur : mark, {0, 0, -s * 15});
        break;
      case Ears::Floppy:
        Part(head, "Ear", PrimitiveKind::Capsule, {s * skull * 0.5f, -skull * 0.05f, -skull * 0.05f},
             {skull * 0.22f, skull * 0.6f, skull * 0.3f}, mark, {0, 0, s * 12});
        break;
      case Ears::Long:
        Part(head, "Ear", PrimitiveKind::Capsule, {s * skull * 0.18f, skull * 0.85f, -skull * 0.1f},
             {skull * 0.22f, skull * 0.9f, skull * 0.1f}, fur, {-10, 0, -s * 8});
        break;
      case Ears::Round:
        Part(head, "Ear", PrimitiveKind::Sphere, {s * skull * 0.35f, skull * 0.4f, -skull * 0.05f},
             {skull * 0.3f, skull * 0.3f, skull * 0.12f}, mark);
        break;
      case Ears::None: break;
    }
  }
}

// Hangs the tail from a group at the rear of the trunk. The shapes lie behind the group's origin,
// so turning the group swings the tail from its root.
void AddTail(engine::Object* root, const Figure& f, float hip) {
  if (f.tail == Tail::None) return;
  const float l = f.length;
  // A curly tail tilts the opposite way to the others.
  engine::Object* tail = Group(root, "Tail", {0, hip + f.width * 0.2f, -l * 0.48f}, {f.tail == Tail::Curly ? -40.0f : 35.0f, 0, 0});
  switch (f.tail) {
    case Tail::Long:
      Part(tail, "Tip", PrimitiveKind::Capsule, {0, 0, -l * 0.3f}, {f.width * 0.22f, l * 0.65f, f.width * 0.22f},
           Hex(f.fur), {90, 0, 0});
      break;
    case Tail::Curly:
      Part(tail, "Curl", PrimitiveKind::Sphere, {0, 0, -f.width * 0.2f}, {f.width * 0.4f, f.width * 0.4f, f.width * 0.4f},
           Hex(f.fur));
      break;
    case Tail::Stub:
      Part(tail, "Stub", PrimitiveKind::Sphere, {0, 0, -f.width * 0.1f}, {f.width * 0.3f, f.width * 0.3f, f.width * 0.3f},
           Hex(f.fur));
      break;
    case Tail::Puff:
      Part(tail, "Puff", PrimitiveKind::Sphere, {0, 0, -f.width * 0.15f}, {f.width * 0.5f, f.width * 0.5f, f.width * 0.5f},
           Hex(f.belly));
      break;
    case Tail::None: break;
  }
}

// Kittens, puppies, rabbit, hamster, guinea pig: a trunk hinged at the hip with the head on
// it, four legs and a tail, as the sitting and lying poses expect.
void FourLegged(engine::Object* root, const Figure& f) {
  // Hip is the height of the trunk's middle, slightly less than half a body width above the legs.
  // For the beagle it is 0.1 + 0.12 * 0.45 = 0.154.
  const float l = f.length, w = f.width, hip = f.legs + w * 0.45f;
  const bool rodent = f.species == Species::Hamster || f.species == Species::GuineaPig;
  // The joint sits at the rear, 0.38 of the length behind the centre, and the trunk is pushed
  // forward by the same amount. The trunk thus stays centred on the model while a turn of the
  // joint lifts the chest and head together.
  engine::Object* body = Group(root, "Body", {0, hip, -l * 0.38f});
  // A capsule stands along y, so the length goes into the second size and the 90 degree turn lays
  // it along z.
  Part(body, "Trunk", PrimitiveKind::Capsule, {0, 0, l * 0.38f}, {w, l, w * (rodent ? 1.15f : 1.0f)}, Hex(f.fur), {90, 0, 0});
  Part(body, "Belly", PrimitiveKind::Capsule, {0, -w * 0.22f, l * 0.4f}, {w * 0.7f, l * 0.7f, w * 0.6f}, Hex(f.belly),
       {90, 0, 0});
  if (f.spots)
    for (int i = 0; i < 3; ++i)
      Part(body, "Spot", PrimitiveKind::Sphere, {(i - 1) * w * 0.18f, w * 0.42f, l * (0.2f + 0.2f * i)},
           {w * 0.35f, w * 0.12f, w * 0.35f}, Hex(f.mark));
  // Rodents get a rounder look: a stouter trunk, and a head barely above the trunk's middle
  // instead of raised on a neck.
  const float skull = w * (rodent ? 1.05f : 1.15f);
  engine::Object* head = Group(body, "Head", {0, w * (rodent ? 0.1f : 0.55f), l * 0.38f + l * 0.45f});
  Part(head, "Skull", PrimitiveKind::Sphere, {0, 0, 0}, {skull, skull * 0.92f, skull}, Hex(f.fur));
  const float snout = f.species == Species::Puppy ? 0.55f : 0.4f;
  Part(head, "Muzzle", PrimitiveKind::Sphere, {0, -skull * 0.15f, skull * 0.4f}, {skull * snout, skull * 0.38f, skull * 0.4f},
       Hex(f.belly));
  Part(head, "Nose", PrimitiveKind::Sphere, {0, -skull * 0.06f, skull * 0.6f}, Vector3(skull * 0.12f), Hex(0x3E2723));
  Eyes(head, skull * 0.2f, skull * 0.1f, skull * 0.43f, skull * 0.14f);
  AddEars(head, f, skull);
  const float legW = w * 0.32f;
  // x and z are only signs here, -1 for left or back, and are scaled by the body's width and
  // length below.
  const struct {
    const char* name;
    float x, z;
  } legs[] = {{"LegFL", -1, 1}, {"LegFR", 1, 1}, {"LegBL", -1, -1}, {"LegBR", 1, -1}};
  for (const auto& leg : legs) {
    engine::Object* joint = Group(root, leg.name, {leg.x * w * 0.3f, hip - w * 0.2f, leg.z * l * 0.32f});
    // The leg is as long as its joint is high, so it ends on the floor at y 0. For the beagle that
    // is 0.154 - 0.024 = 0.13.
    const float reach = hip - w * 0.2f;
    Part(joint, "Paw", PrimitiveKind::Capsule, {0, -reach / 2, 0}, {legW, reach, legW}, Hex(f.fur));
  }
  AddTail(root, f, hip);
}

// Four legs hung from the hips and shoulders, splayed outwards by `slant` degrees.
struct Stance {
  // Filled by position in Lizard and Turtle, so the order of these fields matters. `hip` is the
  // height of the joints, `outward` moves the foot sideways from its joint.
  float spreadX, spreadZ, hip, thickness, length, outward, slant;
};

// Takes the side and the end from the letters of the joint's name: "LegBR" gives x 1 for right and
// z -1 for back. A name of another form would put the leg in the wrong place.
void Feet(engine::Object* root, const Stance& s, const Color& colour) {
  for (const char* name : {"LegFL", "LegFR", "LegBL", "LegBR"}) {
    const float x = name[4] == 'L' ? -1.0f : 1.0f, z = name[3] == 'F' ? 1.0f : -1.0f;
    engine::Object* joint = Group(root, name, {x * s.spreadX, s.hip, z * s.spreadZ});
    Part(joint, "Foot", PrimitiveKind::Capsule, {x * s.outward, -s.hip / 2, 0}, {s.thickness, s.length, s.thickness}, colour,
         {0, 0, -x * s.slant});
  }
}

// Gecko, bearded dragon, iguana: a low body, legs out to the sides and a long tail.
void Lizard(engine::Object* root, const Figure& f) {
  // The ear style only switches the row of five cones along the back; which style it is makes no
  // difference to a lizard.
  const float l = f.length, w = f.width, hip = f.legs + w * 0.3f;
  engine::Object* body = Group(root, "Body", {0, hip, -l * 0.3f});
  Part(body, "Trunk", PrimitiveKind::Capsule, {0, 0, l * 0.3f}, {w, l * 0.7f, w * 0.6f}, Hex(f.fur), {90, 0, 0});
  Part(body, "Belly", PrimitiveKind::Capsule, {0, -w * 0.18f, l * 0.3f}, {w * 0.8f, l * 0.6f, w * 0.3f}, Hex(f.belly),
       {90, 0, 0});
  // Four spots zigzag along the back, at x minus and plus 0.2 of the width in turn.
  if (f.spots)
    for (int i = 0; i < 4; ++i)
      Part(body, "Spot", PrimitiveKind::Sphere, {((i % 2) - 0.5f) * w * 0.4f, w * 0.25f, l * (0.12f + 0.12f * i)},
           {w * 0.25f, w * 0.1f, w * 0.25f}, Hex(f.mark));
  // The dragon's spiny beard and the iguana's crest come through the ear style.
  if (f.ears != Ears::None)
    for (int i = 0; i < 5; ++i)
      Part(body, "Crest", PrimitiveKind::Cone, {0, w * 0.3f, l * (0.05f + 0.1f * i)}, {w * 0.12f, w * 0.35f, w * 0.12f},
           Hex(f.mark));
  engine::Object* head = Group(body, "Head", {0, w * 0.05f, l * 0.72f});
  Part(head, "Skull", PrimitiveKind::Sphere, {0, 0, w * 0.3f}, {w * 0.8f, w * 0.55f, w * 1.1f}, Hex(f.fur));
  Eyes(head, w * 0.3f, w * 0.12f, w * 0.4f, w * 0.16f);
  // The legs lean out by 25 degrees, so they are made a little longer than the hip is high to
  // reach the floor. For the gecko, 0.054 at that slant spans about 0.049 of the 0.048 needed.
  Feet(root, {w * 0.45f, l * 0.25f, hip, w * 0.22f, hip + w * 0.1f, w * 0.12f, 25}, Hex(f.fur));
  engine::Object* tail = Group(root, "Tail", {0, hip, -l * 0.3f}, {8, 0, 0});
  // The turn of -90 lays the cone down with its tip to the rear; the fish's tail uses +90, which
  // puts the wide end there.
  Part(tail, "Tip", PrimitiveKind::Cone, {0, 0, -l * 0.35f}, {w * 0.5f, l * 0.75f, w * 0.4f}, Hex(f.fur), {-90, 0, 0});
}

// A snake lying in loose curves: a chain of body pieces with the head raised.
void Snake(engine::Object* root, const Figure& f) {
  const float w = f.width;
  engine::Object* body = Group(root, "Body", {0, w / 2, 0});
  // Positions of the body pieces for a snake of length 0.22. They are scaled by length / 0.22
  // below, while the head and tail offsets are fixed numbers written for that same length, so a
  // longer snake needs those adjusted as well.
  const Vector3 path[] = {{-0.06f, 0, -0.07f}, {0.0f, 0, -0.09f}, {0.06f, 0, -0.06f}, {0.07f, 0, 0.0f},
                          {0.03f, 0, 0.05f},   {-0.04f, 0, 0.05f}, {-0.06f, 0, 0.0f}};
  for (size_t i = 0; i < std::size(path); ++i)
    Part(body, "Coil", PrimitiveKind::Sphere, path[i] * (f.length / 0.22f), {w * 1.3f, w, w * 1.3f},
         Hex(i % 2 == 0 ? f.fur : f.mark));
  engine::Object* head = Group(body, "Head", {-0.03f, w * 0.9f, 0.02f});
  Part(head, "Skull", PrimitiveKind::Sphere, {0, 0, w * 0.4f}, {w * 1.2f, w * 0.8f, w * 1.7f}, Hex(f.fur));
  Eyes(head, w * 0.35f, w * 0.2f, w * 0.8f, w * 0.25f);
  engine::Object* tail = Group(root, "Tail", {-0.06f, w / 2, -0.07f});
  Part(tail, "Tip", PrimitiveKind::Cone, {-w, 0, -w}, {w * 0.7f, w * 3, w * 0.7f}, Hex(f.mark), {-90, -45, 0});
}

// A turtle: a domed shell over four stubby legs and a head.
void Turtle(engine::Object* root, const Figure& f) {
  // The shell takes the place of the trunk. The joints get a slant of 0, so the legs stand
  // straight down.
  const float l = f.length, w = f.width, hip = f.legs + 0.02f;
  engine::Object* body = Group(root, "Body", {0, hip, 0});
  Part(body, "Shell", PrimitiveKind::Sphere, {0, w * 0.2f, 0}, {w, w * 0.65f, l}, Hex(f.fur))->material.smoothness = 0.5f;
  for (int i = 0; i < 3; ++i)
    Part(body, "Plate", PrimitiveKind::Sphere, {0, w * 0.5f, (i - 1) * l * 0.25f}, {w * 0.35f, w * 0.1f, l * 0.2f},
         Hex(f.mark));
  Part(body, "Underside", PrimitiveKind::Cylinder, {0, 0, 0}, {w * 0.95f, 0.012f, l * 0.95f}, Hex(f.belly));
  engine::Object* head = Group(body, "Head", {0, w * 0.1f, l * 0.5f});
  Part(head, "Skull", PrimitiveKind::Sphere, {0, 0, w * 0.12f}, {w * 0.35f, w * 0.3f, w * 0.4f}, Hex(f.belly));
  Eyes(head, w * 0.1f, w * 0.06f, w * 0.27f, w * 0.06f);
  Feet(root, {w * 0.38f, l * 0.32f, hip, w * 0.2f, hip + 0.01f, 0, 0}, Hex(f.belly));
  engine::Object* tail = Group(root, "Tail", {0, hip, -l * 0.5f});
  Part(tail, "Tip", PrimitiveKind::Cone, {0, 0, -w * 0.08f}, {w * 0.1f, w * 0.2f, w * 0.1f}, Hex(f.belly), {-90, 0, 0});
}

// A budgie or cockatiel upright on its perch: egg-shaped body, wings, a long tail.
void Bird(engine::Object* root, const Figure& f) {
  // The body joint is at the top of the legs and the trunk rises along y from it, unlike the other
  // animals, whose bodies run along z.
  const float l = f.length, w = f.width, hip = f.legs;
  engine::Object* body = Group(root, "Body", {0, hip, 0});
  Part(body, "Trunk", PrimitiveKind::Sphere, {0, l * 0.4f, 0}, {w, l * 0.8f, w * 1.1f}, Hex(f.fur), {-15, 0, 0});
  Part(body, "Breast", PrimitiveKind::Sphere, {0, l * 0.42f, w * 0.2f}, {w * 0.8f, l * 0.5f, w * 0.7f}, Hex(f.belly));
  for (float s : {-1.0f, 1.0f})
    Part(body, "Wing", PrimitiveKind::Sphere, {s * w * 0.45f, l * 0.38f, -w * 0.1f}, {w * 0.2f, l * 0.6f, w * 0.8f},
         Hex(f.mark), {-20, 0, 0});
  engine::Object* head = Group(body, "Head", {0, l * 0.85f, w * 0.1f});
  Part(head, "Skull", PrimitiveKind::Sphere, {0, 0, 0}, Vector3(w * 0.85f), Hex(f.belly));
  // Turning the cone by 100 degrees points the beak forward and 10 degrees down.
  Part(head, "Beak", PrimitiveKind::Cone, {0, -w * 0.08f, w * 0.42f}, {w * 0.22f, w * 0.3f, w * 0.22f}, Hex(0xF5CBA7),
       {100, 0, 0});
  Part(head, "Cheek", PrimitiveKind::Sphere, {0, -w * 0.12f, w * 0.2f}, {w * 0.9f, w * 0.25f, w * 0.5f}, Hex(f.mark));
  Eyes(head, w * 0.3f, w * 0.06f, w * 0.3f, w * 0.14f);
  if (f.ears == Ears::Long)  // the cockatiel's crest
    Part(head, "Crest", PrimitiveKind::Cone, {0, w * 0.55f, -w * 0.05f}, {w * 0.18f, w * 0.6f, w * 0.18f}, Hex(f.belly),
         {-25, 0, 0});
  for (const char* name : {"LegL", "LegR"}) {
    // The fourth letter of the name decides the side, so the names must keep the form "LegL" and
    // "LegR".
    engine::Object* joint = Group(root, name, {name[3] == 'L' ? -w * 0.2f : w * 0.2f, hip, 0});
    Part(joint, "Foot", PrimitiveKind::Cylinder, {0, -hip / 2, 0.005f}, {0.008f, hip, 0.008f}, Hex(0xB0A090));
  }
  engine::Object* tail = Group(root, "Tail", {0, hip + l * 0.15f, -w * 0.4f}, {30, 0, 0});
  Part(tail, "Feathers", PrimitiveKind::Capsule, {0, 0, -l * 0.35f}, {w * 0.35f, l * 0.8f, w * 0.1f}, Hex(f.mark),
       {90, 0, 0});
}

// A fish's back fin height, and how far its fins reach above (and below) its middle, in
// body heights.
float FinHeight(const Figure& f) { return f.fins == Fins::Tall ? 0.9f : f.fins == Fins::Flowing ? 0.5f : 0.3f; }
// 0.45 is where the fin starts, just inside the trunk's edge at 0.5 so that no gap shows. Round
// and long fins reach 0.75, flowing ones 0.95 and tall ones 1.35.
float FinReach(const Figure& f) { return 0.45f + FinHeight(f); }
// Scales the length of the tail fan. Both the drawing and AnimalModelSize use it, which keeps them
// in agreement.
float TailScale(const Figure& f) { return f.fins == Fins::Flowing ? 1.6f : f.fins == Fins::Long ? 1.1f : 0.9f; }

// A fish swimming along +Z, its tail fan hinged at the body's end.
void Fish(engine::Object* root, const Figure& f) {
  const float l = f.length, w = f.width, h = f.legs;
  // Raises the middle so that the lowest fin clears y 0 by 1 cm. The angelfish has h 0.11 and
  // reach 1.35, so its middle is at 0.1585 and the lower fin ends 0.1485 below that.
  const float mid = h * FinReach(f) + 0.01f;
  engine::Object* body = Group(root, "Body", {0, mid, 0});
  Part(body, "Trunk", PrimitiveKind::Sphere, {0, 0, 0}, {w, h, l}, Hex(f.fur))->material.smoothness = 0.7f;
  Part(body, "Belly", PrimitiveKind::Sphere, {0, -h * 0.15f, l * 0.05f}, {w * 0.85f, h * 0.6f, l * 0.7f}, Hex(f.belly));
  if (f.spots)  // bands of the mark colour: clownfish, angelfish, tetra, koi patches
    for (int i = 0; i < 3; ++i)
      Part(body, "Band", PrimitiveKind::Sphere, {0, h * 0.05f, l * (0.25f - 0.22f * i)}, {w * 1.04f, h * 0.9f, l * 0.08f},
           Hex(f.mark));
  const float fin = FinHeight(f);
  Part(body, "Dorsal", PrimitiveKind::Cone, {0, h * (0.45f + fin / 2), -l * 0.05f}, {w * 0.15f, h * fin, l * 0.35f},
       Hex(f.mark, 0.85f));
  if (f.fins == Fins::Tall)
    Part(body, "Anal", PrimitiveKind::Cone, {0, -h * (0.45f + fin / 2), -l * 0.05f}, {w * 0.15f, h * fin, l * 0.35f},
         Hex(f.mark, 0.85f), {180, 0, 0});
  engine::Object* head = Group(body, "Head", {0, 0, l * 0.35f});
  // Tiny fish keep visible eyes through the lower bound: the neon tetra's 0.022 * 0.15 would be
  // only 0.0033, so it gets 0.008.
  Eyes(head, w * 0.4f, h * 0.12f, 0, std::max(0.008f, h * 0.15f));
  engine::Object* tail = Group(root, "Tail", {0, mid, -l * 0.45f});
  const float ts = TailScale(f);
  // The fan is centred half its own length behind the joint, so its front end stays on the hinge
  // for every tail scale.
  Part(tail, "Fin", PrimitiveKind::Cone, {0, 0, -l * 0.175f * ts}, {w * 0.2f, l * 0.35f * ts, h * 0.9f},
       Hex(f.fins == Fins::Flowing ? f.mark : f.fur, 0.9f), {90, 0, 0});
}

void Draw(engine::Object* model, const Figure& f) {
  switch (f.species) {
    case Species::Fish: return Fish(model, f);
    case Species::Bird: return Bird(model, f);
    case Species::Lizard: return Lizard(model, f);
    case Species::Snake: return Snake(model, f);
    case Species::Turtle: return Turtle(model, f);
    // The furry species all end up here, and so does a new one until it gets its own case.
    default: return FourLegged(model, f);
  }
}

// Gives every animal the same seven states, whatever its species, so callers can play any of them
// by name. The pose component goes on the model next to the animator, after Draw has made the
// joints.
engine::Animator* AddAnimator(engine::Object* model) {
  auto* animator = model->AddComponent<engine::Animator>();
  // "Idle" first: a new animal stands.
  animator->AddState(AnimalStateManager::kIdle, 2.4f);
  animator->AddState(AnimalStateManager::kWalk, 0.6f);
  animator->AddState(AnimalStateManager::kLie, 3.0f);
  animator->AddState(AnimalStateManager::kSit, 2.4f);
  animator->AddState(AnimalStateManager::kSleep, 4.0f);
  animator->AddState(AnimalStateManager::kAngry, 0.5f);
  animator->AddState(AnimalStateManager::kHappy, 0.6f);
  model->AddComponent<engine::ProceduralPose>();
  return animator;
}

constexpr const char* kPetHappyClip = "pet_happy";

// Puts health and behaviour on the pet object itself, not on the drawn model below it. The manager
// is given the health and the animator, which ties the state changes to the model's animation.
AnimalStateManager* AddBehaviour(engine::Object* pet, engine::Animator* animator, const ProductDataSO& product) {
  auto* health = pet->AddComponent<AnimalHealth>();
  // The key is built from the product type alone, so two pets of the same type use the same one.
  health->UseKey(std::string("PetHealth_") + EnumName(product.productType));
  auto* manager = pet->AddComponent<AnimalStateManager>();
  manager->health = health;
  manager->animator = animator;
  // A cage is about 60 cm across: a stroll, not a dash.
  manager->moveSpeed = 0.18f;
  manager->happyClip = pet->world()->System<engine::AudioSystem>().Clip(kPetHappyClip);
  return manager;
}

}  // namespace

// Draws under a new "Model" child of `parent`, so the parent's own transform stays free for the
// caller. Only products stored as pets get a manager; fish, birds and reptiles under another
// storage type are animated models and nothing more.
AnimalModel BuildAnimalModel(engine::Object* parent, const ProductDataSO& product) {
  AnimalModel out;
  out.model = Group(parent, "Model", {0, 0, 0});
  Draw(out.model, FigureOf(product.productType));
  out.animator = AddAnimator(out.model);
  if (product.storageType == StorageType::Pet) out.manager = AddBehaviour(parent, out.animator, product);
  return out;
}

// Estimates the space an animal takes, as width, height and length, from its table row. Unknown
// products get the size of the grey kitten, the same figure they are drawn with.
Vector3 AnimalModelSize(const ProductDataSO& product) {
  const Figure& f = FigureOf(product.productType);
  const float l = f.length, w = f.width;
  switch (f.species) {
    case Species::Fish:
      // Tall fish have a fin above and one below, hence twice the reach; the others have only the
      // back fin and need 1.5 times. The length adds the front half of the body, 0.45 to the tail
      // joint and the fan: the goldfish gives 0.1 * (0.95 + 0.315) = 0.1265.
      return {w * 1.2f + 0.01f, f.legs * FinReach(f) * (f.fins == Fins::Tall ? 2.0f : 1.5f) + 0.02f,
              l * (0.95f + 0.35f * TailScale(f))};
    case Species::Bird: return {w * 1.2f, f.legs + l * 1.3f, w + l * 0.8f};
    case Species::Snake: return {l * 1.07f, w * 2.5f, l * 1.02f};
    case Species::Turtle: return {w, f.legs + w * 0.7f, l * 1.2f + w * 0.25f};
    case Species::Lizard: return {w * 1.6f, f.legs + w, l * 1.9f};
    // Upright ears need more headroom, so the rabbit is 0.06 + 0.13 * 2.6 = 0.398 high, while the
    // longer-legged beagle is 0.1 + 0.12 * 1.95 = 0.334.
    default: return {w * 1.55f, f.legs + w * (f.ears == Ears::Long ? 2.6f : 1.95f), l * 1.47f + w * 0.75f};
  }
}

}  // namespace game
