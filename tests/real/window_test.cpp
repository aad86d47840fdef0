// The real binary in a real window: an Xvfb server of its own, OpenAL Soft's null back end,
// and the window inspected and driven through Xlib as a player's desktop would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/display_connections.h"
#include "harness/environment.h"
#include "harness/game_palette.h"
#include "harness/picture_file.h"
#include "harness/wait_until.h"
#include "harness/x_desktop.h"
#include "harness/x_server.h"
#include "real/support/error_reports.h"
#include "real/support/window_screen.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace real_window {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using real_testing::Child;
using real_testing::Rgb;
using Screenshot = real_testing::WindowPixels;
using real_testing::wait_until;
using real_testing::XServer;

constexpr int screen_width = 320;
constexpr int screen_height = 200;
// The title prints on text row 23 once its tune has played; the picture above stays put.
constexpr int title_text_top = 22 * 8;
constexpr int server_width = 1024;
constexpr int server_height = 768;

// The place of pixel (x, y) in rows of `width` pixels.
std::size_t pixel_index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}
using real_testing::game_palette;

// The game's environment: OpenAL Soft's null back end, and `display` or no display at all.
std::vector<std::string> game_environment(const std::optional<std::string>& display) {
  if (!display) return real_testing::environment_with({"ALSOFT_DRIVERS=null"}, {"DISPLAY"});
  return real_testing::environment_with({"ALSOFT_DRIVERS=null", "DISPLAY=" + *display});
}

using Geometry = real_testing::WindowGeometry;

// The 320 x 200 colour indices the title screen starts with: the intro picture file drawn at
// (0, 0) on a black screen. Nothing when the build left no picture to compare against.
std::optional<std::vector<std::uint8_t>> title_screen_from(const fs::path& picture_file) {
  const std::optional<real_testing::Picture> picture =
      real_testing::read_picture_file(picture_file);
  if (!picture || picture->width > screen_width || picture->height > screen_height) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> screen(pixel_index(0, screen_height, screen_width), 0);
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      screen[pixel_index(x, y, screen_width)] = picture->at(x, y);
    }
  }
  return screen;
}

// Compares a screenshot with a 320 x 200 screen of colour indices shown in `picture` (window
// pixels, scaled by the nearest pixel), black elsewhere; screen rows from `rows` on are left
// out. Returns a description of the differences, or nothing when they agree.
std::optional<std::string> screen_difference(const Screenshot& shot,
                                             const std::vector<std::uint8_t>& screen,
                                             Geometry picture, int rows = screen_height) {
  if (shot.pixels.empty()) return "no screenshot of the window";
  int differences = 0;
  std::ostringstream first;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool inside = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                          y < picture.y + picture.height;
      Rgb expected = game_palette[0];
      if (inside) {
        // Pixel centres: no centre ever falls on a texel's edge at the sizes tested.
        const int source_x = (2 * (x - picture.x) + 1) * screen_width / (2 * picture.width);
        const int source_y = (2 * (y - picture.y) + 1) * screen_height / (2 * picture.height);
        if (source_y >= rows) continue;
        expected = game_palette[screen[pixel_index(source_x, source_y, screen_width)]];
      }
      if (shot.at(x, y) == expected) continue;
      if (differences++ == 0) {
        const Rgb& got = shot.at(x, y);
        first << "at (" << x << ", " << y << ") got " << int{got[0]} << "," << int{got[1]} << ","
              << int{got[2]} << " expected " << int{expected[0]} << "," << int{expected[1]} << ","
              << int{expected[2]};
      }
    }
  }
  if (differences == 0) return std::nullopt;
  return std::to_string(differences) + " pixels differ, first " + first.str();
}

// Why a 640 x 400 screenshot is not a 320 x 200 four-colour screen at twice its size, if it
// is not.
std::optional<std::string> twice_size_fault(const Screenshot& shot) {
  if (shot.width != 2 * screen_width || shot.height != 2 * screen_height) {
    return "the screenshot is " + std::to_string(shot.width) + " x " + std::to_string(shot.height);
  }
  for (int y = 0; y < shot.height; y += 2) {
    for (int x = 0; x < shot.width; x += 2) {
      const Rgb& colour = shot.at(x, y);
      const std::string where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (std::find(game_palette.begin(), game_palette.end(), colour) == game_palette.end()) {
        return "a colour outside the four at " + where;
      }
      if (shot.at(x + 1, y) != colour || shot.at(x, y + 1) != colour ||
          shot.at(x + 1, y + 1) != colour) {
        return "the 2 x 2 block at " + where + " is not one colour";
      }
    }
  }
  return std::nullopt;
}

