#pragma once

#include <chrono>
#include <functional>

namespace real_testing {

// Polls `condition` until it holds; false if it still does not once `timeout` has passed.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

}  // namespace real_testing
