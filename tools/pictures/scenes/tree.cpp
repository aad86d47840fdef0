/*
 * Paints a snowy room dominated by one bare tree. The landscape comes first, then the crown, which
 * grows by recursion, and then the trunk, which covers the lower ends of the boughs. The piece of
 * bark and the boulders go on last, in front of the snow.
 */
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

// Bare winter boughs: each splits in two, thinner and shorter, with snow along the top.
void draw_bough(Canvas& canvas, Point from, double angle, double length, int thickness, int depth) {
  // Angles are in radians, anticlockwise from the right; the sine is subtracted because y grows
  // downwards.
  const Point to{from.x + static_cast<int>(std::lround(std::cos(angle) * length)),
                 from.y - static_cast<int>(std::lround(std::sin(angle) * length))};
  draw_line(canvas, from, to, Colour::black, thickness);
  if (thickness >= 3) {
    draw_line(canvas, {from.x, from.y - thickness / 2}, {to.x, to.y - thickness / 2},
              Colour::magenta);
  }
  // Snow settles on boughs that lean more than about 17 degrees from upright. It lies one row
  // above the magenta highlight, so it doesn't hide it.
  if (thickness >= 2 && std::abs(std::cos(angle)) > 0.3) {
    draw_line(canvas, {from.x, from.y - thickness / 2 - 1}, {to.x, to.y - thickness / 2 - 1},
              Colour::grey);
  }
  // The test follows the drawing, so depth 0 still draws a twig. A depth of 5 makes 1 + 2 + 4 + 8
  // + 16 + 32 = 63 segments.
  if (depth == 0) return;
  // Thickness 7 goes to 4, 2 and then 1, where the minimum holds it; without that the next step
  // would give 0.
  const int thinner = std::max(1, thickness * 2 / 3);
  draw_bough(canvas, to, angle + 0.45, length * 0.72, thinner, depth - 1);
  draw_bough(canvas, to, angle - 0.38, length * 0.66, thinner, depth - 1);
}

void draw_landscape(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 75, Colour::cyan);
  fill_rect(canvas, 0, 56, 319, 75, Paint(Colour::cyan, Colour::grey, 3));
  draw_cloud(canvas, 250, 20, 54);
  draw_cloud(canvas, 30, 30, 36);
  fill_rect(canvas, 0, 76, 319, 165, Colour::grey);
  // Feet fall between rows 78 and 80, just below the snow's edge at 76, so the trunks stand on
  // white ground.
  for (int x = 190; x <= 310; x += 17) draw_fir_tree(canvas, x, 78 + (x % 3), 16 + (x % 5));
  draw_fir_tree(canvas, 12, 80, 18);
  // Shadowed hollows in the snow and the path out east.
  fill_polygon(canvas, {{210, 128}, {319, 120}, {319, 132}, {220, 136}},
               Paint(Colour::grey, Colour::magenta, 4));
  fill_polygon(canvas, {{60, 165}, {90, 122}, {104, 122}, {110, 165}},
               Paint(Colour::grey, Colour::magenta, 4));
}

void draw_trunk(Canvas& canvas) {
  // Roots spreading into the snow, then the gnarled trunk narrowing towards the crown.
  const std::initializer_list<Point> outline{
      {108, 40},  {136, 40},  {140, 70},  {148, 94}, {166, 110}, {150, 108}, {140, 104},
      {128, 112}, {118, 104}, {100, 109}, {82, 112}, {98, 94},   {104, 70}};
  fill_polygon(canvas, outline, Colour::magenta);
  for (const int x : {110, 117, 126, 133}) {
    // The last point spreads the grooves towards the roots: the one at 110 ends at 106, the one at
    // 133 at 136.
    draw_polyline(canvas, {{x, 44}, {x - 2, 60}, {x + 1, 78}, {x - 1 + (x - 120) / 3, 100}},
                  Colour::black);
  }
  fill_polygon(
      canvas,
      {{134, 40}, {136, 40}, {140, 70}, {148, 94}, {166, 110}, {150, 108}, {140, 104}, {136, 80}},
      checker(Colour::magenta, Colour::black));
  draw_polyline(canvas, outline, Colour::black);
  // The outline's points stop at (104, 70), so the polyline leaves this side open.
  draw_line(canvas, {108, 40}, {104, 70}, Colour::black);
  // The hole, dark inside with a lip of worn wood.
  fill_ellipse(canvas, 121, 68, 7, 10, Colour::black);
  draw_ellipse(canvas, 121, 68, 8, 11, Colour::magenta);
  draw_ellipse(canvas, 121, 68, 9, 12, Colour::black);
  fill_ellipse(canvas, 119, 71, 3, 5, checker(Colour::black, Colour::magenta));
  // Snow drifted round the roots.
  fill_ellipse(canvas, 98, 112, 10, 2, Colour::grey);
  fill_ellipse(canvas, 146, 110, 8, 2, Colour::grey);
}

void draw_crown(Canvas& canvas) {
  constexpr double up = std::numbers::pi / 2;
  // Adding to up leans a bough left, subtracting leans it right. Each starts below row 40, the
  // trunk's top, so the trunk hides the joint.
  draw_bough(canvas, {110, 50}, up + 0.95, 44, 7, 5);
  draw_bough(canvas, {116, 44}, up + 0.35, 36, 6, 5);
  draw_bough(canvas, {128, 44}, up - 0.25, 38, 6, 5);
  draw_bough(canvas, {134, 52}, up - 0.9, 46, 7, 5);
}

void draw_bark(Canvas& canvas) {
  // clang-format off
  stamp(canvas, 173, 96,
        {"..00000000000.",
         ".0222222222220",
         "02220002202220",
         "02002220022020",
         "02222222222220",
         ".000222220000.",
         "....00000....."});
  // clang-format on
  draw_line(canvas, {175, 103}, {184, 103}, checker(Colour::grey, Colour::magenta));
}

}  // namespace

Canvas draw_tree() {
  Canvas canvas(screen_width, room_height);
  draw_landscape(canvas);
  draw_crown(canvas);
  draw_trunk(canvas);
  draw_bark(canvas);
  draw_boulder(canvas, 36, 134, 16, 9);
  // Drawn after its larger neighbour because they overlap and this one stands in front.
  draw_boulder(canvas, 52, 140, 8, 5);
  draw_boulder(canvas, 282, 152, 20, 8);
  return canvas;
}

}  // namespace pictures