// The colour indices of a screenshot that has no twice_size_fault.
std::vector<std::uint8_t> screen_shown_at_twice_size(const Screenshot& shot) {
  std::vector<std::uint8_t> screen;
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      const auto colour =
          std::find(game_palette.begin(), game_palette.end(), shot.at(2 * x, 2 * y));
      screen.push_back(static_cast<std::uint8_t>(colour - game_palette.begin()));
    }
  }
  return screen;
}

class RealWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<XServer>(server_width, server_height); }
  static void TearDownTestSuite() {
    server_.reset();
    fs::remove(stderr_file());
  }

  void SetUp() override {
    ASSERT_TRUE(server_->display()) << "Xvfb did not start";
    desktop_ = std::make_unique<real_testing::XDesktop>(*server_->display());
    ASSERT_TRUE(desktop_->connected());
    ASSERT_TRUE(wait_until([&] { return !desktop_->titled_window(); }, 5s))
        << "the last test's window is still there";
  }

  std::unique_ptr<Child> start(const fs::path& binary = ADVENTURE_BINARY) {
    auto child = std::make_unique<Child>(std::vector<std::string>{binary.string()},
                                         game_environment(server_->display()), stderr_file());
    EXPECT_TRUE(child->started());
    return child;
  }

  // The adventure's window, placed at the top left corner of the screen as a window manager
  // would place it: without one, it would hang over the edge, and only a window wholly on the
  // screen can be photographed.
  Window window_of(Child& child) {
    const auto window = desktop_->find_window(10s);
    EXPECT_TRUE(window) << "no window; stderr: " << child.error_output();
    if (!window) return 0;
    desktop_->place(*window, 0, 0);
    EXPECT_TRUE(wait_for_geometry(*window, [](const Geometry& g) { return g.x == 0 && g.y == 0; }));
    return *window;
  }

  bool wait_for_geometry(Window window, const std::function<bool(const Geometry&)>& wanted) {
    return wait_until([&] { return wanted(desktop_->geometry(window)); }, 10s);
  }

  // The title screen that the build's intro picture gives, or nothing without one.
  static std::optional<std::vector<std::uint8_t>> expected_title_screen() {
    return title_screen_from(fs::path{ADVENTURE_BINARY}.parent_path() / "intro.cga");
  }

  // Waits until the window shows `screen` in `picture`; returns the last difference.
  std::optional<std::string> wait_for_screen(Window window, const std::vector<std::uint8_t>& screen,
                                             Geometry picture, int rows = screen_height) {
    std::optional<std::string> difference;
    wait_until(
        [&] {
          difference = screen_difference(desktop_->screenshot(window), screen, picture, rows);
          return !difference;
        },
        10s);
    return difference;
  }

  // Waits until the title screen is complete: its credit line, printed on text row 23 once
  // the tune has played, shows on window rows 352 to 367 of the 640 x 400 window. Returns the
  // last screenshot.
  Screenshot wait_for_credit_line(Window window) {
    Screenshot shot;
    const bool shown = wait_until(
        [&] {
          shot = desktop_->screenshot(window);
          for (int y = 2 * title_text_top; y < 2 * (title_text_top + 8) && y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
              if (shot.at(x, y) == game_palette[3]) return true;
            }
          }
          return false;
        },
        20s);
    EXPECT_TRUE(shown) << "no credit line on text row 23";
    return shot;
  }

  static fs::path stderr_file() {
    return fs::temp_directory_path() /
           ("adventure_window_test_" + std::to_string(getpid()) + ".stderr");
  }

  static std::unique_ptr<XServer> server_;
  std::unique_ptr<real_testing::XDesktop> desktop_;
};

std::unique_ptr<XServer> RealWindowTest::server_;

TEST_F(RealWindowTest, OpensAnUntitled640x400WindowShowingTheScreenAtTwiceItsSize) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  EXPECT_EQ(desktop_->title(window), "Untitled");
  EXPECT_EQ(desktop_->geometry(window).width, 640);
  EXPECT_EQ(desktop_->geometry(window).height, 400);

  // The credit line where text row 23 belongs shows the frame the right way up; the picture
  // above it is the intro picture file, pixel for pixel.
  const Screenshot shot = wait_for_credit_line(window);
  EXPECT_EQ(twice_size_fault(shot), std::nullopt);
  const auto title = expected_title_screen();
  ASSERT_TRUE(title) << "no intro picture beside the binary to compare the window with";
  EXPECT_EQ(screen_difference(shot, *title, {0, 0, 640, 400}, title_text_top), std::nullopt);
}

