#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "harness/child_process.h"

namespace real_testing {

// An Xvfb server of `width` x `height` at 24 bits on a display number it picks itself, so that
// servers started meanwhile by other tests never collide with it.
class XServer {
 public:
  XServer(int width, int height);
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer();

  // The display's name, once the server takes connections.
  const std::optional<std::string>& display() const { return display_; }
  // Kills the server as a crash would, and waits until it has gone: every client's
  // connection breaks.
  void kill_at_once();

 private:
  std::filesystem::path log_;
  std::unique_ptr<Child> server_;
  std::optional<std::string> display_;
};

}  // namespace real_testing
