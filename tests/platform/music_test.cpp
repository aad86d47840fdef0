/*
 * Checks how music strings and single tones turn into notes measured in samples.
 * parse_music_string returns the notes of one string and updates the MusicState passed to it, so
 * octave, length, tempo and mode carry over into the next string. The tests therefore play earlier
 * tunes into a state before the one they measure. They compare length, pitch, the split between
 * sound and silence and the state left behind, and require a refused string to leave the state as
 * it was.
 */
#include "platform/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

// The mixed case and uneven spacing of these strings are part of what the parser must accept, so
// they should not be tidied.
constexpr const char* title_tune = "O2 l8 t180 DEFGE<C> l4 D4";
constexpr const char* find_tune = "O4 L8 G F# E- A EG# L4>C ";
constexpr const char* action_tune = "O4 l8 EG >ECDG";
constexpr const char* purchase_tune = "O4 t255 L32 ABCDEFG O2 ABCDEFG#";
constexpr const char* pickup_tune = "O3 t255 L32 CEGB-CEG l16 B-";
constexpr const char* pod_tune_first = "MB O3 l4 F#  F# F# D# D# A# C# D# F#";
constexpr const char* pod_tune_second = "L1 D# L4 D#   D#D# F# D# L1 A# G#";
constexpr const char* bird_tune_first = "O3 T180 L2  F L8  C B C B C B C A- L2 F l8 F ";
constexpr const char* bird_tune_second = " A- C L4 D- A- D- E- L8 C D- C D- C";
// Steps down three octaves at the start and up three at the end. As the octave stops at 0, this
// does not always return to where it began: from 5 it goes to 2 and back to 5, but from 2 it goes
// to 0 and ends at 3.
constexpr const char* tomb_dirge = "MB<<<F4D4G2D1MLL4 FD MN G2 D1>>>";
constexpr const char* victory_first =
    "mb O3 T160  L2 F# L8 D- B- L2 B- L8 a-   F# F# L8 B L8 B- B- A- A-";
constexpr const char* victory_second = "T100 L2 F# L8 T160 F# D- B- l8 B- L8 A- F# F# L2 E- D-";

// Semitones count from C as 0, and the reference is the A of octave 2 at 440 Hz: 12 * 2 + 9 = 33,
// which makes the exponent 0.
double hertz_of(int octave, int semitone) {
  return 440.0 * std::pow(2.0, (12 * octave + semitone - 33) / 12.0);
}

// Compares field by field so that a failure names the setting that differs.
void expect_state(const MusicState& actual, const MusicState& expected) {
  EXPECT_EQ(actual.octave, expected.octave);
  EXPECT_EQ(actual.default_length, expected.default_length);
  EXPECT_EQ(actual.tempo, expected.tempo);
  EXPECT_EQ(actual.legato, expected.legato);
  EXPECT_EQ(actual.background, expected.background);
  EXPECT_EQ(actual.volume, expected.volume);
}

// Plays `strings` into `state` the way the runtime does, one call each; all must be legal.
std::vector<Note> play(const std::vector<std::string>& strings, MusicState& state) {
  std::vector<Note> all;
  for (const std::string& music : strings) {
    // The same state goes into each call, so a string starts from the settings the one before it
    // left. A refused string is reported and adds no notes, and the rest are still played.
    const auto notes = parse_music_string(music, state);
    EXPECT_TRUE(notes.has_value()) << music;
    if (notes) all.insert(all.end(), notes->begin(), notes->end());
  }
  return all;
}

// Adds up whole notes, with the silence that ends them as well as the sound.
double playing_seconds(const std::vector<Note>& notes) {
  double seconds = 0;
  for (const Note& note : notes) seconds += note.seconds();
  return seconds;
}

// Legato and volume are fixed because none of the tunes ends in legato or changes the volume; the
// dirge switches to ML but returns to MN.
MusicState state_of(int octave, int length, int tempo, bool background) {
  return MusicState{.tempo = tempo,
                    .default_length = length,
                    .octave = octave,
                    .legato = false,
                    .background = background,
                    .volume = 50};
}

// The strings in before are played just for the state they leave; seconds covers the strings in
// played alone.
struct TuneCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> played;
  double seconds;
  MusicState after;
};

