#pragma once
// Runs whisker-sim as a test would: in a fresh data folder, with a report to read back.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

// The report of a run with `extra` options, or null when none was written; `exitCode` is
// what std::system returned.
inline nlohmann::json RunSim(const std::filesystem::path& dataDir, const std::string& extra, int& exitCode) {
  const std::filesystem::path report = dataDir / "report.json";
  const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + WS_SIM_PATH + "' --quiet --data-dir '" +
                          dataDir.string() + "' --report '" + report.string() + "' " + extra;
  exitCode = std::system(cmd.c_str());
  std::ifstream in(report);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

inline std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ws-e2e-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A script of tests/e2e.
inline std::string Script(const std::string& name) { return std::string(WS_SOURCE_DIR_E2E) + "/tests/e2e/" + name; }

}  // namespace e2e
