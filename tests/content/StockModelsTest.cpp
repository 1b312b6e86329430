// The look of the stock: every product, animal, delivery box and furniture piece builds
// its model with the children the shop's logic relies on, and items fit the places they
// are put in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "animals/AnimalHealth.h"
#include "animals/AnimalStateManager.h"
#include "content/demo/StockShowroom.h"
#include "content/store/AnimalModels.h"
#include "content/store/BoxModels.h"
#include "content/store/FurnitureModels.h"
#include "content/store/ProductModels.h"
#include "data/EnumNames.h"
#include "data/SharedGameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AppPaths.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/WorldText.h"
#include "support/Stepping.h"

namespace game {
namespace {

using engine::Vector3;

// Starts inside out, so the first shape replaces both corners. If nothing was drawn the size stays
// hugely negative and fails the lower limit in the size test.
struct Bounds {
  Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
  Vector3 size() const { return max - min; }
};

// The space the drawn shapes of `root` take, in `root`'s frame: each primitive fills its
// unit cube, round ones are bounded as discs about their axis.
Bounds DrawnBounds(engine::Object* root) {
  Bounds b;
  // Bringing each shape into the root's frame makes the result independent of where the root
  // stands or how it is turned.
  const engine::Matrix4 toRoot = root->transform()->worldToLocalMatrix();
  for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Matrix4 m = toRoot * r->transform()->localToWorldMatrix();
    const Vector3 centre = Vector3(m[3]);
    for (int i = 0; i < 3; ++i) {
      // The three values tell how far the shape's own x, y and z axes reach along axis i of the
      // root.
      const float ax = m[0][i], ay = m[1][i], az = m[2][i];
      // Any kind not listed here is bounded as a disc about its y axis, apart from the sphere, so
      // a new flat-sided kind has to be added to this test.
      const bool round = r->kind != engine::PrimitiveKind::Box && r->kind != engine::PrimitiveKind::RoundedBox &&
                         r->kind != engine::PrimitiveKind::Plane;
      // A unit box turned 45 degrees about y reaches 0.5 * (0.707 + 0.707) = 0.707 along x, while
      // a cylinder turned the same way still reaches 0.5. Using the box rule for round shapes
      // would report them too large.
      const float half = r->kind == engine::PrimitiveKind::Sphere ? 0.5f * std::sqrt(ax * ax + ay * ay + az * az)
                         : round ? 0.5f * (std::abs(ay) + std::sqrt(ax * ax + az * az))
                                 : 0.5f * (std::abs(ax) + std::abs(ay) + std::abs(az));
      b.min[i] = std::min(b.min[i], centre[i] - half);
      b.max[i] = std::max(b.max[i], centre[i] + half);
    }
  }
  return b;
}

// The catalogue is one shared instance, loaded again before each test, while the world is new for
// each test and starts empty.
class StockModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SharedGameData::Instance().LoadFromAssets(engine::AppPaths::AssetsFolder()));
  }
  const GameCatalogue& catalogue() const { return SharedGameData::Instance().catalogue; }
  engine::World world;
};

TEST_F(StockModelsTest, EveryProductIsDrawnInItsModelWithinItsSize) {
  ASSERT_FALSE(catalogue().productDataList.empty());
  for (const auto& product : catalogue().productDataList) {
    SCOPED_TRACE(product->productName);
    engine::Object* item = world.CreateObject("Item");
    engine::Object* model = BuildProductModel(item, *product);
    ASSERT_NE(model, nullptr);
    // The model hangs in a child named Model, and other code and tests look it up by that path.
    EXPECT_EQ(model, item->Child("Model"));
    EXPECT_EQ(item->GetComponent<engine::MeshRenderer>(), nullptr) << "the root is left to the item's logic";
    EXPECT_GE(model->GetComponentsInChildren<engine::MeshRenderer>().size(), 2u);
    const Bounds drawn = DrawnBounds(item);
    // The fitting tests below place items by this size without looking at what is drawn, so it has
    // to agree with the drawing for them to mean anything.
    const Vector3 size = ProductModelSize(*product);
    EXPECT_GT(drawn.min.y, -0.01f) << "stands on its origin";
    for (int i = 0; i < 3; ++i) {
      // A stated size of 0.2 allows between 0.12 and 0.22 to be drawn.
      EXPECT_LE(drawn.size()[i], size[i] * 1.05f + 0.01f) << "axis " << i << ": drawn larger than its size";
      EXPECT_GE(drawn.size()[i], size[i] * 0.6f) << "axis " << i << ": the size says more than is drawn";
    }
  }
}

