// Writes the store's save files over and over, for the kill test (killtest.sh), and checks
// what a killed writer left behind.
//
//   ws-killtest-writer write DIR [sync]   saves generation after generation until killed
//   ws-killtest-writer check DIR          every file is one whole generation, none older
//                                         than at the last check; exit 1 otherwise
//   ws-killtest-writer start DIR          what the game does with the folder when it
//                                         starts; exit 1 when a temporary file survives it
//                                         or the files are not all of one generation
//
// Generation k of every file is a pure function of k, and k is readable from the file, so
// the check can rebuild the exact bytes the file must hold. The three files of a
// generation are saved as one batch, as the game saves the records of one frame: after the
// start they must all be of the same generation.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "data/CounterCustomerDataSO.h"
#include "data/GameLoadDataManager.h"
#include "data/SaveDataWriter.h"
#include "data/SaveFolder.h"
#include "engine/platform/AppPaths.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SaveQueue.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Sizes change with k, so that a torn write cannot look like a whole one.
StoreGlobalDataSO Store(int k) {
  StoreGlobalDataSO r;
  r.fileName = "StoreGlobalData";
  r.storeDayCount = k;
  r.playerCash = 0.25f * static_cast<float>(k % 100000);
  r.totalExperience = k * 7;
  return r;
}

StoreBoughtFurnituresSO Furniture(int k) {
  StoreBoughtFurnituresSO r;
  r.fileName = "StoreBoughtFurnitures";
  for (int i = 0; i <= k % 40; ++i) {
    FurnitureDataScript piece;
    piece.UniqueID = std::to_string(k) + "-" + std::to_string(i);
    piece.furnitureType = FurnitureType::Rack;
    piece.storageType = StorageType::Rack;
    piece.postion = {static_cast<float>(i), 0, static_cast<float>(k % 13)};
    piece.cabinetList.assign(4, CabinetStoredData{Product_Type::DP_2, (k + i) % 12, PositionPattern::None});
    r.furnitureList.push_back(piece);
  }
  return r;
}

CounterCustomerDataSO Counter(int k) {
  CounterCustomerDataSO r;
  for (int i = 0; i < k % 6; ++i)
    r.counterCustomerList.push_back(
        {CustomerIdenty::Man_1, i, std::vector<CounterCustomerProduct>(static_cast<size_t>(k % 9), {Product_Type::DP_3})});
  r.counterCustomerList.push_back({CustomerIdenty::Woman_1, k, {}});  // carries k
  return r;
}

std::string Expected(const std::string& file, int k) {
  using engine::JsonLayout;
  if (file == "StoreGlobalData.json") return engine::WriteJsonRecord(Store(k), JsonLayout::Compact);
  if (file == "StoreBoughtFurnitures.json") return engine::WriteJsonRecord(Furniture(k), JsonLayout::Compact);
  return engine::WriteJsonRecord(Counter(k), JsonLayout::Indented);
}

// The generation a file claims to be, or nothing when it does not parse.
std::optional<int> GenerationOf(const std::string& file, const std::string& text) {
  if (file == "StoreGlobalData.json") {
    auto r = engine::ParseJsonRecord<StoreGlobalDataSO>(text);
    if (r.ok()) return r.value->storeDayCount;
  } else if (file == "StoreBoughtFurnitures.json") {
    auto r = engine::ParseJsonRecord<StoreBoughtFurnituresSO>(text);
    if (r.ok() && !r.value->furnitureList.empty()) return std::atoi(r.value->furnitureList[0].UniqueID.c_str());
  } else {
    auto r = engine::ParseJsonRecord<CounterCustomerDataSO>(text);
    if (r.ok() && !r.value->counterCustomerList.empty()) return r.value->counterCustomerList.back().standIndex;
  }
  return std::nullopt;
}

const char* const kFiles[] = {"StoreGlobalData.json", "StoreBoughtFurnitures.json", "CounterCustomerData.json"};

fs::path StateFile(const fs::path& dir) { return dir / "killtest-state.txt"; }

std::map<std::string, int> ReadState(const fs::path& dir) {
  std::map<std::string, int> state;
  std::ifstream in(StateFile(dir));
  std::string name;
  int k;
  while (in >> name >> k) state[name] = k;
  return state;
}

int Write(const fs::path& dir, bool sync) {
  engine::AppPaths::SetDataFolder(dir);
  engine::SaveQueue::Shared().SetSynchronous(sync);
  int k = 0;
  for (const auto& [name, last] : ReadState(dir)) k = std::max(k, last);
  SaveDataWriter writer;
  for (;;) {
    ++k;
    engine::SaveQueue::Batch generation(engine::SaveQueue::Shared());
    writer.SaveStoreGlobalData(Store(k));
    writer.SaveFurnitureData(Furniture(k), true);
    writer.SaveCounterCustomerData(Counter(k), true);
  }
}

int Check(const fs::path& dir) {
  const fs::path folder = dir / SaveFolder::kDefaultFolderName;
  auto state = ReadState(dir);
  int bad = 0;
  for (const char* file : kFiles) {
    auto text = engine::AtomicFile::Read(folder / file);
    if (!text) continue;  // not written yet
    auto k = GenerationOf(file, *text);
    if (!k || Expected(file, *k) != *text) {
      std::cerr << "torn file " << file << " (" << text->size() << " bytes)\n";
      ++bad;
      continue;
    }
    if (*k < state[file]) {
      std::cerr << file << " went back from generation " << state[file] << " to " << *k << "\n";
      ++bad;
    }
    state[file] = *k;
  }
  std::ofstream out(StateFile(dir));
  for (const auto& [name, k] : state) out << name << " " << k << "\n";
  return bad == 0 ? 0 : 1;
}

int Temporaries(const fs::path& folder) {
  int n = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    n += engine::AtomicFile::IsTemporaryName(it->path().filename().string());
  return n;
}

// The game's start: the loader checks the save folder (and clears what killed writes left).
int Start(const fs::path& dir) {
  engine::AppPaths::SetDataFolder(dir);
  const fs::path folder = dir / SaveFolder::kDefaultFolderName;
  const int before = Temporaries(folder);
  engine::World world;
  world.CreateObject("GameData")->AddComponent<GameLoadDataManager>()->CheckDirectory();
  const int after = Temporaries(folder);
  std::cout << before << " temporary files before the start, " << after << " after\n";
  std::map<int, std::string> generations;
  for (const char* file : kFiles)
    if (auto text = engine::AtomicFile::Read(folder / file))
      if (auto k = GenerationOf(file, *text)) generations[*k] += std::string(" ") + file;
  if (generations.size() > 1) {
    std::cerr << "files of different generations after the start:";
    for (const auto& [k, files] : generations) std::cerr << " " << k << ":" << files;
    std::cerr << "\n";
  }
  return after == 0 && generations.size() <= 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: ws-killtest-writer write DIR [sync] | check DIR | start DIR\n";
    return 2;
  }
  const std::string mode = argv[1];
  if (mode == "write") return Write(argv[2], argc > 3 && std::string(argv[3]) == "sync");
  if (mode == "check") return Check(argv[2]);
  if (mode == "start") return Start(argv[2]);
  std::cerr << "unknown mode " << mode << "\n";
  return 2;
}
