// The real binary while its window is hidden, three ways: unmapped, covered whole by another
// window, moved off the screen. What the game asks of the window meanwhile (its end, full
// screen, the error question) and what the player asks (Alt+Enter) are served at once, and
// the window shows the latest frame once it is shown again. Keys go straight to the window,
// which takes them hidden or not.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/wait_until.h"
#include "harness/x_desktop.h"
#include "harness/x_server.h"
#include "real/support/error_reports.h"
#include "real/support/window_screen.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace hidden_window {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using real_testing::Child;
using real_testing::wait_until;
using real_testing::WindowGeometry;
using real_testing::WindowId;
using real_testing::WindowScreen;

constexpr int server_width = 1024;
constexpr int server_height = 768;
const WindowGeometry whole_server{0, 0, server_width, server_height};

enum class Hiding { unmapped, covered, moved_off_the_screen };

// Hides a window the way a player's desktop can, and shows it again.
class Hider {
 public:
  Hider(Display* display, Hiding way) : display_{display}, way_{way} {}
  Hider(const Hider&) = delete;
  Hider& operator=(const Hider&) = delete;
  ~Hider() {
    if (cover_ != 0) XDestroyWindow(display_, cover_);
    XSync(display_, False);
  }

  // Once this returns, every event the window gets from now on comes after its hiding.
  void hide(WindowId window) {
    switch (way_) {
      case Hiding::unmapped:
        XUnmapWindow(display_, window);
        break;
      case Hiding::covered: {
        // A window that no window manager would move, over the whole screen.
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
        cover_ = XCreateWindow(display_, DefaultRootWindow(display_), 0, 0, server_width,
                               server_height, 0, CopyFromParent, InputOutput, nullptr,
                               CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display_, cover_);
        break;
      }
      case Hiding::moved_off_the_screen:
        XMoveWindow(display_, window, -2 * server_width, 0);
        break;
    }
    XSync(display_, False);
  }

  // Shown at the top left corner, where it can be read back whole.
  void show(WindowId window) {
    switch (way_) {
      case Hiding::unmapped:
        XMapWindow(display_, window);
        break;
      case Hiding::covered:
        XDestroyWindow(display_, cover_);
        cover_ = 0;
        break;
      case Hiding::moved_off_the_screen:
        break;
    }
    XMoveWindow(display_, window, 0, 0);
    XSync(display_, False);
  }

 private:
  Display* display_;
  Hiding way_;
  Window cover_ = 0;
};

// What waits for the window while it is hidden.
enum class Request {
  // The closing prompt's key: the game ends, and with it the window's loop.
  program_end,
  alt_enter,
  // Y at the start's question: the game asks for full screen and goes on into the house.
  full_screen_answer,
  // A run-time error's question answered No while the window is hidden: the program ends.
  error_answered_no,
  // A run-time error's question answered Yes while the window is hidden: the game goes on to
  // the next step, whose error's box shows once the window does.
  error_answered_yes,
};

struct HiddenCase {
  const char* name;
  Hiding hiding;
  Request request;
};

void PrintTo(const HiddenCase& hidden, std::ostream* out) {
  *out << hidden.name;
}

bool is_error_case(const HiddenCase& hidden) {
  return hidden.request == Request::error_answered_no ||
         hidden.request == Request::error_answered_yes;
}

class HiddenWindowTest : public testing::TestWithParam<HiddenCase> {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<real_testing::XServer>(server_width, server_height);
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(server_->display()) << "Xvfb did not start";
    desktop_ = std::make_unique<real_testing::XDesktop>(*server_->display());
    ASSERT_TRUE(desktop_->connected());
    ASSERT_TRUE(wait_until([&] { return !desktop_->titled_window(); }, 5s))
        << "the last test's window is still there";
    folder_ = fs::temp_directory_path() / ("adventure_hidden_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The binary beside its pictures; for an error, the scroll picture is a folder, which
    // fails to open once the title has taken its key.
    const fs::path built = fs::path{ADVENTURE_BINARY}.parent_path();
    fs::copy_file(ADVENTURE_BINARY, folder_ / "adventure");
    for (const auto& entry : fs::directory_iterator{built}) {
      if (entry.path().extension() == ".cga") {
        fs::copy_file(entry.path(), folder_ / entry.path().filename());
      }
    }
    if (is_error_case(GetParam())) {
      fs::remove(folder_ / "scroll.cga");
      fs::create_directory(folder_ / "scroll.cga");
    }
  }

