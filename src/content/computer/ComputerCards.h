#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace game {

class FurnitureUIHandler;
class ProductUIHandler;
struct FurnitureDataSO;
struct LicenseData;
struct LicenseOffer;
struct ProductDataSO;

namespace computer {

// The cards of the ordering screen's grids, each a cell of Style::kCardSize with its
// buttons bound to its handler:
//   picture | name | box size and storage | unit price | - boxes + | total and add button
ProductUIHandler* BuildProductCard(engine::Object* grid, const std::shared_ptr<ProductDataSO>& product);
FurnitureUIHandler* BuildFurnitureCard(engine::Object* grid, const std::shared_ptr<FurnitureDataSO>& furniture);

// One row of the licence list: name, level gate, price and whether it is owned.
void BuildLicenseRow(engine::Object* list, const LicenseData& license, const LicenseOffer* offer);

}  // namespace computer
}  // namespace game