TEST_F(RealWindowTest, AltEnterCyclesStretchedThenShapeKeptFullScreenThenTheWindowAgain) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  const Geometry windowed = desktop_->geometry(window);
  const Screenshot twice_size = wait_for_credit_line(window);
  ASSERT_EQ(twice_size_fault(twice_size), std::nullopt);
  const std::vector<std::uint8_t> title = screen_shown_at_twice_size(twice_size);

  const auto covers_the_server = [](const Geometry& g) {
    return g == Geometry{0, 0, server_width, server_height};
  };
  desktop_->send_key(window, XK_Return, Mod1Mask);
  ASSERT_TRUE(wait_for_geometry(window, covers_the_server)) << desktop_->geometry(window);
  EXPECT_EQ(wait_for_screen(window, title, {0, 0, server_width, server_height}), std::nullopt)
      << "stretched over the whole screen";

  desktop_->send_key(window, XK_Return, Mod1Mask);
  // 1024 x 768 holds the 8:5 picture as 1024 x 640, with bars of 64 rows above and below.
  EXPECT_EQ(wait_for_screen(window, title, {0, 64, server_width, 640}), std::nullopt)
      << "shape kept";
  EXPECT_TRUE(covers_the_server(desktop_->geometry(window)));

  desktop_->send_key(window, XK_Return, Mod1Mask);
  EXPECT_TRUE(wait_for_geometry(window, [&](const Geometry& g) { return g == windowed; }))
      << desktop_->geometry(window) << " instead of " << windowed;
  EXPECT_EQ(wait_for_screen(window, title, {0, 0, 640, 400}), std::nullopt);
  EXPECT_TRUE(adventure->running()) << "Alt+Enter is the window's own, not a key for the game";
}

TEST_F(RealWindowTest, KeysTypedInTheWindowPlayTheGameToFullScreenAndQuit) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  // Title, scroll and instructions each take a key; Y at the question asks for full screen.
  desktop_->send_text(window, "   y");
  EXPECT_TRUE(wait_for_geometry(window, [](const Geometry& g) {
    return g.width == server_width && g.height == server_height;
  })) << desktop_->geometry(window);

  desktop_->send_text(window, "quit\r");
  // The closing prompt drops keys typed before it, so keep pressing until it has seen one.
  EXPECT_TRUE(wait_until(
      [&] {
        desktop_->send_key(window, XK_space);
        return !adventure->running();
      },
      10s));
  EXPECT_EQ(adventure->wait_for_exit(1s), 0) << adventure->error_output();
}

TEST_F(RealWindowTest, ClosingTheWindowEndsTheProgramWithCodeZero) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  desktop_->ask_to_close(window);
  EXPECT_EQ(adventure->wait_for_exit(5s), 0) << adventure->error_output();
}

TEST_F(RealWindowTest, CtrlCInTheWindowEndsTheProgramWithCodeZero) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  desktop_->send_key(window, XK_c, ControlMask);
  EXPECT_EQ(adventure->wait_for_exit(5s), 0) << adventure->error_output();
}

// The window, the game thread and the background thread all reach the display through the
// main thread's one connection.
TEST_F(RealWindowTest, TheProgramHoldsOneConnectionToTheDisplay) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  wait_for_credit_line(window);
  EXPECT_EQ(real_testing::display_connections(adventure->pid(), *server_->display()), 1);
}