// At tempo 180 a quarter note lasts 60 / 180 = 0.333 s. The title tune has six eighths and a
// quarter, so 1.0 + 0.333 = 1.33 s. The find tune has the same lengths, but after a purchase it
// inherits tempo 255 and shrinks to 1.33 * 180 / 255 = 0.94 s.
const TuneCase tune_cases[] = {
    {"title tune first in the run", {}, {title_tune}, 1.33, state_of(2, 4, 180, false)},
    {"find tune after the title", {title_tune}, {find_tune}, 1.33, state_of(5, 4, 180, false)},
    {"find tune after a purchase",
     {title_tune, purchase_tune},
     {find_tune},
     0.94,
     state_of(5, 4, 255, false)},
    {"action tune after the title", {title_tune}, {action_tune}, 1.00, state_of(5, 8, 180, false)},
    {"action tune after a pickup",
     {title_tune, pickup_tune},
     {action_tune},
     0.71,
     state_of(5, 8, 255, false)},
    {"purchase tune", {title_tune}, {purchase_tune}, 0.41, state_of(2, 32, 255, false)},
    {"pickup tune", {title_tune}, {pickup_tune}, 0.26, state_of(3, 16, 255, false)},
    {"pod tune at tempo 180",
     {title_tune},
     {pod_tune_first, pod_tune_second},
     8.67,
     state_of(3, 1, 180, true)},
    {"pod tune at tempo 255",
     {title_tune, purchase_tune},
     {pod_tune_first, pod_tune_second},
     6.12,
     state_of(3, 1, 255, true)},
    {"bird tune",
     {title_tune},
     {bird_tune_first, bird_tune_second},
     5.33,
     state_of(3, 8, 180, false)},
    {"tomb after the find tune",
     {title_tune, find_tune},
     {tomb_dirge},
     5.33,
     state_of(5, 4, 180, true)},
    {"tomb after the title tune", {title_tune}, {tomb_dirge}, 5.33, state_of(3, 4, 180, true)},
    {"tomb at tempo 255",
     {title_tune, purchase_tune},
     {tomb_dirge},
     3.76,
     state_of(3, 4, 255, true)},
    {"victory", {title_tune}, {victory_first, victory_second}, 7.39, state_of(3, 2, 160, true)},
};

TEST(MusicString, TunesPlayForTheirTimeAndLeaveTheirState) {
  for (const TuneCase& tune : tune_cases) {
    SCOPED_TRACE(tune.name);
    MusicState state;
    play(tune.before, state);
    const std::vector<Note> notes = play(tune.played, state);
    // The tolerance matches expected times written to two decimals.
    EXPECT_NEAR(playing_seconds(notes), tune.seconds, 0.005);
    expect_state(state, tune.after);
  }
}

TEST(MusicString, TombDirgePlaysThreeOctavesBelowWhatItFindsButNotBelowZero) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    int sounding_octave;
  };
  // The find and action tunes leave octave 5, so the dirge sounds in 2. The title tune leaves 2
  // and the bird tune 3, and both end up at 0.
  const Case cases[] = {
      {"after the find tune", {title_tune, find_tune}, 2},
      {"after the action tune", {title_tune, action_tune}, 2},
      {"after the title tune", {title_tune}, 0},
      {"after the bird tune", {title_tune, bird_tune_first, bird_tune_second}, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    MusicState state;
    play(test.before, state);
    const std::vector<Note> notes = play({tomb_dirge}, state);
    // Stops the test on a wrong count, because the loop below indexes an array of eight with the
    // note number.
    ASSERT_EQ(notes.size(), 8U);
    const int semitones[] = {5, 2, 7, 2, 5, 2, 7, 2};
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_NEAR(notes[i].hertz, hertz_of(test.sounding_octave, semitones[i]), 0.01) << i;
    }
  }
}

