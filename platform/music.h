#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int sample_rate = 44100;

// The settings that a music string changes and that carry over to the next string.
struct MusicState {
  int tempo = 120;          // quarter notes a minute
  int default_length = 4;   // 4 is a quarter note
  int octave = 4;           // 0 to 6
  bool legato = false;      // "ML"; "MN" sounds 7/8 of each note
  bool background = false;  // "MB"; nothing switches back
  int volume = 50;          // of 100
};

// One sound of the queue: a square wave of `hertz` for `sounding_samples`, then silence.
// Sounding parts hold whole periods only.
struct Note {
  double hertz = 0;
  std::size_t sounding_samples = 0;
  std::size_t silent_samples = 0;
  int volume = 50;

  std::size_t total_samples() const { return sounding_samples + silent_samples; }
  double seconds() const { return static_cast<double>(total_samples()) / sample_rate; }
};

// A tone of `hertz` lasting `seconds`, cut to whole periods; one shorter than a period is a
// single silent sample.
Note make_tone(double hertz, double seconds, int volume);

// Turns a music string into notes and updates `state`. Returns nothing, with `state`
// unchanged, for a string that breaks the notation (an illegal function call).
// Game thread; pure. The notation: notes A to G with "#", "+" or "-" and an optional length;
// "O" 0..6, "<" and ">" (held within 0..6), "L" 1..64, "T" 32..255, "MB", "MN", "ML"; blanks
// are ignored and letters may be small. Any other letter, a missing number or a number out
// of its range is illegal. A "#" on "B" or a "-" on "C" crosses into the next octave's pitch.
// Every note keeps its full length (the sounding part holds whole periods, silence fills up),
// in legato too, so that a tune keeps its beat.
std::optional<std::vector<Note>> parse_music_string(std::string_view music, MusicState& state);

}  // namespace platform
