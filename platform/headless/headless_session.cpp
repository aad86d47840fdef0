/*
 * Runs the program on a second thread and passes control back and forth: key presses and clock
 * moves go through `resume`, which blocks until the game parks, ends or exceeds its real-time
 * allowance.
 */
#include "platform/headless/headless_session.h"

#include <stdexcept>

namespace platform::headless {
namespace {
// Real time a game may take between two waits before the driver gives up on it.
constexpr double runaway_seconds = 20;
}  // namespace

HeadlessSession::HeadlessSession(Program program, double start_seconds_since_midnight)
    : backend_{start_seconds_since_midnight}, runtime_{backend_} {
  runtime_.sound().set_recording(true);
  game_thread_ = std::thread{[this, program = std::move(program)] {
    try {
      program(runtime_);
    } catch (const ProgramEnd&) {
    } catch (...) {
      failure_ = std::current_exception();
    }
    // Comes after the handlers, so that `failure_` is set before the driver, taking the same
    // mutex, can learn of the end.
    backend_.mark_finished();
  }};
  resume(backend_.now_seconds());
}

HeadlessSession::~HeadlessSession() {
  if (!finished_) {
    runtime_.keys().request_program_end();
    // Called on the back end directly because `resume` may throw, which a destructor must not do.
    backend_.resume_until(backend_.now_seconds(), runaway_seconds);
  }
  game_thread_.join();
}

void HeadlessSession::type(const Text& keys) {
  for (char key : keys) press(Text(1, key));
}

void HeadlessSession::press(const Text& key_code) {
  runtime_.keys().push(key_code);
  resume(backend_.now_seconds());
}

void HeadlessSession::advance(double seconds) { resume(backend_.now_seconds() + seconds); }

bool HeadlessSession::advance_until(const std::function<bool()>& condition, double max_seconds,
                                    double step_seconds) {
  const double end = backend_.now_seconds() + max_seconds;
  while (!condition()) {
    if (finished_ || backend_.now_seconds() >= end) return false;
    // The last step is cut short: 0.025 seconds in steps of 0.01 stop at 0.01, 0.02 and 0.025, and
    // the condition is tested once more there.
    resume(std::min(end, backend_.now_seconds() + step_seconds));
  }
  return true;
}

void HeadlessSession::rethrow_failure() const {
  if (failure_) std::rethrow_exception(failure_);
}

void HeadlessSession::resume(double limit_seconds) {
  if (finished_) return;
  if (backend_.resume_until(limit_seconds, runaway_seconds)) return;
  if (!backend_.finished()) throw std::runtime_error{"the game ran on without ever waiting"};
  finished_ = true;
  // The failure surfaces in the driver call during which the game ended; later calls return at the
  // top.
  rethrow_failure();
}

}  // namespace platform::headless