TEST_F(StockModelsTest, ProductsOfOneFamilyDifferInColour) {
  // Collects the colour of each drawn part, packed into one number with 8 bits per channel: red 1,
  // green 0.5 and blue 0 become 0xFF7F00. The lists are compared whole, so one part in another
  // colour is enough to tell two products apart.
  const auto colours = [&](Product_Type type) {
    engine::Object* item = world.CreateObject("Item");
    BuildProductModel(item, *catalogue().FindProduct(type));
    std::vector<unsigned> out;
    for (engine::MeshRenderer* r : item->GetComponentsInChildren<engine::MeshRenderer>())
      out.push_back(static_cast<unsigned>(r->material.color.r * 255) << 16 |
                    static_cast<unsigned>(r->material.color.g * 255) << 8 | static_cast<unsigned>(r->material.color.b * 255));
    return out;
  };
  const std::pair<Product_Type, Product_Type> pairs[] = {{Product_Type::DP_2, Product_Type::DP_3},
                                                          {Product_Type::DP_1, Product_Type::DP_8},
                                                          {Product_Type::FP_1, Product_Type::FP_2},
                                                          {Product_Type::AR_5, Product_Type::AR_7},
                                                          {Product_Type::Pet_7, Product_Type::Pet_10},
                                                          {Product_Type::Fish_1, Product_Type::Fish_4}};
  for (const auto& [a, b] : pairs) EXPECT_NE(colours(a), colours(b)) << EnumName(a) << " vs " << EnumName(b);
}

TEST_F(StockModelsTest, PetsCarryTheirBehaviourAndEveryAnimalItsAnimator) {
  for (const auto& product : catalogue().productDataList) {
    if (!IsAnimalProduct(*product)) continue;
    SCOPED_TRACE(product->productName);
    engine::Object* item = world.CreateObject("Animal");
    const AnimalModel built = BuildAnimalModel(item, *product);
    ASSERT_NE(built.animator, nullptr);
    for (const char* state : {"Idle", "Walk", "Lie", "Sit", "Sleep", "Angry", "Happy"})
      EXPECT_TRUE(built.animator->HasState(state)) << state;
    // Checked before the world has taken a step, so Idle must already be the state when the model
    // is built.
    EXPECT_EQ(built.animator->currentState(), "Idle");
    EXPECT_NE(built.model->Child("Body"), nullptr);
    const bool pet = product->storageType == StorageType::Pet;
    // Just the pets carry the state manager; other animals have the animator alone, and for them
    // both sides of the next check are null.
    EXPECT_EQ(item->GetComponent<AnimalStateManager>() != nullptr, pet);
    EXPECT_EQ(built.manager, item->GetComponent<AnimalStateManager>());
    if (pet) {
      EXPECT_EQ(built.manager->animator.get(), built.animator);
      ASSERT_NE(built.manager->health.get(), nullptr);
      // The key ends in the name of the product type, so two types never share a health record.
      EXPECT_EQ(built.manager->health->healthPref, std::string("PetHealth_") + EnumName(product->productType));
      ASSERT_NE(built.manager->happyClip, nullptr);
      EXPECT_EQ(built.manager->happyClip->name(), "pet_happy");
      // The part may hang directly under the model or under its Body; either place is accepted,
      // and the test fails when it is in neither.
      for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR", "Head"})
        EXPECT_NE(built.model->Child(leg) ? built.model->Child(leg) : built.model->Child(std::string("Body/") + leg),
                  nullptr)
            << leg;
    }
  }
}

