// How long a string or a tone holds the game, and what it puts on the sound queue.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/music.h"
#include "platform/runtime.h"
#include "support/fake_backend.h"

namespace {

using platform::Runtime;
using testing_support::FakeBackend;

using Call = std::function<void(Runtime&)>;

Call music(const char* string) {
  return [string](Runtime& rt) { rt.play_music_string(string); };
}

Call tone(double hertz, double clock_ticks) {
  return [hertz, clock_ticks](Runtime& rt) { rt.play_tone(hertz, clock_ticks); };
}

// Silence already on the queue, as an earlier tune or tone leaves it.
Call queued_silence(double seconds) {
  return [seconds](Runtime& rt) {
    const auto samples = static_cast<std::size_t>(seconds * platform::sample_rate);
    rt.sound().enqueue(platform::Note{.hertz = 100, .silent_samples = samples}, 0);
  };
}

// At the run's first tempo, 120, a whole note ("L1 C") lasts 2 s, a quarter 0.5 s and an
// eighth 0.25 s. A foreground call holds the game 95 % of what is left to play, its own sound
// and the sound queued before it, less 250 ms.
TEST(SoundHolds, AForegroundCallWaitsForWhatIsLeftToPlayLessAQuarterSecondABackgroundOneNever) {
  struct Case {
    const char* what;
    std::vector<Call> before;
    // The clock moves on this far after `before`, so that part of its sound has played.
    double played_before;
    Call measured;
    double hold_seconds;
  };
  const Case cases[] = {
      {"a foreground string: its own notes", {}, 0, music("L1 C"), 1.65},
      {"and the sound queued before it", {queued_silence(1)}, 0, music("L1 C"), 2.60},
      {"only what of it is still to play", {queued_silence(1)}, 0.6, music("L1 C"), 2.03},
      {"a string shorter than its allowance", {}, 0, music("L8 C"), 0},
      {"that short string behind a second of sound", {queued_silence(1)}, 0, music("L8 C"), 0.9375},
      {"a string that switches to the background", {queued_silence(1)}, 0, music("MB L1 C"), 0},
      {"every string after the switch", {music("MB")}, 0, music("O3 T180 L1 C"), 0},
      {"articulation does not switch back", {music("MB"), music("ML C")}, 0, music("MN L1 C"), 0},
      {"a foreground tone: its own length", {}, 0, tone(100, 2 * 18.2), 1.65},
      {"but never the sound queued before it", {queued_silence(1)}, 0, tone(100, 2 * 18.2), 1.65},
      {"the game's longest tone behind two seconds of sound",
       {queued_silence(2)},
       0,
       tone(100, 3),
       0},
      {"a tone after the switch", {music("MB")}, 0, tone(100, 2 * 18.2), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBackend clock{{.end_seconds = 60}};
    Runtime rt{clock};
    for (const Call& call : c.before) call(rt);
    clock.jump(c.played_before);
    const double start = clock.now();
    const int idles_before = clock.idles();
    c.measured(rt);
    EXPECT_NEAR(clock.now() - start, c.hold_seconds, 1e-4);
    EXPECT_LE(clock.idles() - idles_before, 3) << "the hold polled instead of sleeping";
  }
}

// A tone lasts its clock ticks of 1/18.2 s cut to whole periods of its wave, and one shorter
// than a period is a single silent sample; a note of a string sounds 7/8 of its length in
// normal articulation ("MN") and all of it in legato ("ML"), whole periods too, and silence
// fills the rest, so that every note keeps its length.
TEST(SoundQueued, TonesLastTheirTicksAndNotesSoundAsTheirArticulationSays) {
  struct Case {
    const char* what;
    std::vector<Call> calls;
    double hertz;
    std::size_t sounding_samples;
    std::size_t silent_samples;
  };
  const Case cases[] = {
      {"a second of tone", {tone(100, 18.2)}, 100, 44100, 0},
      {"the wizard's beep, one tick", {tone(200, 1)}, 200, 2205, 0},
      {"a growl's tone, three ticks", {tone(44, 3)}, 44, 7016, 0},
      {"the pie's tone, half a tick: one period", {tone(50, 0.5)}, 50, 882, 0},
      {"the retreat's tone, shorter than a period", {tone(55, 0.1)}, 55, 0, 1},
      {"a quarter note, normal", {music("O2 A")}, 440, 19244, 2806},
      {"a quarter note, legato", {music("ML O2 A")}, 440, 22050, 0},
      {"legato carried into the next string", {music("ML"), music("O2 A")}, 440, 22050, 0},
      {"normal again after MN", {music("ML"), music("MN O2 A")}, 440, 19244, 2806},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBackend clock{{.end_seconds = 60}};
    Runtime rt{clock};
    rt.sound().set_recording(true);
    for (const Call& call : c.calls) call(rt);
    const auto queued = rt.sound().history();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_DOUBLE_EQ(queued.front().note.hertz, c.hertz);
    EXPECT_EQ(queued.front().note.sounding_samples, c.sounding_samples);
    EXPECT_EQ(queued.front().note.silent_samples, c.silent_samples);
  }
}

TEST(SoundQueued, StaccatoIsNoPartOfTheNotationAndQueuesNothing) {
  FakeBackend clock;
  Runtime rt{clock};
  rt.sound().set_recording(true);
  rt.play_music_string("MS O2 A");
  ASSERT_EQ(clock.error_messages().size(), 1U);
  EXPECT_EQ(clock.error_messages().front().rfind("Unhandled Error #5\n", 0), 0U);
  EXPECT_TRUE(rt.sound().history().empty());
}

}  // namespace
