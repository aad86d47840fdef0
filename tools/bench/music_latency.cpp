#include "tools/bench/music_latency.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "harness/wave_output_config.h"
#include "platform/background_thread.h"
#include "platform/glut/glut_backend.h"
#include "platform/glut/window_link.h"
#include "platform/openal/audio_output.h"
#include "platform/runtime.h"
#include "tools/bench/game_window.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t frame_bytes = 4;  // 16-bit stereo

constexpr double frames_per_second = 44100;
// The 5 ms mixing period the game asks of a real device; the wave back end takes it only
// from its configuration.
constexpr int period_frames = 220;

// When the wave back end rendered each frame. It renders one period at a time, at its own
// steady pace (a little off 44,100 a second), but hands the file its samples through a stdio
// buffer, 4 KB (23 ms) at a time. So the file's growth is watched: a write seen at once holds
// the frames rendered by then, less the part of a period still in the buffer, and the least
// late writes before and after a given time fix the pace around it.
class WriteClock {
 public:
  void saw(double seconds, std::size_t frames) { writes_.push_back({seconds, frames}); }

  // The steady time at which the period that starts with `frame` was rendered, about
  // `near_seconds`: when its last frame was due.
  std::optional<double> rendered_seconds(std::size_t frame, double near_seconds) const {
    double pace = frames_per_second;
    std::optional<Write> before;
    std::optional<Write> after;
    // Twice: the second round measures lateness against the pace the first one found.
    for (int round = 0; round < 2; ++round) {
      before = earliest(near_seconds - 0.5, near_seconds, pace);
      after = earliest(near_seconds, near_seconds + 0.5, pace);
      if (!before || !after || after->frames <= before->frames) return std::nullopt;
      pace =
          static_cast<double>(after->frames - before->frames) / (after->seconds - before->seconds);
    }
    const double period_end = static_cast<double>(frame + period_frames);
    return before->seconds + (period_end - static_cast<double>(before->frames)) / pace;
  }

 private:
  struct Write {
    double seconds;
    std::size_t frames;
  };

  // The write between `from` and `to` seen least late for its frames at `pace`.
  std::optional<Write> earliest(double from, double to, double pace) const {
    std::optional<Write> best;
    const auto lateness = [pace](const Write& write) {
      return write.seconds - static_cast<double>(write.frames) / pace;
    };
    for (const Write& write : writes_) {
      if (write.seconds < from || write.seconds >= to) continue;
      if (!best || lateness(write) < lateness(*best)) best = write;
    }
    return best;
  }

  std::vector<Write> writes_;
};

// The wave back end's file as it grows: where its samples start, the first frame with sound
// from a given one on, and, from its growth, when each frame was rendered.
class WaveFileWatch {
 public:
  explicit WaveFileWatch(const std::filesystem::path& file) : fd_{open(file.c_str(), O_RDONLY)} {}
  WaveFileWatch(const WaveFileWatch&) = delete;
  WaveFileWatch& operator=(const WaveFileWatch&) = delete;
  ~WaveFileWatch() {
    if (fd_ >= 0) close(fd_);
  }

  // Frames in the file so far; 0 until its header is there. Call it often: each growth it
  // sees goes to the clock.
  std::size_t frames_written() {
    if (!data_start_ && !find_data_start()) return 0;
    const off_t end = lseek(fd_, 0, SEEK_END);
    if (end < static_cast<off_t>(*data_start_)) return 0;
    const std::size_t frames = (static_cast<std::size_t>(end) - *data_start_) / frame_bytes;
    if (frames > seen_frames_) {
      seen_frames_ = frames;
      clock_.saw(seconds_now(), frames);
    }
    return frames;
  }

  // The first frame at or after `from` holding a non-zero sample, if one has been written.
  // Reads only what it has not read before.
  std::optional<std::size_t> first_sound_from(std::size_t from) {
    if (scanned_ < from) scanned_ = from;
    const std::size_t written = frames_written();
    while (scanned_ < written) {
      const std::size_t count = std::min(written - scanned_, block_.size() / 2);
      const auto bytes = static_cast<ssize_t>(count * frame_bytes);
      const auto at = static_cast<off_t>(*data_start_ + scanned_ * frame_bytes);
      if (pread(fd_, block_.data(), static_cast<std::size_t>(bytes), at) != bytes) break;
      for (std::size_t frame = 0; frame < count; ++frame) {
        if (block_[2 * frame] != 0 || block_[2 * frame + 1] != 0) return scanned_ + frame;
      }
      scanned_ += count;
    }
    return std::nullopt;
  }

