#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// N four-byte elements holding the raw bytes of a picture: a little-endian 16-bit width in
// bits (two a pixel), a little-endian 16-bit height, then the rows, four pixels a byte with
// the first pixel in the high bits, each row starting on a new byte.
class PictureBuffer {
 public:
  explicit PictureBuffer(std::size_t elements) : bytes_(elements * 4, 0) {}

  std::size_t element_count() const { return bytes_.size() / 4; }
  std::span<std::uint8_t> element(std::size_t index) { return {bytes_.data() + index * 4, 4}; }
  std::span<std::uint8_t> bytes() { return bytes_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  bool operator==(const PictureBuffer&) const = default;

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
