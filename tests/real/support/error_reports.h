#pragma once

#include <string>

namespace real_testing {

// How many run-time errors the game has reported in `output`, its stderr so far: each one
// writes its message there before the box asks.
int error_reports(const std::string& output);

}  // namespace real_testing
