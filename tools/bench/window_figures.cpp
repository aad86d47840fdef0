// Figures of the window side: how long the background thread takes to build one frame, how
// long the real program takes from its start to its first picture on screen under Xvfb, and
// how much memory and processor time it holds once it is up.
// Usage: window_figures [path to the adventure binary] [trials, default 10]
// Needs Xvfb on the PATH; sound goes to OpenAL Soft's null back end.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/glut/frame_store.h"
#include "platform/screen.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Two measurements run one after the other: frame building is timed inside this process, and
// start-up is timed on a child program observed only from outside, through an X connection, /proc
// and its exit status. One private X server serves all the trials. Each trial waits until no
// titled window is left, spawns the program, polls for its window and then for a cyan pixel,
// samples memory and processor time, and asks the window to close. Figures gather in one vector
// per quantity and are printed after the last trial; a trial whose window never appears adds none.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: of 4 figures, index 2, the third smallest.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void print_spread(const char* what, const char* unit, std::vector<double> values) {
  // front() and back() below need at least one figure.
  if (values.empty()) {
    std::printf("%s: no figures\n", what);
    return;
  }
  std::sort(values.begin(), values.end());
  std::printf("%s: min %.3f  median %.3f  max %.3f %s (%zu runs)\n", what, values.front(),
              median(values), values.back(), unit, values.size());
}

// The background thread's work for one changed screen: the copy, the colours, the hand-over.
void frame_build_figures() {
  platform::FourColourScreen screen;
  screen.set_mode();
  // Four bands of 80 pixels, so that all four colours occur: colour 2, for instance, runs from x =
  // 160 to 239.
  for (int colour = 0; colour < 4; ++colour) {
    screen.fill_box(colour * 80, 0, colour * 80 + 79, 165, colour);
  }
  screen.print("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", true);
  platform::glut::FrameStore frames;
  // Allocated once, outside the timed part, and reused by each round.
  auto frame = std::make_unique<platform::glut::RgbFrame>();
  constexpr int rounds = 2000;
  std::vector<double> microseconds;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    platform::glut::build_rgb_frame(screen.snapshot(), *frame);
    frames.publish(*frame);
    // The clock is read before push_back runs, so growth of the vector is not counted in the
    // figure.
    microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  print_spread("build one frame (snapshot, colours, hand-over)", "us", microseconds);
}

// Starts arguments[0], searched for on the PATH when it holds no slash, and returns its pid, or -1
// when posix_spawnp reports an error. The child gets this process's environment plus `extra`.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text{*variable};
    // These two are dropped rather than overridden: with a name listed twice, the child could pick
    // up the inherited value.
    if (!text.starts_with("DISPLAY=") && !text.starts_with("ALSOFT_DRIVERS=")) {
      environment.push_back(text);
    }
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  // The pointers borrow from the strings in `arguments` and `environment`. Both must stay
  // unchanged until the spawn call, since a growing vector would move its strings.
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's own output must not mix with the figures on standard output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Polls each millisecond instead of blocking, so that the timeout can be kept. A normal exit gives
// its code, death by a signal 128 plus the signal's number (SIGTERM, 15, gives 143), and no exit
// seen by the deadline gives nullopt.
std::optional<int> wait_for_exit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

