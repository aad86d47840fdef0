#pragma once

#include <functional>
#include <source_location>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/interval_timer.h"
#include "platform/key_buffer.h"
#include "platform/music.h"
#include "platform/picture_buffer.h"
#include "platform/screen.h"
#include "platform/sound_queue.h"
#include "platform/text.h"

namespace platform {

// Thrown on the game thread to unwind it when the program ends: after the closing prompt,
// when the window is closed, on Ctrl+Break, or when the player stops after a run-time error.
struct ProgramEnd {};

using Handler = std::function<void()>;
using Where = std::source_location;

// The runtime the game stands on. Owned and called by the game thread only, except for the
// accessors at the end, which back ends use from their own threads.
//
// Every service ends by serving pending events (check_statement_events), so a handler may
// run nested inside any call, and a handler's move may unwind out of it. A failing call is
// reported as a run-time error with the game's source line (`where`); when the player goes
// on, the call returns having changed nothing.
class Runtime {
 public:
  explicit Runtime(Backend& backend);

  // Screen. Only mode 1, the four-colour screen, exists.
  void set_screen_mode(int mode, Where where = Where::current());
  void clear_screen(Where where = Where::current());
  void move_text_cursor(int row, int column, Where where = Where::current());
  void print_text(const Text& text, bool end_line = true, Where where = Where::current());
  void fill_box(int x1, int y1, int x2, int y2, int colour, Where where = Where::current());
  void capture_picture(int x1, int y1, int x2, int y2, PictureBuffer& buffer,
                       Where where = Where::current());
  void draw_picture(int x, int y, const PictureBuffer& buffer, Where where = Where::current());
  void set_full_screen(Where where = Where::current());

  // Keyboard. `read_key` never waits for a key: an empty read is a poll inside a wait, so it
  // sleeps until something could change what the game sees next — a key, an F1 press, Pause,
  // the end request, the timer's next tick or the clock's next step — and returns empty.
  Text read_key(Where where = Where::current());
  // Gives F1 its handler and forgets counted presses; keeps the trap on or off.
  void set_key_trap(Handler handler);
  void set_key_trap_state(bool on);

  // Clock. Seconds since midnight in steps of 1/18.2 s. A read returns at once, wherever it
  // comes from: a wait's start, a frame's stamp.
  float read_timer_seconds();
  // A wait's poll of the clock. When the clock still shows what the read or poll before
  // returned, it sleeps until the clock's next step, or until a key, F1, Pause, the end
  // request or the timer's next tick wakes it, and returns the clock then (the same step when
  // woken early); when the clock has moved on since, it returns at once. A loop that polls
  // therefore sleeps a clock step a pass, however many statements it polls from.
  float poll_timer_seconds();
  // The one interval timer: its interval and handler, then on or off.
  void set_timer_trap(double interval_seconds, Handler handler);
  void set_timer_trap_state(bool on);

  // Sound. A foreground string waits 95 % of what is left to play, its own notes and the
  // sound queued before it, less 250 ms, asleep but for the events it serves; from the run's
  // first "MB" on, every string only queues.
  void play_music_string(const Text& music, Where where = Where::current());
  // A tone of `clock_ticks` of 1/18.2 s, cut to whole periods of its wave. In the foreground
  // it waits 95 % of its own length less 250 ms, never for the sound queued before it, so the
  // game's tones (three ticks at most) never hold the game; in the background it only queues.
  void play_tone(double hertz, double clock_ticks, Where where = Where::current());
  const MusicState& music_state() const { return music_; }

  // File number 1.
  void open_file(const Text& name, Where where = Where::current());
  void read_file_data(std::span<std::uint8_t> into, Where where = Where::current());
  void close_files();
  // Closes every open file and serves no events: for a routine that an unwinding move or
  // program end abandons, so the file is not left open behind it.
  void abandon_files();

  // (seed * 16598013 + 12820163) mod 2^24, as a share of 2^24.
  float generate_random_number();

  // Closes the files, prompts on row 25, drops waiting keys, sleeps until a new key without
  // serving events and ends the program.
  [[noreturn]] void end_program();

  // Holds the program while Pause holds, then serves counted F1 presses, one at a time, then
  // a due tick, each handler nested.
  void check_statement_events();

  // For back ends and tests, from any thread.
  FourColourScreen& screen() { return screen_; }
  KeyBuffer& keys() { return keys_; }
  SoundQueue& sound() { return sound_; }

 private:
  void report_error(ErrorCode code, Where where);
  double clock_ticks();
  // Steady seconds at which the clock shows its next step.
  double next_clock_step();
  // Steady seconds at which the timer's next tick can be served; infinity if none can.
  double next_servable_tick();
  // Sleeps until `steady_seconds` or until the key buffer has news.
  void sleep_until(double steady_seconds);
  void wait_until(double steady_seconds);
  void hold_for_pause();

  Backend& backend_;
  FourColourScreen screen_;
  KeyBuffer keys_;
  SoundQueue sound_;
  GameFile file_;
  IntervalTimer timer_;
  MusicState music_;

  Handler key_handler_;
  Handler timer_handler_;
  // A handler counts as running until it returns; one left by a move counts as running until
  // its trap is set again, which keeps it quiet meanwhile.
  bool key_handler_running_ = false;
  bool timer_handler_running_ = false;
  bool key_trap_on_ = false;

  // What the clock showed at the last read or poll, for the next poll to wait past.
  double last_clock_ticks_ = -1;

  std::uint32_t random_seed_ = 327680;
};

}  // namespace platform
