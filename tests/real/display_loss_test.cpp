// The real binary losing its display: the X server killed under it at many moments of a game,
// from the window's first frame to the tomb. Every time the program ends with code 1 and one
// line on stderr, never by a signal (an abort from a library's exit handler, SIGPIPE from a
// write to the dead server). Each moment runs on an X server of its own, all at once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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

namespace display_loss {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using real_testing::Child;
using real_testing::KeySymbol;
using real_testing::wait_until;
using real_testing::WindowId;
using real_testing::WindowScreen;

constexpr int server_width = 1024;
constexpr int server_height = 768;

// One game in a window on an X server of its own.
class Player {
 public:
  // The game is `binary`, reading the pictures beside it; its stderr goes to `stderr_file`.
  Player(const fs::path& binary, const fs::path& stderr_file)
      : binary_{binary}, stderr_file_{stderr_file} {}

  // Starts the server and the game; false, saying why in `failure`, if no window comes.
  bool start(std::string& failure) {
    server_ = std::make_unique<real_testing::XServer>(server_width, server_height);
    if (!server_->display()) return fail(failure, "Xvfb did not start");
    desktop_ = std::make_unique<real_testing::XDesktop>(*server_->display());
    if (!desktop_->connected()) return fail(failure, "no connection to Xvfb");
    game_ = std::make_unique<Child>(
        std::vector<std::string>{binary_.string()},
        real_testing::environment_with({"ALSOFT_DRIVERS=null", "DISPLAY=" + *server_->display()}),
        stderr_file_);
    const auto window = desktop_->find_window(10s);
    if (!window) return fail(failure, "no window; stderr: " + game_->error_output());
    window_ = *window;
    // Only a window wholly on the screen can be read back.
    desktop_->place(window_, 0, 0);
    return true;
  }

  real_testing::XDesktop& desktop() { return *desktop_; }
  WindowId window() const { return window_; }
  Child& game() { return *game_; }
  fs::path picture_file(const std::string& name) const {
    return binary_.parent_path() / (name + ".cga");
  }

  std::optional<WindowScreen> screen() {
    return real_testing::screen_in_window(*desktop_, window_);
  }
  std::optional<WindowScreen> full_screen() {
    return real_testing::screen_in_area(*desktop_, window_, {0, 0, server_width, server_height});
  }

  // The server goes as in a crash, once this side's own connection has been closed cleanly.
  void kill_the_server() {
    desktop_.reset();
    server_->kill_at_once();
  }

 private:
  static bool fail(std::string& failure, const std::string& why) {
    failure = why;
    return false;
  }