void end(pid_t pid) {
  if (!wait_for_exit(pid, 0ms)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

// Xlib's default handler ends the process on an error. A window may vanish between being listed
// and being queried; with this handler the query merely reports failure to its caller.
int ignore_x_errors(Display*, XErrorEvent*) {
  return 0;
}

// Looks only at the root's direct children. That is enough on a private server without a window
// manager, which could otherwise wrap the program's window in a frame of its own.
std::optional<Window> titled_window(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::optional<Window> found;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return found;
  }
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    char* name = nullptr;
    // XFetchName comes last because it allocates the name; it runs only for a viewable window, and
    // the name is freed when it succeeds.
    if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
        attributes.map_state == IsViewable && XFetchName(display, children[i], &name) != 0) {
      found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool shows_cyan(Display* display, Window window) {
  // A small patch well inside the window: only it has to be on the screen.
  XImage* image = XGetImage(display, window, 100, 100, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  // Testing through the masks makes this independent of the channel order. With red in the high
  // byte, 0x00AAAA passes, while black and white both fail.
  const bool cyan = (pixel & image->red_mask) == 0 && (pixel & image->green_mask) != 0 &&
                    (pixel & image->blue_mask) != 0;
  XDestroyImage(image);
  return cyan;
}

long resident_kilobytes(pid_t pid) {
  std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

double cpu_seconds(pid_t pid) {
  std::ifstream stat{"/proc/" + std::to_string(pid) + "/stat"};
  std::string text{std::istreambuf_iterator<char>{stat}, {}};
  std::istringstream fields{text.substr(text.rfind(')') + 2)};
  std::vector<std::string> values{std::istream_iterator<std::string>{fields}, {}};
  // utime and stime are fields 14 and 15; the state, field 3, comes first here.
  if (values.size() < 13) return 0;
  // Field 14 lands at index 14 - 3 = 11 and field 15 at 12. The sum is in clock ticks: at 100
  // ticks a second, 250 ticks are 2.5 s.
  return static_cast<double>(std::atol(values[11].c_str()) + std::atol(values[12].c_str())) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Sends the request a window manager would send when the user closes the window, so the program
// can shut down by itself.
void send_close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &event);
  // Xlib buffers requests, and the caller next waits for the exit without touching the display, so
  // the event has to be pushed out here.
  XFlush(display);
}

// A folder holding a copy of the program and an intro picture of plain cyan, so the first
// picture on screen can be told from the black window before it.
fs::path prepare_folder(const fs::path& binary) {
  const fs::path folder =
      fs::temp_directory_path() / ("window_figures_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(binary, folder / "adventure");
  std::ofstream picture{folder / "intro.cga", std::ios::binary};
  // 640 bits (320 pixels) by 200 rows, every pixel colour 1.
  const std::string header{'\x80', '\x02', '\xc8', '\x00'};
  // At 2 bits a pixel a row takes 80 bytes, and 0x55 is binary 01 01 01 01, four pixels of colour
  // 1. The header holds 640 (0x0280) and 200 (0x00C8), low byte first.
  constexpr std::size_t picture_bytes = 80 * 200;
  picture << header << std::string(picture_bytes, '\x55');
  return folder;
}

void start_up_figures(const fs::path& binary, int trials) {
  std::optional<pid_t> server;
  std::string display_name;
  for (int number = 120; number < 160 && !server; ++number) {
    // A lock file means that a server has claimed this number, so the next one is tried.
    if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
    display_name = ":" + std::to_string(number);
    const pid_t pid =
        spawn({"Xvfb", display_name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
    for (int attempt = 0; attempt < 500 && !server && !wait_for_exit(pid, 0ms); ++attempt) {
      // A connection that opens shows that the display accepts clients; the one used for measuring
      // is opened after the search.
      if (Display* probe = XOpenDisplay(display_name.c_str())) {
        XCloseDisplay(probe);
        server = pid;
      }
      std::this_thread::sleep_for(10ms);
    }
    if (!server) end(pid);
  }
  if (!server) {
    std::printf("start-up: no Xvfb server\n");
    return;
  }
  XSetErrorHandler(ignore_x_errors);
  Display* display = XOpenDisplay(display_name.c_str());
  const fs::path folder = prepare_folder(binary);

  std::vector<double> to_window;
  std::vector<double> to_picture;
  std::vector<double> resident_megabytes;
  std::vector<double> idle_cpu_percent;
  std::vector<double> to_exit_after_close;
  for (int trial = 0; trial < trials; ++trial) {
    while (titled_window(display)) std::this_thread::sleep_for(5ms);
    // Taken before the spawn, so creating the process counts towards both start-up figures.
    const auto start = Clock::now();
    const pid_t adventure = spawn({(folder / "adventure").string()},
                                  {"DISPLAY=" + display_name, "ALSOFT_DRIVERS=null"});
    std::optional<Window> window;
    while (!window && Clock::now() - start < 10s) window = titled_window(display);
    if (!window) {
      end(adventure);
      continue;
    }
    to_window.push_back(Milliseconds(Clock::now() - start).count());
    // The 10 s limit runs from the start of the trial, not from the window: a window that took 4 s
    // leaves 6 s for the picture.
    while (!shows_cyan(display, *window) && Clock::now() - start < 10s) {
      std::this_thread::sleep_for(200us);
    }
    to_picture.push_back(Milliseconds(Clock::now() - start).count());

    std::this_thread::sleep_for(1s);
    resident_megabytes.push_back(static_cast<double>(resident_kilobytes(adventure)) / 1024.0);
    const double cpu_before = cpu_seconds(adventure);
    const auto idle_start = Clock::now();
    std::this_thread::sleep_for(2s);
    // The sleep may overrun its 2 s, so the share is taken over the time that really passed: 0.05
    // s of processor time in 2 s is 2.5%.
    const double idle_seconds = std::chrono::duration<double>(Clock::now() - idle_start).count();
    idle_cpu_percent.push_back(100.0 * (cpu_seconds(adventure) - cpu_before) / idle_seconds);

    const auto close_start = Clock::now();
    send_close(display, *window);
    // An empty optional does not equal 0, so a timeout, a non-zero code and death by a signal all
    // leave this figure out.
    if (wait_for_exit(adventure, 5s) == 0) {
      to_exit_after_close.push_back(Milliseconds(Clock::now() - close_start).count());
    }
    end(adventure);
  }
  print_spread("start to window mapped", "ms", to_window);
  print_spread("start to first picture on screen", "ms", to_picture);
  print_spread("resident memory (VmRSS) 1 s after the first picture", "MB", resident_megabytes);
  print_spread("processor time on the title screen", "% of one core", idle_cpu_percent);
  print_spread("window closed to exit code 0", "ms", to_exit_after_close);

  // Closed while the server still runs, because Xlib treats a lost connection as fatal.
  XCloseDisplay(display);
  fs::remove_all(folder);
  // SIGTERM lets the server remove its lock file, which the number search above looks for.
  kill(*server, SIGTERM);
  wait_for_exit(*server, 5s);
  end(*server);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path binary = argc > 1 ? fs::path{argv[1]} : fs::path{ADVENTURE_BINARY};
  // Text that is no number gives 0 trials, and each start-up line then reads "no figures".
  const int trials = argc > 2 ? std::atoi(argv[2]) : 10;
  // Needs no X server, so its line is printed even when none can be started.
  frame_build_figures();
  start_up_figures(binary, trials);
  return 0;
}
