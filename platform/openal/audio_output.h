#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/sound_queue.h"

namespace platform::openal {

enum class AudioOpenError { no_device, no_context };

// The exit code the program ends with when the audio output cannot open: 111 for no device,
// 222 for no context.
int exit_code(AudioOpenError error);
// One line for stderr saying what failed.
std::string_view describe(AudioOpenError error);

// The default audio device playing the sound queue: one context and one source streaming
// four short buffers of 16-bit stereo at 44,100 Hz, so a sound queued on silence starts
// within a few milliseconds of the next pump. In silence the device is paused, where the
// driver allows it, so that its mixer sleeps too.
class AudioOutput {
 public:
  // Main thread, at start-up, before the background thread runs. Opens the default device
  // with a short mixing period and makes its context current for the whole process. Blocks
  // while the driver opens, usually a few milliseconds.
  static std::variant<std::unique_ptr<AudioOutput>, AudioOpenError> open();

  // Main thread, once the background thread no longer pumps. Stops the sound and closes the
  // device.
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Background thread, soon after a note is queued and then, while sounding(), every few
  // milliseconds and at least every 20 ms, or the source runs dry mid-tune. Never blocks beyond the
  // queue's lock: takes back the buffers OpenAL has played, refills them with the next samples of
  // `queue`, queues them again and starts the source (and resumes the device) if it stands still
  // with sound queued. While `queue` is empty it queues nothing; once everything has played it
  // pauses the device. Returns the frames handed to OpenAL.
  std::size_t pump(SoundQueue& queue);
  // Background thread. Whether the last pump left sound queued on the source: pump again
  // within 20 ms. False: nothing more to do until a note is queued.
  bool sounding() const;
  // Background thread. Whether the last pump left the device paused.
  bool device_paused() const;

  // Background thread (or after it stopped). How long a sample that the source plays now
  // takes to reach the device's output, when the driver reports it.
  std::optional<double> output_latency_seconds() const;

 private:
  struct OpenAlState;
  explicit AudioOutput(std::unique_ptr<OpenAlState> state);

  std::unique_ptr<OpenAlState> state_;
};

}  // namespace platform::openal
