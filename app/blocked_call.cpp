#include "app/blocked_call.h"

#include <sys/syscall.h>

#include <filesystem>
#include <fstream>

std::optional<std::string> blocked_call(pid_t thread) {
  // A thread in a system call shows its number and its arguments in hex; a running one shows
  // "running".
  std::ifstream syscall{"/proc/self/task/" + std::to_string(thread) + "/syscall"};
  long number = -1;
  std::string first_argument;
  if (!(syscall >> number >> first_argument)) return std::nullopt;
  if (number == SYS_read || number == SYS_readv || number == SYS_pread64) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::read_symlink(
        "/proc/self/fd/" + std::to_string(std::stol(first_argument, nullptr, 16)), error);
    return "reading " + (error ? std::string{"a file"} : file.string());
  }
  if (number == SYS_openat || number == SYS_open) return "opening a file";
  return std::nullopt;
}
