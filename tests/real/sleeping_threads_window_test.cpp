// The real binary waiting for a key in its window: the window's and the background thread
// sleep, and the program still ends cleanly when the window is closed while they do.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/game_palette.h"
#include "harness/thread_switches.h"
#include "harness/wait_until.h"
#include "harness/x_desktop.h"
#include "harness/x_server.h"

namespace sleeping_threads {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using real_testing::Child;
using real_testing::wait_until;
using real_testing::XServer;

// The title's credit line, printed on text row 23 once its tune has played, lies on these
// rows of the 640 x 400 window; its letters are light grey.
constexpr int credit_line_top = 2 * 22 * 8;
constexpr int credit_line_rows = 2 * 8;
constexpr int window_width = 640;
constexpr const real_testing::Rgb& light_grey = real_testing::game_palette[3];

// How often each thread of `pid` has gone to sleep so far, by name; the window's thread is
// the main one.
std::map<std::string, long> sleeps_by_thread(pid_t pid) {
  std::map<std::string, long> sleeps;
  for (const auto& thread : real_testing::thread_switches(pid)) {
    sleeps[thread.thread == pid ? "window" : thread.name] += thread.voluntary;
  }
  return sleeps;
}

// The adventure started by this test: the one child of ours running the binary.
std::optional<pid_t> adventure_pid() {
  const fs::path binary = fs::canonical(ADVENTURE_BINARY);
  for (const auto& process : fs::directory_iterator{"/proc"}) {
    std::error_code error;
    if (fs::read_symlink(process.path() / "exe", error) != binary || error) continue;
    std::string line;
    std::getline(std::ifstream{process.path() / "stat"}, line);
    // The parent follows the command name, which ends at the last ')', and the state.
    std::istringstream fields{line.substr(line.rfind(')') + 2)};
    char state = 0;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == getpid()) {
      return static_cast<pid_t>(std::stol(process.path().filename().string()));
    }
  }
  return std::nullopt;
}

class SleepingThreadsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.display()) << "Xvfb did not start";
    desktop_ = std::make_unique<real_testing::XDesktop>(*server_.display());
    ASSERT_TRUE(desktop_->connected());
    adventure_ = std::make_unique<Child>(
        std::vector<std::string>{ADVENTURE_BINARY},
        real_testing::environment_with({"ALSOFT_DRIVERS=null", "DISPLAY=" + *server_.display()}),
        stderr_file_);
    ASSERT_TRUE(adventure_->started());
    const auto pid = adventure_pid();
    ASSERT_TRUE(pid) << "the adventure's process is not among this test's children";
    pid_ = *pid;
    const auto window = desktop_->find_window(10s);
    ASSERT_TRUE(window) << "no window; stderr: " << adventure_->error_output();
    window_ = *window;
    // Without a window manager the window would hang over the screen's edge, and only the
    // part on the screen can be read back.
    desktop_->place(window_, 0, 0);
    ASSERT_TRUE(wait_until([&] { return shows_credit_line(); }, 20s))
        << "the title never reached its key wait; stderr: " << adventure_->error_output();
  }

  void TearDown() override {
    adventure_.reset();
    desktop_.reset();
    fs::remove(stderr_file_);
  }

  pid_t pid() const { return pid_; }

  XServer server_{1024, 768};
  std::unique_ptr<real_testing::XDesktop> desktop_;
  real_testing::WindowId window_ = 0;
  std::unique_ptr<Child> adventure_;
  pid_t pid_ = 0;
  fs::path stderr_file_ =
      fs::temp_directory_path() / ("adventure_sleeping_" + std::to_string(getpid()) + ".stderr");

 private:
  bool shows_credit_line() {
    const real_testing::WindowPixels shot =
        desktop_->pixels(window_, 0, credit_line_top, window_width, credit_line_rows);
    return std::find(shot.pixels.begin(), shot.pixels.end(), light_grey) != shot.pixels.end();
  }
};

TEST_F(SleepingThreadsTest, ClosingTheWindowAtAKeyWaitAfterAQuietSpellEndsWithCodeZero) {
  std::this_thread::sleep_for(1s);
  desktop_->ask_to_close(window_);
  EXPECT_EQ(adventure_->wait_for_exit(5s), 0) << adventure_->error_output();
}

// Polling every 4 ms and a 10 ms window timer made some 700 wake-ups in two seconds; a thread
// that sleeps until it is needed makes none, and the bound leaves room for stray ones. The
// game thread wakes for each step of the clock, 18.2 a second, and for nothing else.
TEST_F(SleepingThreadsTest, AtAKeyWaitNoThreadWakesOnABeatOfItsOwn) {
  std::this_thread::sleep_for(500ms);
  const struct {
    const char* name;
    long most_in_two_seconds;
  } threads[] = {{"window", 20}, {"background", 20}, {"game", 2 * 19 + 20}};

  const auto before = sleeps_by_thread(pid());
  std::this_thread::sleep_for(2s);
  const auto after = sleeps_by_thread(pid());
  for (const auto& [name, most] : threads) {
    ASSERT_TRUE(before.contains(name) && after.contains(name)) << "no thread named " << name;
    EXPECT_LT(after.at(name) - before.at(name), most) << "the " << name << " thread woke on a beat";
  }
  EXPECT_TRUE(adventure_->running()) << adventure_->error_output();
}

}  // namespace
}  // namespace sleeping_threads
