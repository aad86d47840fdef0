#pragma once

#include "canvas.h"

namespace pictures {

// What a shape is filled with: one colour, or two mixed by a 4 x 4 ordered dither so that
// shading stays within the four colours. `level` is how many of every 16 pixels take `mix`.
// A see-through paint sets only the `mix` pixels and leaves the rest as they are, for mist,
// frost and steam over what is already drawn.
struct Paint {
  Colour base = Colour::black;
  Colour mix = Colour::black;
  int level = 0;
  bool see_through = false;

  // Implicit on purpose: a plain colour is the common case and reads best as just the colour.
  Paint(Colour colour) : base(colour), mix(colour) {}  // NOLINT(google-explicit-constructor)
  Paint(Colour base_colour, Colour mix_colour, int mix_level)
      : base(base_colour), mix(mix_colour), level(mix_level) {}

  bool mixes_at(int x, int y) const;
};

// Half of one colour and half of another, in a checkerboard.
inline Paint checker(Colour a, Colour b) {
  return {a, b, 8};
}

inline Paint see_through(Colour colour, int level) {
  Paint paint(colour, colour, level);
  paint.see_through = true;
  return paint;
}

}  // namespace pictures
