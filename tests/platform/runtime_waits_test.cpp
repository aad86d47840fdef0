#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime.h"
#include "support/fake_backend.h"

namespace {

using platform::Runtime;
using testing_support::FakeBackend;

constexpr double ticks_per_second = 18.2;
constexpr double ticks_per_day = 86400 * ticks_per_second;
constexpr double infinite = std::numeric_limits<double>::infinity();

// What the clock shows at a count of its steps since midnight.
float clock_reading(double steps) {
  return static_cast<float>(std::fmod(steps, ticks_per_day) / ticks_per_second);
}

// The runtime on the test's own thread over the fake back end's virtual clock: each idle
// moves it by what the runtime asks, or by at most `longest_idle` for a back end that returns
// sooner. The run stops once the clock passes `end_seconds`, or when the game reads the time
// of day over and over without idling.
FakeBackend virtual_clock(double start_of_day, double longest_idle, double end_seconds) {
  return FakeBackend{
      {.start_of_day = start_of_day, .longest_idle = longest_idle, .end_seconds = end_seconds}};
}

TEST(Sleeps, ATickFallingDueWhileTheGameSleepsIsServedOnItsTime) {
  struct Wait {
    const char* what;
    std::function<void(Runtime&)> run;
  };
  const Wait waits[] = {
      {"an empty key read",
       [](Runtime& rt) {
         for (;;) rt.read_key();
       }},
      {"a clock poll",
       [](Runtime& rt) {
         for (;;) rt.poll_timer_seconds();
       }},
      {"a clock poll from two statements",
       [](Runtime& rt) {
         for (;;) {
           rt.poll_timer_seconds();
           rt.poll_timer_seconds();
         }
       }},
      {"a foreground tone", [](Runtime& rt) { rt.play_tone(100, 10 * 18.2); }},
      {"a foreground string", [](Runtime& rt) { rt.play_music_string("T60 L1 C C"); }},
  };
  for (const Wait& wait : waits) {
    for (double longest_idle : {infinite, 0.001}) {
      SCOPED_TRACE(testing::Message()
                   << wait.what << ", idle returning after at most " << longest_idle << " s");
      FakeBackend clock = virtual_clock(12 * 3600.0, longest_idle, 2.0);
      Runtime rt{clock};
      std::vector<double> ticks;
      rt.set_timer_trap(0.3, [&] { ticks.push_back(clock.now()); });
      rt.set_timer_trap_state(true);
      EXPECT_THROW(wait.run(rt), FakeBackend::OutOfTime);
      ASSERT_EQ(ticks.size(), 6U);
      for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        EXPECT_NEAR(ticks[tick], 0.3 * static_cast<double>(tick + 1), 1e-9) << "tick " << tick;
      }
      // Two seconds hold 37 clock steps and 6 ticks; a millisecond's polling would idle 2,000
      // times.
      if (longest_idle == infinite) {
        EXPECT_LE(clock.idles(), 50);
      }
    }
  }
}

// A timestamp and a wait's poll routed through one helper, as a refactor might route them:
// the helper's one statement reads the clock for both.
float clock_through_one_helper(Runtime& rt, bool poll) {
  return poll ? rt.poll_timer_seconds() : rt.read_timer_seconds();
}

