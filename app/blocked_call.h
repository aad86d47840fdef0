#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// What a thread of this process is blocked in, as the kernel shows it: "reading " and the
// file for a read, "opening a file" for an open; nothing when it is in neither, or cannot be
// told. Any thread; reads /proc and never blocks on the thread itself.
std::optional<std::string> blocked_call(pid_t thread);
