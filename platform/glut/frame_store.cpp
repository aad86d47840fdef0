/*
 * Turns colour indices into RGB bytes and keeps the newest finished frame under a mutex, so that a
 * reader gets a frame and its version as a matching pair.
 */
#include "platform/glut/frame_store.h"

#include <algorithm>

namespace platform::glut {
namespace {

constexpr std::array<std::array<std::uint8_t, rgb_bytes_per_pixel>, 4> palette{{
    {0, 0, 0},
    {0, 170, 170},
    {170, 0, 170},
    {170, 170, 170},
}};

}  // namespace

void build_rgb_frame(const Frame& pixels, RgbFrame& into) {
  auto out = into.begin();
  for (const std::uint8_t index : pixels) {
    // Only the low two bits count: an index of 6 picks entry 2, (170, 0, 170), and none can reach
    // past the table.
    const auto& colour = palette[index & 3U];
    out = std::copy(colour.begin(), colour.end(), out);
  }
}

void FrameStore::publish(const RgbFrame& frame) {
  std::scoped_lock lock{mutex_};
  frame_ = frame;
  ++version_;
}

std::uint64_t FrameStore::version() const {
  std::scoped_lock lock{mutex_};
  return version_;
}

std::uint64_t FrameStore::copy_latest(RgbFrame& into) const {
  std::scoped_lock lock{mutex_};
  into = frame_;
  return version_;
}

}  // namespace platform::glut
