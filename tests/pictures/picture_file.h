#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/picture_geometry.h"

namespace picture_tests {

// The raw bytes of NAME.cga as the build wrote them beside the executable.
std::vector<std::uint8_t> read_picture_file(std::string_view name);

std::size_t width_field(std::span<const std::uint8_t> bytes);
std::size_t height_field(std::span<const std::uint8_t> bytes);
// 4 + height x ceil(width / 4): the bytes a picture needs in its buffer.
std::size_t bytes_needed(std::span<const std::uint8_t> bytes);

using Rect = game::picture_geometry::Rect;

// A picture unpacked to one colour number (0 to 3) a pixel.
class Picture {
 public:
  explicit Picture(std::span<const std::uint8_t> bytes);
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int at(int x, int y) const;

  // As the game's draw_picture does: `other`'s pixels replace these from (left, top) on.
  void draw(const Picture& other, int left, int top);
  // As the game's fill_box does, clipped to the picture.
  void fill(const Rect& box, int colour);
  // As the game's capture_picture does: the rectangle's pixels, both corners included.
  Picture crop(const Rect& area) const;

 private:
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  std::vector<int> pixels_;
};

Picture load_picture(std::string_view name);

}  // namespace picture_tests
