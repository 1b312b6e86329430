/*
 * Pins down the table that maps layer names to the numbers 0 to 31 and back, and the 32-bit masks
 * built from those numbers. The table is static state shared by the whole process, so the fixture
 * restores the defaults after each test; a name registered by one test is unknown to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"

using namespace engine;

namespace {

class LayersTest : public ::testing::Test {
 protected:
  void TearDown() override { Layers::ResetToDefaults(); }
};

TEST_F(LayersTest, EngineNamesAndRegisteredGameNames) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("FpsPickCam"), -1);
  ASSERT_TRUE(Layers::Register(10, "FpsPickCam"));
  ASSERT_TRUE(Layers::Register(11, "CounterProduct"));
  EXPECT_EQ(Layers::NameToLayer("FpsPickCam"), 10);
  EXPECT_EQ(LayerMask::NameToLayer("CounterProduct"), 11);
  EXPECT_EQ(Layers::LayerToName(11), "CounterProduct");
  EXPECT_EQ(Layers::LayerToName(12), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST_F(LayersTest, RegisteringRefusesBadInputAndMovesARepeatedName) {
  EXPECT_FALSE(Layers::Register(32, "Far"));
  EXPECT_FALSE(Layers::Register(-1, "Below"));
  EXPECT_FALSE(Layers::Register(7, ""));
  EXPECT_EQ(Layers::LayerToName(7), "");
  ASSERT_TRUE(Layers::Register(9, "Box"));
  ASSERT_TRUE(Layers::Register(12, "Box"));
  EXPECT_EQ(Layers::NameToLayer("Box"), 12);
  EXPECT_EQ(Layers::LayerToName(9), "") << "one name, one layer";
}

TEST_F(LayersTest, MasksFromNamesAndBits) {
  Layers::Register(9, "Box");
  // An unknown name adds no bit: Default is 0 and Box is 9, so the mask is 1 | 512 = 513.
  const LayerMask mask = LayerMask::GetMask({"Default", "Box", "NoSuchLayer"});
  EXPECT_EQ(mask.value, (1u << 0) | (1u << 9));
  EXPECT_TRUE(mask.Contains(9));
  EXPECT_FALSE(mask.Contains(2));
  EXPECT_FALSE(mask.Contains(40));
  LayerMask m = mask;
  m |= LayerMask::Layer(31);
  m &= ~(1u << 0);
  EXPECT_EQ(static_cast<uint32_t>(m), (1u << 9) | (1u << 31));
  // Out of range gives an empty mask; in C++ a plain shift of a 32-bit value by 32 would be
  // undefined.
  EXPECT_EQ(LayerMask::Layer(32).value, 0u);
  EXPECT_EQ(LayerMask::Everything().value, 0xFFFFFFFFu);
}

}  // namespace
