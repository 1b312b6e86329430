/*
 * Builds the shoppers for a store world that already stands: a template for each customer
 * identity, the spawner that holds them, and the counter's queue. AddCustomers finds the places by
 * name and prepares the queue first, then gives the spawner its paths and templates, and last
 * hands the same templates to the counter. A missing door, path or counter leaves its field or
 * list empty and the build goes on. Without the store root nothing is made and the result is null.
 */
#include "content/customers/CustomerTemplates.h"

#include <string>

#include "checkout/CashOutManager.h"
#include "content/customers/CustomerModels.h"
#include "content/store/StoreNames.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerStateManager.h"
#include "data/SharedGameData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ShapeBuilder.h"

namespace game {

using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;
using Points = std::vector<engine::Ref<engine::Transform>>;

namespace {

constexpr float kAgentRadius = 0.3f;
constexpr float kStoppingDistance = 0.2f;

// The figure comes first, because the state manager is filled from what BuildCustomerModel
// returns. The index is the place in the spawner's list, not the identity, and varies only payment
// and pace: index 7 gives Cash and 1.55 + 0.05 * 2 = 1.65.
CustomerStateManager* BuildCustomerTemplate(engine::World& world, CustomerIdenty identity, int index) {
  engine::Object* root = world.CreateTemplate(std::string("Customer_") + EnumName(identity));
  const CustomerModel model = BuildCustomerModel(root, identity);
  auto* agent = root->AddComponent<engine::NavMeshAgent>();
  agent->radius = kAgentRadius;
  agent->height = 1.8f;
  agent->stoppingDistance = kStoppingDistance;
  agent->acceleration = 6;
  agent->angularSpeed = 360;
  // Set up but left off; nothing here turns it on again.
  agent->SetEnabled(false);
  auto* c = root->AddComponent<CustomerStateManager>();
  c->customerIdentity = identity;
  c->gender = model.gender;
  c->cashType = index % 2 ? CashType::Cash : CashType::Card;
  // Taken from the shared catalogue at this moment, so the catalogue has to be filled before the
  // templates are built.
  c->changeCashSO = SharedGameData::Instance().catalogue.customerChangeCash;
  c->navMeshAgent = agent;
  c->movementSpeed = 1.55f + 0.05f * static_cast<float>(index % 5);
  // The agent gets the same pace as the state manager, so a change to one formula keeps both in
  // step.
  agent->speed = c->movementSpeed;
  for (engine::MeshRenderer* r : model.model->GetComponentsInChildren<engine::MeshRenderer>(true)) c->meshRendererList.push_back(r);
  c->basket = model.basket;
  c->basketContent = model.basketContent;
  c->shoppingBag = model.shoppingBag;
  c->animator = model.animator;
  c->handTransform = model.hand;
  c->card = model.card;
  c->cash = model.cash;
  auto& audio = world.System<engine::AudioSystem>();
  c->thankYouSfxList.push_back(audio.Clip(model.gender == Gender::Female ? "thanks_female" : "thanks_male"));
  c->freeMoneySfxList.push_back(audio.Clip("coin"));
  return c;
}

// The way-points P0, P1, ... of the path `name` + i under the group.
Points PathPoints(engine::World& world, const char* group, const char* name, int i) {
  Points points;
  // A path that is not found gives an empty list. The points keep the order of the path's
  // children.
  if (engine::Object* path = world.Find(std::string(group) + "/" + name + std::to_string(i)))
    for (engine::Transform* p : path->transform()->children()) points.push_back(p);
  return points;
}

// The counter's queue: its stands, and the entry point one stand behind the last, so that
// newcomers walk up the line from its end.
CashOutManager* AddCounterQueue(engine::World& world) {
  engine::Object* counter = world.Find(store_names::kCounter);
  if (!counter) return nullptr;
  auto* cash = counter->GetComponent<CashOutManager>();  // the counter's own parts may have made it
  if (!cash) cash = counter->AddComponent<CashOutManager>();
  // The stands are appended in child order, so running this twice on one counter would list each
  // of them twice.
  if (engine::Object* stands = world.Find(store_names::kCounterStands))
    for (engine::Transform* s : stands->transform()->children()) cash->standPointsList.push_back(s);
  // Stands are 0.8 apart, so a count of 4 puts the entry at 1.05 + 3.2 = 4.25. It follows
  // kStandCount when the queue is made longer.
  const float entryX = 1.05f + 0.8f * static_cast<float>(store_names::kStandCount);
  cash->customerDeafultPos = Group(counter, "CustomerEntryPoint", {entryX, 0, 0}, {0, -90, 0})->transform();
  if (engine::Object* cashier = counter->Child("CashierPoint")) cash->playerStandPos = cashier->transform();
  engine::Object* bag = Group(counter, "CounterShoppingBag", {0, 0.97f, 1.15f});
  // Boxes are placed by their centre: half of 0.34 is 0.17, so the bag's bottom rests on the
  // group's origin.
  Part(bag, "Bag", engine::PrimitiveKind::Box, {0, 0.17f, 0}, {0.3f, 0.34f, 0.16f}, Hex(0xC8A165));
  bag->SetActive(false);
  cash->shoppingBag = bag;
  return cash;
}

}  // namespace

CustomerSpawner* AddCustomers(engine::World& world) {
  engine::Object* root = world.Find(store_names::kRoot);
  if (!root) return nullptr;
  CashOutManager* counter = AddCounterQueue(world);
  auto* spawner = world.CreateObject("CustomerSpawner", root)->AddComponent<CustomerSpawner>();
  spawner->cashOutManager = counter;
  spawner->parentHolder = world.CreateObject("Customers", root)->transform();
  if (engine::Object* door = world.Find(store_names::kStoreEntryPoint)) spawner->storeEnterPoint = door->transform();
  // These arrays let the loop below reach the numbered lists by index. They have four entries
  // each, so kPathCount must not go above 4 without new lists.
  Points* street[] = {&spawner->enterPointList_1, &spawner->enterPointList_2, &spawner->enterPointList_3,
                      &spawner->enterPointList_4};
  Points* exits[] = {&spawner->ExitPointList_1, &spawner->ExitPointList_2, &spawner->ExitPointList_3,
                     &spawner->ExitPointList_4};
  for (int i = 0; i < store_names::kPathCount; ++i) {
    *street[i] = PathPoints(world, store_names::kStreetPaths, "StreetPath", i);
    *exits[i] = PathPoints(world, store_names::kExitPaths, "ExitPath", i);
  }
  int index = 0;
  for (int id = static_cast<int>(CustomerIdenty::Man_1); id <= static_cast<int>(CustomerIdenty::Woman_10); ++id) {
    // Men and women in turn, so that the first customers of the day are of both.
    const int n = (id - 1) / 2, woman = (id - 1) % 2;
    // Counts on the men's values starting at 1 and on as many women as men: id 1 gives value 1, id
    // 2 gives Woman_1, id 3 gives value 2 and id 4 gives Woman_1 + 1.
    const auto identity = static_cast<CustomerIdenty>(woman ? static_cast<int>(CustomerIdenty::Woman_1) + n : 1 + n);
    spawner->customerPrefabs.push_back(BuildCustomerTemplate(world, identity, index++));
  }
  // Has to follow the loop above, since it copies the finished list.
  if (counter)
    for (const auto& t : spawner->customerPrefabs) counter->_customerPrefabList.push_back(t);
  return spawner;
}

}  // namespace game
