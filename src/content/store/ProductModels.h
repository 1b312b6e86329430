#pragma once
#include "data/ProductDataSO.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace game {

// The look of one sellable item, built from the renderer's primitives.
//
// BuildProductModel(parent, product) adds a child named "Model" to `parent` and draws the
// item inside it: the item stands on its origin (bottom centre) and shows its label on +Z,
// the side a shopper sees on a shelf. Nothing is added to `parent` itself for goods, so the
// item template can take its collider, its product component and its interactables on the
// root. Every product type of the catalogue has a look: one shape per family (bags, tins,
// bottles, tubs, food jars, bowls, bones, balls) and a body and label colour per product.
//
// Live animals (storage Pet, Fish, Bird, Raptile) are drawn by BuildAnimalModel
// (AnimalModels.h), which this function calls; for pets that also puts the animal's
// behaviour (AnimalStateManager, AnimalHealth) on `parent`.
//
// Every item fits the slot it gets in its cabinet and in its delivery box:
// ProductModelSize gives the size of the drawn item (width x, height y, depth z).
engine::Object* BuildProductModel(engine::Object* parent, const ProductDataSO& product);
engine::Vector3 ProductModelSize(const ProductDataSO& product);

// Whether the product is a live animal (pets, fish, birds, reptiles).
bool IsAnimalProduct(const ProductDataSO& product);

}  // namespace game
