#include "harness/wave_output_config.h"

#include <fstream>

namespace real_testing {

void write_wave_output_config(const std::filesystem::path& config,
                              const std::filesystem::path& wave_file) {
  // No dither or limiter, so silence stays exactly zero and the square wave keeps its edges.
  std::ofstream{config} << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                           "frequency=44100\ndither=false\noutput-limiter=false\n[wave]\nfile="
                        << wave_file.string() << "\n";
}

}  // namespace real_testing