TEST_F(RealWindowTest, F1AtTheCommandLineShowsTheInventoryAndTheKeyAfterItGoesOn) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  std::optional<real_testing::WindowScreen> shown;
  const auto shows = [&](const std::function<bool(const real_testing::WindowScreen&)>& sign) {
    return wait_until(
        [&] {
          shown = real_testing::screen_in_window(*desktop_, window);
          return shown && sign(*shown);
        },
        20s);
  };
  const auto row = [](int number, const std::string& start) {
    return [=](const real_testing::WindowScreen& screen) {
      return real_testing::row_starts_with(screen, number, start);
    };
  };
  const auto dump = [&] { return shown ? real_testing::text_dump(*shown) : "no screen"; };
  const fs::path house = fs::path{ADVENTURE_BINARY}.parent_path() / "1.cga";

  // Title, scroll and instructions each take a key; N keeps the window. The bung is found in
  // the closet, and the prompt after the answer takes a key.
  desktop_->send_text(window, "   n");
  ASSERT_TRUE(shows([&](const auto& screen) {
    return real_testing::picture_share(screen, house) > 0.9;
  })) << dump();
  desktop_->send_text(window, "open closet\r");
  ASSERT_TRUE(shows(row(22, "YOU OPEN THE CLOSET AND SEE A BUNG."))) << dump();
  desktop_->send_text(window, "x");
  ASSERT_TRUE(shows(row(22, std::string(40, ' ')))) << dump();

  desktop_->send_key(window, XK_F1);
  ASSERT_TRUE(shows(row(22, "BUNG, " + std::string(34, ' ')))) << dump();
  // The key that ends the list is the list's; the command typed after it is answered.
  desktop_->send_text(window, "x");
  ASSERT_TRUE(shows(row(22, std::string(40, ' ')))) << dump();
  desktop_->send_text(window, "look\r");
  EXPECT_TRUE(shows(row(22, "THIS IS YOUR HOUSE. YOU SEE A CLOSET,"))) << dump();
  EXPECT_TRUE(adventure->running()) << adventure->error_output();
}

// A screen wider than the picture's 8:5: with the shape kept, the bars stand left and right.
class WideScreenTest : public RealWindowTest {
 protected:
  // 1280 x 720 holds the picture as 1152 x 720 (3.6 times its size, which puts no pixel centre
  // on a texel's edge), with bars of 64 columns on either side.
  static constexpr int wide_width = 1280;
  static constexpr int wide_height = 720;
  static void SetUpTestSuite() { server_ = std::make_unique<XServer>(wide_width, wide_height); }
};

TEST_F(WideScreenTest, TheShapeKeptFullScreenCentresThePictureBetweenEqualBars) {
  auto adventure = start();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  const Screenshot twice_size = wait_for_credit_line(window);
  ASSERT_EQ(twice_size_fault(twice_size), std::nullopt);
  const std::vector<std::uint8_t> title = screen_shown_at_twice_size(twice_size);

  desktop_->send_key(window, XK_Return, Mod1Mask);
  ASSERT_TRUE(wait_for_geometry(window, [](const Geometry& g) {
    return g == Geometry{0, 0, wide_width, wide_height};
  })) << desktop_->geometry(window);
  ASSERT_EQ(wait_for_screen(window, title, {0, 0, wide_width, wide_height}), std::nullopt)
      << "stretched over the whole screen";
  desktop_->send_key(window, XK_Return, Mod1Mask);
  EXPECT_EQ(wait_for_screen(window, title, {64, 0, 1152, wide_height}), std::nullopt)
      << "shape kept, between bars of 64 columns";
}

struct NoDisplayCase {
  const char* name;
  std::optional<std::string> display;
};

// By name: gtest would otherwise print the case's bytes, pointer included.
void PrintTo(const NoDisplayCase& no_display, std::ostream* out) {
  *out << no_display.name;
}

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, EndsWithCodeOneAndSaysWhy) {
  const fs::path error_file =
      fs::temp_directory_path() / ("adventure_no_display_" + std::to_string(getpid()) + ".stderr");
  Child adventure{{ADVENTURE_BINARY}, game_environment(GetParam().display), error_file};
  ASSERT_TRUE(adventure.started());
  EXPECT_EQ(adventure.wait_for_exit(10s), 1);
  const std::string output = adventure.error_output();
  EXPECT_NE(output.find("cannot open the display"), std::string::npos) << output;
  fs::remove(error_file);
}

INSTANTIATE_TEST_SUITE_P(RealWindow, NoDisplayTest,
                         testing::Values(NoDisplayCase{"DisplayUnset", std::nullopt},
                                         NoDisplayCase{"NoServerThere", ":159"}),
                         [](const testing::TestParamInfo<NoDisplayCase>& param) {
                           return std::string{param.param.name};
                         });

