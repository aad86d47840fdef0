#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace real_testing {

// A child process with its stderr in a file, killed if the test leaves it running.
class Child {
 public:
  // `handed_down`, if given, becomes the child's file descriptor 3.
  Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        const std::filesystem::path& stderr_file, std::optional<int> handed_down = std::nullopt);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool running();
  // The exit code (128 + the signal for a killed process), or nothing if still running.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
  void terminate();
  // SIGKILL: the process ends at once, as in a crash.
  void kill_at_once();
  std::string error_output() const;

 private:
  std::filesystem::path stderr_file_;
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
};

}  // namespace real_testing
