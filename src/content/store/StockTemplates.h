#pragma once

namespace engine {
class World;
}

namespace game {

class StoreHandler;
struct ProductTweens;

// The store's stock: the record keeper (`StoreHandler`) with the templates it makes the
// shop from, one per catalogue product ("Product_DP_2"), per box kind and per furniture
// piece ("Furniture_Rack", with its cabinets, slots, price plates and stand points), and
// the dust bin's components. Call after the store world is built and before the store hub,
// which runs the rebuild from the records when the scene starts.
StoreHandler* AddStoreStock(engine::World& world);

// The template sets, each in its own file.
void BuildProductTemplates(engine::World& world, StoreHandler& store, const ProductTweens& tweens);
void BuildBoxTemplates(engine::World& world, StoreHandler& store);
void BuildFurnitureTemplates(engine::World& world, StoreHandler& store);

}  // namespace game
