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
using real_testing::Wave;

constexpr double sample_seconds = 1.0 / sample_rate;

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
  MusicState state;
  const auto notes = parse_music_string("O2 l8 t180 DEFGE<C> l4 D4", state);
  ASSERT_TRUE(notes.has_value());
  double tune_seconds = 0;
  for (const Note& note : *notes) tune_seconds += note.seconds();
  const Note tone = make_tone(523.25, 0.2, 50);

  double tone_queued_seconds = 0;
  {
    const auto opening = std::chrono::steady_clock::now();
    auto opened = AudioOutput::open();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<AudioOutput>>(opened))
        << describe(std::get<AudioOpenError>(opened));
    AudioOutput& output = *std::get<std::unique_ptr<AudioOutput>>(opened);

    SoundQueue queue;
    std::atomic<bool> stop{false};
    std::thread background{[&] {
      while (!stop) {
        output.pump(queue);
        std::this_thread::sleep_for(5ms);
      }
    }};
    std::this_thread::sleep_for(200ms);
    for (const Note& note : *notes) queue.enqueue(note, 0);
    std::this_thread::sleep_for(std::chrono::duration<double>(tune_seconds) + 400ms);
    tone_queued_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - opening).count();
    queue.enqueue(tone, 0);
    std::this_thread::sleep_for(400ms);
    stop = true;
    background.join();
  }

  const Wave wave = read_wave(wave_file_);
  ASSERT_EQ(wave.channels, 2);
  ASSERT_EQ(wave.rate, sample_rate);
  ASSERT_EQ(wave.bits, 16);

  // The 1/8 rest after each note is over 900 samples; half a period of the lowest note is 169.
  const std::vector<Span> spans = sounding_spans(wave.left, 400);
  ASSERT_EQ(spans.size(), notes->size() + 1);
  double start = 0;
  for (std::size_t i = 0; i < notes->size(); ++i) {
    SCOPED_TRACE(testing::Message() << "note " << i << " at " << (*notes)[i].hertz << " Hz");
    const Note& note = (*notes)[i];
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

}  // namespace
}  // namespace platform::openal
