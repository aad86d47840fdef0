#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/music.h"
#include "platform/openal/audio_output.h"
#include "platform/sound_queue.h"

namespace platform::openal {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double sample_seconds = 1.0 / sample_rate;

// OpenAL Soft's wave back end, writing what would be heard as 16-bit stereo at 44,100 Hz, with
// no dither or limiter so silence stays exactly zero and the square wave keeps its edges.
class WaveOutputFixture : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("adventure_wave_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    wave_file_ = folder_ / "heard.wav";
    const fs::path config = folder_ / "alsoft.conf";
    std::ofstream{config} << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                             "frequency=44100\ndither=false\noutput-limiter=false\n[wave]\nfile="
                          << wave_file_.string() << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", config.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  fs::path wave_file_;
};

struct Wave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> left;
};

std::uint32_t little_endian(const std::vector<char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Walks the RIFF chunks; a data chunk whose size was never filled in runs to the end of file.
Wave read_wave(const fs::path& path) {
  std::ifstream file{path, std::ios::binary};
  const std::vector<char> bytes{std::istreambuf_iterator<char>{file}, {}};
  Wave wave;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    ADD_FAILURE() << "not a RIFF WAVE file: " << path;
    return wave;
  }
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id{bytes.data() + at, 4};
    const std::size_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      wave.channels = static_cast<int>(little_endian(bytes, body + 2, 2));
      wave.rate = static_cast<int>(little_endian(bytes, body + 4, 4));
      wave.bits = static_cast<int>(little_endian(bytes, body + 14, 2));
    } else if (id == "data") {
      const std::size_t end =
          (size == 0 || body + size > bytes.size()) ? bytes.size() : body + size;
      const std::size_t frame_bytes = 2 * static_cast<std::size_t>(std::max(wave.channels, 1));
      for (std::size_t frame = body; frame + frame_bytes <= end; frame += frame_bytes) {
        wave.left.push_back(static_cast<std::int16_t>(little_endian(bytes, frame, 2)));
      }
      break;
    }
    at = body + size + (size % 2);
  }
  return wave;
}

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Stretches of sound separated by at least `min_gap` silent samples.
std::vector<Span> sounding_spans(const std::vector<std::int16_t>& samples, std::size_t min_gap) {
  constexpr int silence_limit = 500;
  std::vector<Span> spans;
  std::size_t quiet = min_gap;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) <= silence_limit) {
      ++quiet;
      continue;
    }
    if (quiet >= min_gap) spans.push_back(Span{.begin = i});
    spans.back().end = i + 1;
    quiet = 0;
  }
  return spans;
}

// From the rising zero crossings: whole periods between the first and the last of them.
double measured_hertz(const std::vector<std::int16_t>& samples, const Span& span) {
  std::vector<std::size_t> rising;
  for (std::size_t i = span.begin + 1; i < span.end; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) rising.push_back(i);
  }
  if (rising.size() < 2) return 0;
  return static_cast<double>(rising.size() - 1) * sample_rate /
         static_cast<double>(rising.back() - rising.front());
}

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
    EXPECT_NEAR(measured_hertz(wave.left, spans[i]), note.hertz, note.hertz * 0.002);
    const double heard_start =
        static_cast<double>(spans[i].begin - spans.front().begin) * sample_seconds;
    EXPECT_NEAR(heard_start, start, 0.002);
    const double heard_length = static_cast<double>(spans[i].end - spans[i].begin) * sample_seconds;
    EXPECT_NEAR(heard_length, static_cast<double>(note.sounding_samples) * sample_seconds, 0.002);
    start += note.seconds();
  }

  const Span& heard_tone = spans.back();
  EXPECT_NEAR(measured_hertz(wave.left, heard_tone), tone.hertz, tone.hertz * 0.002);
  EXPECT_NEAR(static_cast<double>(heard_tone.end - heard_tone.begin),
              static_cast<double>(tone.sounding_samples), 2);
  // The wave back end writes in step with the clock from the moment the device opens (a
  // mixing period ahead), so its sample count tells when the tone began to sound.
  const double tone_heard_seconds = static_cast<double>(heard_tone.begin) * sample_seconds;
  EXPECT_LT(tone_heard_seconds - tone_queued_seconds, 0.030);
}

}  // namespace
}  // namespace platform::openal