TEST(MusicString, PitchesFollowTheOctaveAndSemitone) {
  struct Case {
    const char* music;
    double hertz;
  };
  // An accidental can cross into the next octave: C- in octave 4 is the B of octave 3, and B# in
  // octave 3 is the C of octave 4. Steps past either end are held there, so "O0 < < A" stays at
  // 110 Hz and "O6 >> A" at 7040 Hz.
  const Case cases[] = {
      {"O2 D", 293.66},    {"O2 A", 440.0},     {"o2 c+", 277.18},    {"O2 C#", 277.18},
      {"O0 C", 65.41},     {"O6 B", 7902.13},   {"O4 C-", 987.77},    {"O3 B", 987.77},
      {"O3 B#", 1046.50},  {"O4 C", 1046.50},   {"O2 < A", 220.0},    {"O2 > A", 880.0},
      {"O0 < < A", 110.0}, {"O6 >> A", 7040.0}, {"O3 E- D#", 622.25},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.music);
    MusicState state;
    const auto notes = parse_music_string(test.music, state);
    ASSERT_TRUE(notes.has_value());
    // Without this, a string that gave no notes would pass the loop below unchecked.
    ASSERT_FALSE(notes->empty());
    for (const Note& note : *notes) EXPECT_NEAR(note.hertz, test.hertz, 0.01);
  }
}

TEST(MusicString, NoteLengthsFollowTempoAndLength) {
  struct Case {
    const char* music;
    double seconds;
  };
  // A note lasts 240 / (tempo * length) seconds, with tempo 120 and length 4 as the defaults: 240
  // / 480 = 0.5 for a bare C. A number after the note overrides L for that note, even with a space
  // between them.
  const Case cases[] = {
      {"C", 0.5},           {"T120 L8 C", 0.25}, {"T60 C2", 2.0}, {"L16 C4", 0.5},
      {"T255 C64", 0.0147}, {"T32 L1 C", 7.5},   {"L64 C1", 2.0}, {"T180 C 8", 0.1667},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.music);
    MusicState state;
    const auto notes = parse_music_string(test.music, state);
    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->size(), 1U);
    EXPECT_NEAR(notes->front().seconds(), test.seconds, 0.0001);
  }
}

TEST(MusicString, SoundingPartsHoldWholePeriodsAndSilenceFillsTheNote) {
  struct Case {
    const char* music;
    double sounding_share;
  };
  // The share is the part of a note that may sound: 7/8 in normal mode, which is also the default,
  // and the whole note in legato.
  const Case cases[] = {{"O2 l8 t180 DEFGE<C> l4 D4", 7.0 / 8.0},
                        {"ML O0 T255 L4 FD", 1.0},
                        {"MN O5 T120 L32 CEG", 7.0 / 8.0},
                        {"ML O6 L64 B-", 1.0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.music);
    MusicState state;
    const auto notes = parse_music_string(test.music, state);
    ASSERT_TRUE(notes.has_value());
    for (const Note& note : *notes) {
      const double periods = static_cast<double>(note.sounding_samples) * note.hertz / sample_rate;
      const double one_period = sample_rate / note.hertz;
      // The sounding part is a whole number of samples, so it can miss a whole number of periods
      // by a fraction of a sample. The tolerance is one sample expressed in periods.
      EXPECT_NEAR(periods, std::round(periods), note.hertz / sample_rate);
      const double sounding_limit = test.sounding_share * static_cast<double>(note.total_samples());
      EXPECT_LE(note.sounding_samples, sounding_limit + 1);
      // Rounding down to whole periods may cost less than one period; the extra sample allows for
      // rounding.
      EXPECT_GT(note.sounding_samples, sounding_limit - one_period - 1);
      EXPECT_EQ(note.volume, 50);
    }
  }
}

TEST(MusicString, NoteShorterThanAPeriodKeepsItsLengthInSilence) {
  // The note lasts 240 / (255 * 64) = 0.0147 s, or 649 samples, while one period at 65.41 Hz takes
  // about 674. No whole period fits, so all of it becomes silence and the tune keeps its time.
  MusicState state{.tempo = 255, .default_length = 64, .octave = 0};
  const auto notes = parse_music_string("C", state);
  ASSERT_TRUE(notes.has_value());
  ASSERT_EQ(notes->size(), 1U);
  EXPECT_EQ(notes->front().sounding_samples, 0U);
  EXPECT_EQ(notes->front().silent_samples, 649U);
}

