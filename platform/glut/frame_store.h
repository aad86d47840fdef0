#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/screen.h"

namespace platform::glut {

inline constexpr int rgb_bytes_per_pixel = 3;

// The screen as the window shows it: red, green and blue bytes a pixel, top row first.
using RgbFrame = std::array<std::uint8_t, screen_width * screen_height * rgb_bytes_per_pixel>;

// Any thread. Turns colour indices into the four exact colours: black, cyan (0, 170, 170),
// magenta (170, 0, 170) and light grey (170, 170, 170).
void build_rgb_frame(const Frame& pixels, RgbFrame& into);

// The latest frame, handed from the background thread, which builds it, to the main thread,
// which draws it. Every method may be called from any thread and locks only for a copy.
class FrameStore {
 public:
  // Replaces the frame and moves the version on.
  void publish(const RgbFrame& frame);
  // 0 before the first frame; changes with every publish.
  std::uint64_t version() const;
  // Copies the latest frame out and returns its version.
  std::uint64_t copy_latest(RgbFrame& into) const;

 private:
  mutable std::mutex mutex_;
  RgbFrame frame_{};
  std::uint64_t version_ = 0;
};

}  // namespace platform::glut
