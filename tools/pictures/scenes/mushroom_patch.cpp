/*
 * Paints a snowy clearing with a frozen pond, a fallen log, a bucket and many mushrooms at fixed
 * canvas positions. The clearing fills the picture and so has to come first, with the bucket and
 * mushrooms laid over it. One routine draws the mushrooms at whatever size it is given. Sizes on
 * the log and in the front group come from remainders of x, so they vary but are the same on every
 * run.
 */
#include <algorithm>

#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_mushroom(Canvas& canvas, int x, int base_y, int size) {
  const int stem_half = std::max(1, size / 3);
  const int cap_y = base_y - size * 2 / 3;
  fill_rect(canvas, x - stem_half - 1, cap_y, x + stem_half + 1, base_y, Colour::black);
  // Stopping at base_y - 1 leaves the bottom row black, which closes the stem's outline.
  fill_rect(canvas, x - stem_half, cap_y, x + stem_half, base_y - 1, Colour::grey);
  draw_line(canvas, {x + stem_half, cap_y + 1}, {x + stem_half, base_y - 1},
            checker(Colour::grey, Colour::black));
  // A domed cap: only its upper half is drawn, over a dark gill line.
  const int cap_half = size * 3 / 4 + 1;
  const int cap_height = std::max(2, size * 2 / 3);
  for (int dy = -cap_height; dy <= 0; ++dy) {
    for (int dx = -cap_half - 1; dx <= cap_half + 1; ++dx) {
      // A pixel belongs to the dome when its distances, as fractions of the two radii, have
      // squares adding up to at most 1. The added 1.5 makes the division a floating-point one and
      // rounds out the rim.
      const double nx = dx / (cap_half + 1.5);
      const double ny = dy / (cap_height + 1.5);
      if (nx * nx + ny * ny <= 1.0) canvas.plot(x + dx, cap_y + dy, Colour::black);
    }
  }
  // The coloured pass is a pixel smaller at the sides and top and stops at dy = -1, so the black
  // row at dy = 0 remains as the gill line.
  for (int dy = -cap_height + 1; dy <= -1; ++dy) {
    for (int dx = -cap_half; dx <= cap_half; ++dx) {
      const double nx = dx / (cap_half + 0.5);
      const double ny = dy / (cap_height + 0.5);
      if (nx * nx + ny * ny <= 1.0) canvas.plot(x + dx, cap_y + dy, Colour::magenta);
    }
  }
  // Smaller caps have no room for spots, so the mushrooms of size 5 stay plain.
  if (size >= 6) {
    fill_ellipse(canvas, x - cap_half / 2, cap_y - cap_height / 2, 1, 1, Colour::grey);
    fill_ellipse(canvas, x + cap_half / 3, cap_y - cap_height * 2 / 3, 1, 0, Colour::grey);
    canvas.plot(x + cap_half * 2 / 3, cap_y - cap_height / 3, Colour::grey);
  }
  fill_ellipse(canvas, x, base_y + 1, stem_half + 3, 1, checker(Colour::grey, Colour::magenta));
}

void draw_clearing(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 165, Colour::cyan);
  draw_cloud(canvas, 230, 16, 56);
  draw_mountain(canvas, -40, 130, 62, {50, 22});
  // The snow begins at row 62, the same value passed for the mountain, and it is painted later.
  fill_rect(canvas, 0, 62, 319, 165, Colour::grey);
  // For x = 113 the last two arguments are 69 and 23, which breaks up the even spacing of 13.
  for (int x = 100; x < 320; x += 13) draw_fir_tree(canvas, x, 66 + (x % 5), 22 + (x % 8));
  for (const int x : {6, 22, 40, 60, 80}) draw_fir_tree(canvas, x, 70 + (x % 4), 26 + (x % 6));
  // A frozen pond; the bucket stands on its ice.
  fill_ellipse(canvas, 36, 150, 62, 22, Colour::black);
  fill_ellipse(canvas, 36, 150, 61, 21, Colour::cyan);
  draw_line(canvas, {60, 146}, {80, 142}, Colour::grey);
  draw_line(canvas, {66, 154}, {84, 151}, Colour::grey);
  draw_line(canvas, {2, 146}, {12, 144}, Colour::grey);
  fill_ellipse(canvas, 200, 96, 110, 7, Paint(Colour::grey, Colour::magenta, 2));
  draw_boulder(canvas, 70, 100, 18, 10);
  draw_boulder(canvas, 92, 106, 9, 5);
  // A fallen log the mushrooms feed on.
  fill_rect(canvas, 140, 116, 270, 128, Colour::black);
  fill_rect(canvas, 141, 117, 269, 127, Colour::magenta);
  for (int x = 150; x < 268; x += 14) draw_line(canvas, {x, 119}, {x + 8, 119}, Colour::black);
  // The second row of grain has its own start and spacing, so the dashes don't line up with those
  // above.
  for (int x = 144; x < 268; x += 18) draw_line(canvas, {x, 124}, {x + 6, 124}, Colour::black);
  // The cut end is centred on the log's left edge, and its radius of 6 matches the log's rows 116
  // to 128.
  fill_ellipse(canvas, 140, 122, 4, 6, Colour::black);
  fill_ellipse(canvas, 140, 122, 3, 5, Colour::magenta);
  draw_ellipse(canvas, 140, 122, 1, 2, Colour::black);
  // The snow hides the black top edge of the log, and the mushrooms drawn later at 117 stand just
  // below it.
  fill_rect(canvas, 142, 115, 268, 116, Colour::grey);
}

// Any change to its place or its size of 16 columns by 18 rows must still fit that box.
void draw_bucket(Canvas& canvas) {
  // A tin bucket with a hole near its base; all within the box bucket_taken.
  // clang-format off
  stamp(canvas, 24, 138,
        {"....000000......",
         "...0......0.....",
         "..0........0....",
         "..0........0....",
         "0000000000000000",
         "0333333333333330",
         "0000000000000000",
         ".03333333333330.",
         ".03333333333230.",
         ".03333333332230.",
         ".03333333332230.",
         "..033333333220..",
         "..000000000000..",
         "..033333333220..",
         "..033003333220..",
         "..030000333220..",
         "...0000333220...",
         "...0000000000..."});
  // clang-format on
}

}  // namespace

Canvas draw_mushroom_patch() {
  Canvas canvas(screen_width, room_height);
  draw_clearing(canvas);
  draw_bucket(canvas);
  // The sizes come out as 8, 9, 8, 10 and 11.
  for (const int x : {150, 176, 200, 232, 258}) draw_mushroom(canvas, x, 117, 8 + (x % 5));
  for (const Point spot : {Point{110, 140}, Point{126, 150}, Point{180, 146}, Point{204, 156},
                           Point{240, 142}, Point{272, 152}, Point{296, 136}, Point{100, 158}}) {
    draw_mushroom(canvas, spot.x, spot.y, 10 + (spot.x % 7));
  }
  for (const Point spot :
       {Point{118, 152}, Point{192, 150}, Point{258, 146}, Point{286, 156}, Point{120, 100},
        Point{160, 94}, Point{214, 98}, Point{300, 92}, Point{48, 108}}) {
    draw_mushroom(canvas, spot.x, spot.y, 5);
  }
  return canvas;
}

}  // namespace pictures
