/*
 * Takes a snapshot of a process's threads by walking its task directory in /proc and reading each
 * thread's name and counters from the text files there.
 */
#include "harness/thread_switches.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace real_testing {
namespace {

namespace fs = std::filesystem;

long field_of(const fs::path& status, std::string_view field) {
  std::ifstream lines{status};
  for (std::string line; std::getline(lines, line);) {
    // Matching at the line's start keeps "voluntary_ctxt_switches:" from taking the "nonvoluntary"
    // line.
    if (line.starts_with(field)) return std::stol(line.substr(field.size()));
  }
  // Also the result when the thread ended after it was listed and its file cannot be opened.
  return 0;
}

}  // namespace

std::vector<ThreadSwitches> thread_switches(pid_t pid) {
  std::vector<ThreadSwitches> threads;
  std::error_code error;
  for (const auto& task : fs::directory_iterator{"/proc/" + std::to_string(pid) + "/task", error}) {
    ThreadSwitches thread;
    thread.thread = static_cast<pid_t>(std::stol(task.path().filename().string()));
    std::getline(std::ifstream{task.path() / "comm"}, thread.name);
    thread.voluntary = field_of(task.path() / "status", "voluntary_ctxt_switches:");
    thread.involuntary = field_of(task.path() / "status", "nonvoluntary_ctxt_switches:");
    threads.push_back(std::move(thread));
  }
  return threads;
}

}  // namespace real_testing
