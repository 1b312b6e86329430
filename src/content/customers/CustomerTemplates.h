#pragma once

namespace engine {
class World;
}

namespace game {

class CustomerSpawner;

// The store's customers: a template per customer identity (men and women of several
// looks, each with its navigation agent, basket, shopping bag, card and cash), the spawner
// with the four street paths and four exit paths, and the checkout counter's queue (its
// stands and the entry point customers walk to before joining). Call after the store
// world and its stock are built.
CustomerSpawner* AddCustomers(engine::World& world);

}  // namespace game
