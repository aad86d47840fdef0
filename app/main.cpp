#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <variant>

#include "app/blocked_call.h"
#include "game/adventure.h"
#include "platform/background_thread.h"
#include "platform/glut/glut_backend.h"
#include "platform/glut/window.h"
#include "platform/openal/audio_output.h"
#include "platform/runtime.h"

namespace {

// Every runtime call serves the end request within microseconds; only a call blocked in the
// system takes longer.
constexpr auto game_unwind_allowance = std::chrono::milliseconds{500};

// The picture files sit beside the program, whatever folder it was started from.
void enter_program_folder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(program.parent_path(), error);
  if (error)
    std::cerr << "adventure: cannot enter the program's folder: " << error.message() << '\n';
}

// The last resort says so, and what held the game thread if the kernel can tell: a normal end
// prints nothing, so a fault in unwinding shows.
void report_stuck_game_thread(pid_t game_thread) {
  const std::optional<std::string> blocked = blocked_call(game_thread);
  std::cerr << "adventure: the game thread did not unwind within " << game_unwind_allowance.count()
            << " ms" << (blocked ? " (blocked " + *blocked + ")" : std::string{})
            << "; ending anyway" << std::endl;
}

void run_game(platform::Runtime& runtime) {
  try {
    game::run_adventure(runtime);
  } catch (const platform::ProgramEnd&) {
    // The adventure is over, one way or another; the window loop is told next.
  }
}

}  // namespace

int main() {
  auto opened = platform::openal::AudioOutput::open();
  if (const auto* error = std::get_if<platform::openal::AudioOpenError>(&opened)) {
    std::cerr << "adventure: " << platform::openal::describe(*error) << '\n';
    return platform::openal::exit_code(*error);
  }
  auto audio = std::move(std::get<std::unique_ptr<platform::openal::AudioOutput>>(opened));
  enter_program_folder();
  // Connecting to the display before any thread starts lets a missing one end the program
  // at once; the window itself comes last, so the adventure starts before it exists. From
  // here on the display's loss ends the process wherever the threads are.
  platform::glut::open_display();

  platform::glut::WindowLink window;
  platform::glut::GlutBackend backend{window};
  platform::Runtime runtime{backend};
  backend.listen_to(runtime.keys());

  std::promise<void> game_over;
  std::atomic<pid_t> game_thread_id{0};
  std::thread game_thread{[&] {
    // So that the thread can be told apart in /proc and in a debugger.
    pthread_setname_np(pthread_self(), "game");
    game_thread_id = gettid();
    run_game(runtime);
    game_over.set_value();
    window.end_window_loop();
  }};
  platform::BackgroundThread background{
      runtime.screen(), runtime.sound(),
      [&](const platform::Frame& pixels) { window.show_frame(pixels); },
      [&] {
        audio->pump(runtime.sound());
        return audio->sounding();
      }};
  // The window's loop: the main thread is the only one that calls Xlib or GL. The other
  // threads reach it through `window`, whose every request wakes it.
  platform::glut::run_window(window, runtime.keys());

  // The window is closed or the game is over; either way the game thread is to unwind.
  runtime.keys().request_program_end();
  const bool game_unwound =
      game_over.get_future().wait_for(game_unwind_allowance) == std::future_status::ready;
  background.stop();
  audio.reset();
  if (!game_unwound) {
    // The game thread is stuck in the system (a picture file that is a pipe, a stalled
    // network folder) and can't be unwound; the player asked to stop, so the process ends,
    // without the exit handlers that would run under that thread's feet.
    report_stuck_game_thread(game_thread_id);
    std::_Exit(0);
  }
  game_thread.join();
  return 0;
}
