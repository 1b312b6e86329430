/*
 * Tests taking, carrying, opening, throwing, placing and removing boxes. The fixture wires an
 * inventory by hand to its hand points, carry camera, item database, buttons and interaction
 * handler. A typical test adds a box, steps the world until the glide into the hands ends, acts on
 * the box and then checks the pieces of state that must change together: held flag, item id,
 * interaction mask, camera, layers and buttons. The drop button waits for the glide, so tests of
 * it finish the glide first.
 */
#include "player/Inventory.h"

#include "PlayerTestScene.h"
#include "player/ItemsDatabase.h"
#include "player/PlayerInteractionHanlder.h"

namespace game::test {
namespace {

// A layer is a bit number while the interaction mask is a set of bits, hence the shift. Which of
// the two masks is set shows whether the player may reach for things to take or only for what
// suits full hands.
constexpr uint32_t kEmptyHandsMask = 1u << Inventory::kEmptyHandsLayer;
constexpr uint32_t kCarryingMask = 1u << Inventory::kCarryingLayer;

class InventoryTest : public PlayerScene {
 protected:
  void SetUp() override {
    Floor();
    player = world.CreateObject("Player");
    inv = player->AddComponent<Inventory>();
    pih = player->AddComponent<PlayerInteractionHanlder>();
    inv->playerInteractionHanlder = pih;
    pih->interactLayer = kEmptyHandsMask;
    engine::Object* hands = world.CreateObject("HandsPoint", player);
    hands->transform()->SetLocalPosition({0.3f, 1.2f, 0.75f});
    engine::Object* hold = world.CreateObject("HoldPoint", hands);
    // Order matters: a box is held at index 1, the hold point, and an item without a box at index
    // 0, the hands point.
    inv->handsPos = {hands->transform(), hold->transform()};
    inv->_itemCam = world.CreateObject("ItemCam", player)->AddComponent<engine::Camera>();
    inv->_itemCam->SetEnabled(false);
    inv->database = player->AddComponent<ItemsDatabase>();
    // The only item in the database. Tests take it as id 1, which leaves an id such as 77 unknown.
    inv->database->Items.push_back({"DeliveryBox", 1, nullptr, 1});
    inv->DropButton = world.CreateObject("DropButton");
    inv->openBoxButton = Button("OpenBox");
    inv->closeBoxButton = Button("CloseBox");
    inv->placeButton = Button("Place");
    inv->DropButton->SetActive(false);
  }
  engine::ui::Button* Button(const char* name) {
    engine::Object* o = world.CreateObject(name);
    o->SetActive(false);
    return o->AddComponent<engine::ui::Button>();
  }
  // Lays a box that can be taken: it is on the empty-hands layer, has a body of mass 2 and has a
  // child, which lets tests see that a layer change reaches below the root. The side is 0.5, so a
  // centre at y = 0.25 rests on the floor. The caller picks the box type and its constructor
  // arguments.
  template <class B = TestBox, class... Args>
  B* LyingBox(const std::string& name, const engine::Vector3& at, Args&&... args) {
    engine::Object* o = Box(name, at, {0.5f, 0.5f, 0.5f}, Inventory::kEmptyHandsLayer);
    o->AddComponent<engine::Rigidbody>()->SetMass(2);
    world.CreateObject("Mesh", o);
    return o->AddComponent<B>(std::forward<Args>(args)...);
  }
  bool Shown(engine::ui::Button* b) { return b->object()->activeSelf(); }
  engine::Vector3 HoldAt() { return inv->HoldPoint()->position(); }
  // The glide takes about 45 frames, so 120 leaves ample room. A failed ASSERT leaves this helper
  // only, not the test that called it.
  void FinishGlide() { ASSERT_TRUE(RunUntil(120, [&] { return !inv->IsGliding(); })); }

