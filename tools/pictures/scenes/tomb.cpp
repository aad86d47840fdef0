/*
 * Paints the tomb screen in three layers: the graveyard, the tombstone with its mound, then a
 * black band from row 166 down. Later layers hide the unfinished edges of earlier ones, so the
 * order of calls and of the steps inside them matters.
 */
#include "scenes/lettering.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_graveyard(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 199, Colour::black);
  for (int i = 0; i < 50; ++i) {
    // The same kind of fixed scatter as a formula: star 0 is at (31, 5), and no star falls below
    // row 95.
    canvas.plot((i * 89 + 31) % 320, (i * 41 + 5) % 96, i % 4 == 0 ? Colour::cyan : Colour::grey);
  }
  fill_ellipse(canvas, 52, 30, 14, 14, Colour::grey);
  fill_ellipse(canvas, 47, 27, 4, 3, checker(Colour::grey, Colour::black));
  fill_ellipse(canvas, 56, 36, 3, 2, checker(Colour::grey, Colour::black));
  // Snow over the graves, lit by the moon.
  fill_polygon(canvas,
               {{0, 132}, {80, 124}, {160, 128}, {240, 122}, {319, 130}, {319, 165}, {0, 165}},
               Colour::grey);
  fill_polygon(canvas, {{0, 150}, {319, 152}, {319, 165}, {0, 165}},
               Paint(Colour::grey, Colour::magenta, 3));
  for (const int x : {28, 282}) {
    // A black bar with a magenta one a pixel inside it leaves an outline. The post's foot has no
    // black edge, and the snow drift drawn last covers it.
    fill_rect(canvas, x - 2, 100, x + 2, 134, Colour::black);
    fill_rect(canvas, x - 1, 101, x + 1, 134, Colour::magenta);
    fill_rect(canvas, x - 10, 108, x + 10, 112, Colour::black);
    fill_rect(canvas, x - 9, 109, x + 9, 111, Colour::magenta);
    fill_ellipse(canvas, x, 135, 14, 3, Colour::grey);
  }
  // The last picket starts at 316 and its point reaches column 319, the screen's edge. Coming
  // after the crosses, the fence stands in front of the right-hand one.
  for (int x = 236; x <= 318; x += 8) {
    fill_rect(canvas, x, 112, x + 2, 128, Colour::black);
    fill_polygon(canvas, {{x - 1, 112}, {x + 1, 108}, {x + 3, 112}}, Colour::black);
  }
  fill_rect(canvas, 234, 116, 319, 117, Colour::black);
}

void draw_tombstone(Canvas& canvas) {
  fill_polygon(
      canvas,
      {{106, 140}, {106, 64}, {118, 46}, {140, 36}, {180, 36}, {202, 46}, {214, 64}, {214, 140}},
      Colour::black);
  // Repeats the silhouette with its sides two pixels in, leaving a black rim. Both shapes end at
  // row 140, so the foot has no rim; the mound drawn later rises to row 137 and buries its middle.
  fill_polygon(
      canvas,
      {{108, 140}, {108, 64}, {119, 48}, {140, 38}, {180, 38}, {201, 48}, {212, 64}, {212, 140}},
      Colour::grey);
  // The shaded right flank and weathering.
  fill_polygon(canvas, {{196, 50}, {201, 48}, {212, 64}, {212, 140}, {200, 140}},
               checker(Colour::grey, Colour::black));
  for (const Point crack : {Point{124, 100}, Point{188, 70}}) {
    draw_polyline(canvas, {crack, {crack.x + 4, crack.y + 6}, {crack.x + 2, crack.y + 12}},
                  Colour::black);
  }
  // The highlight is the same black as the face, so the letters show no lit edge and look cut into
  // the stone.
  draw_lettering(canvas, 122, 62, "R.I.P",
                 {.cell = 4,
                  .face = Colour::black,
                  .highlight = Colour::black,
                  .shadow = Colour::magenta,
                  .shadow_depth = 1});
  // A small carved cross under the letters.
  fill_rect(canvas, 158, 100, 162, 124, Colour::black);
  fill_rect(canvas, 150, 106, 170, 110, Colour::black);
  // The fresh mound, with a few flowers left on it.
  fill_ellipse(canvas, 160, 146, 65, 9, Colour::grey);
  fill_ellipse(canvas, 164, 149, 56, 5, checker(Colour::grey, Colour::magenta));
  for (const int x : {132, 146, 178}) {
    draw_line(canvas, {x, 146}, {x + 1, 138}, Colour::cyan);
    fill_ellipse(canvas, x + 1, 137, 2, 2, Colour::magenta);
    canvas.plot(x + 1, 137, Colour::grey);
  }
}

}  // namespace

Canvas draw_tomb() {
  Canvas canvas(screen_width, full_screen_height);
  draw_graveyard(canvas);
  draw_tombstone(canvas);
  // The death line and the play-again question stand on the dark rows below.
  fill_rect(canvas, 0, 166, 319, 199, Colour::black);
  return canvas;
}

}  // namespace pictures
