#pragma once

#include "canvas.h"
#include "shapes.h"

namespace pictures {

enum class Headwear { none, woolly_hat, headscarf };

struct PersonLook {
  Colour skin = Colour::grey;
  Colour hair = Colour::black;
  Headwear headwear = Headwear::none;
  Colour headwear_colour = Colour::magenta;
  Colour coat = Colour::magenta;
  Colour trousers = Colour::black;
  bool long_skirt = false;
  bool beard = false;
  bool apron = false;
};

// Where a person stands and holds their hands; hands are absolute canvas positions, so a
// figure can hold a rod, a pie or a basket wherever the scene needs it.
struct PersonPose {
  int feet_x = 0;
  int feet_y = 0;
  int height = 60;
  Point left_hand;
  Point right_hand;
};

// A front-facing person with a black outline, in the chunky style of the whole game.
void draw_person(Canvas& canvas, const PersonLook& look, const PersonPose& pose);

}  // namespace pictures
