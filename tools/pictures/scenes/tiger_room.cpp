#include "game/picture_geometry.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

namespace geometry = game::picture_geometry;

// From the row above the tiger's steps' box down to the lowest row that a tiger step draws,
// one below the tiger's cut-out: a box's edge or the tiger's last drawing would show there
// against anything but plain ice.
constexpr int band_top = geometry::tiger_step.rect.y1 - 1;
constexpr int band_bottom =
    geometry::tiger_drawn_top + (geometry::tiger.rect.y2 - geometry::tiger.rect.y1);

// The far shore of the frozen lake, then the ice itself: the band the tiger crosses must stay
// plain cyan, so nothing stands on it but the tiger.
void draw_lake(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 165, Colour::cyan);
  draw_cloud(canvas, 150, 10, 40);
  draw_mountain(canvas, 120, 260, 27, {190, 2});
  draw_mountain(canvas, 220, 360, 27, {300, 6});
  constexpr int shore = band_top - 1;
  fill_polygon(canvas,
               {{80, shore}, {80, 22}, {140, 20}, {200, 23}, {260, 19}, {319, 22}, {319, shore}},
               Colour::grey);
  for (int x = 92; x < 320; x += 11) draw_fir_tree(canvas, x, shore - 1, 8 + (x % 4));
  draw_line(canvas, {80, shore}, {319, shore}, checker(Colour::grey, Colour::cyan));
}

void draw_near_shore(Canvas& canvas) {
  constexpr int shore = band_bottom + 1;
  fill_polygon(canvas, {{0, shore}, {319, shore}, {319, 165}, {0, 165}}, Colour::grey);
  draw_line(canvas, {0, shore}, {319, shore}, checker(Colour::grey, Colour::cyan));
  fill_ellipse(canvas, 200, 130, 90, 10, Paint(Colour::grey, Colour::magenta, 2));
  draw_boulder(canvas, 150, 118, 16, 9);
  draw_boulder(canvas, 290, 140, 22, 11);
  for (const int x : {110, 180, 236, 262}) {
    draw_line(canvas, {x, 104}, {x - 2, 98}, Colour::black);
    draw_line(canvas, {x + 1, 104}, {x + 2, 97}, Colour::magenta);
    draw_line(canvas, {x + 2, 104}, {x + 5, 99}, Colour::black);
  }
}

void draw_cliff(Canvas& canvas) {
  // The rocks the player shelters behind, on the west side.
  const std::initializer_list<Point> cliff{{0, 0},    {62, 0},   {70, 20},  {64, 44}, {78, 70},
                                           {72, 100}, {88, 130}, {80, 165}, {0, 165}};
  fill_polygon(canvas, cliff, checker(Colour::magenta, Colour::black));
  fill_polygon(
      canvas,
      {{0, 0}, {40, 0}, {46, 22}, {38, 46}, {52, 72}, {44, 104}, {58, 134}, {50, 165}, {0, 165}},
      Paint(Colour::magenta, Colour::black, 3));
  for (const std::initializer_list<Point> crack :
       {std::initializer_list<Point>{{20, 0}, {26, 18}, {18, 40}, {30, 58}},
        std::initializer_list<Point>{{44, 76}, {36, 96}, {46, 118}},
        std::initializer_list<Point>{{12, 110}, {20, 134}, {10, 150}}}) {
    draw_polyline(canvas, crack, Colour::black);
  }
  draw_polyline(canvas, cliff, Colour::black, 2);
  for (const Point ledge : {Point{34, 30}, Point{56, 68}, Point{24, 96}, Point{68, 126}}) {
    fill_polygon(canvas,
                 {{ledge.x - 14, ledge.y + 1},
                  {ledge.x - 10, ledge.y - 2},
                  {ledge.x + 12, ledge.y - 2},
                  {ledge.x + 15, ledge.y + 1}},
                 Colour::grey);
    draw_line(canvas, {ledge.x - 12, ledge.y + 2}, {ledge.x + 13, ledge.y + 2}, Colour::black);
  }
  draw_fir_tree(canvas, 36, 165, 60);
}

