#include <cmath>
#include <initializer_list>

#include "game/picture_geometry.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

namespace geometry = game::picture_geometry;

// The yeti, drawn round its feet at (feet_x, feet_y); scale 1 stands 66 pixels tall.
class Yeti {
 public:
  Yeti(Canvas& canvas, int feet_x, int feet_y, double scale)
      : canvas_(canvas), feet_x_(feet_x), feet_y_(feet_y), scale_(scale) {}

  void draw() {
    // Arms raised to bar the way, then legs, body and head, each outlined in black.
    furry_arm(-1);
    furry_arm(1);
    for (const int side : {-1, 1}) blob(side * 10, -10, 8, 9, Colour::cyan);
    blob(0, -30, 19, 21, Colour::cyan);
    blob(0, -51, 12, 12, Colour::cyan);
    for (const int side : {-1, 1}) {
      // Feet end on the feet row itself: the box that hides the yeti stops there.
      fill_ellipse(canvas_, x(side * 11), feet_y_ - size(3), size(8), size(3), Colour::black);
      fill_ellipse(canvas_, x(side * 11), feet_y_ - size(3) - 1, size(7), size(2), Colour::magenta);
    }
    // Shaggy belly fur.
    for (int i = -2; i <= 2; ++i) {
      draw_line(canvas_, {x(i * 6), y(-38)}, {x(i * 6 + 2), y(-26)}, Colour::black);
    }
    fill_ellipse(canvas_, x(0), y(-28), size(10), size(12), checker(Colour::cyan, Colour::grey));
    face();
  }

 private:
  int size(double v) const { return static_cast<int>(std::lround(v * scale_)); }
  int x(double v) const { return feet_x_ + size(v); }
  int y(double v) const { return feet_y_ + size(v); }

  void blob(double cx, double cy, double rx, double ry, Colour colour) {
    fill_ellipse(canvas_, x(cx), y(cy), size(rx) + 1, size(ry) + 1, Colour::black);
    fill_ellipse(canvas_, x(cx), y(cy), size(rx), size(ry), colour);
  }

  void furry_arm(int side) {
    const Point shoulder{x(side * 14), y(-42)};
    const Point elbow{x(side * 20), y(-45)};
    const Point hand{x(side * 21), y(-58)};
    const int thickness = std::max(2, size(9));
    draw_polyline(canvas_, {shoulder, elbow, hand}, Colour::black, thickness + 2);
    draw_polyline(canvas_, {shoulder, elbow, hand}, Colour::cyan, thickness);
    fill_ellipse(canvas_, hand.x, hand.y - size(2), size(4), size(4), Colour::black);
    fill_ellipse(canvas_, hand.x, hand.y - size(2), std::max(1, size(3)), std::max(1, size(3)),
                 Colour::magenta);
  }

  void face() {
    fill_ellipse(canvas_, x(0), y(-49), size(8), size(7), Colour::magenta);
    for (const int side : {-1, 1}) {
      fill_ellipse(canvas_, x(side * 4), y(-52), size(2), size(2), Colour::grey);
      canvas_.plot(x(side * 4), y(-52), Colour::black);
      draw_line(canvas_, {x(side * 7), y(-56)}, {x(side * 2), y(-54)}, Colour::black);
    }
    fill_rect(canvas_, x(-4), y(-47), x(4), y(-44), Colour::black);
    canvas_.plot(x(-3), y(-47), Colour::grey);
    canvas_.plot(x(3), y(-47), Colour::grey);
    canvas_.plot(x(-3), y(-46), Colour::grey);
    canvas_.plot(x(3), y(-46), Colour::grey);
  }

  Canvas& canvas_;
  int feet_x_;
  int feet_y_;
  double scale_;
};

void draw_mountain_face(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 88, Colour::cyan);
  draw_cloud(canvas, 262, 14, 44);
  // The massif beyond the chasm: its snowfield lies behind everything the game animates.
  fill_polygon(canvas,
               {{0, -1},
                {14, -1},
                {34, 12},
                {58, 30},
                {84, 24},
                {108, 8},
                {150, -1},
                {196, 14},
                {236, 40},
                {262, 30},
                {300, 48},
                {319, 42},
                {319, 140},
                {0, 140}},
               Colour::grey);
  // Ridges running down from the peaks, clear of the snowfield where the yeti stands.
  draw_polyline(canvas, {{108, 8}, {96, 22}, {84, 30}, {70, 44}},
                checker(Colour::magenta, Colour::grey), 2);
  draw_polyline(canvas, {{150, 0}, {138, 10}, {124, 17}}, checker(Colour::magenta, Colour::grey),
                2);
  draw_polyline(canvas, {{30, 12}, {26, 30}, {14, 46}}, checker(Colour::magenta, Colour::grey), 2);
  fill_polygon(canvas, {{262, 30}, {276, 44}, {268, 56}, {262, 48}, {252, 60}, {248, 40}},
               checker(Colour::magenta, Colour::grey));
  fill_polygon(canvas, {{300, 48}, {319, 42}, {319, 64}, {306, 60}},
               checker(Colour::magenta, Colour::grey));
  for (const int x : {246, 262, 280, 298, 314})
    draw_fir_tree(canvas, x, 87 - (x % 4), 22 + (x % 7));
  for (const int x : {8, 24, 38}) draw_fir_tree(canvas, x, 86 - (x % 3), 20 + (x % 5));
  // The far wall of the chasm fades into darkness below the bridge.
  fill_rect(canvas, 0, 99, 319, 165, Paint(Colour::grey, Colour::magenta, 6));
  fill_rect(canvas, 0, 114, 319, 165, Paint(Colour::magenta, Colour::black, 6));
  fill_rect(canvas, 0, 132, 319, 165, Paint(Colour::black, Colour::magenta, 3));
}

