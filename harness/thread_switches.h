#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace real_testing {

// One thread of a process and how often the kernel has switched it out so far: voluntarily
// when it went to sleep, involuntarily when it was pre-empted.
struct ThreadSwitches {
  pid_t thread = 0;
  std::string name;
  long voluntary = 0;
  long involuntary = 0;
};

// The threads of `pid` as /proc shows them now; empty if the process has gone.
std::vector<ThreadSwitches> thread_switches(pid_t pid);

}  // namespace real_testing
