#pragma once

#include <filesystem>
#include <optional>

namespace real_testing {

// Writes an OpenAL Soft configuration to `config` that sends what would be heard to
// `wave_file` as 16-bit stereo at 44,100 Hz. The back end mixes `period_frames` at a time,
// 1024 unless given (it does not take the context's refresh rate).
void write_wave_output_config(const std::filesystem::path& config,
                              const std::filesystem::path& wave_file,
                              std::optional<int> period_frames = std::nullopt);

}  // namespace real_testing
