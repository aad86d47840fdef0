#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "real/support/wave_file.h"

namespace real_testing {

// Samples [begin, end) of one sound.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Stretches of sound separated by at least `min_gap` silent samples.
std::vector<Span> sounding_spans(const std::vector<std::int16_t>& samples, std::size_t min_gap);

// The pitch of `span` in the wave's left channel, from its rising zero crossings: whole periods
// between the first and the last of them. Zero without two crossings.
double measured_hertz(const Wave& wave, const Span& span);

}  // namespace real_testing
