// The whole winning run typed into the real binary's window with xdotool, on an Xvfb server
// of its own, with OpenAL Soft's wave back end writing down what the player would hear. Each
// step waits for what the window shows once the game has taken its keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/wait_until.h"
#include "harness/wave_output_config.h"
#include "harness/x_desktop.h"
#include "harness/x_server.h"
#include "real/support/sounding_spans.h"
#include "real/support/wave_file.h"
#include "real/support/window_screen.h"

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
using real_testing::WindowScreen;
using real_testing::XServer;

// Octave o, semitone s from C: the A of octave 2 is 440 Hz.
double note_hertz(int octave, int semitone) {
  return 440.0 * std::pow(2.0, (12 * octave + semitone - 33) / 12.0);
}

constexpr int wave_rate = 44100;
// 16-bit stereo.
constexpr std::uintmax_t wave_bytes_a_second = wave_rate * 4;
// The 1/8 rest after each eighth at tempo 160 is over 1,000 samples.
constexpr std::size_t min_gap = 400;
// Longer than all the tunes of the run queued one after another.
constexpr std::chrono::seconds victory_tune_timeout{180};

// The index among the wave's sounds of the victory tune's first note, sounding after
// `after_sample`: it opens with a half note F# and two eighths D- and B-, all in octave 3.
std::optional<std::size_t> victory_opening(const Wave& wave, std::size_t after_sample) {
  const std::vector<Span> spans = sounding_spans(wave.left, min_gap);
  const double opening[] = {note_hertz(3, 6), note_hertz(3, 1), note_hertz(3, 10)};
  const auto near = [](double heard, double wanted) {
    return std::abs(heard - wanted) < 0.01 * wanted;
  };
  for (std::size_t i = 0; i + 2 < spans.size(); ++i) {
    if (spans[i].begin >= after_sample && near(measured_hertz(wave, spans[i]), opening[0]) &&
        near(measured_hertz(wave, spans[i + 1]), opening[1]) &&
        near(measured_hertz(wave, spans[i + 2]), opening[2])) {
      return i;
    }
  }
  return std::nullopt;
}

// What the window shows once the game has taken a step's keys.
using Sign = std::function<bool(const WindowScreen&)>;

Sign row_starts_with(int row, const std::string& text) {
  return
      [=](const WindowScreen& screen) { return real_testing::row_starts_with(screen, row, text); };
}
Sign row_holds(int row, const std::string& text) {
  return [=](const WindowScreen& screen) {
    return text_row(screen, row).find(text) != std::string::npos;
  };
}
Sign row_blank(int row) {
  return row_starts_with(row, std::string(40, ' '));
}
// The end-of-turn prompt's dots, over columns 35 to 37 of row 23, wait for a key.
bool prompt_shown(const WindowScreen& screen) {
  return text_row(screen, 23).substr(34, 3) == "...";
}
Sign prompt() {
  return prompt_shown;
}
Sign prompt_gone() {
  return [](const WindowScreen& screen) { return !prompt_shown(screen); };
}
// An answer that ends in the prompt.
Sign answer(const std::string& first_line) {
  return [=](const WindowScreen& screen) {
    return real_testing::row_starts_with(screen, 22, first_line) && prompt_shown(screen);
  };
}
// A place's or a screen's picture, drawn from the file beside the binary.
Sign picture(const std::string& name) {
  const fs::path file = fs::path{ADVENTURE_BINARY}.parent_path() / (name + ".cga");
  return [=](const WindowScreen& screen) { return picture_share(screen, file) > 0.9; };
}

// Keys typed as the player would, and what shows once the game has taken them; no sign for
// keys in the middle of an answer, whose next step's sign follows from them.
struct Step {
  std::string keys;
  bool enter = false;
  Sign sign;
};

