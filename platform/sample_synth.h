#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/music.h"

namespace platform {

inline constexpr std::size_t stereo_channels = 2;

// The height of the square wave for a note's volume (0 to 100); volume 50 stays well clear
// of full scale so a tune is comfortable at any system volume.
std::int16_t square_wave_amplitude(int volume);

// Turns notes into square-wave samples, 16-bit stereo interleaved (left, right) at
// sample_rate, a block at a time. Each note's wave starts at phase 0 and, holding whole
// periods, ends where a period ends, so notes join without a click.
class SquareWaveStream {
 public:
  using NoteSource = std::function<std::optional<Note>()>;

  // The audio thread's (or a test's). Writes up to `stereo_samples.size() / 2` frames: the rest
  // of the note under way, then notes from `next_note` in order, stopping early when it has
  // none. Returns the frames written. Calls `next_note` only once the last note is used up;
  // never blocks beyond what `next_note` does.
  std::size_t fill(std::span<std::int16_t> stereo_samples, const NoteSource& next_note);

 private:
  Note note_;
  std::size_t position_ = 0;
};

// Pure. Every sample of `notes` played one after another, as the audio output hands them over.
std::vector<std::int16_t> render_samples(const std::vector<Note>& notes);

}  // namespace platform
