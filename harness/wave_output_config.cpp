#include "harness/wave_output_config.h"

#include <fstream>

namespace real_testing {

void write_wave_output_config(const std::filesystem::path& config,
                              const std::filesystem::path& wave_file,
                              std::optional<int> period_frames) {
  // No dither or limiter, so silence stays exactly zero and the square wave keeps its edges.
  std::ofstream out{config};
  out << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
         "frequency=44100\ndither=false\noutput-limiter=false\n";
  if (period_frames) out << "period_size=" << *period_frames << "\n";
  out << "[wave]\nfile=" << wave_file.string() << "\n";
}

}  // namespace real_testing
