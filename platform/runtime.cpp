#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

constexpr double clock_ticks_per_second = 18.2;
// Sleeping a microsecond past a step's boundary makes sure the clock, computed in floating
// point, shows the new step when the sleep ends.
constexpr double clock_step_margin_seconds = 1e-6;
constexpr double forever = std::numeric_limits<double>::infinity();
constexpr double foreground_share = 0.95;
constexpr double foreground_allowance_seconds = 0.25;

std::string error_message(ErrorCode code, const Where& where) {
  return "Unhandled Error #" + std::to_string(static_cast<int>(code)) +
         "\nLine: " + std::to_string(where.line()) + " (" + where.file_name() + ")\n" +
         error_text(code) + "\nContinue?";
}

}  // namespace

Runtime::Runtime(Backend& backend) : backend_{backend} {}

void Runtime::set_screen_mode(int mode, Where where) {
  if (mode == 1) {
    screen_.set_mode();
  } else {
    report_error(ErrorCode::illegal_function_call, where);
  }
  check_statement_events();
}

void Runtime::clear_screen(Where) {
  screen_.clear();
  check_statement_events();
}

void Runtime::move_text_cursor(int row, int column, Where where) {
  if (!screen_.move_text_cursor(row, column)) {
    report_error(ErrorCode::illegal_function_call, where);
  }
  check_statement_events();
}

void Runtime::print_text(const Text& text, bool end_line, Where) {
  screen_.print(text, end_line);
  check_statement_events();
}

void Runtime::fill_box(int x1, int y1, int x2, int y2, int colour, Where) {
  screen_.fill_box(x1, y1, x2, y2, colour);
  check_statement_events();
}

void Runtime::capture_picture(int x1, int y1, int x2, int y2, PictureBuffer& buffer, Where where) {
  if (!screen_.capture_picture(x1, y1, x2, y2, buffer)) {
    report_error(ErrorCode::illegal_function_call, where);
  }
  check_statement_events();
}

void Runtime::draw_picture(int x, int y, const PictureBuffer& buffer, Where where) {
  if (!screen_.draw_picture(x, y, buffer)) {
    report_error(ErrorCode::illegal_function_call, where);
  }
  check_statement_events();
}

void Runtime::set_full_screen(Where) {
  backend_.request_full_screen();
  check_statement_events();
}

Text Runtime::read_key(Where) {
  Text key_code = keys_.pop();
  if (key_code.empty()) {
    sleep_until(std::min(next_clock_step(), next_servable_tick()));
    // What woke the sleep is served as the game's next poll would serve it: events first,
    // which may take the key themselves, then the key. Left for that poll, a key would wait
    // behind any clock poll the game makes first, which sleeps on to the next step.
    check_statement_events();
    key_code = keys_.pop();
  }
  check_statement_events();
  return key_code;
}

void Runtime::set_key_trap(Handler handler) {
  key_handler_ = std::move(handler);
  key_handler_running_ = false;
  keys_.forget_f1_presses();
  check_statement_events();
}

void Runtime::set_key_trap_state(bool on) {
  key_trap_on_ = on;
  keys_.set_f1_trapped(on);
  check_statement_events();
}

float Runtime::read_timer_seconds() {
  last_clock_ticks_ = clock_ticks();
  const auto seconds = static_cast<float>(last_clock_ticks_ / clock_ticks_per_second);
  check_statement_events();
  return seconds;
}

float Runtime::poll_timer_seconds() {
  if (clock_ticks() == last_clock_ticks_) {
    sleep_until(std::min(next_clock_step(), next_servable_tick()));
  }
  return read_timer_seconds();
}

void Runtime::set_timer_trap(double interval_seconds, Handler handler) {
  timer_.set(interval_seconds, backend_.now_seconds());
  timer_handler_ = std::move(handler);
  timer_handler_running_ = false;
  check_statement_events();
}

void Runtime::set_timer_trap_state(bool on) {
  if (on) {
    timer_.switch_on(backend_.now_seconds());
  } else {
    timer_.switch_off();
  }
  check_statement_events();
}

void Runtime::play_music_string(const Text& music, Where where) {
  MusicState state = music_;
  const auto notes = parse_music_string(music, state);
  if (!notes) {
    report_error(ErrorCode::illegal_function_call, where);
    check_statement_events();
    return;
  }
  music_ = state;
  const double now = backend_.now_seconds();
  for (const Note& note : *notes) sound_.enqueue(note, now);
  if (!music_.background) {
    const double queued = sound_.queued_until() - now;
    const double hold = foreground_share * queued - foreground_allowance_seconds;
    if (hold > 0) wait_until(now + hold);
  }
  check_statement_events();
}

