/*
 * Starts a program with its standard output discarded and its errors sent to a file, and keeps
 * track of how it ended. Waiting, signalling and destruction go through running(), which collects
 * the exit status once and stores it, so no signal goes to a pid already reaped.
 */
#include "harness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include "harness/wait_until.h"

namespace real_testing {

Child::Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
             const std::filesystem::path& stderr_file, std::optional<int> handed_down)
    : stderr_file_{stderr_file} {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The child finds the descriptor as 3. It is copied before 2 is reopened, which would replace it
  // if it were 2.
  if (handed_down) posix_spawn_file_actions_adddup2(&actions, *handed_down, 3);
  posix_spawn_file_actions_addopen(&actions, 2, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  // A pid_ of -1 makes running() false, which keeps kill() from getting -1 and signalling every
  // process it may reach.
  if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

Child::~Child() {
  if (running()) {
    // SIGKILL can't be caught, so the blocking wait that follows comes to an end and leaves no
    // zombie.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool Child::running() {
  if (pid_ <= 0 || exit_code_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // Exit code 3 stays 3; death by SIGKILL, signal 9, becomes 137.
  exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

std::optional<int> Child::wait_for_exit(std::chrono::milliseconds timeout) {
  wait_until([&] { return !running(); }, timeout);
  return exit_code_;
}

void Child::terminate() {
  if (running()) kill(pid_, SIGTERM);
}

void Child::kill_at_once() {
  if (running()) kill(pid_, SIGKILL);
}

std::string Child::error_output() const {
  std::ifstream file{stderr_file_};
  return {std::istreambuf_iterator<char>{file}, {}};
}

}  // namespace real_testing
