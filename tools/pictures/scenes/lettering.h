#pragma once

#include <string_view>

#include "canvas.h"

namespace pictures {

struct LetteringStyle {
  int cell = 6;  // pixels per cell of the 5 x 7 letter grid
  Colour face = Colour::cyan;
  Colour highlight = Colour::grey;
  Colour shadow = Colour::magenta;
  int shadow_depth = 3;
};

// Big carved letters for the title and the tombstone; only the letters those two need are
// known. Returns the width drawn.
int draw_lettering(Canvas& canvas, int left, int top, std::string_view text,
                   const LetteringStyle& style);

}  // namespace pictures