void draw_tiger(Canvas& canvas) {
  // Prowling west, head low and shoulders high; all within x 224..317 and y 38..92, so
  // that the rows the game leaves behind when the tiger goes are plain ice.
  const std::initializer_list<Point> tail{{302, 60}, {311, 54}, {315, 46}, {310, 41}};
  draw_polyline(canvas, tail, Colour::black, 6);
  draw_polyline(canvas, tail, Colour::magenta, 4);
  for (const Point ring : {Point{309, 54}, Point{313, 48}}) {
    fill_rect(canvas, ring.x - 2, ring.y, ring.x + 2, ring.y + 1, Colour::black);
  }
  // Far legs first, in shadow.
  for (const Point leg : {Point{266, 72}, Point{294, 72}}) {
    draw_line(canvas, leg, {leg.x + 3, 86}, Colour::black, 10);
    draw_line(canvas, leg, {leg.x + 3, 86}, checker(Colour::magenta, Colour::black), 8);
  }
  fill_ellipse(canvas, 278, 64, 32, 15, Colour::black);
  fill_ellipse(canvas, 278, 64, 31, 14, Colour::magenta);
  fill_ellipse(canvas, 276, 75, 22, 4, Colour::grey);
  for (int x = 256; x <= 302; x += 8) {
    fill_polygon(canvas, {{x, 50}, {x + 4, 50}, {x + 1, 62}, {x - 2, 59}}, Colour::black);
    fill_polygon(canvas, {{x - 3, 73}, {x + 1, 68}, {x + 2, 76}}, Colour::black);
  }
  // Near legs, thick and heavy-pawed.
  for (const Point leg : {Point{252, 70}, Point{304, 70}}) {
    draw_line(canvas, leg, {leg.x - 2, 87}, Colour::black, 11);
    draw_line(canvas, leg, {leg.x - 2, 87}, Colour::magenta, 9);
    draw_line(canvas, {leg.x - 3, 78}, {leg.x + 2, 78}, Colour::black, 2);
  }
  for (const int x : {249, 268, 297, 301}) {
    fill_ellipse(canvas, x, 89, 6, 3, Colour::black);
    fill_ellipse(canvas, x, 88, 5, 2, Colour::magenta);
    for (const int toe : {x - 2, x + 1}) canvas.plot(toe, 90, Colour::magenta);
  }
  // Head with a grey ruff, small ears and a snarl full of fangs.
  for (const int ear : {230, 252}) {
    fill_polygon(canvas, {{ear - 5, 49}, {ear, 41}, {ear + 5, 49}}, Colour::black);
    fill_polygon(canvas, {{ear - 3, 48}, {ear, 44}, {ear + 3, 48}}, Colour::grey);
  }
  fill_polygon(canvas,
               {{226, 58}, {224, 66}, {228, 76}, {236, 80}, {248, 80}, {256, 76}, {258, 64}},
               Colour::black);
  fill_polygon(canvas,
               {{227, 60}, {226, 66}, {229, 75}, {236, 79}, {248, 79}, {255, 75}, {257, 64}},
               Colour::grey);
  fill_ellipse(canvas, 241, 59, 16, 12, Colour::black);
  fill_ellipse(canvas, 241, 59, 15, 11, Colour::magenta);
  for (const int x : {236, 241, 246}) draw_line(canvas, {x, 48}, {x, 53}, Colour::black);
  for (const int side : {-1, 1}) {
    draw_line(canvas, {241 + side * 15, 58}, {241 + side * 10, 62}, Colour::black);
    draw_line(canvas, {241 + side * 15, 62}, {241 + side * 11, 65}, Colour::black);
  }
  fill_polygon(canvas, {{230, 55}, {238, 57}, {236, 59}, {231, 58}}, Colour::cyan);
  fill_polygon(canvas, {{252, 55}, {244, 57}, {246, 59}, {251, 58}}, Colour::cyan);
  canvas.plot(234, 57, Colour::black);
  canvas.plot(248, 57, Colour::black);
  fill_ellipse(canvas, 241, 67, 7, 4, Colour::grey);
  fill_polygon(canvas, {{238, 63}, {244, 63}, {241, 66}}, Colour::black);
  fill_rect(canvas, 234, 70, 248, 75, Colour::black);
  fill_rect(canvas, 237, 72, 245, 73, Colour::magenta);
  for (const int x : {235, 247}) {
    draw_line(canvas, {x, 70}, {x, 73}, Colour::grey);
    draw_line(canvas, {x, 75}, {x, 73}, Colour::grey);
  }
}

}  // namespace

Canvas draw_tiger_room() {
  Canvas canvas(screen_width, room_height);
  draw_lake(canvas);
  draw_near_shore(canvas);
  draw_cliff(canvas);
  draw_tiger(canvas);
  return canvas;
}

}  // namespace pictures
