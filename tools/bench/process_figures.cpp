#include "tools/bench/process_figures.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

double cpu_share_over(pid_t pid, std::chrono::seconds span) {
  using Clock = std::chrono::steady_clock;
  const auto before = cpu_ticks(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(span);
  const auto after = cpu_ticks(pid);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!before || !after) return -1;
  const double ticks_per_second = static_cast<double>(sysconf(_SC_CLK_TCK));
  return 100.0 * static_cast<double>(*after - *before) / ticks_per_second / seconds;
}

double resident_megabytes(pid_t pid) {
  std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

}  // namespace bench
