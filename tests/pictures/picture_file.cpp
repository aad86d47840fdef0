/*
 * Reads a .cga picture whole and unpacks it to one number a pixel, so that tests can look at
 * single pixels and repeat drawing steps on them. A file starts with two 16-bit fields, low byte
 * first: the width in bits and the height in rows. The rows follow, four pixels to a byte, each
 * starting on a fresh byte. Missing and short files end in exceptions, not in an empty picture.
 */
#include "picture_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace picture_tests {

std::vector<std::uint8_t> read_picture_file(std::string_view name) {
  const std::filesystem::path path =
      std::filesystem::path(PICTURE_DIR) / (std::string(name) + ".cga");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Bytes 0x80, 0x02 give 128 + 2 x 256 = 640, or 320 pixels of two bits. Under four bytes both
// fields are 0, so bytes_needed is 4 and the constructor throws.
std::size_t width_field(std::span<const std::uint8_t> bytes) {
  return bytes.size() < 4 ? 0 : bytes[0] | static_cast<std::size_t>(bytes[1]) << 8;
}

std::size_t height_field(std::span<const std::uint8_t> bytes) {
  return bytes.size() < 4 ? 0 : bytes[2] | static_cast<std::size_t>(bytes[3]) << 8;
}

std::size_t bytes_needed(std::span<const std::uint8_t> bytes) {
  const std::size_t width_pixels = width_field(bytes) / 2;
  return 4 + height_field(bytes) * ((width_pixels + 3) / 4);
}

Picture::Picture(std::span<const std::uint8_t> bytes)
    : Picture(static_cast<int>(width_field(bytes) / 2), static_cast<int>(height_field(bytes))) {
  if (bytes.size() < bytes_needed(bytes)) throw std::runtime_error("picture file too short");
  const std::size_t row_bytes = (static_cast<std::size_t>(width_) + 3) / 4;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t packed =
          bytes[4 + static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x) / 4];
      // The leftmost pixel sits in the top two bits: x % 4 = 0 shifts by 6, 3 by 0.
      pixels_[index(x, y)] = (packed >> (6 - 2 * (x % 4))) & 3;
    }
  }
}

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

std::size_t Picture::index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

int Picture::at(int x, int y) const {
  if (!contains(x, y)) throw std::out_of_range("pixel outside the picture");
  return pixels_[index(x, y)];
}

void Picture::draw(const Picture& other, int left, int top) {
  for (int y = 0; y < other.height(); ++y) {
    for (int x = 0; x < other.width(); ++x) {
      // Without this test a pixel past the right edge would land at the start of the next row, as
      // index checks nothing.
      if (contains(left + x, top + y)) {
        pixels_[index(left + x, top + y)] = other.at(x, y);
      }
    }
  }
}

void Picture::fill(const Rect& box, int colour) {
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (contains(x, y)) pixels_[index(x, y)] = colour;
    }
  }
}

Picture Picture::crop(const Rect& area) const {
  Picture part(area.right() - area.left() + 1, area.bottom() - area.top() + 1);
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      // Unlike draw and fill, this throws when the area leaves the picture, because at does.
      part.pixels_[part.index(x, y)] = at(area.left() + x, area.top() + y);
    }
  }
  return part;
}

Picture load_picture(std::string_view name) {
  return Picture(read_picture_file(name));
}

}  // namespace picture_tests