void draw_bridge(Canvas& canvas) {
  // Trestles dropping into the chasm.
  for (int x = 20; x < 320; x += 60) {
    draw_line(canvas, {x, 97}, {x + 30, 165}, Colour::black, 3);
    draw_line(canvas, {x + 60, 97}, {x + 30, 165}, Colour::black, 3);
    draw_line(canvas, {x + 2, 98}, {x + 31, 163}, Colour::magenta);
  }
  // Snow on the planks, then the deck's edge of logs.
  fill_rect(canvas, 0, 89, 319, 91, Colour::grey);
  fill_rect(canvas, 0, 92, 319, 98, Colour::magenta);
  draw_line(canvas, {0, 92}, {319, 92}, Colour::black);
  draw_line(canvas, {0, 98}, {319, 98}, Colour::black);
  for (int x = 3; x < 320; x += 9) {
    fill_ellipse(canvas, x, 95, 2, 2, Colour::black);
    canvas.plot(x, 95, Colour::magenta);
  }
  for (int x = 0; x < 320; x += 23) {
    fill_ellipse(canvas, x + 7, 91, 4, 1, checker(Colour::grey, Colour::magenta));
  }
}

void draw_cliffs(Canvas& canvas) {
  // The near ends of the crossing, rock under a cap of snow.
  const std::initializer_list<Point> left{{0, 86},   {20, 88},  {26, 104},
                                          {20, 128}, {28, 165}, {0, 165}};
  const std::initializer_list<Point> right{{319, 86},  {296, 88},  {288, 106},
                                           {296, 130}, {288, 165}, {319, 165}};
  for (const auto& rock : {left, right}) {
    fill_polygon(canvas, rock, checker(Colour::magenta, Colour::black));
    draw_polyline(canvas, rock, Colour::black, 2);
  }
  draw_polyline(canvas, {{8, 100}, {12, 120}, {6, 140}}, Colour::black);
  draw_polyline(canvas, {{308, 104}, {304, 126}, {310, 150}}, Colour::black);
  fill_polygon(canvas, {{0, 84}, {22, 86}, {28, 92}, {0, 93}}, Colour::grey);
  fill_polygon(canvas, {{319, 84}, {294, 86}, {288, 92}, {319, 93}}, Colour::grey);
  // Posts where the bridge is tied down.
  for (const int x : {16, 300}) {
    fill_rect(canvas, x - 2, 70, x + 2, 90, Colour::black);
    fill_rect(canvas, x - 1, 71, x + 1, 90, Colour::magenta);
    fill_rect(canvas, x - 2, 68, x + 2, 69, Colour::grey);
  }
}

void draw_pie(Canvas& canvas) {
  // Seen edge on as it flies, crust round a cream filling; the game wipes its first column.
  // clang-format off
  stamp(canvas, geometry::pie.rect.x1, geometry::pie.rect.y1,
        {".000",
         "0220",
         "0230",
         "0230",
         "0230",
         "0230",
         "0230",
         "0230",
         "0220",
         ".000"});
  // clang-format on
}

void draw_small_yetis(Canvas& canvas) {
  Yeti(canvas, 195, 86, 0.42).draw();
  // clang-format off
  stamp(canvas, geometry::small_yeti2.rect.x1, geometry::small_yeti2.rect.y1,
        {"0.000..0",
         "0101110.",
         ".012210.",
         ".022220.",
         ".012210.",
         "..0110..",
         ".011110.",
         "01111110",
         "01133110",
         "01133110",
         "01111110",
         ".011110.",
         ".01.010.",
         ".01.010.",
         ".02.020."});
  // clang-format on
  // clang-format off
  stamp(canvas, 228, 80,
        {"0.00.0",
         "012210",
         ".0220.",
         "011110",
         "011110",
         ".0110.",
         ".0..0.",
         ".2..2."});
  // clang-format on
}

}  // namespace

Canvas draw_yeti_bridge() {
  Canvas canvas(screen_width, room_height);
  draw_mountain_face(canvas);
  draw_bridge(canvas);
  draw_cliffs(canvas);
  draw_pie(canvas);
  Yeti(canvas, 152, geometry::standing_yeti_gone.rect.y2, 1.0).draw();
  draw_small_yetis(canvas);
  return canvas;
}

}  // namespace pictures
