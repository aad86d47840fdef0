#include "platform/glut/wake_descriptor.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform::glut {

WakeDescriptor::WakeDescriptor() : descriptor_{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)} {
  if (descriptor_ >= 0) return;
  std::perror("adventure: window failure: no wake descriptor");
  // The audio device's threads may be running: no exit handlers under their feet.
  std::_Exit(1);
}

WakeDescriptor::~WakeDescriptor() {
  close(descriptor_);
}

void WakeDescriptor::wake() {
  const std::uint64_t one = 1;
  // Only a counter at its limit refuses the write, and such a counter is readable already.
  [[maybe_unused]] const ssize_t written = write(descriptor_, &one, sizeof one);
}

void WakeDescriptor::clear() {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t got = read(descriptor_, &count, sizeof count);
}

}  // namespace platform::glut
