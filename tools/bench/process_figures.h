#pragma once

#include <sys/types.h>

#include <chrono>

namespace bench {

// Blocks for `span` and returns the processor time the whole process `pid` (all its threads,
// user and system) used meanwhile, as a percentage of one core; negative if it went away.
double cpu_share_over(pid_t pid, std::chrono::seconds span);

// The memory the process holds now (VmRSS), in MB; negative if it went away.
double resident_megabytes(pid_t pid);

}  // namespace bench
