/*
 * Runs a BackgroundThread in real time on a real screen and sound queue, with callbacks that only
 * record when they were called. Each test changes the screen or queues a note, sleeps, then judges
 * the recorded times: how soon a change is shown, how far apart frames come and when the audio is
 * pumped. The recorders lock around their lists because the callbacks and the test run on
 * different threads. Medians are compared where single late wake-ups should not decide the result.
 */
#include "platform/background_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/music.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// Takes a copy, so the caller's list keeps its order. The list must not be empty. With an even
// count the upper of the middle two is returned: index 4 of 8.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// What the background thread hands on: when each frame came and the colour of its first
// pixel, which the tests paint to tell the frames apart.
class ShownFrames {
 public:
  void show(const Frame& pixels) {
    {
      // The time is read under the lock, so the list is in time order. The lock is released before
      // the notification, so a woken waiter need not wait for it again.
      std::scoped_lock lock{mutex_};
      shown_.push_back(Shown{Clock::now(), pixels[0]});
    }
    arrived_.notify_all();
  }

  // The time of the first frame from the `from`th on that shows `colour` at the first pixel,
  // if one comes within a second.
  std::optional<Clock::time_point> wait_for_colour(std::uint8_t colour, std::size_t from = 0) {
    std::unique_lock lock{mutex_};
    std::optional<Clock::time_point> found;
    // The condition is tested before the first wait, so a frame that has already come is found at
    // once. After each later frame the search starts again at `from`, which is capped at the
    // list's size to keep the iterator valid.
    arrived_.wait_for(lock, 1s, [&] {
      const auto begin =
          shown_.begin() + static_cast<std::ptrdiff_t>(std::min(from, shown_.size()));
      const auto it = std::find_if(begin, shown_.end(),
                                   [&](const Shown& frame) { return frame.colour == colour; });
      if (it != shown_.end()) found = it->at;
      return found.has_value();
    });
    return found;
  }

  // Hands out a copy, so the caller can walk through it while more frames arrive.
  std::vector<Clock::time_point> times() const {
    std::scoped_lock lock{mutex_};
    std::vector<Clock::time_point> times;
    for (const Shown& frame : shown_) times.push_back(frame.at);
    return times;
  }

  std::size_t count() const {
    std::scoped_lock lock{mutex_};
    return shown_.size();
  }

 private:
  struct Shown {
    Clock::time_point at;
    std::uint8_t colour = 0;
  };
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Shown> shown_;
};

// Stands in for the audio output: takes the queued notes and reports sound until they have
// had their playing time, noting when it was called.
class PlayingPump {
 public:
  explicit PlayingPump(SoundQueue& queue) : queue_{queue} {}

  bool pump() {
    std::scoped_lock lock{mutex_};
    const auto now = Clock::now();
    calls_.push_back(now);
    while (const auto note = queue_.take_next()) {
      // A note starts when the one before it ends, or now if nothing is playing. Two notes of 0.2
      // s taken together at time 0 end at 0.2 and 0.4 s.
      playing_until_ =
          std::max(playing_until_, now) + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(note->seconds()));
    }
    return now < playing_until_;
  }

  // The span includes `from` but not `to`, so a call on the border of two adjoining spans is
  // counted once.
  std::vector<Clock::time_point> calls_between(Clock::time_point from, Clock::time_point to) const {
    std::scoped_lock lock{mutex_};
    std::vector<Clock::time_point> calls;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(calls),
                 [&](Clock::time_point call) { return call >= from && call < to; });
    return calls;
  }

 private:
  SoundQueue& queue_;
  mutable std::mutex mutex_;
  std::vector<Clock::time_point> calls_;
  Clock::time_point playing_until_;
};

// The order of the members matters: background_ comes last, so it is built after the screen, queue
// and recorders that it and its callbacks use, and destroyed before them. pump_ likewise needs
// sound_ to exist first.
class BackgroundThreadTest : public testing::Test {
 protected:
  FourColourScreen screen_;
  SoundQueue sound_;
  ShownFrames shown_;
  PlayingPump pump_{sound_};
  BackgroundThread background_{screen_, sound_,
                               [this](const Frame& pixels) { shown_.show(pixels); },
                               [this] { return pump_.pump(); }};

  // Paints a box of one pixel, the same pixel whose colour ShownFrames records.
  void paint_first_pixel(int colour) { screen_.fill_box(0, 0, 0, 0, colour); }
};

