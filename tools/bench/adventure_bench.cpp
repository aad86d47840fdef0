// The game's figures side by side, measured on the real binary in one run on one Xvfb server:
// its processor share while it waits (beside a bare freeglut window's), how long a key takes
// to show on the command line, how long a tune takes to sound, and how long the program takes
// from its start to the title picture.
// Usage: adventure_bench [seconds per wait, default 20] [another build's adventure binary, with
// its pictures beside it, to compare with]; see README.md for what each figure means.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/x_desktop.h"
#include "harness/x_server.h"
#include "tools/bench/frame_build.h"
#include "tools/bench/game_window.h"
#include "tools/bench/music_latency.h"
#include "tools/bench/process_figures.h"
#include "tools/bench/statistics.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::Picture;
using real_testing::Child;
using real_testing::WindowId;
using real_testing::XDesktop;

constexpr int start_ups = 5;
constexpr int echoed_keys = 110;
constexpr auto typing_gap = 80ms;
constexpr int tunes = 30;
constexpr int frame_builds = 2000;
// Text rows and columns count from 1, pixel rows from 0.
constexpr int credit_row = 23;
// Rows of the title screen above its credit line.
constexpr int above_credit_line = (credit_row - 1) * 8;
// The text area below the places' pictures.
constexpr int text_area_top = 165;
constexpr int command_row = 22;
constexpr int prompt_row = 23;
constexpr int prompt_column = 35;

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Thrown when a figure cannot be measured; unwinding ends the game, the window and Xvfb.
struct Failure {
  std::string why;
};

[[noreturn]] void fail(const std::string& why) {
  throw Failure{why};
}

// What the game costs while it waits, and what it holds.
struct WaitFigures {
  bench::WaitCost title;
  bench::WaitCost command_line;
  bench::WaitCost prompt;
  bench::WaitCost held;
  bool held_confirmed = false;
  double bare_window = 0;
  double resident_megabytes = 0;
};

