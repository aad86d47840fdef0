#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace real_testing {

// How many connections process `pid` holds to the X server of `display` (":N"): its sockets
// whose other end is the server's end of /tmp/.X11-unix/XN, by path or abstract name, as the
// kernel's socket table tells. Nothing when that table cannot be read.
std::optional<int> display_connections(pid_t pid, const std::string& display);

}  // namespace real_testing
