// The whole winning run typed into the real binary's window with xdotool, on an Xvfb server
// of its own, with OpenAL Soft's wave back end writing down what the player would hear.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/wave_output_config.h"
#include "harness/x_server.h"
#include "real/support/sounding_spans.h"
#include "real/support/wave_file.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace winning_run_window {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using real_testing::Child;
using real_testing::measured_hertz;
using real_testing::read_wave;
using real_testing::sounding_spans;
using real_testing::Span;
using real_testing::Wave;
using real_testing::XServer;

// Octave o, semitone s from C: the A of octave 2 is 440 Hz.
double note_hertz(int octave, int semitone) {
  return 440.0 * std::pow(2.0, (12 * octave + semitone - 33) / 12.0);
}

// Keys typed as the player would, then time for the game to answer.
struct Step {
  std::string keys;
  bool enter = false;
  double wait_seconds = 1.0;
};

Step command(const std::string& typed, double wait_seconds = 1.0) {
  return {typed, true, wait_seconds};
}
Step key(double wait_seconds = 1.0) {
  return {"x", false, wait_seconds};
}

// The run of the headless winning scenario; the waits cover the tunes and animations that
// hold the game in real time.
std::vector<Step> path_to_the_wizard() {
  constexpr double tune = 2.5;
  return {
      key(2.5),
      key(2.5),
      key(2.5),
      {"n", false, 1.5},
      command("open closet", tune),
      key(),
      command("get feather", tune),
      key(),
      command("open door"),
      command("n"),
      command("look hole", tune),
      key(),
      command("get bark", tune),
      key(),
      command("s"),
      command("s"),
      command("buy pie", tune),
      key(),
      command("buy vegetables", tune),
      key(),
      command("s"),
      command("throw bark", tune),
      key(tune),
      key(),
      command("n"),
      command("n"),
      command("w"),
      command("get pod", tune),
      key(),
      command("give feather", 6),
      key(),
      command("e"),
      command("n"),
      command("e"),
      command("get bucket", tune),
      key(),
      command("get mushroom", tune),
      key(),
      command("use bung", tune),
      key(),
      key(),
      command("e", tune),
      key(),
      command("use bucket", tune),
      key(),
      command("use mushroom", tune),
      key(tune),
      key(),
      key(),
      command("eat vegetables", tune),
      key(),
      key(),
      command("w"),
      command("w"),
      command("s"),
      command("e"),
      command("use pole", tune),
      key(),
      command("throw pie", tune),
      key(8),
      key(),
      command("e"),
      command("give fish", tune),
      key(),
      command("e"),
      command("talk dwarf", tune),
      key(),
      key(),
      key(),
      command("give poison", tune),
      key(),
      key(),
      command("get sword", tune),
      key(),
      command("n", 2),
      key(2),
      key(1.5),
  };
}

class WinningRunWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.display()) << "Xvfb did not start";
    folder_ = fs::temp_directory_path() / ("adventure_winning_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    wave_file_ = folder_ / "heard.wav";
    config_ = folder_ / "alsoft.conf";
    real_testing::write_wave_output_config(config_, wave_file_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Mesa's GL driver leaves allocations behind at exit, which a sanitized build would report
  // as its own leaks and end with a failing code.
  std::vector<std::string> game_environment() const {
    return real_testing::environment_with({"DISPLAY=" + *server_.display(), "ALSOFT_DRIVERS=wave",
                                           "ALSOFT_CONF=" + config_.string(),
                                           "ASAN_OPTIONS=detect_leaks=0"});
  }

  // Runs xdotool on the test's display and returns what it printed.
  std::string xdotool(const std::string& arguments) const {
    const std::string line = "DISPLAY=" + *server_.display() + " xdotool " + arguments;
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
      pclose(pipe);
    }
    return output;
  }

  void play(const Step& step) const {
    if (!step.keys.empty()) xdotool("type --delay 30 '" + step.keys + "'");
    if (step.enter) xdotool("key Return");
    std::this_thread::sleep_for(std::chrono::duration<double>(step.wait_seconds));
  }

  // True if the window shows anything but black.
  bool window_shows_something(unsigned long window) const {
    Display* display = XOpenDisplay(server_.display()->c_str());
    if (display == nullptr) return false;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    bool lit = false;
    if (XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap)) {
      for (int y = 0; y < attributes.height && !lit; ++y) {
        for (int x = 0; x < attributes.width && !lit; ++x) lit = XGetPixel(image, x, y) != 0;
      }
      XDestroyImage(image);
    }
    XCloseDisplay(display);
    return lit;
  }

  XServer server_{1024, 768};
  fs::path folder_;
  fs::path wave_file_;
  fs::path config_;
};

TEST_F(WinningRunWindow, TypedIntoTheWindowTheRunWinsPlaysTheVictoryTuneAndEndsWithCodeZero) {
  const auto started = Clock::now();
  Child adventure{{ADVENTURE_BINARY}, game_environment(), folder_ / "stderr"};
  ASSERT_TRUE(adventure.started());
  const std::string found = xdotool("search --sync --name Untitled");
  ASSERT_FALSE(found.empty()) << adventure.error_output();
  const unsigned long window = std::stoul(found);
  // Without a window manager the window would hang over the screen's edge, and only a window
  // wholly on the screen can be photographed.
  xdotool("windowmove --sync " + std::to_string(window) + " 0 0");
  xdotool("windowfocus --sync " + std::to_string(window));

  for (const Step& step : path_to_the_wizard()) {
    play(step);
    ASSERT_TRUE(adventure.running()) << "ended at '" << step.keys << "'\n"
                                     << adventure.error_output();
  }
  const double winning_seconds = std::chrono::duration<double>(Clock::now() - started).count();
  play(command("throw thermal pod", 3.5));
  EXPECT_TRUE(window_shows_something(window)) << "the closing screen is all black";
  play(key());
  play(key());
  ASSERT_TRUE(adventure.running()) << "ended before the closing prompt\n"
                                   << adventure.error_output();
  play(key(0));
  EXPECT_EQ(adventure.wait_for_exit(10s), 0) << adventure.error_output();

  // The wave back end writes in step with the clock from the moment the device opens, a little
  // after the start: sound after the winning command lies beyond this many samples.
  const Wave wave = read_wave(wave_file_);
  ASSERT_EQ(wave.rate, 44100);
  const auto winning_sample = static_cast<std::size_t>((winning_seconds - 0.5) * wave.rate);
  // The 1/8 rest after each eighth at tempo 160 is over 1,000 samples.
  const std::vector<Span> spans = sounding_spans(wave.left, 400);
  // The victory opens with a half note F# and two eighths D- and B-, all in octave 3.
  const double opening[] = {note_hertz(3, 6), note_hertz(3, 1), note_hertz(3, 10)};
  const auto near = [](double heard, double wanted) {
    return std::abs(heard - wanted) < 0.01 * wanted;
  };
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i + 2 < spans.size() && !first; ++i) {
    if (spans[i].begin >= winning_sample && near(measured_hertz(wave, spans[i]), opening[0]) &&
        near(measured_hertz(wave, spans[i + 1]), opening[1]) &&
        near(measured_hertz(wave, spans[i + 2]), opening[2])) {
      first = i;
    }
  }
  ASSERT_TRUE(first) << "no victory tune among " << spans.size() << " sounds after sample "
                     << winning_sample;
  // A half note at tempo 160 lasts 0.75 s, of which 7/8 sounds.
  EXPECT_NEAR(static_cast<double>(spans[*first].end - spans[*first].begin) / wave.rate,
              0.75 * 7 / 8, 0.01);
}

}  // namespace
}  // namespace winning_run_window
