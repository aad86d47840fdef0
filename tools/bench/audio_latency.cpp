// How long a note queued on silence waits before its first samples reach OpenAL, with the
// audio output pumped as the background thread pumps it, and what the device adds on top.
// Usage: audio_latency [pump period in ms, default 5] [trials, default 40]
// Pick the device with OpenAL Soft's own settings, e.g. ALSOFT_DRIVERS=null.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "platform/music.h"
#include "platform/openal/audio_output.h"
#include "platform/sound_queue.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Figures {
  std::mutex mutex;
  std::vector<double> handover_ms;
  std::vector<double> device_ms;
};

void print_spread(const char* what, std::vector<double> values) {
  if (values.empty()) {
    std::printf("%s: no figures\n", what);
    return;
  }
  std::sort(values.begin(), values.end());
  const auto at = [&](double share) {
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
  };
  std::printf("%s: min %.2f  median %.2f  95%% %.2f  max %.2f ms (%zu trials)\n", what,
              values.front(), at(0.5), at(0.95), values.back(), values.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int pump_period_ms = argc > 1 ? std::atoi(argv[1]) : 5;
  const int trials = argc > 2 ? std::atoi(argv[2]) : 40;

  auto opened = platform::openal::AudioOutput::open();
  if (const auto* error = std::get_if<platform::openal::AudioOpenError>(&opened)) {
    std::cerr << describe(*error) << '\n';
    return exit_code(*error);
  }
  platform::openal::AudioOutput& output =
      *std::get<std::unique_ptr<platform::openal::AudioOutput>>(opened);

  platform::SoundQueue queue;
  Figures figures;
  std::atomic<bool> stop{false};
  std::atomic<bool> awaiting{false};
  std::atomic<Clock::rep> queued_at{0};

  std::thread background{[&] {
    while (!stop) {
      const std::size_t frames = output.pump(queue);
      if (frames > 0 && awaiting.exchange(false)) {
        const Clock::time_point handed = Clock::now();
        const Clock::time_point queued{Clock::duration{queued_at.load()}};
        const auto latency = output.output_latency_seconds();
        std::scoped_lock lock{figures.mutex};
        figures.handover_ms.push_back(Milliseconds{handed - queued}.count());
        if (latency) figures.device_ms.push_back(*latency * 1000);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds{pump_period_ms});
    }
  }};

  for (int trial = 0; trial < trials; ++trial) {
    // Uneven gaps so the queueing falls at every point of the pump's period.
    std::this_thread::sleep_for(std::chrono::microseconds{60000 + 1730 * (trial % 7)});
    const Clock::time_point now = Clock::now();
    queued_at = now.time_since_epoch().count();
    awaiting = true;
    queue.enqueue(platform::make_tone(440, 0.02, 50),
                  std::chrono::duration<double>{now.time_since_epoch()}.count());
    while (awaiting) std::this_thread::sleep_for(std::chrono::microseconds{200});
  }
  std::this_thread::sleep_for(std::chrono::milliseconds{100});
  stop = true;
  background.join();

  std::printf("pump every %d ms\n", pump_period_ms);
  std::scoped_lock lock{figures.mutex};
  print_spread("queued -> first samples handed to OpenAL", figures.handover_ms);
  print_spread("device output latency as the driver reports it", figures.device_ms);
  return 0;
}
