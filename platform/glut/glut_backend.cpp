/*
 * Answers time requests from the system clocks and passes idling on to the key buffer, questions
 * and full-screen requests to the window link. `listen_to` must come before the first `idle`,
 * which goes through the pointer it stores.
 */
#include "platform/glut/glut_backend.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace platform::glut {

GlutBackend::GlutBackend(WindowLink& window) : window_{window} {}

double GlutBackend::now_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double GlutBackend::seconds_since_midnight() {
  const auto now = std::chrono::system_clock::now();
  // Rounded down, so the fraction added back below is never negative and stays under one second.
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t calendar_time = std::chrono::system_clock::to_time_t(whole_seconds);
  std::tm local{};
  localtime_r(&calendar_time, &local);
  const double fraction = std::chrono::duration<double>(now - whole_seconds).count();
  // A local time of 13:30:15.25 gives 46800 + 1800 + 15 + 0.25 = 48615.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void GlutBackend::idle(double max_seconds) {
  keys_->wait(std::chrono::duration<double>(max_seconds));
}

bool GlutBackend::ask_continue(const std::string& message) {
  std::cerr << message << std::endl;
  return window_.error_question().ask(message);
}

void GlutBackend::request_full_screen() {
  window_.request_full_screen();
}

}  // namespace platform::glut
