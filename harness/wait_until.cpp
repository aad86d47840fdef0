/*
 * Tests the condition before the clock, so it runs at least once even with a zero timeout, then
 * sleeps 20 ms between tries.
 */
#include "harness/wait_until.h"

#include <thread>

namespace real_testing {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace real_testing
