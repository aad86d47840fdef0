#pragma once

#include <filesystem>

namespace real_testing {

// Writes an OpenAL Soft configuration to `config` that sends what would be heard to
// `wave_file` as 16-bit stereo at 44,100 Hz.
void write_wave_output_config(const std::filesystem::path& config,
                              const std::filesystem::path& wave_file);

}  // namespace real_testing
