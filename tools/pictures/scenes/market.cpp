/*
 * Paints a village square with two market stalls at fixed canvas positions. The layers run from
 * back to front: houses and snow, awnings, the two sellers, their counters and finally the goods.
 * Because the counters follow the people, they hide the lower bodies, and because the goods follow
 * the counters, they lie on top. Awning, counter and seller are placed by separate numbers that
 * must be changed together when a stall moves.
 */
#include "scenes/figures.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_village(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 165, Colour::cyan);
  draw_cloud(canvas, 160, 16, 50);
  draw_mountain(canvas, 60, 260, 70, {160, 26});
  // Houses round the square, their roofs deep in snow.
  for (const int left : {-18, 138, 290}) {
    // The remainder shifts the roofs: -18 and 138 give top 44, while 290 gives 52. The first and
    // last houses run past the edges of the picture.
    const int top = 44 + (left % 3) * 4;
    fill_rect(canvas, left, top + 14, left + 44, 96, Colour::magenta);
    for (int y = top + 18; y < 96; y += 6)
      draw_line(canvas, {left, y}, {left + 44, y}, Colour::black);
    fill_polygon(canvas, {{left - 4, top + 16}, {left + 22, top}, {left + 48, top + 16}},
                 Colour::grey);
    draw_line(canvas, {left - 4, top + 16}, {left + 48, top + 16}, Colour::black);
    fill_rect(canvas, left + 14, top + 24, left + 28, top + 36, Colour::black);
    fill_rect(canvas, left + 15, top + 25, left + 27, top + 35, Colour::cyan);
    draw_line(canvas, {left + 21, top + 25}, {left + 21, top + 35}, Colour::black);
  }
  // The snow is painted after the houses and covers their bottom row, so they all end on a
  // straight line at 96.
  fill_rect(canvas, 0, 96, 319, 165, Colour::grey);
  fill_rect(canvas, 0, 96, 319, 98, checker(Colour::grey, Colour::magenta));
  fill_ellipse(canvas, 160, 154, 140, 8, Paint(Colour::grey, Colour::magenta, 3));
}

// The posts come first, so the roof covers their upper ends.
void draw_awning(Canvas& canvas, int left, int right, Colour stripe) {
  for (const int x : {left + 3, right - 3}) {
    fill_rect(canvas, x - 2, 52, x + 2, 140, Colour::black);
    fill_rect(canvas, x - 1, 52, x + 1, 140, Colour::magenta);
  }
  fill_polygon(canvas, {{left - 4, 64}, {left + 6, 44}, {right - 6, 44}, {right + 4, 64}},
               Colour::black);
  const int stripes = 6;
  // Stepping by two colours every other band and leaves the black roof showing between. For left
  // 40 and right 134, the first band runs from 46 to 59 at the top and from 37 to 53 at the
  // bottom. Multiplying before dividing keeps rounding errors from adding up across the bands.
  for (int i = 0; i < stripes; i += 2) {
    const int top_a = left + 6 + (right - left - 12) * i / stripes;
    const int top_b = left + 6 + (right - left - 12) * (i + 1) / stripes;
    const int bottom_a = left - 3 + (right - left + 6) * i / stripes;
    const int bottom_b = left - 3 + (right - left + 6) * (i + 1) / stripes;
    fill_polygon(canvas, {{top_a, 45}, {top_b, 45}, {bottom_b, 63}, {bottom_a, 63}}, stripe);
  }
  // A scalloped hem.
  for (int x = left - 2; x <= right + 2; x += 6) {
    // The black scallop is one pixel larger and one lower than the coloured one, so it shows as a
    // rim beneath it.
    fill_ellipse(canvas, x + 2, 65, 3, 2, Colour::black);
    fill_ellipse(canvas, x + 2, 64, 2, 1, stripe);
  }
}

