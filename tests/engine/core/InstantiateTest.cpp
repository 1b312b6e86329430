/*
 * Checks how World::Instantiate copies objects, templates and single components. Links records its
 * own lifecycle calls and holds one reference field of each kind, so the tests can see where
 * references point after a copy and when Awake and Update ran. The usual path is to build a small
 * hierarchy, copy it, then compare the copy with the original, sometimes after a few steps. The
 * last test applies the same rules to a UI button whose click handler must not travel with the
 * copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

class IPriced {
 public:
  virtual ~IPriced() = default;
  virtual float price() const = 0;
};

// The interface comes in as a second base class, so a pointer to it may differ in address from the
// component pointer.
class PriceTag : public ComponentT<PriceTag>, public IPriced {
 public:
  float price() const override { return value; }
  float value = 0;
};

// A component with every kind of reference field a game component has.
class Links : public ComponentT<Links> {
 public:
  // Hands each reference field to the visitor, including the list and the interface reference. A
  // new Ref field belongs in this chain too; plain values such as count and label do not.
  void VisitRefs(RefVisitor& v) override { v(other)(slot)(peer)(items)(priced); }
  void Awake() override {
    ++awakes;
    // Stores the position as Awake sees it, which is how a test can tell whether the pose was set
    // before or after.
    awakePosition = transform()->position();
  }
  void Update() override { ++updates; }

  Ref<Object> other;
  Ref<Transform> slot;
  Ref<Links> peer;
  std::vector<Ref<Object>> items;
  Ref<IPriced> priced;
  int count = 0;
  std::string label;
  int awakes = 0;
  int updates = 0;
  // Fills all three coordinates with -1, a position no test uses, so an Awake that never ran
  // cannot pass for a correct one.
  Vector3 awakePosition{-1};
};

class InstantiateTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(InstantiateTest, DeepCopyPointsInsideRefsAtTheCopiesAndKeepsOutsideOnes) {
  Object* shop = world.CreateObject("Shop");
  Object* rack = world.CreateObject("Rack");
  Object* slot = world.CreateObject("Slot", rack);
  Object* item = world.CreateObject("Item", slot);
  Links* rackLinks = rack->AddComponent<Links>();
  PriceTag* tag = slot->AddComponent<PriceTag>();
  tag->value = 4.5f;
  Links* itemLinks = item->AddComponent<Links>();
  rackLinks->other = shop;
  rackLinks->slot = slot->transform();
  // One reference into the copied hierarchy and one out of it in the same list, so each element
  // has to be decided on its own.
  rackLinks->items = {item, shop};
  rackLinks->priced = tag;
  itemLinks->peer = rackLinks;
  itemLinks->other = rack;

  Object* copy = world.Instantiate(rack);
  ASSERT_NE(copy, rack);
  Object* copySlot = copy->Child("Slot");
  Object* copyItem = copy->Child("Slot/Item");
  ASSERT_TRUE(copySlot && copyItem);
  EXPECT_NE(copySlot, slot);
  auto* c = copy->GetComponent<Links>();
  auto* ci = copyItem->GetComponent<Links>();
  ASSERT_TRUE(c && ci);
  EXPECT_EQ(c->other.get(), shop) << "outside reference kept";
  EXPECT_EQ(c->slot.get(), copySlot->transform());
  EXPECT_EQ(c->items[0].get(), copyItem);
  EXPECT_EQ(c->items[1].get(), shop);
  ASSERT_TRUE(c->priced);
  // The expected component is cast to the interface first, so that both sides compare the same
  // base-class address.
  EXPECT_EQ(c->priced.get(), static_cast<IPriced*>(copySlot->GetComponent<PriceTag>()))
      << "an interface reference lands on the copied component";
  EXPECT_EQ(c->priced->price(), 4.5f);
  EXPECT_EQ(ci->peer.get(), c);
  EXPECT_EQ(ci->other.get(), copy);
  // The original is untouched.
  EXPECT_EQ(rackLinks->items[0].get(), item);
  EXPECT_EQ(itemLinks->peer.get(), rackLinks);
  // Four original objects plus copies of Rack, Slot and Item. Shop is only referred to, so it is
  // not copied.
  EXPECT_EQ(world.objectCount(), 7u);
}

TEST_F(InstantiateTest, CopyIsOfTheObjectAsItIsNow) {
  Object* crate = world.CreateObject("Crate");
  Object* lid = world.CreateObject("Lid", crate);
  Links* links = crate->AddComponent<Links>();
  // Lets the original start before it is changed, so the later check that the copy has not started
  // proves the flag was not copied along.
  world.Step(0.1f);
  links->count = 7;
  links->label = "opened";
  crate->SetTag("Box");
  crate->SetLayer(5);
  lid->transform()->SetLocalPosition({0, 1, 0});
  lid->SetActive(false);
  links->SetEnabled(false);

  Object* copy = world.Instantiate(crate);
  auto* c = copy->GetComponent<Links>();
  EXPECT_EQ(c->count, 7);
  EXPECT_EQ(c->label, "opened");
  EXPECT_FALSE(c->enabled());
  EXPECT_EQ(copy->tag(), "Box");
  EXPECT_EQ(copy->layer(), 5);
  Object* copyLid = copy->Child("Lid");
  EXPECT_FALSE(copyLid->activeSelf());
  EXPECT_EQ(copyLid->transform()->localPosition(), Vector3(0, 1, 0));
  EXPECT_FALSE(c->started()) << "the copy's own lifecycle begins afresh";
  // The copy took over the disabled state, so it is enabled before the step that should start it.
  c->SetEnabled(true);
  world.Step(0.1f);
  EXPECT_TRUE(c->started());
}

TEST_F(InstantiateTest, CopyOfATemplateIsALiveObjectThatAwakesAndRuns) {
  Object* prefab = world.CreateTemplate("Customer");
  // A child created under a template belongs to the template, so its components must not run
  // either.
  Object* basket = world.CreateObject("Basket", prefab);
  Links* prefabLinks = prefab->AddComponent<Links>();
  Links* basketLinks = basket->AddComponent<Links>();
  // Both ends lie inside the template, so in the copy this reference must point at the copy's own
  // basket.
  prefabLinks->other = basket;
  EXPECT_EQ(prefabLinks->awakes, 0) << "templates never run";
  EXPECT_EQ(world.Find("Customer"), nullptr);

  Object* copy = world.Instantiate(prefab);
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_TRUE(copy->activeInHierarchy());
  auto* c = copy->GetComponent<Links>();
  auto* cb = copy->Child("Basket")->GetComponent<Links>();
  EXPECT_EQ(c->awakes, 1);
  EXPECT_EQ(cb->awakes, 1);
  EXPECT_EQ(c->other.get(), copy->Child("Basket"));
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(c->updates, 2);
  EXPECT_EQ(cb->updates, 2);
  // The template is still idle after two frames in which its copy was updated twice.
  EXPECT_EQ(prefabLinks->updates + basketLinks->updates, 0);
  EXPECT_EQ(world.Find("Customer"), copy);
}

TEST_F(InstantiateTest, PositionRotationAndParentAreSetBeforeAwake) {
  Object* prefab = world.CreateTemplate("Box");
  prefab->AddComponent<Links>();
  prefab->transform()->SetLocalScale(Vector3(2));
  Object* shelf = world.CreateObject("Shelf");
  // The shelf is moved and turned so that world and local poses differ. A pose passed to
  // Instantiate is a world pose: the copy must end up at (1, 2, 3), not at that offset from the
  // shelf.
  shelf->transform()->SetPosition({10, 0, 0});
  shelf->transform()->SetEulerAngles({0, 90, 0});
  const Quaternion rot = math::Euler(0, 45, 0);

  Object* copy = world.Instantiate(prefab, Vector3(1, 2, 3), rot, shelf->transform());
  EXPECT_EQ(copy->parent(), shelf);
  const Vector3 p = copy->transform()->position();
  EXPECT_NEAR(glm::distance(p, Vector3(1, 2, 3)), 0, 1e-4);
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(glm::abs(glm::dot(copy->transform()->rotation(), rot)), 1, 1e-5);
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2));
  EXPECT_NEAR(glm::distance(copy->GetComponent<Links>()->awakePosition, Vector3(1, 2, 3)), 0, 1e-4)
      << "Awake sees the final pose";

  // Without a pose the copy keeps the original's local pose under the new parent.
  prefab->transform()->SetLocalPosition({0, 1, 0});
  // The local offset (0, 1, 0) lies along the shelf's axis of rotation, so the turn does not
  // change it and the sum is (10, 1, 0).
  Object* local = world.Instantiate(prefab, shelf->transform());
  EXPECT_EQ(local->transform()->localPosition(), Vector3(0, 1, 0));
  EXPECT_NEAR(glm::distance(local->transform()->position(), Vector3(10, 1, 0)), 0, 1e-4);
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsItsCopyEvenPastADestroyedSibling) {
  Object* o = world.CreateObject("Pair");
  Links* first = o->AddComponent<Links>();
  Links* second = o->AddComponent<Links>();
  second->label = "second";
  // Leaves the two lists out of step: the original still holds two components while the copy will
  // get one. Finding the result by its place in the original's list would therefore miss it.
  world.Destroy(first);  // still attached until the frame ends
  Links* copy = world.Instantiate(second);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, second);
  EXPECT_EQ(copy->label, "second");
  EXPECT_EQ(copy->object()->components().size(), 1u);
  EXPECT_EQ(world.Instantiate(first), nullptr) << "a component being destroyed has no copy";
}

TEST_F(InstantiateTest, ButtonMadeFromATemplateRunsOnlyWhatItsCopyBinds) {
  // A product card template whose button the content bound to the template's own card.
  Object* card = world.CreateTemplate("ProductCard");
  auto* buy = world.CreateObject("Buy", card)->AddComponent<ui::Button>();
  std::vector<std::string> bought;
  // The handler captures the template card, so running it from a copy would report the template's
  // name and not the copy's.
  buy->onClick.Subscribe([&] { bought.push_back(card->name()); });

  Object* copy = world.Instantiate(card);
  copy->SetName("Shampoo");
  auto* copyBuy = copy->Child("Buy")->GetComponent<ui::Button>();
  EXPECT_EQ(copyBuy->onClick.count(), 0);
  copyBuy->Click();
  EXPECT_TRUE(bought.empty()) << "the template's handler, with the template's captures, ran";
  // The pointer to the copy is captured by value and the name is read at the click, so the renamed
  // "Shampoo" is what gets recorded.
  copyBuy->onClick.Subscribe([&, copy] { bought.push_back(copy->name()); });
  copyBuy->Click();
  EXPECT_EQ(bought, std::vector<std::string>{"Shampoo"});
}

}  // namespace
