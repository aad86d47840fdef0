// The whole winning run typed into the real binary's window with xdotool, on an Xvfb server
// of its own, with OpenAL Soft's wave back end writing down what the player would hear.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace winning_run_window {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A child process with its stderr in a file, killed if the test leaves it running.
class Child {
 public:
  Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        const fs::path& stderr_file)
      : stderr_file_{stderr_file} {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }
  bool running() {
    if (pid_ <= 0 || exit_code_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  // The exit code (128 + the signal for a killed process), or nothing if still running.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (running() && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
    running();
    return exit_code_;
  }
  std::string error_output() const {
    std::ifstream file{stderr_file_};
    return {std::istreambuf_iterator<char>{file}, {}};
  }

 private:
  fs::path stderr_file_;
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
};

// The test's environment with these variables in place of any of the same names.
std::vector<std::string> environment_with(const std::vector<std::string>& replacements) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text{*variable};
    const bool replaced = std::any_of(replacements.begin(), replacements.end(), [&](auto& r) {
      return text.starts_with(r.substr(0, r.find('=') + 1));
    });
    if (!replaced) environment.push_back(text);
  }
  environment.insert(environment.end(), replacements.begin(), replacements.end());
  return environment;
}

// An Xvfb server on the first free display number, answering connections.
class XServer {
 public:
  XServer() {
    for (int number = 120; number < 160 && !display_; ++number) {
      if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      const std::string name = ":" + std::to_string(number);
      auto server = std::make_unique<Child>(
          std::vector<std::string>{"Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
          environment_with({}), fs::temp_directory_path() / ("xvfb_winning" + name.substr(1)));
      const auto deadline = Clock::now() + 10s;
      while (server->running() && Clock::now() < deadline) {
        if (Display* probe = XOpenDisplay(name.c_str())) {
          XCloseDisplay(probe);
          server_ = std::move(server);
          display_ = name;
          break;
        }
        std::this_thread::sleep_for(20ms);
      }
    }
  }
  const std::optional<std::string>& display() const { return display_; }

 private:
  std::unique_ptr<Child> server_;
  std::optional<std::string> display_;
};

// The left channel of a 16-bit wave file; a data chunk whose size was never filled in runs
// to the end of the file.
struct Wave {
  int rate = 0;
  std::vector<std::int16_t> left;
};

std::uint32_t little_endian(const std::vector<char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

Wave read_wave(const fs::path& path) {
  std::ifstream file{path, std::ios::binary};
  const std::vector<char> bytes{std::istreambuf_iterator<char>{file}, {}};
  Wave wave;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return wave;
  std::size_t channels = 1;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id{bytes.data() + at, 4};
    const std::size_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      channels = std::max<std::size_t>(little_endian(bytes, body + 2, 2), 1);
      wave.rate = static_cast<int>(little_endian(bytes, body + 4, 4));
    } else if (id == "data") {
      const std::size_t end =
          (size == 0 || body + size > bytes.size()) ? bytes.size() : body + size;
      for (std::size_t frame = body; frame + 2 * channels <= end; frame += 2 * channels) {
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
double measured_hertz(const Wave& wave, const Span& span) {
  std::vector<std::size_t> rising;
  for (std::size_t i = span.begin + 1; i < span.end; ++i) {
    if (wave.left[i - 1] < 0 && wave.left[i] >= 0) rising.push_back(i);
  }
  if (rising.size() < 2) return 0;
  return static_cast<double>(rising.size() - 1) * wave.rate /
         static_cast<double>(rising.back() - rising.front());
}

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
    // No dither or limiter, so silence stays exactly zero and the square wave keeps its edges.
    std::ofstream{config_} << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                              "frequency=44100\ndither=false\noutput-limiter=false\n[wave]\nfile="
                           << wave_file_.string() << "\n";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Mesa's GL driver leaves allocations behind at exit, which a sanitized build would report
  // as its own leaks and end with a failing code.
  std::vector<std::string> game_environment() const {
    return environment_with({"DISPLAY=" + *server_.display(), "ALSOFT_DRIVERS=wave",
                             "ALSOFT_CONF=" + config_.string(), "ASAN_OPTIONS=detect_leaks=0"});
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

  XServer server_;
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
