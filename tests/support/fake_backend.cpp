#include "support/fake_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace testing_support {
namespace {

constexpr double seconds_per_day = 86400;
// Reads without an idle between them that only a spinning game makes: of the time of day,
// which the game reads only to wait on it, and of the steady clock, which every step reads.
constexpr int spinning_time_of_day_reads = 10000;
constexpr int spinning_steady_reads = 1000000;
constexpr double typing_interval = 0.001;

double real_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FakeBackend::FakeBackend(Options options) : options_{options}, real_start_{real_seconds()} {}

double FakeBackend::now_seconds() {
  if (++steady_reads_since_idle_ > spinning_steady_reads) throw Spinning{};
  if (on_clock_read_) on_clock_read_();
  return now();
}

double FakeBackend::seconds_since_midnight() {
  if (++time_of_day_reads_since_idle_ > spinning_time_of_day_reads) throw Spinning{};
  return std::fmod(options_.start_of_day + now(), seconds_per_day);
}

void FakeBackend::idle(double max_seconds) {
  ++idles_;
  time_of_day_reads_since_idle_ = 0;
  steady_reads_since_idle_ = 0;
  const double seconds = std::min({max_seconds, options_.longest_idle, until_next_key()});
  if (options_.real_time_slowdown == 0) {
    now_ += seconds;
  } else {
    keys_->wait(std::chrono::duration<double>(seconds * options_.real_time_slowdown));
  }
  if (now() > options_.end_seconds) throw OutOfTime{};
  type_due_key();
  if (on_idle_) on_idle_();
}

bool FakeBackend::ask_continue(const std::string& message) {
  error_messages_.push_back(message);
  return options_.continue_after_error;
}

double FakeBackend::now() const {
  if (options_.real_time_slowdown == 0) return now_;
  return now_ + (real_seconds() - real_start_) / options_.real_time_slowdown;
}

double FakeBackend::until_next_key() const {
  double until = forever;
  for (const auto& [seconds, keys] : scripted_keys_) {
    if (!keys.empty()) until = std::min(until, std::max(seconds - now(), typing_interval));
  }
  return until;
}

// One key per idle, as a typist would: the key buffer holds only fifteen.
void FakeBackend::type_due_key() {
  for (auto& [seconds, keys] : scripted_keys_) {
    if (seconds > now() || keys.empty()) continue;
    keys_->push(std::string(1, keys.front()));
    keys.erase(0, 1);
    return;
  }
}

}  // namespace testing_support
