/*
 * Loads a whole wave file into memory and walks its chunks from byte 12, just past the RIFF
 * header. The format fields come from "fmt ", the left samples from "data", where the walk stops.
 * "fmt " has to come first, because the channel count sets the step between samples.
 */
#include "real/support/wave_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace real_testing {
namespace {

std::uint32_t little_endian(const std::vector<char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Goes from the highest byte down, so bytes 44 AC give 0xAC44 = 44100. The cast to uint8_t keeps
  // a negative char from spreading its sign bits over the value.
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

}  // namespace

Wave read_wave(const std::filesystem::path& path) {
  std::ifstream file{path, std::ios::binary};
  const std::vector<char> bytes{std::istreambuf_iterator<char>{file}, {}};
  Wave wave;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    ADD_FAILURE() << "not a RIFF WAVE file: " << path;
    return wave;
  }
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id{bytes.data() + at, 4};
    const std::size_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      wave.channels = static_cast<int>(little_endian(bytes, body + 2, 2));
      wave.rate = static_cast<int>(little_endian(bytes, body + 4, 4));
      wave.bits = static_cast<int>(little_endian(bytes, body + 14, 2));
    } else if (id == "data") {
      const std::size_t end =
          (size == 0 || body + size > bytes.size()) ? bytes.size() : body + size;
      // Two bytes per channel: stereo steps 4 bytes and reads the first 2. An incomplete last
      // frame is dropped.
      const std::size_t frame_bytes = 2 * static_cast<std::size_t>(std::max(wave.channels, 1));
      for (std::size_t frame = body; frame + frame_bytes <= end; frame += frame_bytes) {
        wave.left.push_back(static_cast<std::int16_t>(little_endian(bytes, frame, 2)));
      }
      break;
    }
    // Chunks are padded to an even length, so a size of 5 moves on by 6.
    at = body + size + (size % 2);
  }
  return wave;
}

}  // namespace real_testing
