/*
 * Reads a JSON file and copies the values it names onto a clock, key by key. Load parses the whole
 * text first, so a file that is not a JSON object changes nothing. ReadNumber, ReadColor and
 * ReadEase then each check their own key and write only what passes, so one bad value does not
 * hold back the rest.
 */
#include "store/GameClockTuning.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"
#include "store/GameClockHandler.h"

namespace game {

namespace {

using nlohmann::json;

// A number within [lo, hi]; anything else leaves `value` alone, with a log line.
template <class T>
void ReadNumber(const json& root, const char* key, T& value, double lo, double hi) {
  auto it = root.find(key);
  if (it == root.end()) return;
  // The order matters: get<double> throws on a string, so is_number is tested first. Both limits
  // are allowed: dayStartHour takes 0 and 23 but not 24.
  if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) {
    engine::Log::Warning(std::string("day clock tuning: ") + key + " must be a number from " + std::to_string(lo) +
                         " to " + std::to_string(hi));
    return;
  }
  // For an int field the cast drops the fraction: 9.7 becomes 9.
  value = static_cast<T>(it->get<double>());
}

void ReadColor(const json& root, const char* key, engine::Color& value) {
  auto it = root.find(key);
  if (it == root.end()) return;
  if (!it->is_array() || it->size() != 4) {
    engine::Log::Warning(std::string("day clock tuning: ") + key + " must be four numbers (red, green, blue, alpha)");
    return;
  }
  // Collected here first, so that a bad fourth entry leaves the whole colour as it was. Numbers
  // out of range are clamped, not refused: 1.5 becomes 1.
  float c[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!(*it)[i].is_number()) return engine::Log::Warning(std::string("day clock tuning: ") + key + " is not numbers");
    c[i] = std::clamp((*it)[i].get<float>(), 0.0f, 1.0f);
  }
  value = {c[0], c[1], c[2], c[3]};
}

void ReadEase(const json& root, const char* key, engine::Ease& value) {
  auto it = root.find(key);
  if (it == root.end()) return;
  const auto ease = it->is_string() ? engine::ParseEase(it->get<std::string>()) : std::nullopt;
  if (!ease) return engine::Log::Warning(std::string("day clock tuning: ") + key + " names no ease");
  value = *ease;
}

}  // namespace

bool GameClockTuning::Load(const std::filesystem::path& assetsFolder, GameClockHandler& clock) {
  const std::filesystem::path file = assetsFolder / kFile;
  auto text = engine::AtomicFile::Read(file);
  json root;
  engine::JsonReadReport report;
  if (!text || !engine::ParseJsonText(*text, {}, root, report) || !root.is_object()) {
    engine::Log::Warning("day clock tuning not read from " + file.string() + ": the clock keeps its defaults");
    return false;
  }
  // The lower limit keeps the scale above zero, and StartClock divides by it.
  ReadNumber(root, "timeScale", clock.timeScale, 0.01, 1000);
  ReadNumber(root, "dayStartHour", clock.dayStartHour, 0, 23);
  ReadNumber(root, "stopAfterTime", clock.stopAfterTime, 1, 86400);
  ReadNumber(root, "stopCustomerTims", clock.stopCustomerTims, 0, 86400);
  ReadNumber(root, "daytExpasure", clock.daytExpasure, 0, 8);
  ReadNumber(root, "nightExpasure", clock.nightExpasure, 0, 8);
  ReadNumber(root, "sunDayIntensity", clock.sunDayIntensity, 0, 8);
  ReadNumber(root, "sunNightIntensity", clock.sunNightIntensity, 0, 8);
  ReadColor(root, "dayColor", clock.dayColor);
  ReadColor(root, "nightColor", clock.nightColor);
  ReadEase(root, "customeDayEase", clock.customeDayEase);
  // True means the file was parsed, not that each value was accepted.
  return true;
}

}  // namespace game
