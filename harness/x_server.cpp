#include "harness/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <vector>

#include "harness/environment.h"

namespace real_testing {
namespace {

// A log of its own for each server this process starts.
std::filesystem::path next_log() {
  static int started = 0;
  return std::filesystem::temp_directory_path() /
         ("real_tests_xvfb_" + std::to_string(getpid()) + "_" + std::to_string(++started));
}

}  // namespace

// -noreset: the server otherwise resets when its last client leaves, and a test's connection
// made during that reset is refused.
XServer::XServer(int width, int height) : log_{next_log()} {
  std::array<int, 2> pipe_ends{};
  if (pipe2(pipe_ends.data(), O_CLOEXEC) != 0) return;
  server_ = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24",
                               "-nolisten", "tcp", "-noreset"},
      environment_with({}, {"DISPLAY"}), log_, pipe_ends[1]);
  close(pipe_ends[1]);
  // Xvfb writes its display number once it takes connections.
  pollfd ready{pipe_ends[0], POLLIN, 0};
  std::string number;
  char digit = 0;
  while (poll(&ready, 1, 10000) == 1 && read(pipe_ends[0], &digit, 1) == 1 && digit != '\n') {
    number += digit;
  }
  close(pipe_ends[0]);
  if (!number.empty() && server_->running()) display_ = ":" + number;
}

void XServer::kill_at_once() {
  using namespace std::chrono_literals;
  if (!server_) return;
  server_->kill_at_once();
  server_->wait_for_exit(5s);
}

XServer::~XServer() {
  using namespace std::chrono_literals;
  if (server_) {
    server_->terminate();
    server_->wait_for_exit(5s);
  }
  std::filesystem::remove(log_);
}

}  // namespace real_testing