TEST_F(BackgroundThreadTest, AChangeAfterAQuietSpellIsShownAtOnceAndNothingIsShownWithoutOne) {
  // The first frame has to be out of the way, or it would be counted as one built from an
  // unchanged screen.
  ASSERT_TRUE(shown_.wait_for_colour(0)) << "no first frame";
  std::vector<double> delays_ms;
  // Neighbouring colours differ, so every paint really changes the pixel.
  const std::vector<int> colours{1, 2, 3, 1, 2, 3, 1};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const int colour = colours[i];
    // Uneven spells, so that the changes fall at every point of a 32 ms beat.
    std::this_thread::sleep_for(60ms + 5ms * static_cast<int>(i));
    // This count serves twice: it must not grow during the second sleep, and the search for the
    // new colour starts from it, so an earlier frame of the same colour is not taken for the
    // answer.
    const std::size_t before = shown_.count();
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(shown_.count(), before) << "a frame was built from an unchanged screen";
    const auto changed = Clock::now();
    paint_first_pixel(colour);
    const auto shown = shown_.wait_for_colour(static_cast<std::uint8_t>(colour), before);
    ASSERT_TRUE(shown) << "colour " << colour << " was never shown";
    delays_ms.push_back(Milliseconds{*shown - changed}.count());
  }
  // Waiting for the 32 ms beat would make this about 16 ms.
  EXPECT_LT(median(delays_ms), 5.0) << "a change after a quiet spell waited for a beat";
}

TEST_F(BackgroundThreadTest, ABurstOfChangesIsShownAbout32MillisecondsApartEndingWithTheLast) {
  ASSERT_TRUE(shown_.wait_for_colour(0));
  std::this_thread::sleep_for(60ms);
  const auto burst_start = Clock::now();
  for (int step = 0; Clock::now() - burst_start < 400ms; ++step) {
    // Alternating 1 and 2 makes each step a change. Colour 3 is kept for the last one, so the
    // frame that shows it can be told from the rest.
    paint_first_pixel(1 + step % 2);
    std::this_thread::sleep_for(1ms);
  }
  const std::size_t before_last = shown_.count();
  paint_first_pixel(3);
  const auto last_change = Clock::now();
  const auto last_shown = shown_.wait_for_colour(3, before_last);
  ASSERT_TRUE(last_shown) << "the burst's last change was never shown";
  EXPECT_LT(Milliseconds{*last_shown - last_change}.count(), 60.0);

  std::vector<double> gaps_ms;
  const auto times = shown_.times();
  for (std::size_t i = 1; i < times.size(); ++i) {
    // Only gaps that begin within or after the burst count; the quiet spell since the first frame
    // would spoil the median.
    if (times[i - 1] >= burst_start)
      gaps_ms.push_back(Milliseconds{times[i] - times[i - 1]}.count());
  }
  // At 32 ms apart, 400 ms has room for about 12 frames, so 8 leaves slack. Stopping here also
  // keeps the minimum and median below from running on an empty list.
  ASSERT_GE(gaps_ms.size(), 8U) << "the burst of 400 ms was shown in too few frames";
  // A frame for every change would come every millisecond or two; the slack is for a busy
  // machine that delays one frame's hand-over more than the next one's.
  EXPECT_GE(*std::min_element(gaps_ms.begin(), gaps_ms.end()), 25.0)
      << "frames came more often than about every 32 ms";
  EXPECT_LT(median(gaps_ms), 40.0) << "frames lagged behind a screen that kept changing";
}

TEST_F(BackgroundThreadTest, TheAudioIsPumpedOnlyWhileSoundIsQueuedOrPlaying) {
  std::this_thread::sleep_for(60ms);
  const auto silence_start = Clock::now();
  std::this_thread::sleep_for(150ms);
  EXPECT_TRUE(pump_.calls_between(silence_start, Clock::now()).empty())
      << "the audio was pumped in silence";

  const Note note = make_tone(440, 0.2, 50);
  const auto queued = Clock::now();
  sound_.enqueue(note, 0);
  // Counted from the queueing, while PlayingPump counts from the moment it takes the note. The 40
  // ms added in the last check covers that difference.
  const auto played_until = queued + 200ms;
  std::this_thread::sleep_for(300ms);

  const auto calls = pump_.calls_between(queued, Clock::now());
  ASSERT_FALSE(calls.empty()) << "a queued note was never pumped";
  EXPECT_LT(Milliseconds{calls.front() - queued}.count(), 5.0)
      << "a note queued on silence waited for the pump";
  std::vector<double> gaps_ms;
  // A gap counts if it begins while the tone should still be playing, even when the call that ends
  // it comes later.
  for (std::size_t i = 1; i < calls.size() && calls[i - 1] < played_until; ++i) {
    gaps_ms.push_back(Milliseconds{calls[i] - calls[i - 1]}.count());
  }
  ASSERT_FALSE(gaps_ms.empty());
  EXPECT_LE(*std::max_element(gaps_ms.begin(), gaps_ms.end()), 20.0)
      << "the pump left a playing source over 20 ms alone";
  EXPECT_LT(median(gaps_ms), 8.0);
  EXPECT_TRUE(pump_.calls_between(played_until + 40ms, Clock::now()).empty())
      << "the audio was still pumped after the sound had played";
}

}  // namespace
}  // namespace platform