  engine::Object* player = nullptr;
  Inventory* inv = nullptr;
  PlayerInteractionHanlder* pih = nullptr;
};

TEST_F(InventoryTest, TakingABoxGlidesItIntoTheHandsOnTheCarryLayer) {
  TestBox* box = LyingBox("Box", {2, 0.25f, 2});
  Step();
  inv->AddItem(1, box->object());

  EXPECT_TRUE(inv->IsHoldingDeliveryBox());
  EXPECT_EQ(inv->storageType, StorageType::Fridge);
  EXPECT_EQ(pih->interactLayer.value, kCarryingMask);
  EXPECT_TRUE(inv->_itemCam->enabled());
  EXPECT_EQ(box->object()->layer(), inv->itemCameraLayerID) << "drawn by the carry camera over the world";
  EXPECT_EQ(box->object()->Child("Mesh")->layer(), inv->itemCameraLayerID);
  EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(box->opens, 1) << "a product box opens the moment it is taken";
  EXPECT_FALSE(Shown(inv->openBoxButton.get()));
  EXPECT_EQ(inv->currentHandPos, 1);

  float last = glm::distance(box->transform()->position(), HoldAt());
  int frames = 0;
  while (inv->IsGliding() && frames < 120) {
    Step();
    ++frames;
    const float d = glm::distance(box->transform()->position(), HoldAt());
    // The box may come nearer or stand still but not drift away; the small margin absorbs
    // rounding.
    EXPECT_LE(d, last + 1e-5f);
    last = d;
    if (inv->IsGliding()) {
      EXPECT_FALSE(inv->DropButton->activeSelf());
    }
  }
  // The glide lasts 0.75 s, which is 45 frames at 60 a second, give or take two.
  EXPECT_NEAR(frames, 0.75f * 60, 2);
  EXPECT_LT(glm::distance(box->transform()->position(), HoldAt()), 1e-4f);
  EXPECT_TRUE(inv->DropButton->activeSelf());
}

TEST_F(InventoryTest, DuringTheTutorialTheDropButtonStaysHidden) {
  // The end of the glide would otherwise show the drop button, so this hook alone must keep it
  // hidden.
  PlayerServices::isTutorialStarted = [] { return true; };
  TestBox* box = LyingBox("Box", {2, 0.25f, 2});
  inv->AddItem(1, box->object());
  FinishGlide();
  EXPECT_FALSE(inv->DropButton->activeSelf());
}

TEST_F(InventoryTest, AThrownBoxSavesWhereItWasThrownAndLandsAhead) {
  TestBox* box = LyingBox("Box", {2, 0.25f, 2});
  inv->AddItem(1, box->object());
  FinishGlide();
  // Noted before the drop, since physics moves the box from the next step on and the saved
  // position must be this one.
  const engine::Vector3 thrownAt = box->transform()->position();
  inv->DropItem();

  ASSERT_EQ(box->saved.size(), 1u);
  EXPECT_LT(glm::distance(box->saved[0], thrownAt), 1e-4f) << "saved at the throw, not where it comes to rest";
  EXPECT_FALSE(box->transform()->parent());
  EXPECT_FALSE(box->GetComponent<engine::Rigidbody>()->isKinematic());
  // The root returns to the layer that empty hands can pick from, so the box can be taken again,
  // while its child goes to layer 0.
  EXPECT_EQ(box->object()->layer(), Inventory::kEmptyHandsLayer);
  EXPECT_EQ(box->object()->Child("Mesh")->layer(), 0);
  EXPECT_FALSE(inv->IsHoldingDeliveryBox());
  EXPECT_EQ(inv->CurrentItemID, -1);
  EXPECT_FALSE(inv->_currentBox);
  EXPECT_EQ(pih->interactLayer.value, kEmptyHandsMask);
  EXPECT_FALSE(inv->_itemCam->enabled());
  EXPECT_FALSE(inv->DropButton->activeSelf());

  // Three seconds are enough for the box to land and settle; its centre then lies half its height,
  // 0.25, above the floor.
  Step(180);
  EXPECT_GT(box->transform()->position().z, thrownAt.z) << "tossed the way the player faces";
  EXPECT_NEAR(box->transform()->position().y, 0.25f, 0.05f) << "comes to rest on the floor";
}

// The throw restores the empty-hands state, so it has to happen before the second box sets the
// carrying state. In the reverse order the flag and mask checked at the end would describe empty
// hands while a box is held.
TEST_F(InventoryTest, TakingASecondBoxThrowsTheFirst) {
  TestBox* first = LyingBox("First", {2, 0.25f, 2});
  TestBox* second = LyingBox("Second", {-2, 0.25f, 2});
  inv->AddItem(1, first->object());
  FinishGlide();
  inv->AddItem(1, second->object());
  EXPECT_EQ(first->saved.size(), 1u);
  EXPECT_FALSE(first->transform()->parent());
  EXPECT_EQ(inv->_currentBox.get(), second->object());
  EXPECT_TRUE(inv->IsHoldingDeliveryBox());
  EXPECT_EQ(pih->interactLayer.value, kCarryingMask);
}

TEST_F(InventoryTest, DroppingEmptyHandedStillRestoresTheEmptyHandsState) {
  // Sets mask, camera and flag as if carrying, with no box in the hands, to show that the reset
  // does not depend on having something to drop.
  pih->interactLayer = kCarryingMask;
  inv->_itemCam->SetEnabled(true);
  inv->SetIsHoldingDeliveryBox(true);
  inv->DropItem();
  EXPECT_EQ(pih->interactLayer.value, kEmptyHandsMask);
  EXPECT_FALSE(inv->_itemCam->enabled());
  EXPECT_FALSE(inv->IsHoldingDeliveryBox());
}

TEST_F(InventoryTest, APetBoxOpensAndClosesThroughItsButtons) {
  TestBox* box = LyingBox("PetBox", {2, 0.25f, 2}, CarriedBoxKind::Pet);
  inv->AddItem(1, box->object());
  // Unlike a product box, a pet box stays shut when taken and offers the open button instead.
  EXPECT_EQ(box->opens, 0);
  EXPECT_TRUE(Shown(inv->openBoxButton.get()));
  inv->OpenItemBox();
  EXPECT_EQ(box->opens, 1);
  EXPECT_TRUE(inv->isBoxOpen);
  EXPECT_FALSE(Shown(inv->openBoxButton.get()));
  EXPECT_FALSE(Shown(inv->closeBoxButton.get())) << "opening never shows the close button";
  EXPECT_FALSE(Shown(inv->placeButton.get())) << "a droppable box is thrown, not placed";
  inv->CloseItemBox();
  EXPECT_EQ(box->closes, 1);
  EXPECT_FALSE(inv->isBoxOpen);
  EXPECT_TRUE(Shown(inv->openBoxButton.get()));
}

TEST_F(InventoryTest, AFurnitureBoxIsPlacedNotThrown) {
  // This kind takes the same path into the hands, but opening it brings up the place button, and
  // the drop button stays hidden throughout.
  auto* box = LyingBox<FurnitureTestBox>("FurnitureBox", {2, 0.25f, 2});
  inv->AddItem(1, box->object());
  FinishGlide();
  EXPECT_FALSE(inv->DropButton->activeSelf()) << "no drop button, even when the glide ends";
  inv->OpenItemBox();
  EXPECT_EQ(box->opens, 1);
  EXPECT_TRUE(Shown(inv->placeButton.get()));
  EXPECT_FALSE(inv->DropButton->activeSelf());
}

TEST_F(InventoryTest, RemovingTheHeldBoxLeavesTheHandsEmptyInEveryRespect) {
  TestBox* box = LyingBox("Box", {2, 0.25f, 2});
  // Taken before the removal, this reference reads as empty once the object is destroyed, which a
  // plain pointer could not show.
  engine::Ref<engine::Object> gone = box->object();
  inv->AddItem(1, box->object());
  inv->RemoveItem();
  Step();
  EXPECT_FALSE(gone);
  EXPECT_EQ(inv->CurrentItemID, -1);
  EXPECT_FALSE(inv->IsHoldingDeliveryBox());
  EXPECT_EQ(pih->interactLayer.value, kEmptyHandsMask);
  EXPECT_FALSE(inv->_itemCam->enabled());
}

TEST_F(InventoryTest, AnUnknownItemWithoutABoxIsHeldAtTheFirstHandPoint) {
  engine::Object* thing = Box("Thing", {1, 0.25f, 1}, {0.2f, 0.2f, 0.2f});
  // Starts from a wrong type, so the None expected below proves that taking the item resets it.
  inv->storageType = StorageType::Pet;
  inv->AddItem(77, thing);
  EXPECT_EQ(inv->storageType, StorageType::None);
  EXPECT_EQ(inv->currentHandPos, 0);
  EXPECT_TRUE(inv->isBoxOpen) << "nothing to open";
  EXPECT_FALSE(Shown(inv->openBoxButton.get()));
  FinishGlide();
  EXPECT_LT(glm::distance(thing->transform()->position(), HoldAt()), 1e-4f);
}

}  // namespace
}  // namespace game::test
