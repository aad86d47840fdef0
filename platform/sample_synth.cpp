/*
 * Produces square-wave audio from notes. A stream keeps the note under way and the position in it
 * between calls, so a note cut off by the end of one block goes on in the next. Rendering a whole
 * list drives the same loop with a source that walks the list.
 */
#include "platform/sample_synth.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double full_volume_amplitude = 16000;
constexpr int full_volume = 100;

std::int16_t square_wave_sample(const Note& note, std::size_t index) {
  if (index >= note.sounding_samples) return 0;
  // Counted in periods from the note's start. With 100 samples to a period, index 25 gives 0.25
  // and is positive, index 75 gives 0.75 and is negative.
  const double phase = static_cast<double>(index) * note.hertz / sample_rate;
  const bool first_half = phase - std::floor(phase) < 0.5;
  const std::int16_t amplitude = square_wave_amplitude(note.volume);
  return first_half ? amplitude : static_cast<std::int16_t>(-amplitude);
}

}  // namespace

std::int16_t square_wave_amplitude(int volume) {
  const int clamped = std::clamp(volume, 0, full_volume);
  // Volume 50 gives 8000; volume 130 is clamped to 100 and gives 16000, which fits 16 bits.
  return static_cast<std::int16_t>(std::lround(full_volume_amplitude * clamped / full_volume));
}

std::size_t SquareWaveStream::fill(std::span<std::int16_t> stereo_samples,
                                   const NoteSource& next_note) {
  const std::size_t frames = stereo_samples.size() / stereo_channels;
  std::size_t written = 0;
  while (written < frames) {
    if (position_ >= note_.total_samples()) {
      const auto next = next_note();
      // The used-up note stays in place, so the next call asks the source again.
      if (!next) break;
      note_ = *next;
      position_ = 0;
      continue;
    }
    const std::int16_t sample = square_wave_sample(note_, position_++);
    stereo_samples[stereo_channels * written] = sample;
    stereo_samples[stereo_channels * written + 1] = sample;
    ++written;
  }
  return written;
}

std::vector<std::int16_t> render_samples(const std::vector<Note>& notes) {
  std::size_t frames = 0;
  for (const Note& note : notes) frames += note.total_samples();
  std::vector<std::int16_t> samples(stereo_channels * frames);
  std::size_t next = 0;
  SquareWaveStream stream;
  stream.fill(samples, [&]() -> std::optional<Note> {
    if (next >= notes.size()) return std::nullopt;
    return notes[next++];
  });
  return samples;
}

}  // namespace platform