class Bench {
 public:
  Bench(const fs::path& binary, std::chrono::seconds wait_span)
      : binary_{binary},
        wait_span_{wait_span},
        folder_{fs::temp_directory_path() / ("adventure_bench_" + std::to_string(getpid()))} {
    if (!server_.display()) fail("Xvfb did not start");
    desktop_ = std::make_unique<XDesktop>(*server_.display());
    if (!desktop_->connected()) fail("cannot connect to Xvfb");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;
  ~Bench() { fs::remove_all(folder_); }

  fs::path folder() const { return folder_; }
  // From each WM_DELETE_WINDOW to the game's exit.
  const std::vector<double>& close_ms() const { return close_ms_; }

  double bare_window_share() {
    auto bare = start(BARE_WINDOW_BINARY);
    const WindowId window = window_of(*bare);
    // Its one drawing is over once the window shows it.
    await("the bare window's colour", [&] {
      const auto corner = desktop_->pixels(window, 0, 0, 1, 1);
      return !corner.empty() && corner.at(0, 0) != real_testing::Rgb{0, 0, 0};
    });
    const double share = bench::cost_over(bare->pid(), wait_span_).cpu_share;
    close(*bare);
    return share;
  }

  std::vector<double> start_up_ms() {
    const Picture intro = picture("intro");
    std::vector<double> figures;
    for (int run = 0; run < start_ups; ++run) {
      const auto started = Clock::now();
      auto adventure = start(binary_);
      bench::GameWindow window{*desktop_, window_of(*adventure)};
      if (!bench::poll_until([&] { return window.shows_picture(intro, above_credit_line); }, 20s)) {
        fail("the title picture never showed");
      }
      figures.push_back(milliseconds_since(started));
      close_ms_.push_back(close(*adventure));
    }
    return figures;
  }

  // One game from the title to the "..." prompt, measured on the way.
  void play(WaitFigures& waits, std::vector<double>& echo_ms) {
    auto adventure = start(binary_);
    const WindowId id = window_of(*adventure);
    bench::GameWindow window{*desktop_, id};
    desktop_->focus(id);

    await("the title's credit line", [&] { return window.has_ink(credit_row, 16, 37); });
    waits.title = bench::cost_over(adventure->pid(), wait_span_);

    // Title, scroll and instructions take a key each; N keeps the window. Keys typed ahead
    // wait in the game's key buffer for the screens that take them.
    for (const auto key : {XK_space, XK_space, XK_space, XK_n}) desktop_->press_key(key);
    const Picture house = picture("1");
    await("the house", [&] {
      return window.shows_picture(house, text_area_top) && !window.has_ink(command_row, 1, 40);
    });
    waits.command_line = bench::cost_over(adventure->pid(), wait_span_);
    waits.resident_megabytes = bench::resident_megabytes(adventure->pid());

    real_testing::WindowPixels echoed;
    for (int key = 0; key < echoed_keys; ++key) {
      // A typist's pace, uneven so that keys fall anywhere in the frame beat. Closer than a
      // beat to the last frame, a key's echo would wait for the next one by design.
      std::this_thread::sleep_for(typing_gap + key % 5 * 10ms);
      const auto pressed = Clock::now();
      desktop_->press_key(XK_y);
      await("the echo", [&] { return window.has_ink(command_row, 1, 1); });
      echo_ms.push_back(milliseconds_since(pressed));
      echoed = window.cell(command_row, 1);
      desktop_->press_key(XK_BackSpace);
      await("the erased echo", [&] { return !window.has_ink(command_row, 1, 1); });
    }

    // Held, the game drops the key that ends the hold: only the second key is echoed.
    desktop_->press_key(XK_s, true);
    waits.held = bench::cost_over(adventure->pid(), wait_span_);
    desktop_->press_key(XK_x);
    desktop_->press_key(XK_y);
    await("the echo after the hold", [&] { return window.has_ink(command_row, 1, 1); });
    waits.held_confirmed = window.cell(command_row, 1).pixels == echoed.pixels;
    for (int key = 0; key < 2; ++key) desktop_->press_key(XK_BackSpace);
    await("the erased line", [&] { return !window.has_ink(command_row, 1, 2); });

    for (const char letter : std::string{"look closet"}) {
      desktop_->press_key(letter == ' ' ? XK_space : static_cast<real_testing::KeySymbol>(letter));
    }
    desktop_->press_key(XK_Return);
    await("the \"...\" prompt",
          [&] { return window.has_ink(prompt_row, prompt_column, prompt_column + 2); });
    waits.prompt = bench::cost_over(adventure->pid(), wait_span_);
    close_ms_.push_back(close(*adventure));
  }

 private:
  std::unique_ptr<Child> start(const fs::path& program) {
    // The game's sound goes nowhere; the wave back end is this process's own.
    auto child = std::make_unique<Child>(
        std::vector<std::string>{program.string()},
        real_testing::environment_with({"ALSOFT_DRIVERS=null", "DISPLAY=" + *server_.display()},
                                       {"ALSOFT_CONF"}),
        folder_ / (program.filename().string() + ".stderr"));
    if (!child->started()) fail("cannot start " + program.string());
    return child;
  }

  // The child's window, placed wholly on the screen as a window manager would, so that its
  // pixels can be read.
  WindowId window_of(Child& child) {
    std::optional<WindowId> window;
    bench::poll_until(
        [&] {
          window = desktop_->titled_window();
          return window.has_value() || !child.running();
        },
        20s);
    if (!window) fail("no window; stderr: " + child.error_output());
    desktop_->place(*window, 0, 0);
    return *window;
  }

  // Returns the ms from the request to the exit.
  double close(Child& child) {
    const auto asked = Clock::now();
    if (auto window = desktop_->titled_window()) desktop_->ask_to_close(*window);
    if (!bench::poll_until([&] { return !child.running(); }, 10s)) {
      fail("the window did not close");
    }
    const double closing_ms = milliseconds_since(asked);
    // The next program's window must not be mistaken for this one's.
    if (!bench::poll_until([&] { return !desktop_->titled_window(); }, 10s)) {
      fail("the closed window stayed");
    }
    return closing_ms;
  }

  void await(const std::string& what, const std::function<bool()>& shown) {
    if (!bench::poll_until(shown, 30s)) fail("waited in vain for " + what);
  }

  Picture picture(const std::string& name) {
    const auto read = real_testing::read_picture_file(binary_.parent_path() / (name + ".cga"));
    if (!read) fail("no picture " + name + ".cga beside the game");
    return *read;
  }

  fs::path binary_;
  std::chrono::seconds wait_span_;
  fs::path folder_;
  real_testing::XServer server_{1024, 768};
  std::unique_ptr<XDesktop> desktop_;
  std::vector<double> close_ms_;
};

// What was measured, for the table.
struct Figures {
  WaitFigures waits;
  std::vector<double> echo_ms;
  bench::MusicFigures music_ms;
  std::vector<double> start_up_ms;
  std::vector<double> close_ms;
  std::vector<double> frame_build_us;
};

void print_spread(const char* what, const std::vector<double>& values, const char* unit) {
  std::printf("  %-46s median %7.1f  p95 %7.1f  min %7.1f  max %7.1f %s  (n = %zu)\n", what,
              bench::median(values), bench::percentile(values, 0.95), bench::percentile(values, 0),
              bench::percentile(values, 1), unit, values.size());
}

// Threads that differ only by a number (a driver's workers) are summed under one name.
void print_wake_ups(const char* what, const bench::WaitCost& cost) {
  std::map<std::string, std::pair<double, int>> by_name;
  for (const auto& thread : cost.wake_ups) {
    const auto end = thread.thread.find_last_not_of("-0123456789");
    auto& [per_second, count] = by_name[thread.thread.substr(0, end + 1)];
    per_second += thread.per_second;
    ++count;
  }
  std::string row;
  for (const auto& [name, figure] : by_name) {
    const auto& [per_second, count] = figure;
    char entry[96];
    std::snprintf(entry, sizeof entry, "%s%s %.1f", row.empty() ? "" : ", ", name.c_str(),
                  per_second);
    row += entry;
    if (count > 1) row += " (" + std::to_string(count) + " threads)";
  }
  std::printf("  %-46s %s\n", what, row.c_str());
}

void print_table(const Figures& figures, std::chrono::seconds wait_span) {
  const WaitFigures& waits = figures.waits;
  std::printf(
      "CPU while waiting, %% of one core (utime + stime of the whole process, %lld s each)\n",
      static_cast<long long>(wait_span.count()));
  std::printf("  %-46s %6.2f %%\n", "title screen, key wait", waits.title.cpu_share);
  std::printf("  %-46s %6.2f %%\n", "command line in the house", waits.command_line.cpu_share);
  std::printf("  %-46s %6.2f %%\n", "\"...\" prompt after a command", waits.prompt.cpu_share);
  std::printf("  %-46s %6.2f %%%s\n", "held by Ctrl+S (Pause)", waits.held.cpu_share,
              waits.held_confirmed ? "" : "  (the hold was not confirmed)");
  std::printf("  %-46s %6.2f %%\n", "floor: a bare freeglut window", waits.bare_window);
  std::printf("Wake-ups per second (voluntary context switches), by thread\n");
  print_wake_ups("title screen, key wait", waits.title);
  print_wake_ups("command line in the house", waits.command_line);
  print_wake_ups("\"...\" prompt after a command", waits.prompt);
  print_wake_ups("held by Ctrl+S (Pause)", waits.held);
  std::printf("Latencies\n");
  print_spread("key press to its echo on row 22", figures.echo_ms, "ms");
  print_spread("play_music_string to first sound, rendered", figures.music_ms.to_rendered_ms, "ms");
  print_spread("play_music_string to first sound, written", figures.music_ms.to_written_ms, "ms");
  print_spread("process start to the title picture", figures.start_up_ms, "ms");
  print_spread("close request to the program's exit", figures.close_ms, "ms");
  std::printf("Other figures\n");
  print_spread("build one frame (snapshot, colours, hand-over)", figures.frame_build_us, "us");
  std::printf("  %-46s %6.1f MB\n", "resident memory at the command line",
              waits.resident_megabytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::chrono::seconds wait_span{argc > 1 ? std::atoi(argv[1]) : 20};
  try {
    Figures figures;
    Bench bench{argc > 2 ? argv[2] : ADVENTURE_BINARY, wait_span};
    figures.waits.bare_window = bench.bare_window_share();
    figures.start_up_ms = bench.start_up_ms();
    bench.play(figures.waits, figures.echo_ms);
    figures.close_ms = bench.close_ms();
    const auto music = bench::music_to_sound_ms(bench.folder(), tunes);
    if (const auto* error = std::get_if<std::string>(&music)) fail(*error);
    figures.music_ms = std::get<bench::MusicFigures>(music);
    figures.frame_build_us = bench::frame_build_us(frame_builds);
    print_table(figures, wait_span);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "adventure_bench: %s\n", failure.why.c_str());
    return 1;
  }
  return 0;
}
