/*
 * Loads the saved shop into records of its own and lists where they differ from the running one.
 * Compare first calls Load, which runs the game's loader on a short-lived object, then hands the
 * resulting ReadBack to the furniture, box and price comparisons and checks the cash itself. They
 * all append to one list of lines, in that order. No step here asks for a save, so the folder must
 * already hold the state that is to be checked.
 */
#include "bot/BotSaveReadBack.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <memory>

#include "bot/BotBody.h"
#include "bot/BotDayLedger.h"
#include "data/EnumNames.h"
#include "data/GameLoadDataManager.h"
#include "data/SharedGameData.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "engine/core/World.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/FurnitureManager.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// The records as the loader would bring them back from the folder now.
struct ReadBack {
  // Shared pointers let the loader and this struct hold the same records: what the loader fills in
  // can still be read here after its object is destroyed.
  std::shared_ptr<StoreBoughtFurnituresSO> furniture = std::make_shared<StoreBoughtFurnituresSO>();
  std::shared_ptr<DeliveredBoxesSO> boxes = std::make_shared<DeliveredBoxesSO>();
  std::shared_ptr<StoreGlobalDataSO> global = std::make_shared<StoreGlobalDataSO>();
  std::vector<std::shared_ptr<ProductDataSO>> products;
};

ReadBack Load(engine::World& world) {
  SharedGameData& data = SharedGameData::Instance();
  ReadBack r;
  // The fresh records take over the file names of the live ones, so both stand for the same files.
  r.furniture->fileName = data.boughtFurnitures->fileName;
  r.boxes->fileName = data.deliveredBoxes->fileName;
  *r.global = *data.storeGlobalDataBackUp;
  // The products are copied one by one, so that prices loaded into them leave the live catalogue
  // alone. ComparePrices needs that catalogue unchanged as its other side.
  for (const auto& p : data.catalogue.productDataList)
    if (p) r.products.push_back(std::make_shared<ProductDataSO>(*p));
  engine::Object* holder = world.CreateObject("SaveReadBack");
  auto* loader = holder->AddComponent<GameLoadDataManager>();
  // UseRecords is handed the live data, so the replacements below must come after it and before
  // the first load. In another order the loads could write into the records of the running shop.
  loader->UseRecords(data);
  loader->storeBoughtFurnituresSO = r.furniture;
  loader->deliveredBoxesSO = r.boxes;
  loader->storeGlobalDataSO = r.global;
  loader->productDataList = r.products;
  loader->LoadAllJsonFiles();
  loader->LoadProductData();
  loader->LoadDeliveredBoxesData();
  loader->LoadFurnitureData();
  loader->LoadStoreGlobalData();
  // The holder goes at once, so no second loader stays behind in the world.
  world.DestroyImmediate(holder);
  return r;
}

void ComparePiece(const FurnitureManager& piece, const FurnitureDataScript* saved, std::vector<std::string>& out) {
  const engine::Vector3 at = piece.transform()->position();
  char where[48];
  std::snprintf(where, sizeof where, " at (%.2f, %.2f)", at.x, at.z);
  const std::string name = std::string(EnumName(piece.FurnitureType)) + where;
  if (!saved) {
    out.push_back("the save has no " + name);
    return;
  }
  for (size_t i = 0; i < piece.CabinetList.size(); ++i) {
    const BaseCabinet* c = piece.CabinetList[i].get();
    if (!c) continue;
    const int live = static_cast<int>(c->productList.size());
    // A cabinet beyond the end of the saved list counts as saved empty. If the live one is empty
    // too, nothing is reported; if it holds 3 items, the line says 3 against 0 None.
    const CabinetStoredData* s = i < saved->cabinetList.size() ? &saved->cabinetList[i] : nullptr;
    const int kept = s ? s->productCount : 0;
    // The product matters only while the live cabinet holds stock: an empty one may still carry
    // the type of what it held last.
    const bool sameType = live == 0 || (s && s->productType == c->productType);
    if (live != kept || !sameType)
      out.push_back(name + " cabinet " + std::to_string(i) + ": the shop holds " + std::to_string(live) + " " +
                    std::string(EnumName(c->productType)) + ", the save " + std::to_string(kept) + " " +
                    (s ? std::string(EnumName(s->productType)) : std::string("None")));
  }
}

