#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace {

using platform::Runtime;

constexpr double ticks_per_second = 18.2;
constexpr double ticks_per_day = 86400 * ticks_per_second;
constexpr double infinite = std::numeric_limits<double>::infinity();

// What the clock shows at a count of its steps since midnight.
float clock_reading(double steps) {
  return static_cast<float>(std::fmod(steps, ticks_per_day) / ticks_per_second);
}

// The runtime on the test's own thread over a clock that moves only while the game idles: by
// what the runtime asks, or by at most `longest_idle` for a back end that returns sooner. The
// run stops once the clock passes `end_seconds`, or when the game reads the time of day over
// and over without idling.
class VirtualClock : public platform::Backend {
 public:
  struct OutOfTime {};
  struct Spinning {};

  VirtualClock(double start_of_day, double longest_idle, double end_seconds)
      : start_of_day_{start_of_day}, longest_idle_{longest_idle}, end_seconds_{end_seconds} {}

  double now_seconds() override { return now_; }
  double seconds_since_midnight() override {
    if (++reads_since_idle_ > 10000) throw Spinning{};
    return std::fmod(start_of_day_ + now_, 86400.0);
  }
  void idle(double max_seconds) override {
    ++idles_;
    reads_since_idle_ = 0;
    now_ += std::min(max_seconds, longest_idle_);
    if (now_ > end_seconds_) throw OutOfTime{};
  }
  bool ask_continue(const std::string&) override { return true; }
  void request_full_screen() override {}

  void jump(double seconds) { now_ += seconds; }
  int idles() const { return idles_; }

 private:
  double start_of_day_;
  double longest_idle_;
  double end_seconds_;
  double now_ = 0;
  int idles_ = 0;
  int reads_since_idle_ = 0;
};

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
         for (;;) rt.read_timer_seconds();
       }},
      {"a foreground tone", [](Runtime& rt) { rt.play_tone(100, 10 * 18.2); }},
  };
  for (const Wait& wait : waits) {
    for (double longest_idle : {infinite, 0.001}) {
      SCOPED_TRACE(testing::Message()
                   << wait.what << ", idle returning after at most " << longest_idle << " s");
      VirtualClock clock{12 * 3600.0, longest_idle, 2.0};
      Runtime rt{clock};
      std::vector<double> ticks;
      rt.set_timer_trap(0.3, [&] { ticks.push_back(clock.now_seconds()); });
      rt.set_timer_trap_state(true);
      EXPECT_THROW(wait.run(rt), VirtualClock::OutOfTime);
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

TEST(Sleeps, AClockPollSleepsToTheNextStepAndAReadAfterTheClockMovedReturnsAtOnce) {
  const double starts[] = {12 * 3600.0, 12 * 3600.0 + 0.5 / ticks_per_second, 86399.97};
  for (double start : starts) {
    for (double longest_idle : {infinite, 0.001}) {
      SCOPED_TRACE(testing::Message() << "from " << start << " s, idle returning after at most "
                                      << longest_idle << " s");
      VirtualClock clock{start, longest_idle, 10};
      Runtime rt{clock};
      const auto poll = [&] { return rt.read_timer_seconds(); };
      const double step = std::floor(start * ticks_per_second);
      const float first = rt.read_timer_seconds();
      EXPECT_FLOAT_EQ(first, clock_reading(step));
      EXPECT_EQ(poll(), first) << "a poll straight after a wait's start read returns at once";
      EXPECT_EQ(clock.idles(), 0);

      EXPECT_FLOAT_EQ(poll(), clock_reading(step + 1));
      EXPECT_NEAR(clock.now_seconds(), (step + 1) / ticks_per_second - start, 1e-5)
          << "slept past the step's start";

      const int idles = clock.idles();
      clock.jump(3 / ticks_per_second);
      EXPECT_FLOAT_EQ(poll(), clock_reading(step + 4));
      EXPECT_EQ(clock.idles(), idles) << "a read after the clock moved idled";
    }
  }
}

// The real key buffer on a real game thread, over a steady clock and a time of day that both
// run a thousand times slow: the clock's next step, and so every sleep's deadline, lies
// nearly a minute of real time away.
class SlowTimeBackend : public platform::Backend {
 public:
  static constexpr double slowdown = 1000;

  void listen_to(platform::KeyBuffer& keys) { keys_ = &keys; }

  static double real_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  double now_seconds() override { return real_seconds() / slowdown; }
  double seconds_since_midnight() override { return 12 * 3600.0 + now_seconds(); }
  void idle(double max_seconds) override {
    ++idles_;
    keys_->wait(std::chrono::duration<double>(max_seconds * slowdown));
  }
  bool ask_continue(const std::string&) override { return false; }
  void request_full_screen() override {}

  int idles() const { return idles_; }

 private:
  platform::KeyBuffer* keys_ = nullptr;
  std::atomic<int> idles_ = 0;
};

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
  const auto poll_the_clock_twice = [](Runtime& rt) {
    for (int read = 0; read < 2; ++read) rt.read_timer_seconds();
  };
  const auto long_tone = [](Runtime& rt) { rt.play_tone(100, 60 * 18.2); };
  const Case cases[] = {
      {"a key, a key read", read_key_until_a_key, push_key},
      {"a key, a clock poll", poll_the_clock_twice, push_key},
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
      {"the end, a clock poll", poll_the_clock_twice, end},
      {"the end, a foreground tone", long_tone, end},
      {"a key, the closing prompt", [](Runtime& rt) { rt.end_program(); }, push_key},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlowTimeBackend backend;
    Runtime rt{backend};
    backend.listen_to(rt.keys());
    std::promise<double> woken;
    std::thread game{[&] {
      try {
        c.program(rt);
      } catch (const Finished&) {
      } catch (const platform::ProgramEnd&) {
      }
      woken.set_value(SlowTimeBackend::real_seconds());
    }};
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    EXPECT_LE(backend.idles(), 2) << "the game thread polled instead of sleeping";
    const double news_at = SlowTimeBackend::real_seconds();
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
