#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

// The four colours of the game's screen; nothing else can be stored on a canvas.
enum class Colour : std::uint8_t { black = 0, cyan = 1, magenta = 2, grey = 3 };

// A rectangle of pixels in one of the four colours. Drawing outside it is clipped, so the
// scene code can let shapes run off the edges.
class Canvas {
 public:
  Canvas(int width, int height, Colour background = Colour::black);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour at(int x, int y) const;
  void plot(int x, int y, Colour colour);

  // The pixels (x1, y1) to (x2, y2), both corners included, as the game captures them.
  Canvas crop(int x1, int y1, int x2, int y2) const;

 private:
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace pictures
