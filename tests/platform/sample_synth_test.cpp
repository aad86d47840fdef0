/*
 * Checks the square wave made from notes, both rendered in one go and drawn block by block from a
 * stream. Notes come from make_tone or from parsed music strings, and the stereo result is folded
 * to one channel and cut into runs of equal samples, so that period counts and edges can be
 * compared with the pitch. The one-go rendering then serves as the reference the streamed blocks
 * must join into.
 */
#include "platform/sample_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/music.h"

namespace platform {
namespace {

// Each call parses with a fresh MusicState, so tempo, octave and articulation do not carry over
// from one string to the next.
Note parse_one(const char* music) {
  MusicState state;
  const auto notes = parse_music_string(music, state);
  EXPECT_TRUE(notes.has_value() && notes->size() == 1) << music;
  return notes && !notes->empty() ? notes->front() : Note{};
}

// The left channel, after checking that the right one carries the same samples.
std::vector<std::int16_t> mono(const std::vector<std::int16_t>& stereo) {
  EXPECT_EQ(stereo.size() % 2, 0U);
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    EXPECT_EQ(stereo[i], stereo[i + 1]) << "frame " << i / 2;
    left.push_back(stereo[i]);
  }
  return left;
}

// Lengths of the runs of equal samples, in order.
std::vector<std::size_t> run_lengths(const std::vector<std::int16_t>& samples) {
  std::vector<std::size_t> runs;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The first sample always opens a run, which keeps the comparison with i - 1 and the call to
    // back() valid.
    if (i == 0 || samples[i] != samples[i - 1]) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

// Rendered back to back, so each note must start its own wave afresh where the one before
// it ended.
TEST(SquareWave, NotesSoundWholePeriodsOfTheirPitchThenSilence) {
  const std::vector<Note> notes = {
      make_tone(440, 0.1, 50),      make_tone(293.66, 0.05, 50), make_tone(130.81, 0.12, 50),
      make_tone(7902.13, 0.01, 50), parse_one("O2 T180 D8"),     parse_one("MN O0 T120 L2 C"),
      make_tone(311.13, 0.07, 50),
  };
  const std::vector<std::int16_t> wave = mono(render_samples(notes));
  std::size_t total = 0;
  for (const Note& note : notes) total += note.total_samples();
  // This has to be fatal: the loop below moves iterators by each note's own counts and would run
  // past the end of a shorter wave.
  ASSERT_EQ(wave.size(), total);

  auto note_begin = wave.begin();
  for (const Note& note : notes) {
    SCOPED_TRACE(testing::Message() << note.hertz << " Hz, " << note.sounding_samples
                                    << " sounding, " << note.silent_samples << " silent");
    const auto sounding_end = note_begin + static_cast<long>(note.sounding_samples);
    const auto note_end = sounding_end + static_cast<long>(note.silent_samples);
    const std::vector<std::int16_t> sounding(note_begin, sounding_end);
    const std::int16_t high = square_wave_amplitude(note.volume);
    ASSERT_FALSE(sounding.empty());
    EXPECT_EQ(sounding.front(), high);
    EXPECT_EQ(sounding.back(), -high);
    for (const std::int16_t sample : sounding) ASSERT_TRUE(sample == high || sample == -high);

    // Every half period, the first and the last included, is a full one: no stub at either end.
    const double half_period = sample_rate / note.hertz / 2;
    const std::vector<std::size_t> runs = run_lengths(sounding);
    // The sounding part is whole periods cut to whole samples, so rounding recovers their number:
    // 293.66 Hz for 0.05 s is 14.68 periods, of which 14 sound in about 2102 samples, giving 28
    // runs.
    const double periods =
        std::round(static_cast<double>(note.sounding_samples) * note.hertz / sample_rate);
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(2 * periods));
    for (const std::size_t run : runs) EXPECT_NEAR(static_cast<double>(run), half_period, 1.5);

    EXPECT_TRUE(std::all_of(sounding_end, note_end, [](std::int16_t s) { return s == 0; }));
    note_begin = note_end;
  }
}

// Amplitude grows in proportion to the volume, within 1 for rounding, and volumes outside 0 to 100
// count as the nearer limit: 250 is as loud as 100, and -3 is silent.
TEST(SquareWave, AmplitudeFollowsTheVolume) {
  const int moderate = square_wave_amplitude(50);
  EXPECT_GE(moderate, 4000);
  EXPECT_LE(moderate, 16384);
  EXPECT_NEAR(square_wave_amplitude(100), 2 * moderate, 1);
  EXPECT_NEAR(square_wave_amplitude(25), moderate / 2.0, 1);
  EXPECT_EQ(square_wave_amplitude(0), 0);
  EXPECT_EQ(square_wave_amplitude(250), square_wave_amplitude(100));
  EXPECT_EQ(square_wave_amplitude(-3), 0);

  const std::vector<std::int16_t> loud = mono(render_samples({make_tone(440, 0.01, 100)}));
  ASSERT_FALSE(loud.empty());
  EXPECT_EQ(loud.front(), square_wave_amplitude(100));
}

// At 100 Hz a period is 441 samples, but 0.001 s holds only 44, so no period fits. One frame of
// silence remains, a zero for each channel.
TEST(SquareWave, ASingleSilentSampleIsOneSilentFrame) {
  const std::vector<std::int16_t> samples = render_samples({make_tone(100, 0.001, 50)});
  EXPECT_EQ(samples, (std::vector<std::int16_t>{0, 0}));
}

TEST(SquareWaveStream, BlocksOfAnySizeJoinIntoTheSameWave) {
  MusicState state;
  const auto notes = parse_music_string("O2 l8 t180 DEFGE<C> l4 D4 ML O0 L64 C O6 B", state);
  ASSERT_TRUE(notes.has_value());
  const std::vector<std::int16_t> whole = render_samples(*notes);

  // Blocks of 1 and 7 frames cut notes in mid-period, so the stream must keep its place in a note
  // between calls.
  for (const std::size_t block_frames : {1U, 7U, 256U, 512U, 4096U}) {
    SCOPED_TRACE(testing::Message() << block_frames << " frames a block");
    SquareWaveStream stream;
    std::size_t next = 0;
    const SquareWaveStream::NoteSource source = [&]() -> std::optional<Note> {
      if (next >= notes->size()) return std::nullopt;
      return (*notes)[next++];
    };
    std::vector<std::int16_t> joined;
    std::vector<std::int16_t> block(stereo_channels * block_frames);
    // A count of 0 ends the loop. The last block may be only partly filled, so just the frames
    // reported are copied; the rest of it is left over from earlier.
    while (const std::size_t frames = stream.fill(block, source)) {
      joined.insert(joined.end(), block.begin(),
                    block.begin() + static_cast<long>(stereo_channels * frames));
    }
    EXPECT_EQ(joined, whole);
  }
}

TEST(SquareWaveStream, StopsWhenTheSourceRunsDryAndStartsTheNextNoteAfresh) {
  std::deque<Note> queued{make_tone(441, 0.05, 50)};
  const SquareWaveStream::NoteSource source = [&]() -> std::optional<Note> {
    if (queued.empty()) return std::nullopt;
    Note note = queued.front();
    queued.pop_front();
    return note;
  };
  SquareWaveStream stream;
  std::vector<std::int16_t> block(stereo_channels * 4096);

  // A period of 441 Hz is 100 samples, so the 2205 samples of 0.05 s are cut to 22 periods.
  EXPECT_EQ(stream.fill(block, source), 2200U);
  EXPECT_EQ(stream.fill(block, source), 0U);

  // The same stream goes on after running dry. The new note's 441 samples are cut to 4 periods,
  // the first frame high and frame 399 low.
  queued.push_back(make_tone(441, 0.01, 50));
  ASSERT_EQ(stream.fill(block, source), 400U);
  EXPECT_EQ(block[0], square_wave_amplitude(50));
  EXPECT_EQ(block[stereo_channels * 399], -square_wave_amplitude(50));
}

}  // namespace
}  // namespace platform
