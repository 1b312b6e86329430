#pragma once
#include "data/ProductDataSO.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
class Animator;
}  // namespace engine

namespace game {

class AnimalStateManager;

// What BuildAnimalModel made.
struct AnimalModel {
  // The child "Model" of the item: the figure, with its Animator and ProceduralPose.
  engine::Object* model = nullptr;
  // On `model`. Every animal has the states "Idle", "Walk", "Lie", "Sit", "Sleep", "Angry"
  // and "Happy" (all looping); a new animal stands in "Idle".
  engine::Animator* animator = nullptr;
  // Pets only (storage Pet): the behaviour on `parent`, next to its AnimalHealth, wired to
  // `animator`; its moveSpeed suits a cage, its health key is "PetHealth_<type name>" and
  // its happyClip the sound "pet_happy".
  // Null for fish, birds and reptiles, which never run a state machine.
  AnimalStateManager* manager = nullptr;
};

// Builds a simple figure of the animal `product` under `parent` (standing on its origin,
// facing +Z): kittens, puppies, rabbit, hamster, guinea pig with four legs, a tail and
// ears; fish of several shapes and colours; budgie and cockatiel; gecko, bearded dragon,
// iguana, snake and turtle. The parts the pose turns are named "Body", "Head", "Tail",
// "LegFL", "LegFR", "LegBL", "LegBR" (birds: "LegL", "LegR").
AnimalModel BuildAnimalModel(engine::Object* parent, const ProductDataSO& product);
// Width x, height y and length z of the standing figure.
engine::Vector3 AnimalModelSize(const ProductDataSO& product);

}  // namespace game
