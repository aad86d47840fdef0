#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace real_testing {

// A 16-bit wave file's format and the samples of its left channel.
struct Wave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> left;
};

// Walks the RIFF chunks; a data chunk whose size was never filled in runs to the end of file.
// Anything but a RIFF WAVE file fails the test and gives an empty wave.
Wave read_wave(const std::filesystem::path& path);

}  // namespace real_testing
