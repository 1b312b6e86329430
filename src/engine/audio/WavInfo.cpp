/*
 * Works out the format and playing time of a WAV file by walking its chunk headers. Read collects
 * into a local WavInfo and copies it to the caller after the last check, so a failure leaves `out`
 * as it was. The walk stops once a fmt and a data chunk have been seen, in either order.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <fstream>

namespace engine {

namespace {
// Builds the value from little-endian bytes whatever the byte order of the machine: 44 AC 00 00
// gives 44100.
uint32_t U32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;

bool SupportedSampleSize(int code, int bits) {
  if (code == kPcm) return bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (code == kFloat) return bits == 32 || bits == 64;
  return false;
}
}  // namespace

bool WavInfo::Read(const std::filesystem::path& file, WavInfo& out, std::string& error) {
  std::error_code ec;
  const uint64_t fileSize = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = "cannot open the file";
    return false;
  }
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return false;
  }
  WavInfo info;
  bool haveFmt = false, haveData = false;
  uint64_t pos = 12;
  // Chunks follow one another, each padded to an even size; unknown ones are skipped.
  while (pos + 8 <= fileSize && !(haveFmt && haveData)) {
    unsigned char head[8];
    in.seekg(static_cast<std::streamoff>(pos));
    if (!in.read(reinterpret_cast<char*>(head), 8)) break;
    const std::string_view id(reinterpret_cast<char*>(head), 4);
    // Held in 64 bits so that adding a size near 4 GiB to the position does not wrap round.
    const uint64_t size = U32(head + 4);
    const uint64_t body = pos + 8;
    if (id == "fmt ") {
      unsigned char fmt[40] = {};
      // At most 40 bytes are read; a longer chunk is still skipped by its full size below.
      const auto n = static_cast<std::streamsize>(std::min<uint64_t>(size, sizeof fmt));
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), n)) {
        error = "fmt chunk too short";
        return false;
      }
      info.formatCode = U16(fmt);
      info.channels = U16(fmt + 2);
      info.sampleRate = static_cast<int>(U32(fmt + 4));
      info.bitsPerSample = U16(fmt + 14);
      // The extensible code only says that the real one is in the first two bytes of the
      // sub-format at offset 24, hence the need for 26 bytes.
      if (info.formatCode == kExtensible && size >= 26) info.formatCode = U16(fmt + 24);  // sub-format GUID
      haveFmt = true;
    } else if (id == "data") {
      // A file cut short keeps the samples it has.
      info.dataBytes = std::min(size, fileSize - body);
      haveData = true;
    }
    // An odd size is followed by one pad byte: a body at 20 with size 5 puts the next chunk at 26.
    pos = body + size + (size & 1);
  }
  if (!haveFmt) {
    error = "no fmt chunk";
    return false;
  }
  if (!haveData) {
    error = "no data chunk";
    return false;
  }
  if (!SupportedSampleSize(info.formatCode, info.bitsPerSample)) {
    error = "unsupported sample format (code " + std::to_string(info.formatCode) + ", " +
            std::to_string(info.bitsPerSample) + " bits)";
    return false;
  }
  if (info.channels <= 0 || info.sampleRate <= 0) {
    error = "no channels or no sample rate";
    return false;
  }
  // The checks above leave at least one channel and 8 bits, so this is never zero. Stereo at 16
  // bits gives 4 bytes a frame; 176400 bytes are then 44100 frames, or 1 s at 44100 Hz. The
  // whole-number division drops an incomplete last frame.
  const uint64_t frameBytes = uint64_t(info.channels) * uint64_t(info.bitsPerSample / 8);
  info.length = double(info.dataBytes / frameBytes) / info.sampleRate;
  out = info;
  return true;
}

}  // namespace engine
