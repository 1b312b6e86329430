#include "content/store/ProductModels.h"

#include "content/store/AnimalModels.h"
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ShapeBuilder.h"

namespace game {

using engine::Color;
using engine::PrimitiveKind;
using engine::Vector3;
using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;

namespace {

enum class Family { Bag, Tin, FlatTin, Bottle, SlimBottle, MilkBottle, Tub, FoodJar, Bowl, Bone, RopeBone, Ball };

// One product's look: its family's shape at this size, in its own colours.
struct Look {
  Product_Type type;
  Family family;
  Vector3 size;  // width, height, depth of the whole item
  unsigned body, label, accent;
};

// Sizes keep every item inside its slot: a shelf board leaves about 16 cm per item and
// 36 cm of height, a fridge shelf 13 cm and more height, the accessory stand about 18 cm
// across and 25 cm deep (two rows).
constexpr Look kLooks[] = {
    {Product_Type::DP_2, Family::Bag, {0.13f, 0.26f, 0.09f}, 0xC0392B, 0xF7DC6F, 0x7B241C},   // dog food
    {Product_Type::DP_3, Family::Bag, {0.13f, 0.24f, 0.09f}, 0x2874A6, 0xFDFEFE, 0x1B4F72},   // pet food
    {Product_Type::DP_6, Family::Bag, {0.12f, 0.18f, 0.06f}, 0xF39C12, 0x6E2C00, 0xFAD7A0},   // pet snacks
    {Product_Type::DP_10, Family::Bag, {0.13f, 0.25f, 0.09f}, 0x58D68D, 0xFFFFFF, 0x1E8449},  // puppy food
    {Product_Type::DP_9, Family::Tin, {0.085f, 0.11f, 0.085f}, 0xB3B6B7, 0xE74C3C, 0x909497}, // jelly can
    {Product_Type::FP_4, Family::FlatTin, {0.11f, 0.06f, 0.11f}, 0xD5D8DC, 0x8E44AD, 0xAAB7B8},  // jelly meat
    {Product_Type::DP_1, Family::Bottle, {0.09f, 0.21f, 0.05f}, 0x5DADE2, 0xFFFFFF, 0x1F618D},   // dog shampoo
    {Product_Type::DP_8, Family::Bottle, {0.09f, 0.21f, 0.05f}, 0xF1948A, 0xFFFFFF, 0x943126},   // cat shampoo
    {Product_Type::DP_7, Family::SlimBottle, {0.06f, 0.16f, 0.06f}, 0xE8F8F5, 0x16A085, 0x117864},  // ear cleaner
    {Product_Type::FP_1, Family::MilkBottle, {0.08f, 0.22f, 0.08f}, 0xFDFEFE, 0x3498DB, 0x2E86C1},  // cat milk
    {Product_Type::FP_2, Family::MilkBottle, {0.08f, 0.22f, 0.08f}, 0xFBFCFC, 0x27AE60, 0xF4D03F},  // goat milk
    {Product_Type::FP_3, Family::Tub, {0.11f, 0.08f, 0.11f}, 0xF9E79F, 0xE67E22, 0xFDFEFE},      // pet butter
    {Product_Type::DP_5, Family::FoodJar, {0.07f, 0.13f, 0.07f}, 0x85C1E9, 0xF5B041, 0x2E86C1},   // fish food
    {Product_Type::DP_4, Family::FoodJar, {0.08f, 0.12f, 0.08f}, 0xA9DFBF, 0x196F3D, 0x27AE60},   // frog food
    {Product_Type::AR_1, Family::Bowl, {0.16f, 0.06f, 0.16f}, 0xE74C3C, 0x922B21, 0xF5B7B1},      // food bowl
    {Product_Type::AR_2, Family::Bowl, {0.16f, 0.06f, 0.16f}, 0x3498DB, 0x1B4F72, 0xAED6F1},      // water bowl
    {Product_Type::AR_3, Family::Bone, {0.16f, 0.045f, 0.06f}, 0xF5EBDC, 0xE5D3B3, 0xE5D3B3},    // chew bone
    {Product_Type::AR_4, Family::RopeBone, {0.17f, 0.045f, 0.05f}, 0xE74C3C, 0xFDFEFE, 0x2E86C1}, // rope bone
    {Product_Type::AR_5, Family::Ball, {0.075f, 0.075f, 0.075f}, 0xD4E157, 0xFFFFFF, 0xD4E157},  // dog ball
    {Product_Type::AR_6, Family::Ball, {0.08f, 0.08f, 0.08f}, 0xE53935, 0xFFEB3B, 0xE53935},    // squeaky ball
    {Product_Type::AR_7, Family::Ball, {0.055f, 0.055f, 0.055f}, 0xF48FB1, 0xAB47BC, 0xF48FB1},  // cat ball
    {Product_Type::AR_8, Family::Ball, {0.055f, 0.055f, 0.055f}, 0x4DD0E1, 0xFFD54F, 0xFFD54F},  // bell ball
};

// A product type the catalogue adds later, before it has its own look.
constexpr Look kFallback = {Product_Type::None, Family::Bag, {0.12f, 0.2f, 0.08f}, 0x95A5A6, 0xFFFFFF, 0x566573};

const Look& LookOf(Product_Type type) {
  for (const Look& l : kLooks)
    if (l.type == type) return l;
  return kFallback;
}

engine::MeshRenderer* Label(engine::Object* m, const Vector3& at, const Vector3& size, unsigned colour) {
  engine::MeshRenderer* r = Part(m, "Label", PrimitiveKind::Box, at, size, Hex(colour));
  r->castShadows = false;
  return r;
}

// A pet-food sack: a soft body, a crimped seal at the top and a front label with a paw.
void Bag(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Sack", PrimitiveKind::RoundedBox, {0, s.y * 0.45f, 0}, {s.x, s.y * 0.9f, s.z}, Hex(l.body))->roundness = 0.03f;
  Part(m, "Seal", PrimitiveKind::Box, {0, s.y * 0.95f, 0}, {s.x * 0.96f, s.y * 0.1f, s.z * 0.35f}, Hex(l.accent));
  Label(m, {0, s.y * 0.42f, s.z / 2 + 0.002f}, {s.x * 0.78f, s.y * 0.42f, 0.004f}, l.label);
  Part(m, "Paw", PrimitiveKind::Sphere, {0, s.y * 0.45f, s.z / 2 + 0.005f}, {s.x * 0.3f, s.x * 0.26f, 0.006f},
       Hex(l.accent));
}

// A can with a rim at both ends and a wrap-around label.
void Tin(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Can", PrimitiveKind::Cylinder, {0, s.y / 2, 0}, {s.x * 0.96f, s.y * 0.94f, s.z * 0.96f}, Hex(l.body))
      ->material.smoothness = 0.8f;
  Part(m, "Wrap", PrimitiveKind::Cylinder, {0, s.y * 0.48f, 0}, {s.x, s.y * 0.6f, s.z}, Hex(l.label));
  Part(m, "RimTop", PrimitiveKind::Cylinder, {0, s.y * 0.97f, 0}, {s.x, s.y * 0.06f, s.z}, Hex(l.accent));
  Part(m, "RimBottom", PrimitiveKind::Cylinder, {0, s.y * 0.03f, 0}, {s.x, s.y * 0.06f, s.z}, Hex(l.accent));
}

// A low tin of meat jelly with a peel-off lid and a pull ring.
void FlatTin(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Can", PrimitiveKind::Cylinder, {0, s.y * 0.45f, 0}, {s.x, s.y * 0.9f, s.z}, Hex(l.body))->material.smoothness =
      0.8f;
  Part(m, "Wrap", PrimitiveKind::Cylinder, {0, s.y * 0.45f, 0}, {s.x * 1.01f, s.y * 0.5f, s.z * 1.01f}, Hex(l.label));
  Part(m, "Lid", PrimitiveKind::Cylinder, {0, s.y * 0.93f, 0}, {s.x * 0.92f, s.y * 0.08f, s.z * 0.92f}, Hex(l.accent));
  Part(m, "Ring", PrimitiveKind::Box, {0, s.y, s.z * 0.25f}, {s.x * 0.25f, 0.004f, s.z * 0.12f}, Hex(0x7F8C8D));
}

// A flat shampoo bottle with a flip cap.
void Bottle(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Body", PrimitiveKind::RoundedBox, {0, s.y * 0.4f, 0}, {s.x, s.y * 0.8f, s.z}, Hex(l.body))->roundness = 0.02f;
  Part(m, "Shoulder", PrimitiveKind::Cylinder, {0, s.y * 0.83f, 0}, {s.x * 0.5f, s.y * 0.08f, s.z * 0.8f}, Hex(l.body));
  Part(m, "Cap", PrimitiveKind::RoundedBox, {0, s.y * 0.93f, 0}, {s.x * 0.45f, s.y * 0.14f, s.z * 0.7f}, Hex(l.accent))
      ->roundness = 0.01f;
  Label(m, {0, s.y * 0.38f, s.z / 2 + 0.002f}, {s.x * 0.75f, s.y * 0.4f, 0.004f}, l.label);
  Part(m, "Drop", PrimitiveKind::Sphere, {0, s.y * 0.4f, s.z / 2 + 0.005f}, {s.x * 0.25f, s.x * 0.3f, 0.005f},
       Hex(l.accent));
}

// A small round dropper bottle with a pointed nozzle.
void SlimBottle(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Body", PrimitiveKind::Cylinder, {0, s.y * 0.35f, 0}, {s.x, s.y * 0.7f, s.z}, Hex(l.body));
  Part(m, "Wrap", PrimitiveKind::Cylinder, {0, s.y * 0.35f, 0}, {s.x * 1.01f, s.y * 0.35f, s.z * 1.01f}, Hex(l.label));
  Part(m, "Collar", PrimitiveKind::Cylinder, {0, s.y * 0.74f, 0}, {s.x * 0.7f, s.y * 0.08f, s.z * 0.7f}, Hex(l.accent));
  Part(m, "Nozzle", PrimitiveKind::Cone, {0, s.y * 0.88f, 0}, {s.x * 0.5f, s.y * 0.24f, s.z * 0.5f}, Hex(l.accent));
}

// A milk bottle: round body, narrow neck, coloured cap and label band.
void MilkBottle(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Body", PrimitiveKind::Cylinder, {0, s.y * 0.33f, 0}, {s.x, s.y * 0.66f, s.z}, Hex(l.body))->material.smoothness =
      0.7f;
  Part(m, "Neck", PrimitiveKind::Cone, {0, s.y * 0.74f, 0}, {s.x * 0.95f, s.y * 0.2f, s.z * 0.95f}, Hex(l.body));
  Part(m, "Spout", PrimitiveKind::Cylinder, {0, s.y * 0.86f, 0}, {s.x * 0.42f, s.y * 0.1f, s.z * 0.42f}, Hex(l.body));
  Part(m, "Cap", PrimitiveKind::Cylinder, {0, s.y * 0.95f, 0}, {s.x * 0.46f, s.y * 0.1f, s.z * 0.46f}, Hex(l.accent));
  Part(m, "Wrap", PrimitiveKind::Cylinder, {0, s.y * 0.36f, 0}, {s.x * 1.01f, s.y * 0.3f, s.z * 1.01f}, Hex(l.label));
}

// A butter tub: a short wide pot with a lid a little wider than the pot.
void Tub(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Pot", PrimitiveKind::Cylinder, {0, s.y * 0.42f, 0}, {s.x * 0.94f, s.y * 0.84f, s.z * 0.94f}, Hex(l.body));
  Part(m, "Lid", PrimitiveKind::Cylinder, {0, s.y * 0.9f, 0}, {s.x, s.y * 0.2f, s.z}, Hex(l.label));
  Label(m, {0, s.y * 0.42f, s.z * 0.47f + 0.002f}, {s.x * 0.5f, s.y * 0.4f, 0.004f}, l.accent);
}

// A food jar with a shaker lid and a sticker of the animal it feeds.
void FoodJar(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Jar", PrimitiveKind::Cylinder, {0, s.y * 0.4f, 0}, {s.x, s.y * 0.8f, s.z}, Hex(l.body));
  Part(m, "Lid", PrimitiveKind::Cylinder, {0, s.y * 0.9f, 0}, {s.x * 1.04f, s.y * 0.2f, s.z * 1.04f}, Hex(l.accent));
  Label(m, {0, s.y * 0.4f, s.z / 2 + 0.002f}, {s.x * 0.7f, s.y * 0.38f, 0.004f}, 0xFFFFFF);
  Part(m, "Sticker", PrimitiveKind::Sphere, {0, s.y * 0.4f, s.z / 2 + 0.006f}, {s.x * 0.45f, s.y * 0.2f, 0.006f},
       Hex(l.label));
}

// A bowl: a pot with a darker hollow seen from above.
void Bowl(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  Part(m, "Rim", PrimitiveKind::Cylinder, {0, s.y / 2, 0}, s, Hex(l.body))->material.smoothness = 0.6f;
  Part(m, "Hollow", PrimitiveKind::Cylinder, {0, s.y * 0.98f, 0}, {s.x * 0.78f, 0.004f, s.z * 0.78f}, Hex(l.label));
  Part(m, "Foot", PrimitiveKind::Cylinder, {0, 0.004f, 0}, {s.x * 0.8f, 0.008f, s.z * 0.8f}, Hex(l.accent));
}

// A dog bone lying across the slot: a shaft with two knobs at each end.
void Bone(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  const float knob = s.z * 0.5f;
  Part(m, "Shaft", PrimitiveKind::Capsule, {0, s.y / 2, 0}, {s.y * 0.9f, s.x * 0.8f, s.y * 0.9f}, Hex(l.body), {0, 0, 90});
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      Part(m, "Knob", PrimitiveKind::Sphere, {x * (s.x / 2 - knob / 2), s.y / 2, z * knob / 2}, {knob, s.y, knob},
           Hex(l.label));
}

// A rope toy: a striped twisted shaft with a knot at each end.
void RopeBone(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  const float shaft = s.x * 0.6f;
  for (int i = 0; i < 4; ++i) {
    const float x = -shaft / 2 + shaft * (static_cast<float>(i) + 0.5f) / 4;
    Part(m, "Strand", PrimitiveKind::Cylinder, {x, s.y / 2, 0}, {s.y * 0.6f, shaft / 4, s.y * 0.6f},
         Hex(i % 2 == 0 ? l.body : l.label), {0, 0, 90});
  }
  for (float x : {-1.0f, 1.0f})
    Part(m, "Knot", PrimitiveKind::Sphere, {x * (s.x / 2 - s.z / 2), s.y / 2, 0}, {s.z, s.y, s.z}, Hex(l.accent));
}

// A ball with a seam band; the bell ball shows its bell through a cage of bands.
void Ball(engine::Object* m, const Look& l) {
  const Vector3 s = l.size;
  const bool bell = l.type == Product_Type::AR_8;
  engine::MeshRenderer* ball = Part(m, "Ball", PrimitiveKind::Sphere, {0, s.y / 2, 0}, s, Hex(l.body, bell ? 0.45f : 1));
  ball->material.smoothness = 0.5f;
  Part(m, "Seam", PrimitiveKind::Cylinder, {0, s.y / 2, 0}, {s.x * 1.02f, s.y * 0.12f, s.z * 1.02f}, Hex(l.label),
       {0, 0, 30});
  if (bell) Part(m, "Bell", PrimitiveKind::Sphere, {0, s.y / 2, 0}, s * 0.45f, Hex(l.accent))->material.smoothness = 0.9f;
}

void Draw(engine::Object* model, const Look& look) {
  switch (look.family) {
    case Family::Bag: return Bag(model, look);
    case Family::Tin: return Tin(model, look);
    case Family::FlatTin: return FlatTin(model, look);
    case Family::Bottle: return Bottle(model, look);
    case Family::SlimBottle: return SlimBottle(model, look);
    case Family::MilkBottle: return MilkBottle(model, look);
    case Family::Tub: return Tub(model, look);
    case Family::FoodJar: return FoodJar(model, look);
    case Family::Bowl: return Bowl(model, look);
    case Family::Bone: return Bone(model, look);
    case Family::RopeBone: return RopeBone(model, look);
    case Family::Ball: return Ball(model, look);
  }
}

}  // namespace

bool IsAnimalProduct(const ProductDataSO& product) {
  switch (product.storageType) {
    case StorageType::Pet:
    case StorageType::Fish:
    case StorageType::Bird:
    case StorageType::Raptile: return true;
    default: return false;
  }
}

engine::Object* BuildProductModel(engine::Object* parent, const ProductDataSO& product) {
  if (IsAnimalProduct(product)) return BuildAnimalModel(parent, product).model;
  engine::Object* model = Group(parent, "Model", {0, 0, 0});
  Draw(model, LookOf(product.productType));
  return model;
}

Vector3 ProductModelSize(const ProductDataSO& product) {
  if (IsAnimalProduct(product)) return AnimalModelSize(product);
  return LookOf(product.productType).size;
}

}  // namespace game
