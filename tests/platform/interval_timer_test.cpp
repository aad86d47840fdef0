/*
 * Drives an interval timer with made-up times in seconds, so no test waits on a real clock. A
 * timer is set, switched on and then polled through update, which may make one tick due; take_due
 * reports that tick and clears it. The tests pin down when the beat is kept, when it restarts and
 * what drops a waiting tick.
 */
#include "platform/interval_timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Switches a 1-second timer on at 0 and polls it at the given times, taking each tick at
// once; returns the times at which ticks were taken.
std::vector<double> ticks_seen(const std::vector<double>& polls) {
  platform::IntervalTimer timer;
  timer.set(1.0, 0.0);
  timer.switch_on(0.0);
  std::vector<double> ticks;
  for (double now : polls) {
    timer.update(now, false);
    if (timer.take_due()) ticks.push_back(now);
  }
  return ticks;
}

TEST(IntervalTimer, BeatsFromTheSwitchOn) {
  struct Case {
    const char* what;
    std::vector<double> polls;
    std::vector<double> ticks;
  };
  // A tick taken late at 1.4 leaves the next one due at 2.0. At 3.5 the timer is more than an
  // interval behind, so it gives one tick and counts anew from there: nothing at 4.49, a tick at
  // 4.5.
  const Case cases[] = {
      {"first tick one interval after switch-on", {0.5, 0.999, 1.0, 1.5, 2.0}, {1.0, 2.0}},
      {"a late tick keeps the beat", {1.4, 2.0, 3.0}, {1.4, 2.0, 3.0}},
      {"ticks missed by over an interval make one and the beat restarts",
       {3.5, 4.0, 4.49, 4.5},
       {3.5, 4.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ticks_seen(c.polls), c.ticks);
  }
}

TEST(IntervalTimer, NoTickFallsDueWhileOneRunsOrWaits) {
  platform::IntervalTimer timer;
  timer.set(1.0, 0.0);
  timer.switch_on(0.0);
  timer.update(1.0, false);
  timer.update(2.5, false);
  EXPECT_TRUE(timer.take_due());
  EXPECT_FALSE(timer.take_due()) << "two intervals passed but only one tick was waiting";
  // The second argument tells the timer that a tick is still running.
  timer.update(3.0, true);
  EXPECT_FALSE(timer.take_due()) << "a tick fell due while the one before it was running";
  timer.update(3.1, false);
  EXPECT_TRUE(timer.take_due());
}

TEST(IntervalTimer, SettingAndSwitchingOffDropADueTick) {
  platform::IntervalTimer timer;
  timer.set(1.0, 0.0);
  timer.switch_on(0.0);
  timer.update(1.2, false);
  // Drops the tick due since 1.2 and puts the next at 1.2 + 2.0 = 3.2.
  timer.set(2.0, 1.2);
  EXPECT_FALSE(timer.take_due());
  timer.update(3.1, false);
  EXPECT_FALSE(timer.take_due()) << "setting while on restarts the beat from the setting";
  timer.update(3.2, false);
  EXPECT_TRUE(timer.take_due());

  timer.update(5.2, false);
  timer.switch_off();
  EXPECT_FALSE(timer.take_due());
  timer.update(9.0, false);
  EXPECT_FALSE(timer.take_due()) << "an off timer ticked";
}

TEST(IntervalTimer, SwitchingOnWhileOnKeepsTheBeat) {
  platform::IntervalTimer timer;
  timer.set(2.0, 0.0);
  timer.switch_on(0.0);
  // Had this restarted the beat, the tick would come at 3.5 and not at 2.0.
  timer.switch_on(1.5);
  timer.update(2.0, false);
  EXPECT_TRUE(timer.take_due());
}

}  // namespace
