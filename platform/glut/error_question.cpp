/*
 * Passes one question at a time between threads under a single mutex. ask() stores it and sleeps;
 * answer() or close() changes the state and wakes it.
 */
#include "platform/glut/error_question.h"

#include <utility>

namespace platform::glut {

ErrorQuestion::ErrorQuestion(std::function<void()> on_asked) : on_asked_{std::move(on_asked)} {}

bool ErrorQuestion::ask(const std::string& message) {
  std::unique_lock lock{mutex_};
  if (closed_) return false;
  question_ = WaitingQuestion{++questions_asked_, message};
  answer_.reset();
  // Unlocked so that the callback may call waiting(). An answer that comes before the wait is
  // still found by its predicate.
  lock.unlock();
  if (on_asked_) on_asked_();
  lock.lock();
  answered_.wait(lock, [&] { return answer_.has_value() || closed_; });
  // Closing overrides a Yes not yet collected.
  const bool go_on = answer_.value_or(false) && !closed_;
  question_.reset();
  answer_.reset();
  return go_on;
}

std::optional<WaitingQuestion> ErrorQuestion::waiting() const {
  std::scoped_lock lock{mutex_};
  if (answer_.has_value() || closed_) return std::nullopt;
  return question_;
}

void ErrorQuestion::answer(bool go_on) {
  {
    std::scoped_lock lock{mutex_};
    // The first answer stands.
    if (!question_ || answer_) return;
    answer_ = go_on;
  }
  answered_.notify_all();
}

void ErrorQuestion::close() {
  {
    std::scoped_lock lock{mutex_};
    closed_ = true;
  }
  answered_.notify_all();
}

}  // namespace platform::glut
