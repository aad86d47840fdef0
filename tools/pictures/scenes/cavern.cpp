/*
 * Paints the ice cavern and the wizard as two separate pieces that share only the canvas passed
 * in. The backdrop repaints the whole room from the rock forwards, so it has to be drawn before
 * anything that stands in it. The wizard is laid out in scaled offsets from his feet, which lets
 * one set of numbers serve any position and size.
 */
#include "scenes/cavern.h"

#include <algorithm>
#include <cmath>

#include "scenes/scenery.h"

namespace pictures {

namespace {

// Hangs one icicle every 5 pixels, with lengths from 6 to 22 as long as x * seed is not negative.
// For x = 4 and seed 7 the length is 6 + 28 % 17 = 17.
void draw_icicles(Canvas& canvas, int left, int right, int top, int seed) {
  for (int x = left; x <= right; x += 5) {
    const int length = 6 + (x * seed) % 17;
    fill_polygon(canvas, {{x - 2, top}, {x + 2, top}, {x, top + length}}, Colour::cyan);
    // The glint starts left of centre and stops two pixels short of the tip, which stays cyan.
    draw_line(canvas, {x - 1, top}, {x, top + length - 2}, Colour::grey);
  }
}

// All positions are offsets from the skull's centre (x, y), with the helmet to its right, so one
// call places the whole group.
void draw_bones(Canvas& canvas, int x, int y) {
  // What is left of an ice dwarf: a skull, a dented helmet and a couple of bones.
  fill_ellipse(canvas, x, y, 4, 3, Colour::black);
  fill_ellipse(canvas, x, y, 3, 2, Colour::grey);
  canvas.plot(x - 1, y, Colour::black);
  canvas.plot(x + 1, y, Colour::black);
  fill_polygon(canvas, {{x + 6, y + 1}, {x + 8, y - 4}, {x + 14, y - 4}, {x + 16, y + 1}},
               Colour::black);
  fill_polygon(canvas, {{x + 7, y}, {x + 9, y - 3}, {x + 13, y - 3}, {x + 15, y}}, Colour::magenta);
  draw_line(canvas, {x - 10, y + 3}, {x - 3, y + 5}, Colour::grey, 2);
  draw_line(canvas, {x + 2, y + 6}, {x + 12, y + 4}, Colour::grey, 2);
  // A pixel above each bone end thickens it into a knob.
  for (const Point end :
       {Point{x - 11, y + 3}, Point{x - 2, y + 6}, Point{x + 1, y + 6}, Point{x + 13, y + 4}}) {
    canvas.plot(end.x, end.y - 1, Colour::grey);
  }
}

}  // namespace

void draw_cavern_backdrop(Canvas& canvas) {
  // Walls of blue ice over dark rock, a black maw at the back, a frozen floor.
  fill_rect(canvas, 0, 0, 319, 165, Colour::black);
  // The lower edge of this dithered wall arches up over the middle, and the black left uncovered
  // below it becomes the maw.
  fill_polygon(canvas,
               {{0, 0},
                {319, 0},
                {319, 130},
                {250, 110},
                {200, 60},
                {170, 40},
                {80, 36},
                {50, 70},
                {30, 120},
                {0, 128}},
               checker(Colour::cyan, Colour::black));
  // The solid ceiling and the two side walls after it lie inside the dithered area, so they would
  // vanish if it were painted later.
  fill_polygon(canvas, {{0, 0}, {319, 0}, {319, 20}, {240, 26}, {160, 18}, {70, 24}, {0, 16}},
               Colour::cyan);
  fill_polygon(canvas, {{0, 16}, {30, 40}, {20, 90}, {0, 110}}, Colour::cyan);
  fill_polygon(canvas, {{319, 20}, {290, 50}, {300, 100}, {319, 118}}, Colour::cyan);
  for (const std::initializer_list<Point> crack :
       {std::initializer_list<Point>{{10, 30}, {18, 50}, {8, 70}},
        std::initializer_list<Point>{{300, 34}, {306, 60}, {298, 84}},
        std::initializer_list<Point>{{120, 2}, {130, 12}, {146, 14}}}) {
    draw_polyline(canvas, crack, Colour::black);
  }
  for (const std::initializer_list<Point> glint :
       {std::initializer_list<Point>{{4, 60}, {12, 44}},
        std::initializer_list<Point>{{310, 70}, {314, 50}},
        std::initializer_list<Point>{{200, 6}, {220, 10}}}) {
    draw_polyline(canvas, glint, Colour::grey);
  }
  draw_icicles(canvas, 4, 316, 14, 7);
  // A second row over the maw, with another seed so that its lengths follow a different pattern: x
  // = 72 gives 6 + 792 % 17 = 16.
  draw_icicles(canvas, 72, 236, 26, 11);
  // The frozen floor, with a rock dais where the wizard holds court.
  fill_polygon(canvas,
               {{0, 128}, {30, 120}, {90, 124}, {230, 122}, {319, 130}, {319, 165}, {0, 165}},
               Colour::grey);
  // Tints the nearer floor with 3 cyan pixels in every 16, over the plain grey just laid.
  fill_polygon(canvas, {{0, 140}, {319, 142}, {319, 165}, {0, 165}},
               Paint(Colour::grey, Colour::cyan, 3));
  // The dais spans x = 92 to 156, centred on wizard_feet_x = 124, so the two have to move
  // together.
  fill_polygon(canvas, {{92, 126}, {100, 120}, {148, 120}, {156, 126}, {152, 134}, {96, 134}},
               Colour::black);
  fill_polygon(canvas, {{94, 126}, {101, 121}, {147, 121}, {154, 126}, {150, 132}, {98, 132}},
               Colour::magenta);
  // Darkens the strip from y = 126 down, turning it into the dais's front face.
  fill_polygon(canvas, {{96, 126}, {152, 126}, {150, 132}, {98, 132}},
               checker(Colour::magenta, Colour::black));
  draw_bones(canvas, 40, 146);
  draw_bones(canvas, 214, 152);
  draw_bones(canvas, 276, 138);
  draw_bones(canvas, 176, 132);
}

// Offsets are in scale 1 pixels with the feet at the origin and negative y upwards. The parts
// overlap, so their order matters: sceptre, robe, sleeves, face, then hat.
void draw_wizard(Canvas& canvas, int feet_x, int feet_y, double scale) {
  // lround takes halves away from zero, so mirrored offsets stay mirrored: at scale 0.5, 13 and
  // -13 become 7 and -7.
  const auto at = [&](double x, double y) {
    return Point{feet_x + static_cast<int>(std::lround(x * scale)),
                 feet_y + static_cast<int>(std::lround(y * scale))};
  };
  // The floor of 1 keeps thin parts from vanishing: at scale 0.4, size(1) would otherwise round to
  // 0.
  const auto size = [&](double v) { return std::max(1, static_cast<int>(std::lround(v * scale))); };

  // The ice sceptre, held out to his left.
  draw_line(canvas, at(10, -2), at(10, -44), Colour::black, size(3));
  draw_line(canvas, at(10, -2), at(10, -44), Colour::magenta, std::max(1, size(1)));
  fill_polygon(canvas, {at(10, -56), at(14, -49), at(10, -43), at(6, -49)}, Colour::black);
  fill_polygon(canvas, {at(10, -54), at(12.5, -49), at(10, -45), at(7.5, -49)}, Colour::cyan);
  draw_line(canvas, at(9, -52), at(8, -49), Colour::grey);
  // Robe flaring to the floor, with a cyan hem and seam.
  fill_polygon(canvas, {at(-6, -38), at(6, -38), at(13, 0), at(-13, 0)}, Colour::black);
  fill_polygon(canvas, {at(-5, -37), at(5, -37), at(12, -1), at(-12, -1)}, Colour::magenta);
  fill_polygon(canvas, {at(-12, -4), at(12, -4), at(12, -1), at(-12, -1)}, Colour::cyan);
  draw_line(canvas, at(0, -36), at(0, -4), Colour::cyan, size(1));
  // Shades one side of the robe, ending at -4 where the hem begins.
  fill_polygon(canvas, {at(-5, -37), at(-1, -37), at(-9, -4), at(-12, -4)},
               checker(Colour::magenta, Colour::black));
  // Sleeves: one hand grips the sceptre, the other reaches out in a curse.
  draw_line(canvas, at(5, -34), at(9, -26), Colour::black, size(5));
  draw_line(canvas, at(5, -34), at(9, -26), Colour::magenta, size(3));
  // The sceptre is already drawn, so this hand closes over its shaft at x = 10.
  fill_ellipse(canvas, at(10, -26).x, at(10, -26).y, size(2), size(2), Colour::grey);
  draw_line(canvas, at(-5, -34), at(-11, -24), Colour::black, size(5));
  draw_line(canvas, at(-5, -34), at(-11, -24), Colour::magenta, size(3));
  fill_ellipse(canvas, at(-12, -23).x, at(-12, -23).y, size(2), size(2), Colour::grey);
  // Face, long grey beard, glaring eyes.
  fill_ellipse(canvas, at(0, -43).x, at(0, -43).y, size(4) + 1, size(4) + 1, Colour::black);
  fill_ellipse(canvas, at(0, -43).x, at(0, -43).y, size(4), size(4), Colour::grey);
  fill_polygon(canvas, {at(-5, -41), at(5, -41), at(0, -24)}, Colour::black);
  fill_polygon(canvas, {at(-4, -41), at(4, -41), at(0, -26)}, Colour::grey);
  draw_line(canvas, at(0, -39), at(0, -30), checker(Colour::grey, Colour::black));
  // Truncates, so the eyes stay a single pixel until the scale reaches about 2.5.
  const int eye_size = std::max(1, static_cast<int>(scale * 0.8));
  for (const int side : {-1, 1}) {
    const Point eye = at(side * 2, -44);
    fill_rect(canvas, eye.x, eye.y, eye.x + eye_size - 1, eye.y + eye_size - 1, Colour::black);
    // A one-pixel eye has no room for a glint, which would replace its only black pixel.
    if (eye_size > 1) canvas.plot(eye.x, eye.y, Colour::cyan);
    // Multiplying by side mirrors the brow. Its inner end is one unit lower than its outer end,
    // which gives the scowl.
    draw_line(canvas, at(side * 3.5, -46.5), at(side * 0.5, -45.5), Colour::black, eye_size);
  }
  // A tall hat with a crooked tip.
  fill_polygon(
      canvas,
      {at(-10, -47), at(10, -47), at(6, -50), at(2, -58), at(6, -63), at(-1, -59), at(-6, -50)},
      Colour::black);
  fill_polygon(
      canvas,
      {at(-8, -48), at(8, -48), at(5, -50), at(1.5, -57), at(4, -61.5), at(-1, -58), at(-5, -50)},
      Colour::magenta);
  draw_line(canvas, at(-6, -50), at(6, -50), Colour::cyan, size(1));
  canvas.plot(at(-1, -54).x, at(-1, -54).y, Colour::grey);
}

}  // namespace pictures
