/*
 * Runs small programs against the runtime in a headless session and steers them with simulated
 * keys and time. The lambda plays the game: it sets traps and then loops on read_key, and trap
 * handlers run from inside that call. The test presses, types or advances the clock and then reads
 * what the program recorded. Covered are the order and nesting of handlers, handlers left by an
 * exception, pausing, the clock, random numbers and the end of the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_session.h"

namespace {

using platform::Runtime;
using platform::Text;
using platform::headless::HeadlessSession;

// A move out of a handler, as the game makes one.
struct LeaveHandler {};

// read_key returns an empty text when no key is waiting, hence the loop. Traps are served during
// these reads, so a handler that waits here can be interrupted by a tick. A trapped F1 does not
// end the wait, as it is counted and not returned.
void wait_for_key(Runtime& rt) {
  while (rt.read_key().empty()) {
  }
}

// Records what ran, in order, so a test can read the nesting.
struct EventLog {
  std::vector<std::string> entries;
  void add(const std::string& entry) { entries.push_back(entry); }
};

TEST(KeyBuffer, HoldsFifteenKeysAndTrapsF1Only) {
  platform::KeyBuffer keys;
  // Pushes 'a' to 'p', sixteen keys. The last does not fit and is dropped, and so is the untrapped
  // F1 pushed after it; the keys already held stay.
  for (char key = 'a'; key < 'a' + 16; ++key) keys.push(Text(1, key));
  keys.push(platform::f1_key_code);
  std::string kept;
  for (Text key = keys.pop(); !key.empty(); key = keys.pop()) kept += key;
  EXPECT_EQ(kept, "abcdefghijklmno");

  keys.set_f1_trapped(true);
  keys.push(platform::f1_key_code);
  keys.push(Text{'\0', '\x3c'});
  EXPECT_EQ(keys.f1_presses(), 1);
  EXPECT_EQ(keys.pop(), (Text{'\0', '\x3c'})) << "F2 is an ordinary key while F1 is trapped";
  EXPECT_TRUE(keys.pop().empty());
}

TEST(Events, F1IsAnOrdinaryKeyUntilTheTrapIsOn) {
  EventLog log;
  HeadlessSession session{[&](Runtime& rt) {
    // Setting a handler does not switch the trap on, so the first F1 comes back from read_key as a
    // two-byte key. The second arrives once the trap is on and runs the handler.
    rt.set_key_trap([&] { log.add("inventory"); });
    Text key;
    while (key.empty()) key = rt.read_key();
    log.add("read " + std::to_string(key.size()));
    rt.set_key_trap_state(true);
    for (;;) rt.read_key();
  }};
  session.press(platform::f1_key_code);
  session.press(platform::f1_key_code);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"read 2", "inventory"}));
}

TEST(Events, TickRunsInsideTheInventoryAndF1DuringItShowsItAgainAfter) {
  EventLog log;
  HeadlessSession session{[&](Runtime& rt) {
    rt.set_key_trap([&] {
      log.add("inventory shown");
      wait_for_key(rt);
      log.add("inventory done");
    });
    rt.set_key_trap_state(true);
    rt.set_timer_trap(1.0, [&] { log.add("tick"); });
    rt.set_timer_trap_state(true);
    for (;;) rt.read_key();
  }};
  // F1 opens the inventory, which waits for a key. The tick at 1.0 runs inside that wait. The
  // second F1 is held back, since a handler is not entered again while it runs; "x" closes the
  // first showing, the second opens at once and "y" closes it.
  session.press(platform::f1_key_code);
  session.advance(1.5);
  session.press(platform::f1_key_code);
  session.type("x");
  session.type("y");
  EXPECT_EQ(log.entries, (std::vector<std::string>{"inventory shown", "tick", "inventory done",
                                                   "inventory shown", "inventory done"}));
}

TEST(Events, PressesAreServedBeforeATickAtTheSameBoundary) {
  EventLog log;
  HeadlessSession session{[&](Runtime& rt) {
    rt.set_key_trap([&] { log.add("inventory"); });
    rt.set_key_trap_state(true);
    rt.set_timer_trap(1.0, [&] { log.add("tick"); });
    rt.set_timer_trap_state(true);
    for (;;) rt.read_key();
  }};
  session.advance(0.9995);
  // Both presses go straight into the buffer just before the tick is due at 1.0. The next step
  // moves the clock to 1.0095, so presses and tick are waiting together.
  session.runtime().keys().push(platform::f1_key_code);
  session.runtime().keys().push(platform::f1_key_code);
  session.advance(0.01);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"inventory", "inventory", "tick"}));
}

TEST(Events, AHandlerLeftByAMoveStaysQuietUntilItsTrapIsSetAgain) {
  EventLog log;
  HeadlessSession session{[&](Runtime& rt) {
    const auto inventory = [&] {
      log.add("inventory");
      wait_for_key(rt);
    };
    rt.set_timer_trap(1.0, [&] {
      log.add("tick");
      // The exception passes out through the read_key call that ran the handler, so the handler
      // never returns normally.
      throw LeaveHandler{};
    });
    rt.set_key_trap(inventory);
    rt.set_key_trap_state(true);
    rt.set_timer_trap_state(true);
    try {
      for (;;) rt.read_key();
    } catch (const LeaveHandler&) {
      log.add("moved");
    }
    // The tick left for good: its timer stays quiet although it is still on.
    for (Text key = rt.read_key(); key != "t"; key = rt.read_key()) {
    }
    // Setting the trap again is enough to revive it: the timer was left on and needs no new
    // switch-on. The beat starts from here, so advancing 1.5 gives one tick.
    rt.set_timer_trap(1.0, [&] { log.add("tick again"); });
    for (;;) rt.read_key();
  }};
  session.advance(1.5);
  session.advance(3.0);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"tick", "moved"}));
  session.type("t");
  session.advance(1.5);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"tick", "moved", "tick again"}));
}

TEST(Events, AnInventoryLeftByAMoveTakesNoPressesUntilItsTrapIsSetAgain) {
  EventLog log;
  HeadlessSession session{[&](Runtime& rt) {
    rt.set_key_trap([&] {
      log.add("inventory");
      wait_for_key(rt);
    });
    rt.set_key_trap_state(true);
    // This tick runs while the inventory waits for a key, so its exception unwinds both handlers
    // and leaves both traps quiet.
    rt.set_timer_trap(1.0, [&] { throw LeaveHandler{}; });
    rt.set_timer_trap_state(true);
    try {
      for (;;) rt.read_key();
    } catch (const LeaveHandler&) {
      log.add("moved");
    }
    rt.set_timer_trap_state(false);
    for (Text key = rt.read_key(); key != "n"; key = rt.read_key()) {
    }
    rt.set_key_trap([&] { log.add("new inventory"); });
    for (;;) rt.read_key();
  }};
  session.press(platform::f1_key_code);
  session.advance(1.5);
  // The old handler must not run for this press, and the press must not be saved up for the new
  // one. The new handler therefore appears once in the log, for the F1 pressed after "n".
  session.press(platform::f1_key_code);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"inventory", "moved"}));
  session.type("n");
  session.press(platform::f1_key_code);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"inventory", "moved", "new inventory"}))
      << "presses counted while the trap was quiet must be forgotten when it is set again";
}

TEST(Pause, HoldsUntilAKeyPressedAfterItAndKeepsTheKeysTypedBefore) {
  std::string keys_read;
  int ticks = 0;
  HeadlessSession session{[&](Runtime& rt) {
    rt.set_timer_trap(1.0, [&] { ++ticks; });
    rt.set_timer_trap_state(true);
    // Keeps the program busy for 18.2 clock ticks, which is one second, so that "a" and "b" are
    // still unread when the pause is requested.
    rt.play_tone(100, 18.2);
    for (;;) keys_read += rt.read_key();
  }};
  session.type("ab");
  session.runtime().keys().request_pause();
  // The timer's beat passes several times during these five seconds, yet one tick is served once
  // the pause ends.
  session.advance(5);
  EXPECT_EQ(keys_read, "") << "the pause did not hold, or ended on a key typed before it";
  EXPECT_EQ(ticks, 0) << "a tick was served while the pause held";
  session.type("x");
  EXPECT_EQ(keys_read, "ab") << "the key that ends the pause is swallowed; those before stay";
  EXPECT_EQ(ticks, 1) << "the ticks missed in the pause make one";
  session.type("c");
  EXPECT_EQ(keys_read, "abc");
}

TEST(Pause, TheEndRequestEndsTheProgramWhileThePauseHolds) {
  HeadlessSession session{[&](Runtime& rt) {
    for (;;) rt.read_key();
  }};
  session.runtime().keys().request_pause();
  session.advance(1);
  // An end request must get through without a key press; otherwise a paused program could not be
  // closed.
  session.runtime().keys().request_program_end();
  session.advance(0.01);
  EXPECT_TRUE(session.finished());
}

TEST(Clock, StepsOfAClockTickAndZeroAgainAtMidnight) {
  std::vector<float> readings;
  HeadlessSession session{[&](Runtime& rt) {
                            for (;;) {
                              readings.push_back(rt.read_timer_seconds());
                              wait_for_key(rt);
                            }
                          },
                          86399.9};
  // A day has 86400 seconds, so the clock goes from 86399.9 past midnight to about 0.1. The key
  // then lets the program take its second reading.
  session.advance(0.2);
  session.type("x");
  session.advance(0.01);
  ASSERT_EQ(readings.size(), 2U);
  // The clock moves in steps of 1/18.2 s, about 0.055, so a reading may differ from the true time
  // by up to one step.
  EXPECT_NEAR(readings[0], 86399.9, 1 / 18.2);
  EXPECT_LT(readings[1], 0.2F) << "the time of day goes back to 0 at midnight";
}

TEST(Random, FollowsTheGeneratorFromItsFixedSeed) {
  std::vector<float> values;
  HeadlessSession session{[&](Runtime& rt) {
    for (int i = 0; i < 3; ++i) values.push_back(rt.generate_random_number());
  }};
  // The values can be compared exactly: a float holds any integer below 16777216, which is 2 to
  // the 24th, and dividing by a power of two loses nothing.
  EXPECT_EQ(values, (std::vector<float>{11837123.0F / 16777216, 8949370.0F / 16777216,
                                        9722709.0F / 16777216}));
}

TEST(ProgramEnd, PromptsOnRow25DropsWaitingKeysAndEndsOnANewKey) {
  HeadlessSession session{[&](Runtime& rt) {
    rt.set_key_trap([] {});
    rt.set_key_trap_state(true);
    rt.keys().push("a");
    rt.keys().push("b");
    rt.end_program();
  }};
  // "a" and "b" were waiting before end_program was called. They have to be thrown away, or the
  // prompt would vanish before anyone could read it.
  EXPECT_FALSE(session.finished()) << "keys typed before the prompt ended the program";
  EXPECT_EQ(session.runtime().screen().cursor_row(), 25);
  session.press(platform::f1_key_code);
  session.type("z");
  EXPECT_TRUE(session.finished());
}

TEST(ProgramEnd, ClosingTheWindowUnwindsTheGameThread) {
  bool unwound = false;
  {
    HeadlessSession session{[&](Runtime& rt) {
      try {
        for (;;) rt.read_key();
      } catch (const platform::ProgramEnd&) {
        unwound = true;
        // Rethrown so that the unwinding continues out of the program; the catch is there just to
        // record that it passed through.
        throw;
      }
    }};
    session.runtime().keys().request_program_end();
    session.advance(0.01);
    EXPECT_TRUE(session.finished());
  }
  // Read after the inner block, when the session that ran the program has been destroyed.
  EXPECT_TRUE(unwound);
}

}  // namespace