// Where an item stands in a cabinet: its footprint turned by the slot, in the cabinet's frame.
struct Footprint {
  // The rectangle covered on the floor, with the height of the item's upper end.
  float x0, x1, z0, z1, top;
};

Footprint FootprintAt(engine::Transform* slot, const Vector3& item) {
  const Vector3 p = slot->localPosition();
  // A quarter turn swaps width and depth; a half turn does not, since its sine is 0. An item 0.4
  // wide and 0.2 deep at x 1, turned by 90 degrees, covers x from 0.9 to 1.1. The result is exact
  // for right angles, not for angles in between.
  const bool turned = std::abs(std::sin(glm::radians(slot->localEulerAngles().y))) > 0.5f;
  const float hx = (turned ? item.z : item.x) / 2, hz = (turned ? item.x : item.z) / 2;
  // The item stands on its origin, so its height is simply added to that of the slot.
  return {p.x - hx, p.x + hx, p.z - hz, p.z + hz, p.y + item.y};
}

// Two rectangles overlap when they do so along both x and z. The small slack lets neighbours
// touch, which rounding could otherwise report as an overlap.
bool Overlap(const Footprint& a, const Footprint& b) {
  return a.x0 < b.x1 - 1e-4f && b.x0 < a.x1 - 1e-4f && a.z0 < b.z1 - 1e-4f && b.z0 < a.z1 - 1e-4f;
}

TEST_F(StockModelsTest, EveryFurniturePieceHasItsCabinetsSlotsPlatesAndStandPoints) {
  ASSERT_FALSE(catalogue().furnitureStorageList.empty());
  for (const FurnitureStorageInfo& storage : catalogue().furnitureStorageList) {
    SCOPED_TRACE(EnumName(storage.furnitureType));
    engine::Object* piece = world.CreateObject("Piece");
    BuildFurnitureModel(piece, storage.furnitureType);
    EXPECT_NE(piece->Child("RightSide"), nullptr);
    EXPECT_NE(piece->Child("LeftSide"), nullptr);
    // Numbering starts at 0, so with three cabinets Cabinet0 to Cabinet2 exist and Cabinet3 must
    // not. The slots are checked the same way further down.
    EXPECT_EQ(piece->Child("Model/Cabinet" + std::to_string(storage.cabinetCount)), nullptr) << "one cabinet too many";
    // Animals of these two storage types move about in their cabinet and need wander points; the
    // last check in the loop also requires that the other types have none.
    const bool walks = storage.storageType == StorageType::Pet || storage.storageType == StorageType::Raptile;
    for (int c = 0; c < storage.cabinetCount; ++c) {
      engine::Object* cabinet = piece->Child("Model/Cabinet" + std::to_string(c));
      ASSERT_NE(cabinet, nullptr) << c;
      EXPECT_NE(cabinet->Child("Products"), nullptr);
      EXPECT_EQ(cabinet->Child("Slot" + std::to_string(storage.cabinetCapacity)), nullptr);
      for (int k = 0; k < storage.cabinetCapacity; ++k) EXPECT_NE(cabinet->Child("Slot" + std::to_string(k)), nullptr) << k;
      engine::Object* plate = cabinet->Child("PricePlate");
      ASSERT_NE(plate, nullptr);
      EXPECT_FALSE(plate->activeSelf()) << "an empty cabinet shows no plate";
      // The plate needs a collider of its own besides the text it shows.
      EXPECT_NE(plate->GetComponent<engine::BoxCollider>(), nullptr);
      ASSERT_NE(cabinet->Child("PricePlate/PricePlateText"), nullptr);
      EXPECT_NE(cabinet->Child("PricePlate/PricePlateText")->GetComponent<engine::WorldText>(), nullptr);
      EXPECT_EQ(cabinet->Child("WanderPoints/Point0") != nullptr, walks);
    }
  }
}

