#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "content/GameLayers.h"
#include "content/hud/StoreHud.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "data/GameLoadDataManager.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/CabinetInteractable.h"
#include "fixtures/FurnitureManager.h"
#include "player/Inventory.h"
#include "player/PlayerInteractionHanlder.h"
#include "player/PlayerServices.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"
#include "support/Stepping.h"

namespace game::testing {

// The challenge system, remembering the steps it was given.
class FakeChallenges : public engine::ComponentT<FakeChallenges>, public IChallengeProgress {
 public:
  std::vector<HubChallenge> steps;
  void AddProgressUpdate(HubChallenge type, int) override { steps.push_back(type); }
};

// The whole store scene (world, stock, hub and player) opened on a temporary save folder
// that the real loader reads, so that a test can play, close the store, and open it again
// on what it wrote. Fixture data folders live in tests/fixtures/<name>/MobileStore.
class StockScene : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    world.reset();  // each test opens the store itself, after its records are in place
    engine::Localization::Shared().SetLanguage("en");
    RegisterGameLayers();
  }
  void TearDown() override {
    world.reset();
    PlayerServices::Clear();
    ShellFixture::TearDown();
  }

  std::filesystem::path SaveFile(const std::string& base) const {
    return DataFolder() / "MobileStore" / (base + ".json");
  }
  std::string ReadSave(const std::string& base) const {
    std::ifstream in(SaveFile(base), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Copies a fixture data folder into the save folder.
  void UseFixture(const std::string& name) {
    // The fixtures sit in the source tree beside the assets.
    const auto source = engine::AppPaths::AssetsFolder().parent_path();
    const auto from = source / "tests" / "fixtures" / name / "MobileStore";
    ASSERT_TRUE(std::filesystem::exists(from)) << from;
    std::filesystem::create_directories(DataFolder() / "MobileStore");
    std::filesystem::copy(from, DataFolder() / "MobileStore", std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  }

  // The records as the menu leaves them: defaults, then the save folder read by the loader.
  void LoadRecords() {
    SharedGameData& data = SharedGameData::Instance();
    ASSERT_TRUE(data.LoadFromAssets(engine::AppPaths::AssetsFolder()));
    engine::World loaderWorld;
    auto* loader = loaderWorld.CreateObject("GameData")->AddComponent<GameLoadDataManager>();
    loader->UseRecords(data);
    ASSERT_TRUE(engine::testing::RunUntil(loaderWorld, 1000, [&] { return loader->loadingDone(); }));
  }

  // Builds the store scene and runs its start until the shop stands as the records say.
  void OpenStore() {
    world = std::make_unique<engine::World>();
    BuildStoreWorld(*world);
    store = AddStoreStock(*world);
    hub = AddStoreHub(*world);
    ASSERT_TRUE(RunUntil(2000, [&] { return store->IsStoreReady(); }));
    Step(40);  // the player's controls free themselves, boxes settle
    player = world->Find(store_names::kPlayer);
    inventory = player->GetComponent<Inventory>();
    aim = player->GetComponent<PlayerInteractionHanlder>();
  }
  void Open(const std::string& fixture) {
    UseFixture(fixture);
    LoadRecords();
    OpenStore();
  }
  // Quits (nothing is saved on the way out) and starts the game again on the same folder.
  void Restart() {
    engine::SaveQueue::Shared().Flush();
    world.reset();
    PlayerServices::Clear();
    LoadRecords();
    OpenStore();
  }

  // Stands the player `distance` in front of the point, looking at it along `from`
  // (a horizontal direction from the point towards where the player stands).
  void LookAt(const engine::Vector3& point, const engine::Vector3& from, float distance = 1.1f) {
    const engine::Vector3 dir = glm::normalize(engine::Vector3(from.x, 0, from.z));
    const engine::Vector3 at = point + dir * distance;
    player->transform()->SetPosition({at.x, player->transform()->position().y, at.z});
    player->transform()->SetRotation(engine::math::LookRotation(-dir));  // the body turns, so a throw goes there
    aim->_camera->transform()->LookAt(point);
    Step(1);
  }
  // A short press of the interact button (a few frames, as a finger or a key gives), or
  // the button held for `seconds`.
  void Interact() { HoldInteract(0.05f); }
  void HoldInteract(float seconds) {
    world->System<engine::Input>().PressVirtualButton("Interact");
    StepSeconds(seconds);
    world->System<engine::Input>().ReleaseVirtualButton("Interact");
    Step(1);
  }

  // The live box that came from the saved record with that product type, or none.
  BaseDeliveryBox* BoxOf(Product_Type type) const {
    for (auto& b : store->spawnDeliveryBoxesList)
      if (b && !b->IsEmpty() && b->GetLastProduct() && b->GetLastProduct()->productType == type) return b.get();
    return nullptr;
  }
  FurnitureManager* Piece(FurnitureType type) const {
    for (auto& f : store->furnitureInStore)
      if (f && f->FurnitureType == type) return f.get();
    return nullptr;
  }
  // Aims at a box lying in the shop and takes it into the hands.
  void PickUp(BaseDeliveryBox* box) {
    ASSERT_TRUE(box) << LogText();
    LookAt(box->transform()->position() + engine::Vector3(0, 0.15f, 0), {0, 0, -1}, 0.9f);
    Interact();
    ASSERT_EQ(inventory->_currentBox.get(), box->object());
    Step(50);  // the glide into the hands
  }
  // Aims at the middle of a cabinet's front from the aisle in front of its piece.
  void AimAtCabinet(BaseCabinet* cabinet) {
    engine::Transform* piece = cabinet->furnitureManager->transform();
    const engine::Vector3 front = piece->forward();
    const engine::Vector3 centre = cabinet->transform()->position() + engine::Vector3(0, 0.12f, 0) + front * 0.2f;
    LookAt(centre, front, 0.9f);
  }

  static std::string LogText() {
    std::string all;
    for (const auto& l : engine::Log::Lines()) all += l + "\n";
    return all;
  }

  StoreHandler* store = nullptr;
  MarketManager* hub = nullptr;
  engine::Object* player = nullptr;
  Inventory* inventory = nullptr;
  PlayerInteractionHanlder* aim = nullptr;
};

}  // namespace game::testing