void draw_counter(Canvas& canvas, int left, int right) {
  fill_rect(canvas, left, 112, right, 140, Colour::black);
  fill_rect(canvas, left + 1, 116, right - 1, 139, Colour::magenta);
  for (int x = left + 8; x < right; x += 8) draw_line(canvas, {x, 116}, {x, 139}, Colour::black);
  // The board goes over the top of the front and sticks out 2 pixels at either end.
  fill_rect(canvas, left - 2, 110, right + 2, 115, Colour::black);
  fill_rect(canvas, left - 1, 111, right + 1, 114, checker(Colour::magenta, Colour::grey));
}

void draw_vegetables(Canvas& canvas) {
  for (const int x : {52, 66, 80}) {
    // The centre at 105 and radius 5 put the bottom on row 110, where the counter's board begins,
    // so a change in counter height must be carried over here.
    fill_ellipse(canvas, x, 105, 6, 5, Colour::black);
    fill_ellipse(canvas, x, 105, 5, 4, Colour::cyan);
    draw_line(canvas, {x, 101}, {x, 109}, checker(Colour::cyan, Colour::black));
  }
  for (const int x : {98, 110, 122}) {
    fill_polygon(canvas, {{x - 3, 101}, {x + 3, 101}, {x, 109}}, Colour::magenta);
    draw_polyline(canvas, {{x - 3, 101}, {x, 109}, {x + 3, 101}, {x - 3, 101}}, Colour::black);
    draw_line(canvas, {x - 1, 96}, {x, 100}, Colour::cyan);
    draw_line(canvas, {x + 2, 96}, {x, 100}, Colour::cyan);
  }
  // These are drawn last and partly overlap the pieces behind them, so the goods look heaped.
  for (const int x : {60, 74, 116}) {
    fill_ellipse(canvas, x, 108, 4, 3, Colour::black);
    fill_ellipse(canvas, x, 108, 3, 2, Colour::grey);
    canvas.plot(x, 105, Colour::cyan);
  }
}

void draw_pie(Canvas& canvas, int x, int y) {
  fill_ellipse(canvas, x, y, 9, 4, Colour::black);
  fill_ellipse(canvas, x, y, 8, 3, Colour::magenta);
  // The filling sits one row higher than the crust, which leaves more crust showing at the front.
  fill_ellipse(canvas, x, y - 1, 6, 2, Colour::grey);
  for (int dx = -4; dx <= 4; dx += 4) canvas.plot(x + dx, y - 1, Colour::magenta);
}

}  // namespace

Canvas draw_market() {
  Canvas canvas(screen_width, room_height);
  draw_village(canvas);
  draw_awning(canvas, 40, 134, Colour::grey);
  draw_awning(canvas, 186, 280, Colour::cyan);
  // The counter will cover everything from row 110 down between its ends, so the hands at 102 and
  // 96 are kept above it.
  draw_person(
      canvas,
      {.skin = Colour::grey,
       .hair = Colour::black,
       .headwear = Headwear::woolly_hat,
       .headwear_colour = Colour::magenta,
       .coat = Colour::cyan,
       .apron = true},
      {.feet_x = 88, .feet_y = 138, .height = 74, .left_hand = {70, 102}, .right_hand = {108, 96}});
  draw_person(canvas,
              {.skin = Colour::grey,
               .hair = Colour::black,
               .headwear = Headwear::headscarf,
               .headwear_colour = Colour::magenta,
               .coat = Colour::magenta,
               .long_skirt = true,
               .apron = true},
              {.feet_x = 234,
               .feet_y = 138,
               .height = 72,
               .left_hand = {216, 102},
               .right_hand = {256, 96}});
  // The counters fit between the awning posts, starting 4 pixels in from the left and right values
  // given to draw_awning.
  draw_counter(canvas, 44, 130);
  draw_counter(canvas, 190, 276);
  draw_vegetables(canvas);
  for (const int x : {204, 224, 246, 266}) draw_pie(canvas, x, 106);
  // This pie's lower edge is on row 96, the height of the second seller's right hand at 256, 96,
  // so she seems to hold it up.
  draw_pie(canvas, 258, 92);
  return canvas;
}

}  // namespace pictures
