#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// How often one thread went to sleep and woke again, per second.
struct ThreadWakeUps {
  std::string thread;
  double per_second = 0;
};

// What a process cost over a span of waiting.
struct WaitCost {
  // The processor time of the whole process (all its threads, user and system) as a
  // percentage of one core; negative if it went away.
  double cpu_share = -1;
  // Each thread's voluntary context switches; the main thread is named "main".
  std::vector<ThreadWakeUps> wake_ups;
};

// Blocks for `span` and returns what the process `pid` cost meanwhile.
WaitCost cost_over(pid_t pid, std::chrono::seconds span);

// The memory the process holds now (VmRSS), in MB; negative if it went away.
double resident_megabytes(pid_t pid);

}  // namespace bench
