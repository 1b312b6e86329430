/*
 * Checks that a Ref reads as empty once its target is gone, whether it points at an object, a
 * transform, a component or an interface that a component implements. Targets go in three ways:
 * queued destruction that takes effect in the next step, immediate destruction, and the end of the
 * World itself.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

class IScannable {
 public:
  virtual ~IScannable() = default;
  virtual int code() const = 0;
};

class Barcode : public ComponentT<Barcode>, public IScannable {
 public:
  int code() const override { return 42; }
};

class Plain : public ComponentT<Plain> {};

TEST(RefTest, EveryKindOfReferenceReadsEmptyOnceItsTargetIsDestroyed) {
  World world;
  Object* product = world.CreateObject("Product");
  Barcode* barcode = product->AddComponent<Barcode>();
  Ref<Object> object(product);
  Ref<Transform> transform(product->transform());
  Ref<Barcode> component(barcode);
  // The interface is a second base of Barcode, so this pointer may hold a different address from
  // barcode; the Ref has to follow the component behind it all the same.
  Ref<IScannable> scannable(static_cast<IScannable*>(barcode));
  Ref<IScannable> copied = scannable;
  ASSERT_TRUE(scannable);
  EXPECT_EQ(scannable->code(), 42);

  world.Destroy(product);
  EXPECT_TRUE(scannable) << "the target lives until the end of the frame";
  world.Step(0.1f);
  EXPECT_FALSE(object);
  EXPECT_FALSE(transform);
  EXPECT_FALSE(component);
  EXPECT_FALSE(scannable);
  EXPECT_EQ(scannable.get(), nullptr);
  EXPECT_FALSE(copied);
  EXPECT_TRUE(scannable == nullptr);
}

TEST(RefTest, DestroyingOneComponentEmptiesOnlyItsReferences) {
  World world;
  Object* o = world.CreateObject("Shelf");
  Ref<IScannable> scannable(static_cast<IScannable*>(o->AddComponent<Barcode>()));
  Ref<Plain> plain(o->AddComponent<Plain>());
  Ref<Object> object(o);
  world.Destroy(o->GetComponent<Barcode>());
  world.Step(0.1f);
  EXPECT_FALSE(scannable);
  EXPECT_TRUE(plain);
  EXPECT_TRUE(object);
  EXPECT_EQ(o->GetComponent<Barcode>(), nullptr);
}

TEST(RefTest, DestroyImmediateAndTheEndOfTheWorldEmptyReferences) {
  // Declared outside the block so that it outlives the World, whose destruction must empty it.
  Ref<Object> survivor;
  {
    World world;
    Object* a = world.CreateObject("A");
    Ref<Object> ra(a);
    world.DestroyImmediate(a);
    EXPECT_FALSE(ra);
    survivor = world.CreateObject("B");
    EXPECT_TRUE(survivor);
  }
  EXPECT_FALSE(survivor);
}

}  // namespace
