#pragma once
#include "data/CustomerIdenty.h"
#include "data/Gender.h"

namespace engine {
class Object;
class Animator;
class Transform;
}  // namespace engine

namespace game {

// What BuildCustomerModel made, for the customer's component to hold.
struct CustomerModel {
  engine::Object* model = nullptr;     // the child "Model": the figure with its Animator and pose
  engine::Animator* animator = nullptr;
  engine::Transform* hand = nullptr;   // the right hand, where products, card and cash go
  engine::Object* basket = nullptr;    // carried in the right hand, hidden at first
  engine::Object* basketContent = nullptr;
  engine::Object* shoppingBag = nullptr;  // carried in the left hand, hidden at first
  engine::Object* card = nullptr;      // in the right hand, hidden until it pays
  engine::Object* cash = nullptr;
  Gender gender = Gender::Female;
};

// A low-poly shopper of that identity under `parent` (standing on its origin, facing +Z,
// about 1.7 m tall): men and women of several builds, skin tones, hair and clothes. The
// joints the pose turns are "Body", "Head", "ArmL", "ArmR", "LegL", "LegR". Its animator
// has "Idle", "Walk", "BasketWalk", "PickProduct" (with the "PickProduct" event half-way),
// "GiveCard", "Happy", "HeadYes", "HeadNo", "Waiting_1", "Waiting_2" and "Waiting_3".
CustomerModel BuildCustomerModel(engine::Object* parent, CustomerIdenty identity);

}  // namespace game