  void TearDown() override {
    adventure_.reset();
    hider_.reset();
    desktop_.reset();
    fs::remove_all(folder_);
  }

  // Starts the game and returns its window, at the top left corner of the screen.
  WindowId start() {
    adventure_ = std::make_unique<Child>(
        std::vector<std::string>{(folder_ / "adventure").string()},
        real_testing::environment_with({"ALSOFT_DRIVERS=null", "DISPLAY=" + *server_->display()}),
        folder_ / "stderr");
    EXPECT_TRUE(adventure_->started());
    const auto window = desktop_->find_window(10s);
    EXPECT_TRUE(window) << "no window; stderr: " << adventure_->error_output();
    if (!window) return 0;
    desktop_->place(*window, 0, 0);
    EXPECT_TRUE(wait_until([&] { return desktop_->geometry(*window).x == 0; }, 10s));
    hider_ = std::make_unique<Hider>(desktop_->display(), GetParam().hiding);
    return *window;
  }

  // Waits until the 640 x 400 window's screen has `row` starting with `text`.
  bool wait_for_row(WindowId window, int row, const std::string& text) {
    return wait_until(
        [&] {
          const auto screen = real_testing::screen_in_window(*desktop_, window);
          return screen && real_testing::row_starts_with(*screen, row, text);
        },
        20s);
  }

  // Waits until the window is as large as the screen; where it stands depends on the hiding.
  bool wait_for_full_screen(WindowId window) {
    return wait_until(
        [&] {
          const WindowGeometry now = desktop_->geometry(window);
          return now.width == server_width && now.height == server_height;
        },
        10s);
  }

  std::optional<WindowScreen> full_screen(WindowId window) {
    return real_testing::screen_in_area(*desktop_, window, whole_server);
  }

  static std::unique_ptr<real_testing::XServer> server_;
  std::unique_ptr<real_testing::XDesktop> desktop_;
  std::unique_ptr<Hider> hider_;
  std::unique_ptr<Child> adventure_;
  fs::path folder_;
};

std::unique_ptr<real_testing::XServer> HiddenWindowTest::server_;

