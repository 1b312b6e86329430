/*
 * Lays out a lit room with a row of stocked furniture, a row of delivery boxes in front of it and
 * a camera for the chosen view. What stands on the shelves is looked up in the shared catalogue by
 * storage type, and the boxes ask it for particular products. Models are built first and then
 * filled, because the filling code finds cabinets, slots and price plates by the names of the
 * model's child objects. Animals are placed like other products and then put into a state that
 * suits a cage or a box.
 */
#include "content/demo/StockShowroom.h"

#include <vector>

#include "animals/AnimalStateManager.h"
#include "content/store/BoxModels.h"
#include "content/store/FurnitureModels.h"
#include "content/store/ProductModels.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/ShapeBuilder.h"
#include "engine/scene/WorldText.h"
#include "store/HelperStringFloat.h"

namespace game {

using engine::PrimitiveKind;
using engine::Vector3;
using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;

namespace {

struct Placement {
  FurnitureType type;
  float x;
};

// The order counts as well as the positions: a piece's index here becomes the offset that picks
// its first product. The close camera views are placed to match these x values.
constexpr Placement kPieces[] = {{FurnitureType::Rack, -7.0f},       {FurnitureType::DoubleRack, -4.5f},
                                 {FurnitureType::Fridge, -2.3f},     {FurnitureType::DoubleFridge, 0.0f},
                                 {FurnitureType::PetRack, 2.6f},     {FurnitureType::RaptileRack, 4.8f},
                                 {FurnitureType::BridRack, 6.8f},    {FurnitureType::AquariumRack, 8.8f}};

// The pointers still belong to the catalogue, so the result must not outlive it. The order is the
// catalogue's own, which keeps the choice of products the same from run to run.
std::vector<const ProductDataSO*> ProductsStoredIn(StorageType storage) {
  std::vector<const ProductDataSO*> out;
  for (const auto& p : SharedGameData::Instance().catalogue.productDataList)
    if (p->storageType == storage) out.push_back(p.get());
  return out;
}

// The item takes the slot's pose but becomes a child of the given parent, so the slot stays a mere
// marker.
engine::Object* PlaceItem(engine::Object* parent, engine::Transform* slot, const ProductDataSO& product) {
  engine::Object* item = parent->world()->CreateObject(product.productName, parent);
  item->transform()->SetPositionAndRotation(slot->position(), slot->rotation());
  BuildProductModel(item, product);
  return item;
}

// The cabinet must have a PricePlate child that holds a PricePlateText with a WorldText on it.
void ShowPlate(engine::Object* cabinet, const ProductDataSO& product) {
  engine::Object* plate = cabinet->Child("PricePlate");
  plate->SetActive(true);
  plate->Child("PricePlateText")->GetComponent<engine::WorldText>()->text =
      HelperStringFloat::GetDollarString(product.marketPrice);
}

// Each cabinet holds one product, the products of the piece's storage in turn; a cabinet
// is left a little short of full so that its slots show.
void Stock(engine::Object* piece, StorageType storage, int capacity, int offset) {
  const std::vector<const ProductDataSO*> products = ProductsStoredIn(storage);
  if (products.empty()) return;
  // The search stops at the first number that has no cabinet, so the model has to number them from
  // 0 without gaps.
  for (int c = 0; engine::Object* cabinet = piece->Child("Model/Cabinet" + std::to_string(c)); ++c) {
    // With three products and an offset of 2, cabinet 0 shows product 2, cabinet 1 product 0 and
    // cabinet 2 product 1.
    const ProductDataSO& product = *products[(c + offset) % products.size()];
    // Odd cabinets stay two short: a capacity of 6 gives 6, 4, 6, 4. At a capacity of 4 or less
    // every cabinet is filled.
    const int count = c % 2 == 1 && capacity > 4 ? capacity - 2 : capacity;
    std::vector<engine::Transform*> wander;
    for (int j = 0; engine::Object* p = cabinet->Child("WanderPoints/Point" + std::to_string(j)); ++j)
      wander.push_back(p->transform());
    for (int k = 0; k < count; ++k) {
      engine::Object* item = PlaceItem(cabinet->Child("Products"), cabinet->Child("Slot" + std::to_string(k))->transform(),
                                       product);
      if (auto* pet = item->GetComponent<AnimalStateManager>()) {
        // The points are handed over before the state changes, so the pet has somewhere to go from
        // the moment it starts deciding.
        pet->wonderPointsList.assign(wander.begin(), wander.end());
        pet->ChangeState(pet->decisionState);
      }
    }
    ShowPlate(cabinet, product);
  }
}

void Furniture(engine::Object* root) {
  int offset = 0;
  for (const Placement& p : kPieces) {
    engine::Object* piece = Group(root, EnumName(p.type), {p.x, 0, 0});
    // The model must exist before Stock runs, since Stock walks the cabinets found under it.
    BuildFurnitureModel(piece, p.type);
    const FurnitureStorageInfo storage = FurnitureStorageOf(p.type);
    Stock(piece, storage.storageType, storage.cabinetCapacity, offset++);
  }
}

// Places as many items as both the product's box total and the box's positions allow: a total of
// 12 with 8 positions gives 8. The count text shows the number placed, not the product's nominal
// total.
void FillBox(const BoxModel& box, const ProductDataSO& product) {
  const int count = std::min<int>(product.totalProductsInBox, static_cast<int>(box.positionList.size()));
  for (int k = 0; k < count; ++k)
    if (auto* pet = PlaceItem(box.itemsParent, box.positionList[k], product)->GetComponent<AnimalStateManager>())
      pet->ChangeState(pet->sitState);
  box.countText->text = std::to_string(count);
}

// A row of boxes in front of the furniture: open ones show their items, shut ones their
// count panels (turned to the camera).
void Boxes(engine::Object* root) {
  const GameCatalogue& catalogue = SharedGameData::Instance().catalogue;
  const Product_Type shown[] = {Product_Type::DP_2, Product_Type::DP_1, Product_Type::FP_1, Product_Type::AR_5,
                                Product_Type::Pet_7, Product_Type::Fish_6, Product_Type::Raptile_5, Product_Type::Parrot_1};
  float x = -3.2f;
  int i = 0;
  for (Product_Type type : shown) {
    const ProductDataSO* product = catalogue.FindProduct(type);
    // A product the catalogue does not have is skipped before x and i move on, so it leaves no gap
    // in the row and no hole in the numbering.
    if (!product) continue;
    engine::Object* at = Group(root, "Box" + std::to_string(i), {x, 0, 2.2f}, {0, 180, 0});
    const BoxModel box = BuildBoxModel(at, *product);
    FillBox(box, *product);
    // Every fourth box stays shut: 0, 1 and 2 open, 3 shut, 4, 5 and 6 open, 7 shut.
    if (i++ % 4 != 3) box.animator->Play("BoxOpen", 1.0f);
    // Boxes differ in width, so the step follows the one just built: a box 0.5 wide puts the next
    // 0.75 further on.
    x += box.size.x + 0.25f;
  }
  engine::Object* fruit = Group(root, "FruitBox", {x + 0.2f, 0, 2.2f}, {0, 180, 0});
  const ProductDataSO* milk = catalogue.FindProduct(Product_Type::FP_2);
  if (milk) {
    const BoxModel crate = BuildBoxModel(fruit, BoxKind::Fruit, milk);
    FillBox(crate, *milk);
    crate.animator->Play("BoxOpen", 1.0f);
    x += crate.size.x + 0.45f;
  }
  engine::Object* flat = Group(root, "FurnitureBox", {x + 0.4f, 0, 2.2f}, {0, 160, 0});
  // This kind is built without a product, so FillBox cannot set its count and the 1 is written
  // here.
  BuildBoxModel(flat, BoxKind::Furniture, nullptr).countText->text = std::to_string(1);
}

void Room(engine::World& world, engine::Object* root) {
  Part(root, "Floor", PrimitiveKind::Box, {1, -0.05f, 5}, {30, 0.1f, 16}, Hex(0xE9E4DA));
  Part(root, "Wall", PrimitiveKind::Box, {1, 1.6f, -0.6f}, {30, 3.2f, 0.1f}, Hex(0xEDE7DF));
  engine::Object* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({48, 20, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = Hex(0xFFF4E6);
  light->shadowStrength = 0.55f;
  auto& rs = engine::RenderSettings::Current();
  rs.ambientLight = Hex(0xC0C8D6);
  rs.exposure = 1.2f;
}

// The angles are those for looking at the furniture from the front; Camera adds the half turn.
struct View {
  Vector3 at, euler;
  float fov;
};

// A close view of two pieces stands about midway between them: the racks at -7.0 and -4.5 give x =
// -5.75. Move a piece in kPieces and its view has to follow. Overview, and a value without a case,
// get the wide view.
View ViewOf(ShowroomView view) {
  switch (view) {
    case ShowroomView::Shelves: return {{-5.75f, 1.35f, 3.1f}, {10, 0, 0}, 55};
    case ShowroomView::Fridges: return {{-1.1f, 1.3f, 3.2f}, {6, 0, 0}, 52};
    case ShowroomView::Pets: return {{3.7f, 1.25f, 2.9f}, {10, 0, 0}, 56};
    case ShowroomView::BirdsFish: return {{7.8f, 1.25f, 2.6f}, {6, 0, 0}, 55};
    case ShowroomView::Boxes: return {{0.3f, 2.0f, 5.4f}, {30, 0, 0}, 58};
    default: return {{0.9f, 2.8f, 8.6f}, {15, 0, 0}, 62};
  }
}

void Camera(engine::World& world, ShowroomView view) {
  const View v = ViewOf(view);
  engine::Object* eye = world.CreateObject("Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(v.at);
  // The camera looks along its +Z; the room is laid out facing +Z, so turn it round.
  eye->transform()->SetEulerAngles({v.euler.x, 180 + v.euler.y, v.euler.z});
  eye->AddComponent<engine::Camera>()->fieldOfView = v.fov;
}

}  // namespace

// The catalogue must be loaded before this. With an empty one the cabinets stay bare and the
// product boxes are left out, while the furniture box is still made.
void BuildStockShowroom(engine::World& world, ShowroomView view) {
  engine::Object* root = world.CreateObject(kStockShowroomScene);
  Room(world, root);
  Furniture(root);
  Boxes(root);
  Camera(world, view);
}

}  // namespace game