Step command(const std::string& typed, Sign sign) {
  return {typed, true, std::move(sign)};
}
Step key(Sign sign = nullptr) {
  return {"x", false, std::move(sign)};
}
Step answered(const std::string& typed, const std::string& first_line) {
  return command(typed, answer(first_line));
}

// The run of the headless winning scenario, up to the wizard's command line.
std::vector<Step> path_to_the_wizard() {
  return {
      {"", false, row_holds(23, "BY BRASKLEWORTHEN 2020")},
      key(picture("scroll")),
      key(row_starts_with(20, "PRESS ANY KEY TO CONTINUE")),
      key(row_starts_with(1, "DO YOU WANT FULL SCREEN? (Y/N)")),
      {"n", false, picture("1")},
      answered("open closet", "YOU OPEN THE CLOSET AND SEE A BUNG."),
      key(prompt_gone()),
      answered("get feather", "YOU PICK UP THE FEATHER."),
      key(prompt_gone()),
      command("open door", picture("2")),
      command("n", picture("3")),
      answered("look hole", "YOU FIND SOME GOLD COINS INSIDE"),
      key(prompt_gone()),
      answered("get bark", "YOU PICK UP THE BARK."),
      key(prompt_gone()),
      command("s", picture("2")),
      command("s", picture("6")),
      answered("buy pie", "YOU BUY A DELICIOUS PIE"),
      key(prompt_gone()),
      answered("buy vegetables", "YOU BUY SOME VEGETABLES"),
      key(prompt_gone()),
      command("s", picture("7")),
      command("throw bark", row_starts_with(22, "YOU THROW THE BARK AND THE DOG LEAVES.")),
      key(row_starts_with(22, "THE FISHERMAN GIVES YOU AN EXTRA FISHING")),
      key(),
      command("n", picture("6")),
      command("n", picture("2")),
      command("w", picture("5")),
      answered("get pod", "OK. IT IS WARM TO THE TOUCH."),
      key(prompt_gone()),
      answered("give feather", "YOU GIVE THE FEATHER TO THE BIRD."),
      key(prompt_gone()),
      command("e", picture("2")),
      command("n", picture("3")),
      command("e", picture("13")),
      answered("get bucket", "OK."),
      key(prompt_gone()),
      answered("get mushroom", "OK."),
      key(prompt_gone()),
      command("use bung", row_starts_with(22, "YOU PLUG UP THE HOLE IN THE BUCKET")),
      key(),
      key(),
      command("e", row_starts_with(22, "YOU ARE HUNGRY.")),
      key(),
      answered("use bucket", "YOU FILL THE BUCKET"),
      key(prompt_gone()),
      command("use mushroom", nullptr),
      key(row_starts_with(22, "YOU PUT THE MUSHROOM IN THE BUCKET")),
      key(),
      key(),
      command("eat vegetables", nullptr),
      key(),
      key(),
      command("w", picture("13")),
      command("w", picture("3")),
      command("s", picture("2")),
      command("e", picture("4")),
      answered("use pole", "YOU USE THE WORM AND CATCH A FISH!"),
      key(prompt_gone()),
      command("throw pie", row_starts_with(22, "YOU THROW THE PIE.")),
      key(prompt()),
      key(prompt_gone()),
      command("e", picture("8")),
      answered("give fish", "THE TIGER LEAVES."),
      key(prompt_gone()),
      command("e", picture("9")),
      command("talk dwarf", nullptr),
      key(),
      key(),
      key(row_blank(22)),
      command("give poison", row_starts_with(22, "THANKS FOR THE SOUP!")),
      key(),
      key(),
      answered("get sword", "OK."),
      key(prompt_gone()),
      command("n", row_starts_with(22, "YOU ARE STANDING IN THE CAVERN OF THE")),
      key(row_starts_with(22, "CARCASSES OF SLAIN ICE DWARFS.")),
      key(row_blank(22)),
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
    desktop_ = std::make_unique<real_testing::XDesktop>(*server_.display());
    ASSERT_TRUE(desktop_->connected());
  }
  void TearDown() override {
    desktop_.reset();
    fs::remove_all(folder_);
  }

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

  // Types the step's keys, then waits until the window shows its sign. False, with the last
  // screen in `failure`, if it never does.
  bool play(const Step& step, std::string& failure) const {
    if (!step.keys.empty()) xdotool("type --delay 30 '" + step.keys + "'");
    if (step.enter) xdotool("key Return");
    if (!step.sign) return true;
    std::optional<WindowScreen> shown;
    if (real_testing::wait_until(
            [&] {
              shown = real_testing::screen_in_window(*desktop_, window_);
              return shown && step.sign(*shown);
            },
            sign_timeout)) {
      return true;
    }
    failure = shown ? real_testing::text_dump(*shown) : "the window is not 640 x 400";
    return false;
  }

  // Tunes hold the game for a few seconds at most before it shows the next sign.
  static constexpr std::chrono::seconds sign_timeout{15};

  XServer server_{1024, 768};
  std::unique_ptr<real_testing::XDesktop> desktop_;
  real_testing::WindowId window_ = 0;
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
  window_ = std::stoul(found);
  // Without a window manager the window would hang over the screen's edge, and only a window
  // wholly on the screen can be photographed.
  xdotool("windowmove --sync " + std::to_string(window_) + " 0 0");
  xdotool("windowfocus --sync " + std::to_string(window_));

  std::string failure;
  for (const Step& step : path_to_the_wizard()) {
    ASSERT_TRUE(play(step, failure)) << "no sign of '" << step.keys << "' taken:\n" << failure;
    ASSERT_TRUE(adventure.running()) << "ended at '" << step.keys << "'\n"
                                     << adventure.error_output();
  }
  // The wave back end writes in step with the clock from the moment the device opens, a little
  // after the start: sound after the winning command lies beyond this many samples.
  const double winning_seconds = std::chrono::duration<double>(Clock::now() - started).count();
  const auto winning_sample = static_cast<std::size_t>((winning_seconds - 0.5) * wave_rate);
  ASSERT_TRUE(play(command("throw thermal pod", row_starts_with(5, "            CONGRATULATIONS")),
                   failure))
      << "no closing screen:\n"
      << failure;
  // Background tunes queue behind the ones before them, which a quick player leaves sounding:
  // the closing screen stays until the victory tune is written down.
  std::uintmax_t size_read = 0;
  EXPECT_TRUE(real_testing::wait_until(
      [&] {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(wave_file_, error);
        if (error || size < size_read + wave_bytes_a_second) return false;
        size_read = size;
        return victory_opening(read_wave(wave_file_), winning_sample).has_value();
      },
      victory_tune_timeout))
      << "no victory tune after sample " << winning_sample;
  ASSERT_TRUE(play(key(), failure));
  // The closing prompt drops the keys typed before it.
  ASSERT_TRUE(play(key(row_starts_with(25, "Press any key to continue")), failure)) << failure;
  ASSERT_TRUE(adventure.running()) << "ended before the closing prompt\n"
                                   << adventure.error_output();
  ASSERT_TRUE(play(key(), failure));
  EXPECT_EQ(adventure.wait_for_exit(10s), 0) << adventure.error_output();

  const Wave wave = read_wave(wave_file_);
  ASSERT_EQ(wave.rate, wave_rate);
  const std::vector<Span> spans = sounding_spans(wave.left, min_gap);
  const std::optional<std::size_t> first = victory_opening(wave, winning_sample);
  ASSERT_TRUE(first) << "no victory tune among " << spans.size() << " sounds after sample "
                     << winning_sample;
  // A half note at tempo 160 lasts 0.75 s, of which 7/8 sounds.
  EXPECT_NEAR(static_cast<double>(spans[*first].end - spans[*first].begin) / wave.rate,
              0.75 * 7 / 8, 0.01);
}

}  // namespace
}  // namespace winning_run_window
