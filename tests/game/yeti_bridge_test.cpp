/*
 * Checks the yeti's bridge: the pieces hidden on arrival, the growl, the pie's flight, the yeti's
 * retreat and fishing with the pole. A made-up picture gives each piece a known colour, so that
 * single pixels show what was drawn or wiped. The notes the game queues serve as time marks for
 * the animation, and throw_pie() uses them to stop the virtual clock at each stage and collect the
 * times that its callers compare. The last test leaves the session aside and drives a machine with
 * very short idles, to check how the retreat paces itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/adventure.h"
#include "game/picture_geometry.h"
#include "platform/runtime.h"
#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/stepped_clock_run.h"
#include "support/text_rows.h"

namespace {

using game::GameState;
using game::Target;
using testing_support::AdventureSession;
using testing_support::padded;
using testing_support::with_prompt;

namespace geometry = game::picture_geometry;

// Four different colours, one for each role, so that a pixel tells scenery, yeti, cut-out pieces
// and painted boxes apart.
constexpr int background = 1;
constexpr int yeti_colour = 0;
constexpr int sprite_colour = 2;
constexpr int box_colour = 3;
constexpr double clock_tick = 1 / 18.2;

// Picture "4": a cyan bridge with the yeti standing in black, and in magenta the pie at the top
// left and the three smaller yetis at the right.
int bridge_colour(int x, int y) {
  // The small pieces are tested before the standing yeti, so their colour wins wherever the
  // rectangles might overlap.
  if (geometry::pie.rect.contains(x, y) || geometry::small_yeti1.rect.contains(x, y) ||
      geometry::small_yeti2.rect.contains(x, y) || geometry::small_yeti3.rect.contains(x, y)) {
    return sprite_colour;
  }
  if (geometry::standing_yeti_gone.rect.contains(x, y)) return yeti_colour;
  return background;
}

// Notes before index `from` are skipped, which lets a caller look at one throw without those of an
// earlier one.
std::vector<platform::QueuedNote> notes_at(AdventureSession& s, double hertz, std::size_t from) {
  std::vector<platform::QueuedNote> found;
  const auto all = s.notes();
  for (std::size_t i = from; i < all.size(); ++i) {
    if (all[i].note.hertz == hertz) found.push_back(all[i]);
  }
  return found;
}

// The frequencies of the first thirty random numbers of a run, as the growl turns them into
// tones.
std::vector<float> first_growl() {
  std::uint32_t seed = 327680;
  std::vector<float> hertz;
  for (int tone = 0; tone < 30; ++tone) {
    // The first step turns 327680 into 11837123. Divided by 2^24 that is about 0.7055, which gives
    // a first tone of about 114.55 Hz.
    seed = static_cast<std::uint32_t>((std::uint64_t{seed} * 16598013U + 12820163U) % (1U << 24U));
    // The seed stays below 2^24, so a float holds it exactly and r is at least 0 and below 1. The
    // tones therefore lie between 44 and about 144 Hz.
    const float r = static_cast<float>(seed) / static_cast<float>(1U << 24U);
    hertz.push_back(r * 100 + 44);
  }
  return hertz;
}

// Moments of one throw in seconds of the session's clock: the key that starts the flight, the
// start of each frame's 50 Hz note, the two later pictures of the retreat, and the prompt that
// ends it.
struct ThrowTimes {
  double key = 0;
  std::vector<double> frames;
  double second_retreat_picture = 0;
  double third_retreat_picture = 0;
  double gone = 0;
};

class YetiBridge : public testing::Test {
 protected:
  // The picture is written in the constructor so that it is there before a test body starts its
  // session.
  YetiBridge() { folder_.write_picture("4", 320, 166, bridge_colour); }

  // Throws the pie, looks at the screen at each stage of the animation on the virtual clock and
  // returns when the stages came.
  static ThrowTimes throw_pie(AdventureSession& s) {
    ThrowTimes times;
    // Taken before the command, so that a second throw in the same session counts its own frames
    // from zero.
    const std::size_t first_note = s.notes().size();
    // The flight queues one 50 Hz note a frame, so the number of such notes is the number of the
    // current frame.
    const auto frames = [&] { return notes_at(s, 50, first_note).size(); };
    s.command("throw pie");
    EXPECT_EQ(s.row(22), padded("")) << "the text came before the action tune ended";
    s.advance(1.5);
    EXPECT_EQ(s.row(22), padded("YOU THROW THE PIE."));
    EXPECT_EQ(s.row(23), padded("")) << "the throw's key wait shows no prompt";
    times.key = s.now();
    s.type("x");

    // The pie starts at 48 and moves five pixels a frame: the sixth frame draws it at 48 + 5 * 5 =
    // 73, the sixteenth at 48 + 15 * 5 = 123.
    EXPECT_TRUE(s.advance_until([&] { return frames() == 6; }, 2));
    for (const auto& [x, colour] : std::vector<std::pair<int, int>>{{67, box_colour},
                                                                    {73, box_colour},
                                                                    {74, sprite_colour},
                                                                    {76, sprite_colour},
                                                                    {77, background}}) {
      EXPECT_EQ(s.pixel(x, 53), colour) << "the sixth pie, drawn at 73, at x " << x;
    }
    EXPECT_EQ(s.pixel(74, 58), sprite_colour);
    EXPECT_EQ(s.pixel(73, 59), box_colour);
    EXPECT_EQ(s.pixel(74, 59), background) << "the box reaches one row below the pie";

    EXPECT_TRUE(s.advance_until([&] { return frames() == 16; }, 3));
    EXPECT_EQ(s.pixel(124, 53), box_colour) << "the sixteenth pie outlived the flight";
    EXPECT_EQ(s.pixel(geometry::yeti_struck.rect.x1, geometry::yeti_struck.rect.y1), box_colour);
    EXPECT_EQ(s.pixel(147, 40), sprite_colour) << "the first retreating yeti";
    EXPECT_EQ(s.pixel(172, 76), sprite_colour);
    EXPECT_EQ(s.pixel(173, 76), box_colour);

    // The retreat's tones are silent but still appear among the notes. The first one at 80 Hz
    // marks the second picture, the first at 100 Hz the third.
    const auto tone_at = [&](double hertz) { return !notes_at(s, hertz, first_note).empty(); };
    EXPECT_TRUE(s.advance_until([&] { return tone_at(80); }, 1.5));
    times.second_retreat_picture = s.now();
    // The corner of the larger yeti must be wiped before the smaller one is drawn, or its outline
    // would stay around the new picture.
    EXPECT_EQ(s.pixel(147, 40), box_colour);
    EXPECT_EQ(s.pixel(153, 56), sprite_colour) << "the second retreating yeti";
    EXPECT_EQ(s.pixel(164, 75), sprite_colour);
    EXPECT_EQ(s.pixel(165, 75), box_colour);

    EXPECT_TRUE(s.advance_until([&] { return tone_at(100); }, 1.5));
    times.third_retreat_picture = s.now();
    EXPECT_EQ(s.pixel(153, 56), box_colour);
    EXPECT_EQ(s.pixel(156, 60), sprite_colour) << "the third retreating yeti";
    EXPECT_EQ(s.pixel(161, 69), sprite_colour);
    EXPECT_EQ(s.pixel(162, 69), box_colour);
    EXPECT_EQ(s.state().has_pie, 1) << "the pie was used up before the yeti had gone";

    // The prompt returns when the retreat is over, and by then both the pie and the yeti must be
    // marked as gone.
    EXPECT_TRUE(s.advance_until([&] { return s.row(23) == with_prompt(""); }, 1.5));
    times.gone = s.now();
    EXPECT_EQ(s.pixel(156, 60), box_colour);
    EXPECT_EQ(s.state().has_pie, 0);
    EXPECT_EQ(s.state().yeti_gone, 1);

    for (const auto& note : notes_at(s, 50, first_note)) times.frames.push_back(note.start_seconds);
    return times;
  }

  testing_support::ScratchPictureFolder folder_;
};

TEST_F(YetiBridge, EveryArrivalCutsThePiecesOutOfThePictureAndCoversThem) {
  // The pie and the small yetis are covered in both cases; the standing yeti is covered only when
  // the state says it has gone.
  for (float gone : {0.0F, 1.0F}) {
    SCOPED_TRACE(gone);
    AdventureSession s{Target::yeti_bridge, [&](GameState& st) { st.yeti_gone = gone; }};
    constexpr geometry::Rect pie = geometry::pie_taken.rect;
    constexpr geometry::Rect small_yetis = geometry::small_yetis_taken.rect;
    constexpr geometry::Rect yeti = geometry::standing_yeti_gone.rect;
    EXPECT_EQ(s.pixel(pie.x1, pie.y1), box_colour) << "the pie";
    EXPECT_EQ(s.pixel(pie.x2, pie.y2), box_colour);
    EXPECT_EQ(s.pixel(pie.x2 + 1, pie.y2), background);
    // One row above the box the first small yeti still shows, which pins the box's upper edge.
    EXPECT_EQ(s.pixel(190, small_yetis.y1 - 1), sprite_colour)
        << "the box over the small yetis starts at row 53";
    EXPECT_EQ(s.pixel(190, small_yetis.y1), box_colour);
    EXPECT_EQ(s.pixel(small_yetis.x2, small_yetis.y2), box_colour);
    EXPECT_EQ(s.pixel(small_yetis.x2 + 1, small_yetis.y2), background);
    EXPECT_EQ(s.pixel(yeti.x1, yeti.y1), gone == 1 ? box_colour : yeti_colour)
        << "the standing yeti";
    EXPECT_EQ(s.pixel(yeti.x2, yeti.y2), gone == 1 ? box_colour : yeti_colour);
    EXPECT_EQ(s.pixel(yeti.x1 - 1, yeti.y1), background);
  }
}

TEST(YetiBridgeTalk, TheGrowlIsThirtyRandomLowTonesTheSameInEveryRun) {
  std::vector<std::vector<platform::QueuedNote>> first_growls;
  for (int run = 0; run < 2; ++run) {
    AdventureSession s{Target::yeti_bridge, [](GameState&) {}};
    s.command("talk yeti");
    EXPECT_EQ(s.row(22), padded("GRRRRRRR."));
    // The prompt is back before the clock is moved, so the tones play on while the game continues.
    EXPECT_EQ(s.row(23), with_prompt("")) << "the growl held the game";
    first_growls.push_back(s.notes());
    s.type("x");
    s.command("talk yeti");
    const auto both = s.notes();
    // Must stop the test on failure, since the next line reads note 30, the first of the second
    // growl.
    ASSERT_EQ(both.size(), 60U);
    EXPECT_NE(both[30].note.hertz, both[0].note.hertz) << "the second growl repeated the first";
  }
  const std::vector<float> expected = first_growl();
  for (const auto& growl : first_growls) {
    ASSERT_EQ(growl.size(), 30U);
    for (std::size_t tone = 0; tone < 30; ++tone) {
      SCOPED_TRACE(tone);
      // Compared as floats because the expected tones were worked out in single precision.
      EXPECT_FLOAT_EQ(static_cast<float>(growl[tone].note.hertz), expected[tone]);
      // Three clock ticks are about 0.165 seconds; the tolerance is one period of the lowest
      // possible tone, 44 Hz.
      EXPECT_NEAR(growl[tone].note.seconds(), 3 * clock_tick, 1.0 / 44);
    }
  }
}

TEST_F(YetiBridge, ThePieFliesInSixteenFramesAndTheYetiShrinksAwayInThreeSeconds) {
  AdventureSession s{Target::yeti_bridge, [](GameState& st) { st.has_pie = 1; }};
  const ThrowTimes times = throw_pie(s);
  ASSERT_EQ(times.frames.size(), 16U);
  for (std::size_t frame = 1; frame < times.frames.size(); ++frame) {
    SCOPED_TRACE(frame);
    // Four ticks, about 0.22 seconds a frame. The fifteen gaps make 3.3 of the 3.5 seconds
    // expected from the key to the last frame.
    EXPECT_NEAR(times.frames[frame] - times.frames[frame - 1], 4 * clock_tick, 0.003);
  }
  EXPECT_NEAR(times.frames.back() - times.key, 3.5, 0.1) << "the flight";
  EXPECT_NEAR(times.second_retreat_picture - times.frames.back(), 19 * clock_tick, 0.011);
  EXPECT_NEAR(times.third_retreat_picture - times.second_retreat_picture, 19 * clock_tick, 0.011);
  // Three steps of 19 ticks are 57 / 18.2, about 3.13 seconds.
  EXPECT_NEAR(times.gone - times.frames.back(), 3.1, 0.05) << "the retreat";

  for (const auto& note : notes_at(s, 50, 0)) {
    // Sample rate divided by frequency is the length of one period, so a frame makes a single
    // click instead of a lasting tone.
    EXPECT_EQ(note.note.sounding_samples, platform::sample_rate / 50U) << "one period a frame";
  }
  std::size_t retreat_tones = 0;
  for (double hertz : {55.0, 80.0, 100.0}) {
    for (const auto& note : notes_at(s, hertz, 0)) {
      EXPECT_EQ(note.note.sounding_samples, 0U) << hertz << " Hz sounded";
      ++retreat_tones;
    }
  }
  // More than three in total means that at least one step queued several tones while it waited.
  EXPECT_GT(retreat_tones, 3U) << "the retreat plays its silent tones while it waits";
}

TEST_F(YetiBridge, KeysTypedDuringTheThrowAnswerThePromptAtItsEndThenTheBridgeIsOpen) {
  AdventureSession s{Target::yeti_bridge, [](GameState& st) { st.has_pie = 1; }};
  s.command("throw pie");
  s.advance(1.5);
  // This key answers the throw's own wait and starts the flight; the keys typed a second later
  // arrive in mid-flight.
  s.type("x");
  s.advance(1);
  // The x is kept for the prompt after the retreat, and the rest then runs as the next command.
  s.type("xlook\r");
  // Flight and retreat take about 6.6 seconds from the key. One has passed, so seven more are
  // enough for both and the kept keys.
  s.advance(7);
  EXPECT_EQ(notes_at(s, 50, 0).size(), 16U) << "the keys cut the flight short";
  EXPECT_EQ(s.state().yeti_gone, 1);
  EXPECT_EQ(s.row(22), padded("IT'S A BRIDGE!")) << s.screen_dump();
  EXPECT_EQ(s.row(23), with_prompt(""));
  s.type("x");
  s.command("e");
  EXPECT_EQ(s.state().picture_name, "8") << "east leads to the tiger room";
  EXPECT_EQ(s.row(23), padded("")) << "and shows no prompt";
}

TEST_F(YetiBridge, ASecondPieAfterTheYetiHasGoneDrivesItOffAgain) {
  // West of the bridge the game shows another room, which gets a plain picture here.
  folder_.write_plain_picture("2", 320, 166, 0);
  AdventureSession s{Target::yeti_bridge, [](GameState& st) { st.has_pie = 1; }};
  throw_pie(s);
  s.type("x");
  s.command("w");
  s.command("e");
  EXPECT_EQ(s.pixel(150, 50), box_colour) << "the yeti stood there again";
  // The first throw used up the pie, so the test hands out another directly. With the yeti already
  // gone, the throw must still run all sixteen frames.
  s.state().has_pie = 1;
  const ThrowTimes times = throw_pie(s);
  EXPECT_EQ(times.frames.size(), 16U);
  EXPECT_EQ(s.state().yeti_gone, 1);
}

// The pole is left at 0 in the state and the first try still works. It uses up the worm, so the
// second try finds no bait.
TEST(YetiBridgePole, EachWormCatchesOneFish) {
  AdventureSession s{Target::yeti_bridge, [](GameState& st) { st.has_worm = 1; }};
  s.command("use pole");
  EXPECT_EQ(s.row(22), padded("YOU USE THE WORM AND CATCH A FISH!"));
  EXPECT_EQ(s.state().has_worm, 0);
  EXPECT_EQ(s.state().has_fish, 1);
  EXPECT_EQ(s.state().has_pole, 0) << "the pole is not needed";
  s.type("x");
  s.command("use pole");
  EXPECT_EQ(s.row(22), padded("YOU DON'T HAVE ANY BAIT"));
}

// A machine whose idle returns after five microseconds at most: two hundred thousand returns
// a second, as fast as the game could spin. The run stops at the first idle once the yeti has
// gone, and after a minute of its time a retreat is given up for lost.
TEST(YetiBridgeRetreat, OnAFastMachineItQueuesASilentToneAClockStepAndLaterSoundsBarelyWait) {
  struct RetreatOver {};
  constexpr double time_limit_seconds = 60;
  testing_support::SteppedClockRun machine{{.longest_idle = 5e-6}};
  // The exception leaves the run from inside the idle callback, at the first idle that finds the
  // yeti gone, so the clock and the queue can be examined at that moment.
  machine.backend().on_idle([&] {
    if (machine.state().yeti_gone == 1) throw RetreatOver{};
  });
  platform::Runtime& runtime = machine.runtime();
  // Recording has to be on before the run, because the history is read afterwards to find the
  // frames and the silent tones.
  runtime.sound().set_recording(true);
  // All keys are queued in advance: the command, its return, and the x for the throw's key wait.
  for (char key : std::string{"throw pie\rx"}) runtime.keys().push(std::string(1, key));
  try {
    // A normal return means that the time limit passed without the exception, which the next
    // statement reports as a failure.
    machine.run(
        Target::yeti_bridge, [](GameState& st) { st.has_pie = 1; }, time_limit_seconds,
        testing_support::SteppedClockRun::Ending::still_going);
    FAIL() << "the yeti had not gone after " << time_limit_seconds << " s";
  } catch (const RetreatOver&) {
  }

  double retreat_start = 0;
  std::size_t silent_tones = 0;
  for (const auto& queued : runtime.sound().history()) {
    // Overwritten by each frame's note, so it ends as the start of the last frame, from which the
    // retreat is measured.
    if (queued.note.hertz == 50) retreat_start = queued.start_seconds;
    if (queued.note.hertz == 55) ++silent_tones;
  }
  const double retreat_length = machine.now() - retreat_start;
  EXPECT_NEAR(retreat_length, 3 * 19 * clock_tick, 0.01) << "the clock no longer paces it";
  // Each of the three steps: one tone a poll of the clock, one poll a clock step, 19 steps.
  EXPECT_GE(silent_tones, 3 * 19U);
  // The range is 57 to 63 tones, which allows two extra polls a step. A loop that queued a tone at
  // every idle would go far beyond it.
  EXPECT_LE(silent_tones, 3 * 21U) << "the retreat polled the clock between its steps";
  // How far the queue reaches past the present moment; silence piled up there would hold back the
  // next sound by as much.
  const double delay = runtime.sound().queued_until() - machine.now();
  EXPECT_LT(delay, 0.005) << "later sounds wait behind the retreat's silence";
}

}  // namespace
