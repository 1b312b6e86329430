/*
 * Chooses a symbol and a colour for each catalogue record and registers them as an icon under the
 * record's sprite name. Products are sorted by storage type first and by words in their name where
 * the type does not settle it; furniture goes by its type alone.
 */
#include "content/computer/CatalogueIcons.h"

#include <string>

#include "data/GameCatalogue.h"
#include "engine/scene/ShapeBuilder.h"
#include "engine/ui/SpriteRegistry.h"

namespace game {

namespace {

using engine::ui::IconSymbol;
using engine::shapes::Hex;

struct Look {
  IconSymbol symbol;
  engine::Color color;
};

// A case-sensitive search for part of a text, so "Can" is also found in "Candy".
bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

Look ProductLook(const ProductDataSO& p) {
  const std::string& n = p.productName;
  switch (p.storageType) {
    case StorageType::Fish: return {IconSymbol::Fish, Hex(0xF28C28)};
    case StorageType::Bird: return {IconSymbol::Bird, Hex(0x3FA34D)};
    case StorageType::Raptile: return {IconSymbol::Leaf, Hex(0x6B8E23)};
    case StorageType::Pet: return {IconSymbol::Paw, Hex(0xA0522D)};
    case StorageType::Fridge: return {Has(n, "Milk") ? IconSymbol::Bottle : IconSymbol::Can, Hex(0x4A90D9)};
    case StorageType::Accessory:
      if (Has(n, "Bone")) return {IconSymbol::Bone, Hex(0xC9A66B)};
      if (Has(n, "Ball")) return {IconSymbol::Ball, Hex(0xE0457B)};
      return {IconSymbol::Can, Hex(0x8E6CC9)};
    // Storage types without a case above are told apart by the name tests below.
    default: break;
  }
  // The order decides when a name holds several words: "Shampoo Can" becomes a bottle, since "Can"
  // is tested later. A name with none of them becomes a bag.
  if (Has(n, "Shampoo") || Has(n, "Cleaner")) return {IconSymbol::Bottle, Hex(0x2BB3A3)};
  if (Has(n, "Can")) return {IconSymbol::Can, Hex(0xD9534F)};
  return {IconSymbol::Bag, Hex(0xE39B2D)};
}

Look FurnitureLook(const FurnitureDataSO& f) {
  switch (f.furnitureType) {
    case FurnitureType::Fridge:
    case FurnitureType::DoubleFridge: return {IconSymbol::Fridge, Hex(0x4A90D9)};
    case FurnitureType::PetRack:
    case FurnitureType::BridRack: return {IconSymbol::Cage, Hex(0x7D6B5D)};
    case FurnitureType::RaptileRack:
    case FurnitureType::AquariumRack: return {IconSymbol::Tank, Hex(0x2BA5B8)};
    default: return {IconSymbol::Shelf, Hex(0xA9744F)};
  }
}

void RegisterOnce(const std::string& name, const Look& look) {
  engine::ui::SpriteRegistry& sprites = engine::ui::SpriteRegistry::Shared();
  // The first look registered under a name wins. Records that share a picture name therefore share
  // one icon, and a product's goes before a furniture piece's because the products are registered
  // first.
  if (name.empty() || sprites.Contains(name)) return;
  sprites.RegisterIcon(name, look.symbol, look.color);
}

}  // namespace

void RegisterCatalogueIcons(const GameCatalogue& catalogue) {
  for (const auto& p : catalogue.productDataList)
    if (p) RegisterOnce(p->sprite.name, ProductLook(*p));
  for (const auto& f : catalogue.furnitureDataList)
    if (f) RegisterOnce(f->sprite.name, FurnitureLook(*f));
}

}  // namespace game
