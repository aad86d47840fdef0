#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "harness/wait_until.h"
#include "harness/wave_output_config.h"
#include "platform/music.h"
#include "platform/openal/audio_output.h"
#include "platform/sound_queue.h"
#include "real/support/sounding_spans.h"
#include "real/support/wave_file.h"

namespace platform::openal {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using real_testing::measured_hertz;
using real_testing::read_wave;
using real_testing::sounding_spans;
using real_testing::Span;
using real_testing::wait_until;
using real_testing::Wave;

constexpr double sample_seconds = 1.0 / sample_rate;

// Pumps the output as the background thread does while sound plays, every 4 ms, and tells
// the test what the last pump left behind.
class PumpingThread {
 public:
  PumpingThread(AudioOutput& output, SoundQueue& queue)
      : thread_{[&output, &queue, this](const std::stop_token& stop) {
          bool was_sounding = false;
          while (!stop.stop_requested()) {
            handed_ += output.pump(queue);
            const bool sounding = output.sounding();
            if (was_sounding && !sounding) ++silences_;
            was_sounding = sounding;
            paused_ = output.device_paused();
            pumped_ = true;
            std::this_thread::sleep_for(4ms);
          }
        }} {}

  bool pumped() const { return pumped_; }
  // How often the sound has run out, every note queued having played.
  int silences() const { return silences_; }
  bool device_paused() const { return paused_; }
  std::size_t frames_handed() const { return handed_; }

 private:
  std::atomic<bool> pumped_{false};
  std::atomic<int> silences_{0};
  std::atomic<bool> paused_{false};
  std::atomic<std::size_t> handed_{0};
  std::jthread thread_;
};

std::vector<Note> tune_notes() {
  MusicState state;
  auto notes = parse_music_string("O2 l8 t180 DEFGE<C> l4 D4", state);
  return notes ? *notes : std::vector<Note>{};
}

double playing_seconds(const std::vector<Note>& notes) {
  double seconds = 0;
  for (const Note& note : notes) seconds += note.seconds();
  return seconds;
}

std::chrono::milliseconds deadline_after(double seconds) {
  return std::chrono::milliseconds{static_cast<int>(seconds * 1000) + 2000};
}

// OpenAL Soft's wave back end, writing down what would be heard.
class WaveOutputFixture : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("adventure_wave_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    wave_file_ = folder_ / "heard.wav";
    const fs::path config = folder_ / "alsoft.conf";
    real_testing::write_wave_output_config(config, wave_file_);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", config.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  fs::path wave_file_;
};

// The tune, then, once the source has run dry, a tone on silence: the output must start
// again by itself, at once.
TEST_F(WaveOutputFixture, TuneIsHeardAtItsPitchesAndTimesAndALaterToneStartsAfresh) {
  const std::vector<Note> notes = tune_notes();
  ASSERT_FALSE(notes.empty());
  const double tune_seconds = playing_seconds(notes);
  const Note tone = make_tone(523.25, 0.2, 50);

  double tone_queued_seconds = 0;
  {
    const auto opening = std::chrono::steady_clock::now();
    auto opened = AudioOutput::open();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<AudioOutput>>(opened))
        << describe(std::get<AudioOpenError>(opened));
    AudioOutput& output = *std::get<std::unique_ptr<AudioOutput>>(opened);

    SoundQueue queue;
    PumpingThread pumping{output, queue};
    ASSERT_TRUE(wait_until([&] { return pumping.pumped(); }, 1000ms));
    for (const Note& note : notes) queue.enqueue(note, 0);
    ASSERT_TRUE(wait_until([&] { return pumping.silences() == 1; }, deadline_after(tune_seconds)))
        << "the tune never finished playing";
    tone_queued_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - opening).count();
    queue.enqueue(tone, 0);
    ASSERT_TRUE(wait_until([&] { return pumping.silences() == 2; }, deadline_after(tone.seconds())))
        << "the tone never finished playing";
  }

  const Wave wave = read_wave(wave_file_);
  ASSERT_EQ(wave.channels, 2);
  ASSERT_EQ(wave.rate, sample_rate);
  ASSERT_EQ(wave.bits, 16);

  // The 1/8 rest after each note is over 900 samples; half a period of the lowest note is 169.
  const std::vector<Span> spans = sounding_spans(wave.left, 400);
  ASSERT_EQ(spans.size(), notes.size() + 1);
  double start = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "note " << i << " at " << notes[i].hertz << " Hz");
    const Note& note = notes[i];
    EXPECT_NEAR(measured_hertz(wave, spans[i]), note.hertz, note.hertz * 0.002);
    const double heard_start =
        static_cast<double>(spans[i].begin - spans.front().begin) * sample_seconds;
    EXPECT_NEAR(heard_start, start, 0.002);
    const double heard_length = static_cast<double>(spans[i].end - spans[i].begin) * sample_seconds;
    EXPECT_NEAR(heard_length, static_cast<double>(note.sounding_samples) * sample_seconds, 0.002);
    start += note.seconds();
  }

  const Span& heard_tone = spans.back();
  EXPECT_NEAR(measured_hertz(wave, heard_tone), tone.hertz, tone.hertz * 0.002);
  EXPECT_NEAR(static_cast<double>(heard_tone.end - heard_tone.begin),
              static_cast<double>(tone.sounding_samples), 2);
  // The wave back end writes in step with the clock from the moment the device opens (a
  // mixing period ahead), so its sample count tells when the tone began to sound.
  const double tone_heard_seconds = static_cast<double>(heard_tone.begin) * sample_seconds;
  EXPECT_LT(tone_heard_seconds - tone_queued_seconds, 0.030);
}

// OpenAL Soft's null back end mixes in step with the clock, like a real device, and can be
// paused. OpenAL Soft reads its settings once a process, so this test, like the one above,
// needs a process of its own, as ctest gives it.
TEST(PausingOutput, TheDevicePausesInSilenceAndATuneQueuedThenPlaysWholeAtItsPace) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  unsetenv("ALSOFT_CONF");
  const std::vector<Note> notes = tune_notes();
  ASSERT_FALSE(notes.empty());
  const double tune_seconds = playing_seconds(notes);
  std::size_t tune_frames = 0;
  for (const Note& note : notes) tune_frames += note.total_samples();

  auto opened = AudioOutput::open();
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<AudioOutput>>(opened))
      << describe(std::get<AudioOpenError>(opened));
  AudioOutput& output = *std::get<std::unique_ptr<AudioOutput>>(opened);
  SoundQueue queue;
  PumpingThread pumping{output, queue};
  ASSERT_TRUE(wait_until([&] { return pumping.device_paused(); }, 1000ms))
      << "the device went on mixing silence";

  const auto queued = std::chrono::steady_clock::now();
  for (const Note& note : notes) queue.enqueue(note, 0);
  ASSERT_TRUE(wait_until([&] { return pumping.silences() == 1; }, deadline_after(tune_seconds)))
      << "the tune never finished: the paused device did not resume";
  const double played_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - queued).count();
  EXPECT_EQ(pumping.frames_handed(), tune_frames) << "part of the tune was lost";
  EXPECT_GT(played_seconds, tune_seconds - 0.05) << "the tune went by faster than it plays";
  EXPECT_TRUE(wait_until([&] { return pumping.device_paused(); }, 1000ms))
      << "the device did not pause again after the tune";
}

}  // namespace
}  // namespace platform::openal