TEST_P(HiddenWindowTest, WhatWaitsIsServedWhileHiddenAndTheWindowShowsTheLatestFrameOnceShown) {
  const WindowId window = start();
  ASSERT_NE(window, 0U);
  // The title waits for its key once its credit line shows.
  ASSERT_TRUE(wait_for_row(window, 23, "               BY BRASKLEWORTHEN 2020"))
      << adventure_->error_output();

  switch (GetParam().request) {
    case Request::program_end: {
      // Title, scroll and instructions each take a key; N keeps the window.
      desktop_->send_text(window, "   n");
      ASSERT_TRUE(wait_until(
          [&] {
            const auto screen = real_testing::screen_in_window(*desktop_, window);
            return screen && real_testing::picture_share(*screen, folder_ / "1.cga") > 0.9;
          },
          20s))
          << "the house never showed";
      desktop_->send_text(window, "quit\r");
      ASSERT_TRUE(wait_for_row(window, 25, "Press any key to continue"));
      hider_->hide(window);
      const auto pressed = Clock::now();
      // Pressed until taken: the closing prompt drops a key that came before it waited.
      EXPECT_TRUE(wait_until(
          [&] {
            desktop_->send_key(window, XK_space);
            return !adventure_->running();
          },
          5s));
      EXPECT_LT(Clock::now() - pressed, 1s);
      EXPECT_EQ(adventure_->wait_for_exit(1s), 0) << adventure_->error_output();
      return;
    }
    case Request::alt_enter: {
      const auto title = real_testing::screen_in_window(*desktop_, window);
      ASSERT_TRUE(title);
      hider_->hide(window);
      desktop_->send_key(window, XK_Return, Mod1Mask);
      EXPECT_TRUE(wait_for_full_screen(window)) << desktop_->geometry(window);
      hider_->show(window);
      EXPECT_TRUE(wait_until(
          [&] {
            const auto shown = full_screen(window);
            return shown && shown->colours == title->colours;
          },
          10s))
          << "the title is not stretched over the whole screen";
      return;
    }
    case Request::full_screen_answer: {
      desktop_->send_text(window, "   ");
      ASSERT_TRUE(wait_for_row(window, 1, "DO YOU WANT FULL SCREEN? (Y/N)"));
      hider_->hide(window);
      desktop_->send_key(window, XK_y);
      EXPECT_TRUE(wait_for_full_screen(window)) << desktop_->geometry(window);
      hider_->show(window);
      const fs::path house = folder_ / "1.cga";
      EXPECT_TRUE(wait_until(
          [&] {
            const auto shown = full_screen(window);
            return shown && real_testing::picture_share(*shown, house) > 0.9;
          },
          10s))
          << "the house, drawn while the window was hidden, is not shown";
      return;
    }
    case Request::error_answered_no:
    case Request::error_answered_yes: {
      const bool go_on = GetParam().request == Request::error_answered_yes;
      hider_->hide(window);
      desktop_->send_key(window, XK_space);
      ASSERT_TRUE(wait_until(
          [&] { return real_testing::error_reports(adventure_->error_output()) == 1; }, 10s))
          << adventure_->error_output();
      // Pressed until taken: a key that comes before the box belongs to the game.
      EXPECT_TRUE(wait_until(
          [&] {
            desktop_->send_key(window, go_on ? XK_y : XK_n);
            return go_on ? real_testing::error_reports(adventure_->error_output()) >= 2
                         : !adventure_->running();
          },
          5s))
          << adventure_->error_output();
      if (!go_on) {
        EXPECT_EQ(adventure_->wait_for_exit(1s), 0) << adventure_->error_output();
        EXPECT_EQ(real_testing::error_reports(adventure_->error_output()), 1)
            << adventure_->error_output();
        return;
      }
      hider_->show(window);
      EXPECT_TRUE(wait_until(
          [&] {
            const real_testing::WindowPixels shot = desktop_->screenshot(window);
            return std::find(shot.pixels.begin(), shot.pixels.end(),
                             real_testing::error_box_button_face) != shot.pixels.end();
          },
          10s))
          << "no error box once the window is shown";
      desktop_->send_key(window, XK_n);
      EXPECT_EQ(adventure_->wait_for_exit(5s), 0) << adventure_->error_output();
      return;
    }
  }
}

constexpr HiddenCase hidden_cases[] = {
    {"UnmappedProgramEnd", Hiding::unmapped, Request::program_end},
    {"CoveredProgramEnd", Hiding::covered, Request::program_end},
    {"OffTheScreenProgramEnd", Hiding::moved_off_the_screen, Request::program_end},
    {"UnmappedAltEnter", Hiding::unmapped, Request::alt_enter},
    {"CoveredAltEnter", Hiding::covered, Request::alt_enter},
    {"OffTheScreenAltEnter", Hiding::moved_off_the_screen, Request::alt_enter},
    {"UnmappedFullScreenAnswer", Hiding::unmapped, Request::full_screen_answer},
    {"CoveredFullScreenAnswer", Hiding::covered, Request::full_screen_answer},
    {"OffTheScreenFullScreenAnswer", Hiding::moved_off_the_screen, Request::full_screen_answer},
    {"UnmappedErrorAnsweredNo", Hiding::unmapped, Request::error_answered_no},
    {"CoveredErrorAnsweredNo", Hiding::covered, Request::error_answered_no},
    {"OffTheScreenErrorAnsweredNo", Hiding::moved_off_the_screen, Request::error_answered_no},
    {"UnmappedErrorAnsweredYes", Hiding::unmapped, Request::error_answered_yes},
    {"CoveredErrorAnsweredYes", Hiding::covered, Request::error_answered_yes},
    {"OffTheScreenErrorAnsweredYes", Hiding::moved_off_the_screen, Request::error_answered_yes},
};

INSTANTIATE_TEST_SUITE_P(RealWindow, HiddenWindowTest, testing::ValuesIn(hidden_cases),
                         [](const testing::TestParamInfo<HiddenCase>& hidden) {
                           return std::string{hidden.param.name};
                         });

}  // namespace
}  // namespace hidden_window
