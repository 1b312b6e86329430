#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct IScannable {
  virtual ~IScannable() = default;
  virtual int code() const = 0;
};
struct IWeighed {
  virtual ~IWeighed() = default;
};

class Product : public ComponentT<Product> {};
class Can : public ComponentT<Can, Product>, public IScannable {
 public:
  int code() const override { return 7; }
};
class Fruit : public ComponentT<Fruit, Product>, public IWeighed {};
// Derives from a concrete component without a ComponentT of its own: its lookups must
// still answer for what it really is.
class Apple : public Fruit, public IScannable {
 public:
  int code() const override { return 4; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Apple>(*this); }
};
class Shelf : public ComponentT<Shelf> {};

// Asked twice, in either order, so that an answer remembered from one class never
// leaks into another that shares a base with it.
TEST(TypeLookupTest, ComponentsAreFoundByClassBaseAndInterface) {
  World world;
  Object* can = world.CreateObject("Can");
  can->AddComponent<Shelf>();
  Can* c = can->AddComponent<Can>();
  Object* fruit = world.CreateObject("Fruit");
  Fruit* f = fruit->AddComponent<Fruit>();
  Object* apple = world.CreateObject("Apple");
  Apple* a = apple->AddComponent<Apple>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(can->GetComponent<Can>(), c);
    EXPECT_EQ(can->GetComponent<Product>(), c);
    EXPECT_EQ(can->GetComponent<IScannable>(), static_cast<IScannable*>(c));
    EXPECT_EQ(can->GetComponent<Fruit>(), nullptr);
    EXPECT_EQ(can->GetComponent<IWeighed>(), nullptr);
    EXPECT_EQ(can->GetComponents<Component>().size(), 2u);

    EXPECT_EQ(fruit->GetComponent<Product>(), f);
    EXPECT_EQ(fruit->GetComponent<IWeighed>(), static_cast<IWeighed*>(f));
    EXPECT_EQ(fruit->GetComponent<IScannable>(), nullptr);
    EXPECT_EQ(fruit->GetComponent<Apple>(), nullptr);

    EXPECT_EQ(apple->GetComponent<Apple>(), a);
    EXPECT_EQ(apple->GetComponent<Fruit>(), static_cast<Fruit*>(a));
    EXPECT_EQ(apple->GetComponent<Product>(), static_cast<Product*>(a));
    ASSERT_NE(apple->GetComponent<IScannable>(), nullptr);
    EXPECT_EQ(apple->GetComponent<IScannable>()->code(), 4);
    EXPECT_EQ(apple->GetComponent<const IWeighed>(), static_cast<const IWeighed*>(a));
    EXPECT_EQ(apple->GetComponent<Can>(), nullptr);
  }
  // A copy is the same class and answers the same.
  Object* copy = world.Instantiate(apple);
  EXPECT_NE(copy->GetComponent<Apple>(), nullptr);
  EXPECT_NE(copy->GetComponent<IScannable>(), nullptr);
}

class Late : public Subsystem {};
class Early : public Subsystem {
 public:
  int order() const override { return -5; }
};

TEST(TypeLookupTest, SystemAddedAfterALookupThatFoundNoneIsFound) {
  World world;
  EXPECT_EQ(world.GetSystem<Late>(), nullptr);
  Late& late = world.System<Late>();
  EXPECT_EQ(world.GetSystem<Late>(), &late);
  Early& early = world.System<Early>();  // sorts in before: the lookups must not go stale
  EXPECT_EQ(world.GetSystem<Late>(), &late);
  EXPECT_EQ(world.GetSystem<Early>(), &early);
  EXPECT_EQ(&world.System<Late>(), &late);
}

}  // namespace