void CompareFurniture(const StoreHandler& store, const ReadBack& r, std::vector<std::string>& out) {
  size_t live = 0;
  for (const auto& piece : store.furnitureInStore) {
    if (!piece) continue;
    ++live;
    // Identities are drawn afresh whenever a piece is made, so a piece is known by its kind and place.
    const FurnitureDataScript* saved = nullptr;
    // The distance is taken in all three axes, and 0.05 units leave room for small differences in
    // the stored position. A piece moved further than that is reported as missing from the save.
    const engine::Vector3 at = piece->transform()->position();
    for (const auto& f : r.furniture->furnitureList)
      if (f.furnitureType == piece->FurnitureType && glm::length(f.postion - at) < 0.05f) saved = &f;
    ComparePiece(*piece, saved, out);
  }
  // The loop above goes from the shop to the save, so a surplus of saved pieces shows up through
  // this count.
  if (live != r.furniture->furnitureList.size())
    out.push_back("the shop has " + std::to_string(live) + " furniture pieces, the save " +
                  std::to_string(r.furniture->furnitureList.size()));
}

// What the boxes hold, as (kind, product, count) with how many boxes hold it: identities
// are drawn afresh whenever a box is made, so boxes are known by what they hold.
using BoxContents = std::map<std::tuple<int, int, int>, int>;

void CompareBoxes(const StoreHandler& store, const ReadBack& r, std::vector<std::string>& out) {
  std::vector<const BaseDeliveryBox*> live;
  for (const auto& b : store.spawnDeliveryBoxesList)
    if (b) live.push_back(b.get());
  // The box in the bot's hands may or may not be in the store's list; the search keeps it from
  // being counted twice.
  if (const BaseDeliveryBox* carried = BotBody::Carried(); carried && std::find(live.begin(), live.end(), carried) == live.end())
    live.push_back(carried);
  BoxContents shop, saved;
  for (const BaseDeliveryBox* box : live) {
    // A furniture box holds its piece, and its record no count.
    const bool furniture = dynamic_cast<const FurnitureDeliveryBox*>(box) != nullptr;
    // The last product stands for the whole box. An empty box has none and gets product 0.
    BaseProduct* next = furniture ? nullptr : const_cast<BaseDeliveryBox*>(box)->GetLastProduct();
    const int product = next ? static_cast<int>(next->productType) : 0;
    ++shop[{static_cast<int>(box->deliveryBoxType), product, furniture ? 0 : static_cast<int>(box->itemsList.size())}];
  }
  for (const auto& d : r.boxes->deliveredBoxesList) {
    // An empty box may be saved with a product type. It is set to 0 here to match the key the
    // shop's side gives an empty box.
    const bool empty = d.productCount == 0 && !d.isFurnitureBox;
    ++saved[{static_cast<int>(d.deliveryBoxType), empty ? 0 : static_cast<int>(d.productType),
             d.isFurnitureBox ? 0 : d.productCount}];
  }
  // Three shop boxes with the same contents against two saved ones give a single line, 3 against
  // 2. Contents found only in the save have no line of their own, but they cannot slip through:
  // either the totals below differ, or some shop entry outnumbers its saved one.
  for (const auto& [what, n] : shop) {
    const auto it = saved.find(what);
    const int kept = it == saved.end() ? 0 : it->second;
    if (kept != n)
      out.push_back("boxes of kind " + std::to_string(std::get<0>(what)) + " holding " + std::to_string(std::get<2>(what)) +
                    " of product " + std::to_string(std::get<1>(what)) + ": the shop has " + std::to_string(n) +
                    ", the save " + std::to_string(kept));
  }
  if (live.size() != r.boxes->deliveredBoxesList.size())
    out.push_back("the shop has " + std::to_string(live.size()) + " boxes, the save " +
                  std::to_string(r.boxes->deliveredBoxesList.size()));
}

void ComparePrices(const ReadBack& r, std::vector<std::string>& out) {
  for (const auto& saved : r.products) {
    const ProductDataSO* live = nullptr;
    for (const auto& p : SharedGameData::Instance().catalogue.productDataList)
      if (p && p->productType == saved->productType) live = p.get();
    // A product without a live price set by the player is passed over, whatever the save says
    // about it.
    if (!live || !live->priceUpdatedByUser) continue;
    // Prices are compared through Cents, as the cash is in Compare, and not as raw floats, where
    // tiny rounding differences would count.
    if (!saved->priceUpdatedByUser || Cents(saved->userSetPrice) != Cents(live->userSetPrice))
      out.push_back("the price of " + live->productName + " is " + std::to_string(live->userSetPrice) + ", the save " +
                    (saved->priceUpdatedByUser ? std::to_string(saved->userSetPrice) : std::string("has none")));
  }
}

}  // namespace

std::vector<std::string> BotSaveReadBack::Compare(engine::World& world, const StoreHandler& store, const MarketManager& hub) {
  const ReadBack r = Load(world);
  std::vector<std::string> out;
  CompareFurniture(store, r, out);
  CompareBoxes(store, r, out);
  ComparePrices(r, out);
  if (Cents(r.global->playerCash) != Cents(hub.playerCash))
    out.push_back("the cash is " + std::to_string(hub.playerCash) + ", the save " + std::to_string(r.global->playerCash));
  return out;
}

}  // namespace game