void Runtime::play_tone(double hertz, double clock_ticks, Where where) {
  if (!(hertz > 0) || hertz > 32767 || !(clock_ticks >= 0)) {
    report_error(ErrorCode::illegal_function_call, where);
    check_statement_events();
    return;
  }
  const Note tone = make_tone(hertz, clock_ticks / clock_ticks_per_second, music_.volume);
  const double now = backend_.now_seconds();
  sound_.enqueue(tone, now);
  // A tone holds the game for its own length only, never for the sound queued before it: the
  // growl's thirty tones queue one behind the other, and the wizard's beep behind a tune,
  // without holding the game.
  const double hold = foreground_share * tone.seconds() - foreground_allowance_seconds;
  if (!music_.background && hold > 0) wait_until(now + hold);
  check_statement_events();
}

void Runtime::open_file(const Text& name, Where where) {
  const ErrorCode code = file_.open(name);
  if (code != ErrorCode::none) report_error(code, where);
  check_statement_events();
}

void Runtime::read_file_data(std::span<std::uint8_t> into, Where where) {
  const ErrorCode code = file_.read(into);
  if (code != ErrorCode::none) report_error(code, where);
  check_statement_events();
}

void Runtime::close_files() {
  file_.close();
  check_statement_events();
}

void Runtime::abandon_files() {
  file_.close();
}

float Runtime::generate_random_number() {
  constexpr std::uint64_t modulus = 1U << 24U;
  random_seed_ =
      static_cast<std::uint32_t>((std::uint64_t{random_seed_} * 16598013U + 12820163U) % modulus);
  return static_cast<float>(random_seed_) / static_cast<float>(modulus);
}

void Runtime::end_program() {
  file_.close();
  screen_.fill_box(0, (text_rows - 1) * 8, screen_width - 1, screen_height - 1, 0);
  screen_.move_text_cursor(text_rows, 1);
  screen_.print("Press any key to continue", false);
  keys_.clear();
  for (;;) {
    keys_.mark_arrivals_seen();
    if (!keys_.pop().empty() || keys_.program_end_requested()) throw ProgramEnd{};
    sleep_until(forever);
  }
}

void Runtime::check_statement_events() {
  // What arrives from here on is news to the next sleep; what waits now is served now.
  keys_.mark_arrivals_seen();
  if (keys_.program_end_requested()) throw ProgramEnd{};
  if (keys_.pause_held()) hold_for_pause();
  while (key_trap_on_ && key_handler_ && !key_handler_running_ && keys_.take_f1_press()) {
    key_handler_running_ = true;
    key_handler_();
    key_handler_running_ = false;
  }
  timer_.update(backend_.now_seconds(), timer_handler_running_);
  if (timer_handler_ && !timer_handler_running_ && timer_.take_due()) {
    timer_handler_running_ = true;
    timer_handler_();
    timer_handler_running_ = false;
  }
}

void Runtime::report_error(ErrorCode code, Where where) {
  if (!backend_.ask_continue(error_message(code, where))) throw ProgramEnd{};
}

double Runtime::clock_ticks() {
  return std::floor(backend_.seconds_since_midnight() * clock_ticks_per_second);
}

double Runtime::next_clock_step() {
  const double seconds_of_day = backend_.seconds_since_midnight();
  const double now = backend_.now_seconds();
  const double next_step =
      (std::floor(seconds_of_day * clock_ticks_per_second) + 1) / clock_ticks_per_second;
  return now + (next_step - seconds_of_day) + clock_step_margin_seconds;
}

double Runtime::next_servable_tick() {
  // A running handler holds ticks back; waking for them would only spin.
  if (!timer_handler_ || timer_handler_running_) return forever;
  return timer_.next_due_seconds();
}

void Runtime::sleep_until(double steady_seconds) {
  // Back ends may return early; only the deadline or news ends the sleep.
  for (double now = backend_.now_seconds(); now < steady_seconds && !keys_.has_news();
       now = backend_.now_seconds()) {
    backend_.idle(steady_seconds - now);
  }
}

void Runtime::wait_until(double steady_seconds) {
  while (backend_.now_seconds() < steady_seconds) {
    sleep_until(std::min(steady_seconds, next_servable_tick()));
    check_statement_events();
  }
}

// Events stay unserved while the pause holds; only the end request cuts it short.
void Runtime::hold_for_pause() {
  for (;;) {
    keys_.mark_arrivals_seen();
    if (keys_.program_end_requested()) throw ProgramEnd{};
    if (!keys_.pause_held()) return;
    sleep_until(forever);
  }
}

}  // namespace platform