  const WriteClock& clock() const { return clock_; }

  static double seconds_now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  }

 private:
  // The bytes after the "data" chunk's size.
  bool find_data_start() {
    std::array<char, 128> header{};
    const ssize_t read = pread(fd_, header.data(), header.size(), 0);
    for (ssize_t at = 12; at + 8 <= read; ++at) {
      if (std::memcmp(header.data() + at, "data", 4) == 0) {
        data_start_ = static_cast<std::size_t>(at) + 8;
        return true;
      }
    }
    return false;
  }

  int fd_;
  std::optional<std::size_t> data_start_;
  std::size_t scanned_ = 0;
  std::size_t seen_frames_ = 0;
  WriteClock clock_;
  std::array<std::int16_t, 8192> block_{};
};

// Waits for `span`, watching the file grow meanwhile.
void watch_for(WaveFileWatch& file, std::chrono::duration<double> span) {
  const auto end = Clock::now() + span;
  poll_until(
      [&] {
        file.frames_written();
        return Clock::now() >= end;
      },
      std::chrono::duration_cast<std::chrono::milliseconds>(span) + 1s);
}

}  // namespace

std::variant<MusicFigures, std::string> music_to_sound_ms(const std::filesystem::path& folder,
                                                          int tunes) {
  const std::filesystem::path config = folder / "alsoft.conf";
  const std::filesystem::path wave = folder / "heard.wav";
  real_testing::write_wave_output_config(config, wave, period_frames);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", config.c_str(), 1);

  auto opened = platform::openal::AudioOutput::open();
  if (const auto* error = std::get_if<platform::openal::AudioOpenError>(&opened)) {
    return std::string{platform::openal::describe(*error)};
  }
  auto audio = std::move(std::get<std::unique_ptr<platform::openal::AudioOutput>>(opened));

  // The game's own arrangement: this thread stands in for the game thread.
  platform::glut::WindowLink window;
  platform::glut::GlutBackend backend{window};
  platform::Runtime runtime{backend};
  backend.listen_to(runtime.keys());
  platform::BackgroundThread background{runtime.screen(), runtime.sound(),
                                        [](const platform::Frame&) {},
                                        [&] {
                                          audio->pump(runtime.sound());
                                          return audio->sounding();
                                        }};

  WaveFileWatch file{wave};
  if (!poll_until([&] { return file.frames_written() > 0; }, 5s)) {
    return std::string{"the wave back end wrote no file"};
  }
  struct Heard {
    double called_seconds;
    std::size_t frame;
    double written_ms;
  };
  std::vector<Heard> heard;
  for (int tune = 0; tune < tunes; ++tune) {
    // Uneven gaps, so that the calls fall at every point of the pump's and the mixer's periods.
    watch_for(file, 200ms + 1730us * (tune % 7));
    const std::size_t silent_until = file.frames_written();
    const double called = WaveFileWatch::seconds_now();
    runtime.play_music_string("MB T200 O3 L16 C");
    std::optional<std::size_t> first;
    poll_until(
        [&] {
          first = file.first_sound_from(silent_until);
          return first.has_value();
        },
        2s);
    if (first) {
      heard.push_back({called, *first, 1000 * (WaveFileWatch::seconds_now() - called)});
    }
    // The tune is over, and out of the stdio buffer, before the next one starts.
    const double tune_left = runtime.sound().queued_until() - backend.now_seconds();
    watch_for(file, std::chrono::duration<double>(std::max(tune_left, 0.0)) + 100ms);
  }
  background.stop();

  MusicFigures figures;
  for (const Heard& tune : heard) {
    const auto rendered = file.clock().rendered_seconds(tune.frame, tune.called_seconds);
    if (rendered) figures.to_rendered_ms.push_back(1000 * (*rendered - tune.called_seconds));
    figures.to_written_ms.push_back(tune.written_ms);
  }
  return figures;
}

}  // namespace bench