// Every product fits every slot of every piece that stores it: inside the cabinet, under
// the next shelf, and clear of its neighbours.
TEST_F(StockModelsTest, ItemsFitTheSlotsOfThePiecesThatStoreThem) {
  for (const FurnitureStorageInfo& storage : catalogue().furnitureStorageList) {
    engine::Object* piece = world.CreateObject("Piece");
    BuildFurnitureModel(piece, storage.furnitureType);
    engine::Object* cabinet = piece->Child("Model/Cabinet0");
    ASSERT_NE(cabinet, nullptr);
    // The cabinet's collider serves as the measure of its room.
    auto* space = cabinet->GetComponent<engine::BoxCollider>();
    ASSERT_NE(space, nullptr);
    // Slots are placed from the middle of the cabinet, so sideways the limit is half the width,
    // while the height is measured up from 0 and compared with the full size.
    const Vector3 half = space->size() / 2.0f;
    for (const auto& product : catalogue().productDataList) {
      // A piece takes the products of its own storage type; the rest never stand in it.
      if (product->storageType != storage.storageType) continue;
      SCOPED_TRACE(std::string(EnumName(storage.furnitureType)) + " with " + product->productName);
      const Vector3 item = ProductModelSize(*product);
      std::vector<Footprint> placed;
      for (int k = 0; k < storage.cabinetCapacity; ++k) {
        const Footprint f = FootprintAt(cabinet->Child("Slot" + std::to_string(k))->transform(), item);
        EXPECT_GE(f.x0, -half.x) << k;
        EXPECT_LE(f.x1, half.x) << k;
        EXPECT_LE(f.top, space->size().y) << k;
        // Each slot is compared with those placed before it, so each pair is tested once.
        for (const Footprint& other : placed) EXPECT_FALSE(Overlap(f, other)) << "slot " << k;
        placed.push_back(f);
      }
    }
  }
}

TEST_F(StockModelsTest, EveryBoxHoldsItsItemsInsideItsWalls) {
  for (const auto& product : catalogue().productDataList) {
    SCOPED_TRACE(product->productName);
    engine::Object* root = world.CreateObject("Box");
    const BoxModel box = BuildBoxModel(root, *product);
    EXPECT_EQ(box.model, root->Child("Model"));
    EXPECT_EQ(box.itemsParent, root->Child("Model/Items"));
    ASSERT_GE(static_cast<int>(box.positionList.size()), product->totalProductsInBox);
    // The box offers the larger of the two numbers: a pattern with 6 places and a product that
    // comes in eights give 8 positions. The loop below fills just as many as the product needs.
    EXPECT_EQ(static_cast<int>(box.positionList.size()),
              std::max(PatternSlotCount(product->positionPattern), static_cast<int>(product->totalProductsInBox)));
    ASSERT_NE(box.countText, nullptr);
    EXPECT_EQ(box.countText->object(), root->Child("Model/CountPanel/CountText"));
    EXPECT_EQ(box.flaps.size(), 2u);
    Vector3 item = ProductModelSize(*product);
    // The stated length is that of the standing animal, so it is cut to 65 percent here: 1.0
    // becomes 0.65. Without this the footprints would be judged longer than the room the animal
    // takes in its box.
    if (IsAnimalProduct(*product)) item.z *= 0.65f;  // animals sit in their carrier
    std::vector<Footprint> placed;
    for (int k = 0; k < product->totalProductsInBox; ++k) {
      const Footprint f = FootprintAt(box.positionList[k], item);
      EXPECT_GE(f.x0, -box.size.x / 2) << k;
      EXPECT_LE(f.x1, box.size.x / 2) << k;
      EXPECT_GE(f.z0, -box.size.z / 2) << k;
      EXPECT_LE(f.z1, box.size.z / 2) << k;
      // The slack absorbs rounding when an item is exactly as high as the box.
      EXPECT_LE(f.top, box.size.y + 0.001f) << k;
      for (const Footprint& other : placed) EXPECT_FALSE(Overlap(f, other)) << "slot " << k;
      placed.push_back(f);
    }
  }
}

