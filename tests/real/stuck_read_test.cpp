// The real binary with its title picture a named pipe that nobody writes: the game thread
// blocks in the file read for good, and the player must still be able to end the program,
// which then says that the game thread did not unwind. Beside it, the same ends with a real
// title picture, which unwind cleanly and say nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/wait_until.h"
#include "harness/x_desktop.h"
#include "harness/x_server.h"
#include "real/support/window_screen.h"

// Last: it defines macros that clash with the headers above.
#include <X11/keysym.h>

namespace stuck_read {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using real_testing::Child;
using real_testing::wait_until;

// Whether a thread of `pid` is blocked in read(2) on a descriptor opened on `file`.
bool reading_from(pid_t pid, const fs::path& file) {
  const fs::path process = "/proc/" + std::to_string(pid);
  std::vector<std::string> descriptors;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator{process / "fd", error}) {
    if (fs::read_symlink(entry.path(), error) == file) {
      descriptors.push_back(entry.path().filename().string());
    }
  }
  for (const auto& task : fs::directory_iterator{process / "task", error}) {
    std::ifstream syscall{task.path() / "syscall"};
    // A thread in a system call shows its number and its arguments in hex; a running one
    // shows "running".
    long number = -1;
    std::string first_argument;
    if (!(syscall >> number >> first_argument) || number != SYS_read) continue;
    for (const std::string& descriptor : descriptors) {
      if (std::stol(first_argument, nullptr, 16) == std::stol(descriptor)) return true;
    }
  }
  return false;
}

struct StopCase {
  const char* name;
  bool title_is_a_pipe;
  bool close_button;
};

void PrintTo(const StopCase& stop, std::ostream* out) {
  *out << stop.name;
}

class StuckReadTest : public testing::TestWithParam<StopCase> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("adventure_stuck_read_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file(ADVENTURE_BINARY, folder_ / "adventure");
    if (GetParam().title_is_a_pipe) {
      ASSERT_EQ(mkfifo(title().c_str(), 0644), 0);
    } else {
      fs::copy_file(fs::path{ADVENTURE_BINARY}.parent_path() / "intro.cga", title());
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path title() const { return folder_ / "intro.cga"; }

  fs::path folder_;
};

// The title's credit line, printed on text row 23 once the picture is drawn and the tune has
// played.
bool shows_credit_line(real_testing::XDesktop& desktop, real_testing::WindowId window) {
  const auto screen = real_testing::screen_in_window(desktop, window);
  return screen &&
         real_testing::text_row(*screen, 23).find("BY BRASKLEWORTHEN") != std::string::npos;
}

TEST_P(StuckReadTest, EndsTheProgramWithCodeZeroWithinASecondSayingSoOnlyWhenStuck) {
  const real_testing::XServer server{1024, 768};
  ASSERT_TRUE(server.display()) << "Xvfb did not start";
  real_testing::XDesktop desktop{*server.display()};
  ASSERT_TRUE(desktop.connected());
  Child adventure{
      {(folder_ / "adventure").string()},
      real_testing::environment_with({"ALSOFT_DRIVERS=null", "DISPLAY=" + *server.display()}),
      folder_ / "stderr"};
  ASSERT_TRUE(adventure.started());
  const auto window = desktop.find_window(10s);
  ASSERT_TRUE(window) << adventure.error_output();
  if (GetParam().title_is_a_pipe) {
    ASSERT_TRUE(wait_until([&] { return reading_from(adventure.pid(), title()); }, 10s))
        << "the game never blocked reading its title picture";
  } else {
    // Only a window wholly on the screen can be read back.
    desktop.place(*window, 0, 0);
    ASSERT_TRUE(wait_until([&] { return shows_credit_line(desktop, *window); }, 20s))
        << "the title never reached its key wait; stderr: " << adventure.error_output();
  }

  const auto asked = Clock::now();
  if (GetParam().close_button) {
    desktop.ask_to_close(*window);
  } else {
    desktop.focus(*window);
    desktop.press_key(XK_c, true);
  }
  EXPECT_EQ(adventure.wait_for_exit(5s), 0) << adventure.error_output();
  EXPECT_LT(Clock::now() - asked, 1s);
  const std::string said = adventure.error_output();
  if (GetParam().title_is_a_pipe) {
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("the game thread did not unwind"), std::string::npos) << said;
    EXPECT_NE(said.find("reading " + title().string()), std::string::npos) << said;
  } else {
    EXPECT_EQ(said, "");
  }
}

INSTANTIATE_TEST_SUITE_P(RealWindow, StuckReadTest,
                         testing::Values(StopCase{"PipeCloseButton", true, true},
                                         StopCase{"PipeCtrlC", true, false},
                                         StopCase{"PictureCloseButton", false, true},
                                         StopCase{"PictureCtrlC", false, false}),
                         [](const testing::TestParamInfo<StopCase>& stop) {
                           return std::string{stop.param.name};
                         });

}  // namespace
}  // namespace stuck_read
