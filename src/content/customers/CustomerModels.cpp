/*
 * Builds a shopper from primitive shapes, with a look worked out from the identity alone, so the
 * same identity gives the same person each time. LookOf turns the identity into colours, hair,
 * height and build, and BuildCustomerModel sizes the skeleton of joints from them. Parts hang
 * under joint objects, so turning a joint carries along whatever is below it. The basket, bag,
 * card and cash hang on the hands, so the arms are built before them, and they start switched off.
 * The returned CustomerModel gives the caller these objects, the right hand and the animator.
 */
#include "content/customers/CustomerModels.h"

#include "customers/CustomerStateManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Outline.h"
#include "engine/scene/ProceduralPose.h"
#include "engine/scene/ShapeBuilder.h"

namespace game {

using engine::Color;
using engine::Object;
using engine::PrimitiveKind;
using engine::Vector3;
using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;

namespace {

// Chosen in LookOf and built in AddHair, whose switch has no default, so a new style needs its own
// case there.
enum class Hair { Short, Bald, Long, Bun, Curly };

// One shopper's look.
struct Look {
  // Colours are kept as 0xRRGGBB numbers and go through Hex when a part is made.
  unsigned skin, hair, top, bottom, shoes;
  Hair style;
  float height;  // metres, to the top of the head
  float build;   // 1 is average; wider shoulders and waist above it
  // Changes two things: a cone replaces the hips, and the legs take the skin colour instead of the
  // bottom's.
  bool skirt;
};

// LookOf takes its remainders by the lengths of these tables as plain numbers (5, 6, 10 and 6), so
// adding or removing a colour means changing the number there too.
constexpr unsigned kSkins[] = {0xF1C9A5, 0xE0AC80, 0xC68642, 0x8D5524, 0x5C3A21};
constexpr unsigned kHairs[] = {0x2B1B12, 0x5A3825, 0xA0522D, 0xD8B26E, 0x1B1B1B, 0x9E9E9E};
constexpr unsigned kTops[] = {0xE53935, 0x1E88E5, 0x43A047, 0xFDD835, 0x8E24AA,
                              0xFB8C00, 0x00897B, 0xF06292, 0x3949AB, 0x6D4C41};
constexpr unsigned kBottoms[] = {0x263238, 0x37474F, 0x1A237E, 0x5D4037, 0x455A64, 0x827717};

// Every choice comes from n, with steps that share no factor with the table length, so a table is
// used up before a colour repeats; the ten tops differ for n from 0 to 9. For a woman with n = 1,
// skin is (3 + 1) % 5 = 4, hair (5 + 2) % 6 = 1, top (7 + 3) % 10 = 0 and bottom (1 + 2) % 6 = 3.
// The identity must be at least 1, since a negative n would give a negative index.
Look LookOf(CustomerIdenty identity) {
  const int id = static_cast<int>(identity);
  const bool woman = id > static_cast<int>(CustomerIdenty::Man_10);
  const int n = woman ? id - static_cast<int>(CustomerIdenty::Woman_1) : id - 1;  // 0..9
  Look look;
  look.skin = kSkins[(n * 3 + (woman ? 1 : 0)) % 5];
  look.hair = kHairs[(n * 5 + (woman ? 2 : 0)) % 6];
  look.top = kTops[(n * 7 + (woman ? 3 : 0)) % 10];
  look.bottom = kBottoms[(n + (woman ? 2 : 0)) % 6];
  look.shoes = n % 2 ? 0x3E2723 : 0x212121;
  constexpr Hair kMen[] = {Hair::Short, Hair::Bald, Hair::Curly, Hair::Short, Hair::Short};
  constexpr Hair kWomen[] = {Hair::Long, Hair::Bun, Hair::Curly, Hair::Long, Hair::Short};
  look.style = woman ? kWomen[n % 5] : kMen[n % 5];
  // The remainder less 2 runs from -2 to 2, so heights vary by up to 0.06 m: men from 1.68 to
  // 1.80, women from 1.56 to 1.68.
  look.height = (woman ? 1.62f : 1.74f) + 0.03f * static_cast<float>((n * 3) % 5 - 2);
  // The remainder is 0 for even n and 2 for odd n, so the build is either 0.92 or 1.02.
  look.build = 0.92f + 0.05f * static_cast<float>((n * 2) % 4);
  look.skirt = woman && n % 3 == 1;
  return look;
}

// Offsets and sizes are multiples of the skull, so hair fits any height. They are measured from
// the centre of the face, where the caller puts the hair's root, and negative z is the back of the
// head.
void AddHair(Object* head, const Look& l, float skull) {
  const Color hair = Hex(l.hair);
  switch (l.style) {
    case Hair::Bald: break;
    case Hair::Short:
      Part(head, "Hair", PrimitiveKind::Sphere, {0, skull * 0.18f, -skull * 0.04f}, {skull * 1.04f, skull * 0.8f, skull * 1.04f}, hair);
      break;
    case Hair::Curly:
      // Five overlapping balls side by side, from -0.56 to 0.56 of the skull.
      for (int i = 0; i < 5; ++i)
        Part(head, "Curl", PrimitiveKind::Sphere, {skull * 0.28f * static_cast<float>(i - 2), skull * 0.38f, -skull * 0.05f},
             {skull * 0.46f, skull * 0.42f, skull * 0.9f}, hair);
      break;
    case Hair::Long:
      Part(head, "Hair", PrimitiveKind::Sphere, {0, skull * 0.18f, -skull * 0.06f}, {skull * 1.08f, skull * 0.85f, skull * 1.08f}, hair);
      Part(head, "HairBack", PrimitiveKind::RoundedBox, {0, -skull * 0.45f, -skull * 0.32f}, {skull * 1.0f, skull * 1.2f, skull * 0.35f}, hair);
      break;
    case Hair::Bun:
      Part(head, "Hair", PrimitiveKind::Sphere, {0, skull * 0.18f, -skull * 0.04f}, {skull * 1.04f, skull * 0.8f, skull * 1.04f}, hair);
      Part(head, "Bun", PrimitiveKind::Sphere, {0, skull * 0.5f, -skull * 0.42f}, {skull * 0.45f, skull * 0.45f, skull * 0.45f}, hair);
      break;
  }
}

// A limb hanging from its joint: the joint object is what the pose turns.
Object* Limb(Object* parent, const char* name, const Vector3& joint, float length, float thick, const Color& c) {
  Object* j = Group(parent, name, joint);
  // The centre lies half a length below the joint, so the upper end stays at the joint when the
  // limb swings.
  Part(j, "Segment", PrimitiveKind::Capsule, {0, -length / 2, 0}, {thick, length, thick}, c);
  return j;
}

// The leg joints sit at hip height under the model, not under the body, so turning the body leaves
// the legs in place.
void Legs(Object* root, const Look& l, float hip, float waist) {
  for (float s : {-1.0f, 1.0f}) {
    Object* leg = Limb(root, s < 0 ? "LegL" : "LegR", {s * waist * 0.24f, hip, 0}, hip - 0.06f, 0.13f * l.build,
                       Hex(l.skirt ? l.skin : l.bottom));
    // The shoe's centre is 0.04 above the floor and the shoe is 0.08 high, so its sole rests on
    // the floor. The leg ends at 0.06, inside the shoe.
    Part(leg, "Shoe", PrimitiveKind::RoundedBox, {0, -hip + 0.04f, 0.04f}, {0.11f, 0.08f, 0.24f}, Hex(l.shoes));
  }
}

// The two sides have different types because Basket and Money take a transform, while ShoppingBag
// takes an object. Arms sets both.
struct Hands {
  engine::Transform* right = nullptr;
  Object* left = nullptr;
};

// The arms belong to the body and move with it. Each joint lies 0.04 outside the edge of the
// shoulders.
Hands Arms(Object* body, const Look& l, float shoulderY, float shoulders, float armLength) {
  Hands hands;
  for (float s : {-1.0f, 1.0f}) {
    Object* arm = Limb(body, s < 0 ? "ArmL" : "ArmR", {s * (shoulders / 2 + 0.04f), shoulderY, 0}, armLength,
                       0.1f * l.build, Hex(l.top));
    Part(arm, "HandSkin", PrimitiveKind::Sphere, {0, -armLength - 0.02f, 0}, {0.09f, 0.1f, 0.09f}, Hex(l.skin));
    // Carried things hang on this separate group, which is given no size, rather than on the skin
    // part.
    Object* hand = Group(arm, "Hand", {0, -armLength - 0.04f, 0.02f});
    if (s > 0) hands.right = hand->transform();
    else hands.left = hand;
  }
  return hands;
}

// Returns the basket and passes its content out through the pointer, which must not be null. Both
// are switched off separately, so a basket can be shown empty before its content is switched on.
Object* Basket(engine::Transform* hand, Object** content) {
  Object* basket = Group(hand->object(), "Basket", {0.05f, -0.16f, 0.08f});
  Part(basket, "Tub", PrimitiveKind::RoundedBox, {0, 0, 0}, {0.24f, 0.16f, 0.36f}, Hex(0xD32F2F));
  Part(basket, "Handle", PrimitiveKind::Box, {0, 0.14f, 0}, {0.02f, 0.02f, 0.3f}, Hex(0x424242));
  *content = Group(basket, "BasketContent", {0, 0.06f, 0});
  Part(*content, "PackA", PrimitiveKind::Box, {-0.05f, 0.02f, -0.08f}, {0.1f, 0.1f, 0.12f}, Hex(0xFFB74D));
  Part(*content, "PackB", PrimitiveKind::Cylinder, {0.05f, 0.03f, 0.08f}, {0.08f, 0.14f, 0.08f}, Hex(0x4FC3F7));
  (*content)->SetActive(false);
  basket->SetActive(false);
  return basket;
}

Object* ShoppingBag(Object* hand) {
  Object* bag = Group(hand, "ShoppingBag", {-0.03f, -0.2f, 0.02f});
  Part(bag, "Bag", PrimitiveKind::Box, {0, 0, 0}, {0.14f, 0.34f, 0.3f}, Hex(0xC8A165));
  Part(bag, "Strap", PrimitiveKind::Box, {0, 0.2f, 0}, {0.02f, 0.08f, 0.16f}, Hex(0x8D6E63));
  // The bag's side is at 0.07, and the logo spans 0.070 to 0.074, so it lies on the surface
  // instead of inside the bag.
  Part(bag, "Logo", PrimitiveKind::Box, {0.072f, 0.02f, 0}, {0.004f, 0.1f, 0.1f}, Hex(0x3F7F7A));
  bag->SetActive(false);
  return bag;
}

// Fills only the card and cash of the model. Both occupy the same place in the right hand and
// start hidden, with their outlines disabled as well.
void Money(engine::Transform* hand, CustomerModel& out) {
  out.card = Group(hand->object(), "Card", {0, -0.03f, 0.08f}, {0, 0, 90});
  Part(out.card, "Plastic", PrimitiveKind::RoundedBox, {0, 0, 0}, {0.09f, 0.005f, 0.055f}, Hex(0x1565C0));
  out.card->AddComponent<engine::Outline>()->SetEnabled(false);
  out.card->SetActive(false);
  out.cash = Group(hand->object(), "Cash", {0, -0.03f, 0.08f});
  Part(out.cash, "Notes", PrimitiveKind::Box, {0, 0, 0}, {0.12f, 0.01f, 0.06f}, Hex(0x7CB342));
  out.cash->AddComponent<engine::Outline>()->SetEnabled(false);
  out.cash->SetActive(false);
}

// State and event names are the constants of CustomerStateManager, so the animator and the code
// that plays the states cannot disagree on a name.
engine::Animator* AddAnimator(Object* model) {
  using M = CustomerStateManager;
  auto* a = model->AddComponent<engine::Animator>();
  a->AddState(M::kIdle, 2.4f);  // first: a new customer stands
  a->AddState(M::kWalk, 1.0f);
  a->AddState(M::kBasketWalk, 1.0f);
  a->AddState(M::kPickProduct, 1.2f, false);
  a->AddEvent(M::kPickProduct, 0.5f, M::kPickEvent);
  a->AddState(M::kGiveCard, 1.0f, false);
  a->AddState(M::kHappy, 1.2f);
  a->AddState(M::kHeadYes, 1.0f);
  a->AddState(M::kHeadNo, 1.0f);
  a->AddState(M::kWaiting1, 2.6f);
  a->AddState(M::kWaiting2, 3.2f);
  a->AddState(M::kWaiting3, 3.8f);
  model->AddComponent<engine::ProceduralPose>();
  return a;
}

}  // namespace

// All proportions follow from the height: at 1.74 m the hip is at 0.87, the torso is 0.522 long
// and the skull 0.226 high.
CustomerModel BuildCustomerModel(Object* parent, CustomerIdenty identity) {
  const Look l = LookOf(identity);
  CustomerModel out;
  // Uses the same border after Man_10 as LookOf; the two must agree, or gender and look would not
  // match.
  out.gender = static_cast<int>(identity) > static_cast<int>(CustomerIdenty::Man_10) ? Gender::Female : Gender::Male;
  out.model = Group(parent, "Model", {0, 0, 0});
  const float h = l.height, hip = h * 0.5f, skull = h * 0.13f;
  const float shoulders = 0.36f * l.build * (out.gender == Gender::Female ? 0.9f : 1.0f);
  Legs(out.model, l, hip, shoulders);
  // The body's origin is at the hip, so the heights of the torso, neck, head and arms are measured
  // from there and not from the floor.
  Object* body = Group(out.model, "Body", {0, hip, 0});
  const float torso = h * 0.3f;
  Part(body, "Torso", PrimitiveKind::RoundedBox, {0, torso / 2 + 0.02f, 0}, {shoulders, torso, 0.22f * l.build}, Hex(l.top));
  if (l.skirt)
    Part(body, "Skirt", PrimitiveKind::Cone, {0, -0.1f, 0}, {shoulders * 1.25f, 0.34f, 0.3f * l.build}, Hex(l.bottom));
  else
    Part(body, "Hips", PrimitiveKind::RoundedBox, {0, 0, 0}, {shoulders * 0.92f, 0.14f, 0.2f * l.build}, Hex(l.bottom));
  // Centred at torso + 0.04 and 0.08 high, it ends at torso + 0.08, exactly where the head's joint
  // begins.
  Part(body, "Neck", PrimitiveKind::Cylinder, {0, torso + 0.04f, 0}, {0.08f, 0.08f, 0.08f}, Hex(l.skin));
  Object* head = Group(body, "Head", {0, torso + 0.08f, 0});
  // Raised by half a skull, so the face rests on the head's joint. The eyes and nose lie towards
  // positive z, which is the front.
  Part(head, "Face", PrimitiveKind::Sphere, {0, skull * 0.5f, 0}, {skull * 0.92f, skull, skull * 0.95f}, Hex(l.skin));
  for (float s : {-1.0f, 1.0f})
    Part(head, "Eye", PrimitiveKind::Sphere, {s * skull * 0.18f, skull * 0.55f, skull * 0.44f}, {0.022f, 0.026f, 0.012f},
         Hex(0x1B1B1B));
  Part(head, "Nose", PrimitiveKind::Sphere, {0, skull * 0.42f, skull * 0.48f}, {0.03f, 0.04f, 0.03f}, Hex(l.skin));
  Object* hairRoot = Group(head, "HairRoot", {0, skull * 0.5f, 0});
  AddHair(hairRoot, l, skull);
  // An arm is as long as the torso, 0.3 of the height, so the hands end close to the hips.
  const Hands hands = Arms(body, l, torso - 0.02f, shoulders, h * 0.3f);
  out.hand = hands.right;
  out.basket = Basket(hands.right, &out.basketContent);
  out.shoppingBag = ShoppingBag(hands.left);
  Money(hands.right, out);
  out.animator = AddAnimator(out.model);
  return out;
}

}  // namespace game