// The angle of a rotation carries no sign, so this tells how far the first flap has turned from
// its unrotated pose, not to which side.
float FlapTurn(const BoxModel& box) {
  return glm::degrees(glm::angle(box.flaps[0]->transform()->localRotation()));
}

TEST_F(StockModelsTest, BoxFlapsOpenAndCloseWithTheAnimator) {
  const ProductDataSO* pets = catalogue().FindProduct(Product_Type::Pet_1);
  ASSERT_NE(pets, nullptr);
  // Each kind is paired with a product that fits it. Furniture has none, so the builder must
  // accept null for it and return no item positions.
  const struct {
    BoxKind kind;
    const ProductDataSO* product;
  } kinds[] = {{BoxKind::Product, catalogue().FindProduct(Product_Type::DP_2)},
               {BoxKind::Animal, pets},
               {BoxKind::Furniture, nullptr},
               {BoxKind::Fruit, catalogue().FindProduct(Product_Type::FP_1)}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    engine::Object* root = world.CreateObject("Box");
    const BoxModel box = BuildBoxModel(root, k.kind, k.product);
    EXPECT_EQ(box.positionList.empty(), k.kind == BoxKind::Furniture);
    ASSERT_EQ(box.flaps.size(), 2u);
    // The animator sets the pose of the flaps during a step, so one is taken before the angle is
    // read.
    world.Step(1 / 30.f);
    EXPECT_NEAR(FlapTurn(box), 0, 1) << "a new box is shut";
    box.animator->Play("BoxOpen");
    // 20 steps of 1/30 second give the flaps two thirds of a second to finish turning.
    engine::testing::StepFrames(world, 20, 1 / 30.f);
    EXPECT_NEAR(FlapTurn(box), 115, 2) << "folded out";
    // Closing starts from the fully open pose, so the way back is tested and not merely the state
    // of a new box.
    box.animator->Play("BoxClosed");
    engine::testing::StepFrames(world, 20, 1 / 30.f);
    EXPECT_NEAR(FlapTurn(box), 0, 1) << "shut again";
    // Removed before the next kind is built; the pointers in box must not be used after this.
    world.Destroy(root);
  }
}

TEST_F(StockModelsTest, TheShowroomStocksEveryCabinetAndPricesIt) {
  BuildStockShowroom(world, ShowroomView::Overview);
  // One step lets the new pieces start up, so that the plates are updated before they are checked.
  world.Step(1 / 60.f);
  for (const FurnitureStorageInfo& storage : catalogue().furnitureStorageList) {
    // The pieces are found by the scene's name and the name of their furniture type, so the
    // showroom has to name them in exactly this way.
    engine::Object* piece = world.Find(std::string(kStockShowroomScene) + "/" + EnumName(storage.furnitureType));
    ASSERT_NE(piece, nullptr) << EnumName(storage.furnitureType);
    for (int c = 0; c < storage.cabinetCount; ++c) {
      engine::Object* cabinet = piece->Child("Model/Cabinet" + std::to_string(c));
      EXPECT_GT(cabinet->Child("Products")->transform()->childCount(), 0) << c;
      // An empty cabinet hides its plate, so a visible one shows that the stock was registered and
      // not merely drawn.
      EXPECT_TRUE(cabinet->Child("PricePlate")->activeSelf());
      // Searching backwards from position 0 can match at the very start alone, so this requires
      // the text to begin with a dollar sign.
      EXPECT_EQ(cabinet->Child("PricePlate/PricePlateText")->GetComponent<engine::WorldText>()->text.rfind('$', 0), 0u);
    }
  }
}

}  // namespace
}  // namespace game
