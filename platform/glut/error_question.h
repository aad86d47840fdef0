#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace platform::glut {

// One run-time error question as the window shows it; `number` tells two questions with the
// same message apart.
struct WaitingQuestion {
  std::uint64_t number = 0;
  std::string message;
};

// The run-time error question between the game thread, which asks and waits, and the main
// thread, which shows the box and takes the answer.
class ErrorQuestion {
 public:
  // `on_asked` runs on the asking thread, without the question's lock, once a question waits.
  explicit ErrorQuestion(std::function<void()> on_asked);

  // Game thread. Blocks until the main thread answers: true to go on. Answers false at once
  // once the window is gone.
  bool ask(const std::string& message);
  // Any thread. The question waiting for an answer, if any.
  std::optional<WaitingQuestion> waiting() const;
  // Main thread. Answers the waiting question, if any, and wakes the game thread.
  void answer(bool go_on);
  // Main thread, when the window goes: the waiting question and every later one are answered
  // with No.
  void close();

 private:
  std::function<void()> on_asked_;
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<WaitingQuestion> question_;
  std::optional<bool> answer_;
  std::uint64_t questions_asked_ = 0;
  bool closed_ = false;
};

}  // namespace platform::glut
