#pragma once

namespace game {

class SharedGameData;
struct ProductDataSO;

// The rules an authored catalogue must keep for the game to run: every product and
// furniture kind present once, prices a slider can hold, box sizes that fit the box's
// pattern, a furniture kind for every storage kind, save file names that cannot collide.
// Logs one error per broken rule.
class CatalogueRules {
 public:
  static bool Check(const SharedGameData& data);

 private:
  static bool CheckProducts(const SharedGameData& data);
  static bool CheckProduct(const SharedGameData& data, const ProductDataSO& p);
  static bool CheckFurniture(const SharedGameData& data);
  static bool CheckLicenses(const SharedGameData& data);
  static bool CheckCustomers(const SharedGameData& data);
  static bool CheckFileNames(const SharedGameData& data);
  static bool CheckNewStore(const SharedGameData& data);
};

}  // namespace game