TEST(Sleeps, AReadReturnsAtOnceWhereverItComesFromAndAPollSleepsOnlyUntilTheClockMoves) {
  const double starts[] = {12 * 3600.0, 12 * 3600.0 + 0.5 / ticks_per_second, 86399.97};
  for (double start : starts) {
    for (double longest_idle : {infinite, 0.001}) {
      SCOPED_TRACE(testing::Message() << "from " << start << " s, idle returning after at most "
                                      << longest_idle << " s");
      FakeBackend clock = virtual_clock(start, longest_idle, 10);
      Runtime rt{clock};
      const auto stamp = [&] { return clock_through_one_helper(rt, false); };
      const auto poll = [&] { return clock_through_one_helper(rt, true); };
      const double step = std::floor(start * ticks_per_second);
      const float first = stamp();
      EXPECT_FLOAT_EQ(first, clock_reading(step));
      EXPECT_EQ(stamp(), first) << "a second read from the same statement";
      EXPECT_EQ(clock.idles(), 0) << "a read slept";

      EXPECT_FLOAT_EQ(poll(), clock_reading(step + 1));
      EXPECT_NEAR(clock.now(), (step + 1) / ticks_per_second - start, 1e-5)
          << "slept past the step's start";
      const int idles_after_poll = clock.idles();
      EXPECT_FLOAT_EQ(stamp(), clock_reading(step + 1));
      EXPECT_EQ(clock.idles(), idles_after_poll) << "a timestamp right after a poll slept";

      EXPECT_FLOAT_EQ(poll(), clock_reading(step + 2)) << "a poll after that read";
      const int idles = clock.idles();
      clock.jump(3 / ticks_per_second);
      EXPECT_FLOAT_EQ(poll(), clock_reading(step + 5));
      EXPECT_EQ(clock.idles(), idles) << "a poll after the clock moved idled";
    }
  }
}

double real_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TEST(Sleeps, NewsWakesASleepingGameThreadAtOnce) {
  struct Finished {};
  struct Case {
    const char* what;
    std::function<void(Runtime&)> program;
    std::function<void(platform::KeyBuffer&)> news;
  };
  const auto push_key = [](platform::KeyBuffer& keys) { keys.push("k"); };
  const auto end = [](platform::KeyBuffer& keys) { keys.request_program_end(); };
  const auto f1 = [](platform::KeyBuffer& keys) { keys.push(platform::f1_key_code); };
  const auto with_inventory = [](Runtime& rt) {
    rt.set_key_trap([] { throw Finished{}; });
    rt.set_key_trap_state(true);
  };
  const auto read_key_until_a_key = [](Runtime& rt) {
    while (rt.read_key().empty()) {
    }
  };
  const auto read_then_poll_the_clock = [](Runtime& rt) {
    rt.read_timer_seconds();
    rt.poll_timer_seconds();
  };
  const auto long_tone = [](Runtime& rt) { rt.play_tone(100, 60 * 18.2); };
  const Case cases[] = {
      {"a key, a key read", read_key_until_a_key, push_key},
      {"a key, a clock poll", read_then_poll_the_clock, push_key},
      {"F1, a key read",
       [&](Runtime& rt) {
         with_inventory(rt);
         read_key_until_a_key(rt);
       },
       f1},
      {"F1, a foreground tone",
       [&](Runtime& rt) {
         with_inventory(rt);
         long_tone(rt);
       },
       f1},
      {"Pause then a key, a key read: the hold, then the read", read_key_until_a_key,
       [](platform::KeyBuffer& keys) {
         keys.request_pause();
         std::this_thread::sleep_for(std::chrono::milliseconds{20});
         keys.push("p");
         keys.push("k");
       }},
      {"the end, a key read", read_key_until_a_key, end},
      {"the end, a clock poll", read_then_poll_the_clock, end},
      {"the end, a foreground tone", long_tone, end},
      {"a key, the closing prompt", [](Runtime& rt) { rt.end_program(); }, push_key},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The real key buffer on a real game thread, over a clock that runs a thousand times
    // slow: the clock's next step, and so every sleep's deadline, lies nearly a minute of
    // real time away.
    FakeBackend backend{{.continue_after_error = false, .real_time_slowdown = 1000}};
    Runtime rt{backend};
    backend.listen_to(rt.keys());
    std::promise<double> woken;
    std::thread game{[&] {
      try {
        c.program(rt);
      } catch (const Finished&) {
      } catch (const platform::ProgramEnd&) {
      }
      woken.set_value(real_seconds());
    }};
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    EXPECT_LE(backend.idles(), 2) << "the game thread polled instead of sleeping";
    const double news_at = real_seconds();
    c.news(rt.keys());
    std::future<double> woken_at = woken.get_future();
    if (woken_at.wait_for(std::chrono::seconds{5}) == std::future_status::ready) {
      EXPECT_LT(woken_at.get() - news_at, 0.1) << "the sleep went on after the news";
    } else {
      ADD_FAILURE() << "the news did not wake the game thread";
      rt.keys().request_program_end();
    }
    game.join();
  }
}

}  // namespace
