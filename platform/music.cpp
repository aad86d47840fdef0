#include "platform/music.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace platform {
namespace {

// The ranges a music string may ask for; anything outside them is an illegal function call.
constexpr int lowest_octave = 0;
constexpr int highest_octave = 6;
constexpr int shortest_length = 64;
constexpr int longest_length = 1;
constexpr int slowest_tempo = 32;
constexpr int fastest_tempo = 255;

// "MN" sounds a note for this share of its length and keeps the rest silent.
constexpr double normal_sounding_share = 7.0 / 8.0;

// The "A" of octave 2 sounds at 440 Hz: 33 semitones above the "C" of octave 0.
constexpr double reference_hertz = 440.0;
constexpr int reference_semitone = 33;
constexpr int semitones_per_octave = 12;

// Numbers longer than this are out of every range; capping them keeps the sum from overflowing.
constexpr int number_cap = 10000;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

char to_upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The string as the parser sees it: blanks dropped, letters in capitals.
std::string normalise(std::string_view music) {
  std::string letters;
  letters.reserve(music.size());
  for (const char c : music) {
    if (!is_blank(c)) letters.push_back(to_upper(c));
  }
  return letters;
}

int semitone_of(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    default:
      return 11;
  }
}

// A semitone below "C" or above "B" simply lands in the next octave's pitch, so "C-" of
// octave 4 sounds as the "B" of octave 3.
double note_hertz(int octave, int semitone) {
  const int from_reference = semitones_per_octave * octave + semitone - reference_semitone;
  return reference_hertz *
         std::pow(2.0, from_reference / static_cast<double>(semitones_per_octave));
}

double length_seconds(int tempo, int length) {
  return (60.0 / tempo) * (4.0 / length);
}

// The note keeps its full length so a tune keeps its beat; only the sounding part is cut to
// whole periods, and silence fills up to the length.
Note make_note(double hertz, int length, const MusicState& state) {
  const double seconds = length_seconds(state.tempo, length);
  const double sounding_seconds = state.legato ? seconds : normal_sounding_share * seconds;
  Note note = make_tone(hertz, sounding_seconds, state.volume);
  const auto total = static_cast<std::size_t>(std::llround(seconds * sample_rate));
  note.silent_samples = total - note.sounding_samples;
  return note;
}

class MusicReader {
 public:
  explicit MusicReader(std::string letters) : letters_{std::move(letters)} {}

  bool at_end() const { return position_ >= letters_.size(); }
  char take() { return letters_[position_++]; }
  bool take_if(char c) {
    if (at_end() || letters_[position_] != c) return false;
    ++position_;
    return true;
  }
  std::optional<int> take_number() {
    if (at_end() || !is_digit(letters_[position_])) return std::nullopt;
    int value = 0;
    while (!at_end() && is_digit(letters_[position_])) {
      value = std::min(number_cap, value * 10 + (take() - '0'));
    }
    return value;
  }

 private:
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  std::string letters_;
  std::size_t position_ = 0;
};

std::optional<int> take_number_in(MusicReader& reader, int lowest, int highest) {
  const auto number = reader.take_number();
  if (!number || *number < lowest || *number > highest) return std::nullopt;
  return number;
}

}  // namespace

Note make_tone(double hertz, double seconds, int volume) {
  const double periods = std::floor(seconds * hertz);
  if (!(periods >= 1)) return Note{.hertz = hertz, .silent_samples = 1, .volume = volume};
  const auto sounding = static_cast<std::size_t>(std::llround(periods * sample_rate / hertz));
  return Note{.hertz = hertz, .sounding_samples = sounding, .volume = volume};
}

std::optional<std::vector<Note>> parse_music_string(std::string_view music, MusicState& state) {
  MusicState working = state;
  std::vector<Note> notes;
  MusicReader reader{normalise(music)};
  while (!reader.at_end()) {
    const char command = reader.take();
    switch (command) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G': {
        int semitone = semitone_of(command);
        if (reader.take_if('#') || reader.take_if('+')) {
          ++semitone;
        } else if (reader.take_if('-')) {
          --semitone;
        }
        int length = working.default_length;
        if (const auto own = reader.take_number()) {
          if (*own < longest_length || *own > shortest_length) return std::nullopt;
          length = *own;
        }
        notes.push_back(make_note(note_hertz(working.octave, semitone), length, working));
        break;
      }
      case 'O': {
        const auto octave = take_number_in(reader, lowest_octave, highest_octave);
        if (!octave) return std::nullopt;
        working.octave = *octave;
        break;
      }
      case '<':
        working.octave = std::max(lowest_octave, working.octave - 1);
        break;
      case '>':
        working.octave = std::min(highest_octave, working.octave + 1);
        break;
      case 'L': {
        const auto length = take_number_in(reader, longest_length, shortest_length);
        if (!length) return std::nullopt;
        working.default_length = *length;
        break;
      }
      case 'T': {
        const auto tempo = take_number_in(reader, slowest_tempo, fastest_tempo);
        if (!tempo) return std::nullopt;
        working.tempo = *tempo;
        break;
      }
      case 'M':
        if (reader.take_if('B')) {
          working.background = true;
        } else if (reader.take_if('N')) {
          working.legato = false;
        } else if (reader.take_if('L')) {
          working.legato = true;
        } else {
          return std::nullopt;
        }
        break;
      default:
        return std::nullopt;
    }
  }
  state = working;
  return notes;
}

}  // namespace platform
