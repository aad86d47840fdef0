#include "tools/bench/process_figures.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/thread_switches.h"

namespace bench {
namespace {

// utime + stime of /proc/PID/stat, in clock ticks.
std::optional<long long> cpu_ticks(pid_t pid) {
  std::ifstream stat{"/proc/" + std::to_string(pid) + "/stat"};
  const std::string text{std::istreambuf_iterator<char>{stat}, {}};
  // The command name, in parentheses, may hold blanks: the fields are counted after it.
  const auto name_end = text.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields{text.substr(name_end + 2)};
  const std::vector<std::string> values{std::istream_iterator<std::string>{fields}, {}};
  // Fields 14 and 15 of the file; the first one after the name is field 3.
  constexpr std::size_t utime = 14 - 3;
  constexpr std::size_t stime = 15 - 3;
  if (values.size() <= stime) return std::nullopt;
  return std::stoll(values[utime]) + std::stoll(values[stime]);
}

}  // namespace

WaitCost cost_over(pid_t pid, std::chrono::seconds span) {
  using Clock = std::chrono::steady_clock;
  const auto before = cpu_ticks(pid);
  const auto threads_before = real_testing::thread_switches(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(span);
  const auto after = cpu_ticks(pid);
  const auto threads_after = real_testing::thread_switches(pid);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  WaitCost cost;
  if (!before || !after) return cost;
  const double ticks_per_second = static_cast<double>(sysconf(_SC_CLK_TCK));
  cost.cpu_share = 100.0 * static_cast<double>(*after - *before) / ticks_per_second / seconds;
  std::map<pid_t, long> switches_before;
  for (const auto& thread : threads_before) switches_before[thread.thread] = thread.voluntary;
  for (const auto& thread : threads_after) {
    // A thread born during the span is left out: its count did not start with the span.
    const auto was = switches_before.find(thread.thread);
    if (was == switches_before.end()) continue;
    cost.wake_ups.push_back({thread.thread == pid ? "main" : thread.name,
                             static_cast<double>(thread.voluntary - was->second) / seconds});
  }
  return cost;
}

double resident_megabytes(pid_t pid) {
  std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

}  // namespace bench
