/*
 * Keeps the pixels in one row-major vector. Reads and crops outside the bounds throw, while writes
 * there are dropped.
 */
#include "canvas.h"

#include <stdexcept>

namespace pictures {

namespace {

std::size_t pixel_count(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative canvas size");
  // Each side is widened before the multiplication, so the product is not computed in int.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(pixel_count(width, height), background) {}

// Does no bounds check, so callers test contains() first. At width 320, (5, 2) maps to 2 * 320 + 5
// = 645.
std::size_t Canvas::index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

Colour Canvas::at(int x, int y) const {
  if (!contains(x, y)) throw std::out_of_range("pixel outside the canvas");
  return pixels_[index(x, y)];
}

void Canvas::plot(int x, int y, Colour colour) {
  if (contains(x, y)) pixels_[index(x, y)] = colour;
}

Canvas Canvas::crop(int x1, int y1, int x2, int y2) const {
  if (!contains(x1, y1) || !contains(x2, y2) || x2 < x1 || y2 < y1) {
    throw std::out_of_range("crop rectangle outside the canvas");
  }
  // Both corners count, hence the + 1: x1 = 10 to x2 = 12 is 3 wide.
  Canvas part(x2 - x1 + 1, y2 - y1 + 1);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) part.plot(x - x1, y - y1, at(x, y));
  }
  return part;
}

}  // namespace pictures