  fs::path binary_;
  fs::path stderr_file_;
  std::unique_ptr<real_testing::XServer> server_;
  std::unique_ptr<real_testing::XDesktop> desktop_;
  std::unique_ptr<Child> game_;
  WindowId window_ = 0;
};

// What shows once the game has taken a step's keys.
using Sign = std::function<bool(Player&)>;

Sign row_starts_with(int row, const std::string& text) {
  return [=](Player& player) {
    const auto screen = player.screen();
    return screen && real_testing::row_starts_with(*screen, row, text);
  };
}

Sign picture(const std::string& name) {
  return [=](Player& player) {
    const auto screen = player.screen();
    return screen && real_testing::picture_share(*screen, player.picture_file(name)) > 0.9;
  };
}

Sign full_screen_picture(const std::string& name) {
  return [=](Player& player) {
    const auto screen = player.full_screen();
    return screen && real_testing::picture_share(*screen, player.picture_file(name)) > 0.9;
  };
}

// The end-of-turn prompt's dots over columns 35 to 37 of row 23.
Sign prompt(bool shown = true) {
  return [=](Player& player) {
    const auto screen = player.screen();
    return screen && (real_testing::text_row(*screen, 23).substr(34, 3) == "...") == shown;
  };
}

Sign error_reported() {
  return
      [](Player& player) { return real_testing::error_reports(player.game().error_output()) > 0; };
}

// Keys for the window, either typed text ('\r' for Enter) or one key with modifiers, and what
// shows once the game has taken them; no sign: straight on.
struct Step {
  std::string text;
  KeySymbol key = 0;
  unsigned int modifiers = 0;
  Sign sign;
};

Step typed(const std::string& text, Sign sign = nullptr) {
  return {text, 0, 0, std::move(sign)};
}
Step pressed(KeySymbol key, unsigned int modifiers, Sign sign = nullptr) {
  return {"", key, modifiers, std::move(sign)};
}
Step waiting_for(Sign sign) {
  return {"", 0, 0, std::move(sign)};
}

std::vector<Step> then(std::vector<Step> path, const std::vector<Step>& more) {
  path.insert(path.end(), more.begin(), more.end());
  return path;
}

std::vector<Step> to_the_title_key_wait() {
  return {waiting_for(row_starts_with(23, "               BY BRASKLEWORTHEN 2020"))};
}
std::vector<Step> to_the_full_screen_question() {
  return then(
      to_the_title_key_wait(),
      {typed("x", picture("scroll")), typed("x", row_starts_with(20, "PRESS ANY KEY TO CONTINUE")),
       typed("x", row_starts_with(1, "DO YOU WANT FULL SCREEN? (Y/N)"))});
}
std::vector<Step> to_the_house() {
  return then(to_the_full_screen_question(), {typed("n", picture("1"))});
}

struct Moment {
  const char* name;
  std::vector<Step> steps;
  // The scroll picture a folder, which fails to open once the title has taken its key.
  bool scroll_fails = false;
};

std::vector<Moment> moments() {
  return {
      {"WindowJustOpened", {}},
      {"TitleTune", {waiting_for(picture("intro"))}},
      {"AltEnterAtTheTitle", {pressed(XK_Return, Mod1Mask)}},
      {"TitleKeyWait", to_the_title_key_wait()},
      {"ScrollPicture", then(to_the_title_key_wait(), {typed("x", picture("scroll"))})},
      {"Instructions", then(to_the_title_key_wait(),
                            {typed("x", picture("scroll")),
                             typed("x", row_starts_with(20, "PRESS ANY KEY TO CONTINUE"))})},
      {"FullScreenQuestion", to_the_full_screen_question()},
      {"ErrorBox", then(to_the_title_key_wait(), {typed("x", error_reported())}), true},
      {"CommandLine", to_the_house()},
      {"KeysBeingEchoed", then(to_the_house(), {typed("abcdefghijklmnopqrst")})},
      {"FindTunePlaying",
       then(to_the_house(),
            {typed("open closet\r", row_starts_with(22, "YOU OPEN THE CLOSET AND SEE A BUNG."))})},
      {"EndOfTurnPrompt", then(to_the_house(), {typed("open closet\r", prompt())})},
      {"Inventory",
       then(to_the_house(), {typed("open closet\r", prompt()), typed("x", prompt(false)),
                             pressed(XK_F1, 0, row_starts_with(22, "BUNG, "))})},
      {"Paused", then(to_the_house(), {pressed(XK_s, ControlMask)})},
      {"FullScreen", then(to_the_full_screen_question(), {typed("y", full_screen_picture("1"))})},
      {"WizardCountdown",
       then(to_the_house(),
            {typed("go end\r", row_starts_with(22, "YOU ARE STANDING IN THE CAVERN OF THE")),
             typed("x", row_starts_with(22, "CARCASSES OF SLAIN ICE DWARFS.")),
             typed("x", row_starts_with(22, std::string(40, ' ')))})},
      {"ClosingPrompt",
       then(to_the_house(), {typed("quit\r", row_starts_with(25, "Press any key to continue"))})},
      {"Tomb",
       then(to_the_house(), {typed("open door\r", picture("2")), typed("n\r", picture("3")),
                             typed("e\r", picture("13")), typed("get mushroom\r", prompt()),
                             typed("x", prompt(false)),
                             typed("eat mushroom\r", row_starts_with(23, "YOU DON'T FEEL WELL.")),
                             typed("x", picture("tomb"))})},
  };
}

// The folder of the moment's run, with the binary to start there. Made before any run starts,
// so that no process started meanwhile inherits the copy's descriptor and keeps it from
// starting.
fs::path prepare(const Moment& moment, const fs::path& folder) {
  fs::create_directories(folder);
  if (!moment.scroll_fails) return ADVENTURE_BINARY;
  // A copy, since the game reads the pictures beside the file it was started from.
  for (const auto& entry : fs::directory_iterator{fs::path{ADVENTURE_BINARY}.parent_path()}) {
    if (entry.path().extension() == ".cga") {
      fs::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
  fs::remove(folder / "scroll.cga");
  fs::create_directory(folder / "scroll.cga");
  fs::copy_file(ADVENTURE_BINARY, folder / "adventure");
  return folder / "adventure";
}

// Plays the moment's steps, kills the server and checks how the game ended. Empty when it
// ended as it should, else what went wrong.
std::string lose_the_display_at(const Moment& moment, const fs::path& binary,
                                const fs::path& folder) {
  Player player{binary, folder / "stderr"};
  std::string failure;
  if (!player.start(failure)) return failure;
  for (const Step& step : moment.steps) {
    if (!step.text.empty()) player.desktop().send_text(player.window(), step.text);
    if (step.key != 0) player.desktop().send_key(player.window(), step.key, step.modifiers);
    if (step.sign && !wait_until([&] { return step.sign(player); }, 20s)) {
      const auto screen = player.screen();
      return "never got there, at '" + step.text + "':\n" +
             (screen ? real_testing::text_dump(*screen) : "the window is not 640 x 400");
    }
  }

  const std::string before = player.game().error_output();
  player.kill_the_server();
  const std::optional<int> code = player.game().wait_for_exit(5s);
  const std::string after = player.game().error_output();
  if (!code) return "still running 5 s after the server was killed";
  const std::string said = after.starts_with(before) ? after.substr(before.size()) : after;
  const bool one_line = std::count(said.begin(), said.end(), '\n') == 1 && said.back() == '\n';
  if (*code != 1 || !one_line || said.find("display connection was lost") == std::string::npos) {
    return "exit code " + std::to_string(*code) + ", stderr after the loss:\n" + said;
  }
  return {};
}

TEST(DisplayLoss, AtEveryMomentTheProgramEndsWithCodeOneAndOneLine) {
  const std::vector<Moment> all = moments();
  std::vector<std::string> failures(all.size());
  const fs::path folders =
      fs::temp_directory_path() / ("adventure_display_loss_" + std::to_string(getpid()));
  std::vector<fs::path> binaries;
  for (const Moment& moment : all) binaries.push_back(prepare(moment, folders / moment.name));
  {
    std::vector<std::jthread> runs;
    for (std::size_t i = 0; i < all.size(); ++i) {
      runs.emplace_back([&, i] {
        failures[i] = lose_the_display_at(all[i], binaries[i], folders / all[i].name);
      });
    }
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(failures[i], "") << all[i].name;
  }
  fs::remove_all(folders);
}

}  // namespace
}  // namespace display_loss
