#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// What a WAV file holds, read from its chunk headers without loading the samples.
struct WavInfo {
  int formatCode = 0;  // 1 integer PCM, 3 IEEE float
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  uint64_t dataBytes = 0;  // sample bytes actually present in the file
  double length = 0;       // seconds

  // Reads the header of a RIFF/WAVE file. False, with the reason in `error`, for anything
  // that is not uncompressed PCM or float samples with a fmt and a data chunk.
  static bool Read(const std::filesystem::path& file, WavInfo& out, std::string& error);
};

}  // namespace engine
