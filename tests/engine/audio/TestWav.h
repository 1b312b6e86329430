#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

// Writes small WAV files byte by byte, so the sound tests need no asset.
namespace testwav {

inline void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
inline void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct Format {
  int formatCode = 1;  // 1 PCM, 3 float
  int channels = 1;
  int sampleRate = 8000;
  int bits = 16;
  double level = -1;  // 0..1: a steady level instead of the tone
};

// A RIFF/WAVE file of `frames` frames of a quiet 440 Hz tone (or a steady level). `declaredFrames` (when not
// negative) is what the data chunk header claims, to make files cut short.
inline std::string Bytes(const Format& f, int frames, int declaredFrames = -1) {
  const int bytesPerSample = f.bits / 8;
  const uint32_t dataBytes = uint32_t(frames) * uint32_t(f.channels * bytesPerSample);
  const uint32_t frameBytes = uint32_t(f.channels * bytesPerSample);
  const uint32_t declared = declaredFrames < 0 ? dataBytes : uint32_t(declaredFrames) * frameBytes;
  std::string s = "RIFF";
  Put32(s, 36 + declared);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, uint16_t(f.formatCode));
  Put16(s, uint16_t(f.channels));
  Put32(s, uint32_t(f.sampleRate));
  Put32(s, uint32_t(f.sampleRate * f.channels * bytesPerSample));
  Put16(s, uint16_t(f.channels * bytesPerSample));
  Put16(s, uint16_t(f.bits));
  s += "data";
  Put32(s, declared);
  for (int i = 0; i < frames; ++i) {
    const double v = f.level >= 0 ? f.level : 0.25 * std::sin(2 * 3.14159265358979 * 440.0 * i / f.sampleRate);
    for (int c = 0; c < f.channels; ++c) {
      if (f.formatCode == 3) {
        const float x = static_cast<float>(v);
        uint32_t u;
        std::memcpy(&u, &x, 4);
        Put32(s, u);
      } else if (f.bits == 8) {
        s.push_back(static_cast<char>(128 + static_cast<int>(v * 127)));
      } else {
        Put16(s, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
      }
    }
  }
  return s;
}

inline void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A 16-bit mono file of `seconds` at 8 kHz.
inline void WriteSeconds(const std::filesystem::path& file, double seconds) {
  Write(file, Bytes(Format{}, static_cast<int>(std::lround(seconds * 8000))));
}

// A fresh empty folder for one test.
inline std::filesystem::path FreshFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("ws-audio-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testwav
