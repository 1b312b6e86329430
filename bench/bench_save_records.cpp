// What a save costs the game thread: serialising a record (the file write itself happens
// on the save queue's thread), and what reading a save file costs the loader.
#include <benchmark/benchmark.h>

#include "data/DeliveredBoxesSO.h"
#include "data/SaveDataValidator.h"
#include "data/SaveFileReader.h"
#include "data/StoreBoughtFurnituresSO.h"

using namespace game;

namespace {

// A full store: `pieces` furniture pieces of six cabinets each.
StoreBoughtFurnituresSO FullStore(int pieces) {
  StoreBoughtFurnituresSO r;
  r.fileName = "StoreBoughtFurnitures";
  for (int i = 0; i < pieces; ++i) {
    FurnitureDataScript piece;
    piece.UniqueID = "3f2504e0-4f89-41d3-9a0c-0305e82c" + std::to_string(1000 + i);
    piece.furnitureType = FurnitureType::DoubleRack;
    piece.storageType = StorageType::Accessory;
    piece.postion = {0.37f * i, 0, -2.5f + 0.11f * i};
    piece.rotation = engine::Quaternion(0.7071068f, 0, 0.7071068f, 0);
    piece.cabinetList.assign(6, CabinetStoredData{Product_Type::AR_3, i % 12, PositionPattern::None});
    r.furnitureList.push_back(piece);
  }
  return r;
}

void BM_WriteFurnitureRecord(benchmark::State& state) {
  const StoreBoughtFurnituresSO store = FullStore(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = engine::WriteJsonRecord(store, engine::JsonLayout::Compact);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteFurnitureRecord)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_LoadFurnitureRecord(benchmark::State& state) {
  const std::string text = engine::WriteJsonRecord(FullStore(static_cast<int>(state.range(0))), engine::JsonLayout::Compact);
  const SaveDataValidator validator;
  for (auto _ : state) {
    StoreBoughtFurnituresSO fresh;
    auto status = SaveFileReader::FromText(text, fresh,
                                           [&](auto& r, engine::JsonReadReport& report) { validator.Check(r, report); });
    benchmark::DoNotOptimize(status);
  }
}
BENCHMARK(BM_LoadFurnitureRecord)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