// The binary alone in a folder where "intro.cga" is a folder: opening the title picture fails
// at once with "Permission denied", and the error box waits in the window.
class ErrorBoxTest : public RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    folder_ = fs::temp_directory_path() / ("adventure_error_box_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "intro.cga");
    fs::copy_file(ADVENTURE_BINARY, folder_ / "adventure");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::unique_ptr<Child> start_with_failing_picture() { return start(folder_ / "adventure"); }

  // The centres of the box's buttons, Yes then No, found by their face colour.
  std::optional<std::pair<Geometry, Geometry>> find_buttons(Window window) {
    std::optional<std::pair<Geometry, Geometry>> buttons;
    wait_until(
        [&] {
          const Screenshot shot = desktop_->screenshot(window);
          std::vector<int> columns;
          int top = shot.height;
          int bottom = -1;
          for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
              if (shot.at(x, y) != real_testing::error_box_button_face) continue;
              columns.push_back(x);
              top = std::min(top, y);
              bottom = std::max(bottom, y);
            }
          }
          if (columns.empty()) return false;
          std::sort(columns.begin(), columns.end());
          const auto gap = std::adjacent_find(columns.begin(), columns.end(),
                                              [](int a, int b) { return b - a > 1; });
          if (gap == columns.end()) return false;
          const int middle = (top + bottom) / 2;
          buttons = std::pair{Geometry{(columns.front() + *gap) / 2, middle, 0, 0},
                              Geometry{(*(gap + 1) + columns.back()) / 2, middle, 0, 0}};
          return true;
        },
        10s);
    return buttons;
  }

  fs::path folder_;
};

TEST_F(ErrorBoxTest, TheBoxShowsTheErrorAndItsMessageGoesToStderr) {
  auto adventure = start_with_failing_picture();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  ASSERT_TRUE(find_buttons(window)) << "no Yes and No buttons in the window";
  const std::string output = adventure->error_output();
  EXPECT_NE(output.find("Unhandled Error #70"), std::string::npos) << output;
  EXPECT_NE(output.find("Permission denied"), std::string::npos) << output;
  EXPECT_NE(output.find("Continue?"), std::string::npos) << output;
  // Keys other than Y and N belong to the box while it shows and answer nothing: the Y typed
  // after them answers this box, and the next read's error is the second; closing the window
  // answers that one No. Had X or Enter answered, there would be a third, or none.
  desktop_->send_text(window, "x\ry");
  EXPECT_TRUE(
      wait_until([&] { return real_testing::error_reports(adventure->error_output()) >= 2; }, 5s))
      << adventure->error_output();
  desktop_->ask_to_close(window);
  EXPECT_EQ(adventure->wait_for_exit(5s), 0) << adventure->error_output();
  EXPECT_EQ(real_testing::error_reports(adventure->error_output()), 2) << adventure->error_output();
}

struct AnswerCase {
  const char* name;
  bool go_on;
  bool by_mouse;
};

void PrintTo(const AnswerCase& answer, std::ostream* out) {
  *out << answer.name;
}

class ErrorBoxAnswerTest : public ErrorBoxTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ErrorBoxAnswerTest, YesGoesOnToTheNextStepAndNoEndsTheProgramWithCodeZero) {
  const AnswerCase& answer = GetParam();
  auto adventure = start_with_failing_picture();
  const Window window = window_of(*adventure);
  ASSERT_NE(window, 0U);
  const auto buttons = find_buttons(window);
  ASSERT_TRUE(buttons) << "no Yes and No buttons in the window";
  ASSERT_EQ(real_testing::error_reports(adventure->error_output()), 1);

  if (answer.by_mouse) {
    const Geometry& button = answer.go_on ? buttons->first : buttons->second;
    desktop_->send_click(window, button.x, button.y);
  } else {
    desktop_->send_text(window, answer.go_on ? "y" : "n");
  }

  if (answer.go_on) {
    // The picture's file never opened, so the next step's read fails and asks again.
    EXPECT_TRUE(
        wait_until([&] { return real_testing::error_reports(adventure->error_output()) >= 2; }, 5s))
        << adventure->error_output();
    EXPECT_TRUE(adventure->running());
    // Closing the window answers the waiting box No.
    desktop_->ask_to_close(window);
  }
  EXPECT_EQ(adventure->wait_for_exit(5s), 0) << adventure->error_output();
  if (!answer.go_on) {
    EXPECT_EQ(real_testing::error_reports(adventure->error_output()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealWindow, ErrorBoxAnswerTest,
    testing::Values(AnswerCase{"YKey", true, false}, AnswerCase{"NKey", false, false},
                    AnswerCase{"YesButton", true, true}, AnswerCase{"NoButton", false, true}),
    [](const testing::TestParamInfo<AnswerCase>& param) { return std::string{param.param.name}; });

}  // namespace
}  // namespace real_window