TEST(MusicString, BrokenStringsAreRefusedAndChangeNothing) {
  // Some strings fail only after legal parts: "CDEH" has three good notes and "MB O5 Z" has
  // already changed two settings. The long tempo does not fit in 64 bits and must be refused, not
  // wrapped into range.
  const char* const broken[] = {
      "X",       "H",
      "O",       "O7",
      "O-1",     "L",
      "L0",      "L65",
      "T",       "T31",
      "T256",    "C0",
      "C65",     "M",
      "MX",      "MF",
      "#",       "C##",
      "P4",      "N20",
      "C.",      "V10",
      "O3 C;",   "CDEH",
      "MB O5 Z", "T99999999999999999999",
      "L4 ,",
  };
  // Values unlike the defaults, so that a parser which reset the state on failure would be caught
  // too.
  const MusicState before{.tempo = 200, .default_length = 16, .octave = 3, .legato = true};
  for (const char* music : broken) {
    SCOPED_TRACE(music);
    MusicState state = before;
    EXPECT_FALSE(parse_music_string(music, state).has_value());
    expect_state(state, before);
  }
}

TEST(MusicString, SettingsAtTheEdgesOfTheirRangesAreLegal) {
  // Empty and blank strings count as legal, which is why the result is tested for having a value
  // and not for having notes.
  const char* const legal[] = {
      "O0",     "O6", "L1", "L64", "T32", "T255", "C1", "C64", "", "   ", "t255 l64 o6 mb ml mn",
      "O 3 C 8"};
  for (const char* music : legal) {
    SCOPED_TRACE(music);
    MusicState state;
    EXPECT_TRUE(parse_music_string(music, state).has_value());
  }
}

TEST(MusicString, BackgroundModeLastsForGoodAndArticulationUntilChanged) {
  MusicState state;
  play({"MB"}, state);
  EXPECT_TRUE(state.background);
  // ML in the second string is the last articulation given, and it must outlast the two strings
  // after it. Neither MN nor ML may clear the background mode.
  play({"MN C", "ML C", title_tune, "O3 T120 L4 C"}, state);
  EXPECT_TRUE(state.background);
  EXPECT_TRUE(state.legato);
  const std::vector<Note> legato = play({"C"}, state);
  ASSERT_EQ(legato.size(), 1U);
  // 15/16 lies between the 7/8 of a normal note and the nearly full length of a legato one, so it
  // tells them apart despite the part of a period that is dropped.
  EXPECT_GT(legato.front().sounding_samples, legato.front().total_samples() * 15 / 16);

  play({"MN"}, state);
  EXPECT_FALSE(state.legato);
  const std::vector<Note> normal = play({"C"}, state);
  ASSERT_EQ(normal.size(), 1U);
  EXPECT_LE(normal.front().sounding_samples, normal.front().total_samples() * 7 / 8);
  EXPECT_TRUE(state.background);
}

TEST(MusicTone, KeepsWholePeriodsOrASingleSilentSample) {
  struct Case {
    double hertz;
    double seconds;
    std::size_t sounding;
    std::size_t silent;
  };
  // A tone is cut to whole periods and the remainder is not filled with silence. At 293.66 Hz,
  // 0.05 s holds 14.68 periods, so 14 are kept: 14 * 44100 / 293.66 = 2102 samples. At 100 Hz,
  // 0.0099 s holds 0.99 of a period, which leaves no sound and one silent sample, so a tone is not
  // empty.
  const Case cases[] = {
      {440, 0.1, 4410, 0},   {293.66, 0.05, 2102, 0}, {800, 3 / 18.2, 7221, 0},
      {1000, 0.0015, 44, 0}, {100, 0.0099, 0, 1},     {37, 0, 0, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.hertz << " Hz for " << test.seconds << " s");
    const Note tone = make_tone(test.hertz, test.seconds, 50);
    EXPECT_EQ(tone.sounding_samples, test.sounding);
    EXPECT_EQ(tone.silent_samples, test.silent);
    EXPECT_EQ(tone.volume, 50);
    EXPECT_DOUBLE_EQ(tone.hertz, test.hertz);
  }
}

}  // namespace
}  // namespace platform
