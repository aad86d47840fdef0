/*
 * Paints the title screen from back to front: night sky, mountains, the figure on the ridge, the
 * lettering and a black band. Each helper paints straight over what is already there, so the calls
 * must keep this order. Rows 166 and below belong to the band.
 */
#include "scenes/lettering.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_night_sky(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 199, Colour::black);
  for (int i = 0; i < 70; ++i) {
    // A fixed scatter: the same stars on every build.
    const int x = (i * 97 + 13) % 320;
    // Both multipliers share no factor with their moduli, so none of the 70 stars repeats
    // another's column or row. Star 0 lands at (13, 7) and star 11 at (120, 40).
    const int y = (i * 53 + 7) % 110;
    canvas.plot(x, y, i % 5 == 0 ? Colour::cyan : Colour::grey);
    if (i % 11 == 0) {
      canvas.plot(x - 1, y, Colour::cyan);
      canvas.plot(x + 1, y, Colour::cyan);
      canvas.plot(x, y - 1, Colour::cyan);
      canvas.plot(x, y + 1, Colour::cyan);
    }
  }
  fill_ellipse(canvas, 276, 30, 16, 16, Colour::grey);
  // Two smaller discs, shifted right and down, bite into the grey one and leave a crescent lit
  // from the upper left with a dithered inner edge.
  fill_ellipse(canvas, 282, 34, 12, 12, checker(Colour::grey, Colour::black));
  fill_ellipse(canvas, 284, 36, 9, 9, Colour::black);
}

void draw_range(Canvas& canvas) {
  // The outer bases run 40 pixels past the screen so their slopes leave the picture naturally. The
  // middle peak comes last because it overlaps both neighbours.
  draw_mountain(canvas, -40, 120, 150, {40, 96});
  draw_mountain(canvas, 200, 360, 150, {280, 92});
  draw_mountain(canvas, 70, 260, 150, {164, 78});
  // The wizard's cavern glows in the heart of the highest peak.
  fill_ellipse(canvas, 164, 128, 8, 10, Colour::black);
  fill_ellipse(canvas, 164, 130, 5, 7, checker(Colour::cyan, Colour::black));
  fill_ellipse(canvas, 164, 132, 2, 4, Colour::cyan);
  fill_polygon(canvas, {{0, 150}, {319, 150}, {319, 165}, {0, 165}}, Colour::grey);
  fill_polygon(canvas, {{0, 150}, {319, 150}, {319, 154}, {0, 154}},
               checker(Colour::grey, Colour::magenta));
  // The remainders vary foot and height without random numbers: x = 100 gives 158 and 16, x = 112
  // gives 160 and 14.
  for (int x = 100; x < 320; x += 12) draw_fir_tree(canvas, x, 158 + (x % 5), 14 + (x % 7));
}

void draw_hero(Canvas& canvas) {
  // Dorn on a snowy ridge, looking towards the peak, cloak blowing, staff in hand.
  fill_polygon(canvas, {{0, 138}, {40, 142}, {80, 154}, {96, 165}, {0, 165}}, Colour::grey);
  draw_polyline(canvas, {{0, 138}, {40, 142}, {80, 154}, {96, 165}},
                checker(Colour::grey, Colour::black));
  // The cloak goes down before the body, which then covers its fastened edge.
  fill_polygon(canvas, {{44, 114}, {52, 117}, {66, 128}, {58, 132}, {52, 128}}, Colour::magenta);
  fill_rect(canvas, 42, 115, 50, 132, Colour::black);
  fill_rect(canvas, 42, 132, 44, 142, Colour::black);
  fill_rect(canvas, 48, 132, 50, 142, Colour::black);
  fill_ellipse(canvas, 46, 110, 4, 4, Colour::black);
  draw_line(canvas, {51, 119}, {56, 112}, Colour::black, 2);
  draw_line(canvas, {56, 100}, {57, 142}, Colour::black, 2);
}

}  // namespace

Canvas draw_title() {
  Canvas canvas(screen_width, full_screen_height);
  draw_night_sky(canvas);
  draw_range(canvas);
  draw_hero(canvas);
  draw_lettering(canvas, 68, 16, "DORN",
                 {.cell = 8,
                  .face = Colour::cyan,
                  .highlight = Colour::grey,
                  .shadow = Colour::magenta,
                  .shadow_depth = 4});
  // The credit line is printed over the dark band at the bottom; two rules frame it.
  fill_rect(canvas, 0, 166, 319, 199, Colour::black);
  draw_line(canvas, {0, 168}, {319, 168}, Colour::magenta);
  draw_line(canvas, {0, 193}, {319, 193}, Colour::magenta);
  return canvas;
}

}  // namespace pictures
