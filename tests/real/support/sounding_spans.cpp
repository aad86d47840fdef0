/*
 * Splits samples into sounds by loudness, and finds a sound's pitch by counting zero crossings
 * inside it.
 */
#include "real/support/sounding_spans.h"

#include <cstdlib>

namespace real_testing {

std::vector<Span> sounding_spans(const std::vector<std::int16_t>& samples, std::size_t min_gap) {
  constexpr int silence_limit = 500;
  std::vector<Span> spans;
  // Starting at min_gap makes the first loud sample open a span, so spans.back() below has one to
  // extend.
  std::size_t quiet = min_gap;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) <= silence_limit) {
      ++quiet;
      continue;
    }
    if (quiet >= min_gap) spans.push_back(Span{.begin = i});
    spans.back().end = i + 1;
    quiet = 0;
  }
  return spans;
}

double measured_hertz(const Wave& wave, const Span& span) {
  std::vector<std::size_t> rising;
  for (std::size_t i = span.begin + 1; i < span.end; ++i) {
    if (wave.left[i - 1] < 0 && wave.left[i] >= 0) rising.push_back(i);
  }
  if (rising.size() < 2) return 0;
  // Three crossings bound two periods: spread over 200 samples at rate 44100 they give 2 * 44100 /
  // 200 = 441 Hz.
  return static_cast<double>(rising.size() - 1) * wave.rate /
         static_cast<double>(rising.back() - rising.front());
}

}  // namespace real_testing
