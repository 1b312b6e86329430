#pragma once

namespace game {

class GameCatalogue;

// Puts an icon for every product and furniture piece of the catalogue into the sprite
// registry under the record's picture name, drawn from its family (food bags, bottles,
// cans, bones, balls, fish, paws, reptiles, birds; shelves, fridges, cages, tanks) in the
// family's colour. A picture that is already registered (a rendered one) is kept.
void RegisterCatalogueIcons(const GameCatalogue& catalogue);

}  // namespace game
