#include "engine/platform/Guid.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>

namespace engine {

namespace {

// One generator per thread, seeded from the system's entropy source. A forked child gets a
// copy of its parent's generator, so it reseeds rather than repeat the parent's GUIDs.
std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator;
  thread_local pid_t seededFor = 0;
  if (seededFor != getpid()) {
    std::random_device device;
    std::array<uint32_t, 16> seed{};
    for (auto& word : seed) word = device();
    std::seed_seq sequence(seed.begin(), seed.end());
    generator.seed(sequence);
    seededFor = getpid();
  }
  return generator;
}

}  // namespace

std::string Guid::NewText() {
  std::array<uint8_t, 16> bytes{};
  auto& generator = Generator();
  for (size_t i = 0; i < bytes.size(); i += 8) {
    const uint64_t word = generator();
    for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant

  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

}  // namespace engine
