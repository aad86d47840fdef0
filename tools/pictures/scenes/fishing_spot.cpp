/*
 * Paints a lakeside scene at fixed canvas positions, from the background forwards. The shore fills
 * the picture, the fisherman with his rod and crate comes next, and the dog is last. The fisherman
 * is a shared figure posed by absolute hand positions, while the dog is put together here from
 * black shapes with smaller coloured ones on top. Shapes that touch, such as rod and hand, agree
 * only through matching numbers, so they have to be moved together.
 */
#include "scenes/figures.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_shore(Canvas& canvas) {
  // The sky runs down to 70, below the lowest point of the hill's skyline at 62, so no gap can
  // open between them.
  fill_rect(canvas, 0, 0, 319, 70, Colour::cyan);
  draw_cloud(canvas, 70, 16, 40);
  draw_cloud(canvas, 282, 12, 50);
  // A snowy hill behind the dog, the lake in front of the fisherman.
  fill_polygon(canvas,
               {{0, 62},
                {50, 50},
                {110, 32},
                {180, 20},
                {240, 26},
                {290, 40},
                {319, 44},
                {319, 165},
                {0, 165}},
               Colour::grey);
  draw_polyline(canvas, {{110, 32}, {90, 44}, {70, 48}}, checker(Colour::grey, Colour::magenta));
  // Remainders of x vary the trees without chance, so the picture is the same on every run. For x
  // = 296 the last two arguments are 62 and 25, for x = 258 they are 60 and 27.
  for (const int x : {240, 258, 276, 296, 312})
    draw_fir_tree(canvas, x, 60 + (x % 6), 24 + (x % 5));
  fill_ellipse(canvas, 40, 138, 86, 30, Colour::grey);
  fill_ellipse(canvas, 40, 140, 82, 26, Colour::cyan);
  fill_ellipse(canvas, 40, 146, 70, 18, Paint(Colour::cyan, Colour::black, 3));
  for (const Point ripple : {Point{10, 126}, Point{40, 134}, Point{70, 124}, Point{22, 150},
                             Point{58, 156}, Point{86, 144}}) {
    draw_line(canvas, {ripple.x - 5, ripple.y}, {ripple.x + 5, ripple.y}, Colour::black);
    draw_line(canvas, {ripple.x - 2, ripple.y - 2}, {ripple.x + 3, ripple.y - 2}, Colour::grey);
  }
  // This shading goes down before the boulders so that they stand on it.
  fill_ellipse(canvas, 280, 150, 34, 6, Paint(Colour::grey, Colour::magenta, 2));
  draw_boulder(canvas, 262, 130, 14, 8);
  draw_boulder(canvas, 300, 140, 10, 6);
}

void draw_fisherman(Canvas& canvas) {
  // The rod bends out over the water; its line ends at a float.
  draw_polyline(canvas, {{100, 88}, {70, 64}, {40, 48}, {18, 42}}, Colour::black, 2);
  // The line starts one pixel below the rod's tip at 18, 42 and ends inside the float, which is
  // painted over it.
  draw_line(canvas, {18, 43}, {24, 128}, Colour::black);
  fill_rect(canvas, 23, 127, 26, 130, Colour::magenta);
  fill_rect(canvas, 23, 127, 26, 127, Colour::grey);
  // Fields left out, here long_skirt and apron, keep their defaults. Those named must follow the
  // order in which the struct declares them.
  const PersonLook look{.skin = Colour::grey,
                        .hair = Colour::black,
                        .headwear = Headwear::woolly_hat,
                        .headwear_colour = Colour::magenta,
                        .coat = Colour::cyan,
                        .trousers = Colour::black,
                        .beard = true};
  // The left hand is the rod's first point, 100, 88, and is painted after the rod so that it
  // closes over the grip. The feet share row 120 with the bottom of the crate.
  draw_person(canvas, look,
              {.feet_x = 114,
               .feet_y = 120,
               .height = 62,
               .left_hand = {100, 88},
               .right_hand = {108, 92}});
  // A crate for the catch.
  fill_rect(canvas, 126, 108, 144, 120, Colour::black);
  // One pixel smaller on every side, which leaves the black rectangle showing as an outline.
  fill_rect(canvas, 127, 109, 143, 119, Colour::magenta);
  draw_line(canvas, {127, 114}, {143, 114}, Colour::black);
  // clang-format off
  stamp(canvas, 129, 105,
        {"..0000..",
         ".011110.",
         "01111330",
         ".011110.",
         "..0000.."});
  // clang-format on
}

// Tail and legs come before the body, whose ellipse then hides where they join. Head, neck band,
// jaws and ear follow on top.
void draw_dog(Canvas& canvas) {
  // A big shaggy dog barking at the fisherman.
  draw_polyline(canvas, {{206, 74}, {214, 62}, {212, 52}}, Colour::black, 6);
  draw_polyline(canvas, {{206, 74}, {214, 62}, {212, 52}}, Colour::magenta, 4);
  for (const int x : {173, 182, 198, 207}) {
    // The legs start at 84, inside the body, which reaches down to 90 at its middle.
    draw_line(canvas, {x, 84}, {x, 99}, Colour::black, 7);
    draw_line(canvas, {x, 84}, {x, 99}, Colour::magenta, 5);
    fill_ellipse(canvas, x - 1, 101, 4, 2, Colour::black);
  }
  fill_ellipse(canvas, 190, 78, 22, 12, Colour::black);
  fill_ellipse(canvas, 190, 78, 21, 11, Colour::magenta);
  fill_ellipse(canvas, 196, 74, 7, 4, Colour::black);
  fill_ellipse(canvas, 182, 84, 9, 3, checker(Colour::magenta, Colour::black));
  fill_ellipse(canvas, 172, 66, 12, 11, Colour::black);
  fill_ellipse(canvas, 172, 66, 11, 10, Colour::magenta);
  fill_rect(canvas, 176, 72, 182, 80, Colour::cyan);
  draw_line(canvas, {176, 72}, {176, 80}, Colour::black);
  draw_line(canvas, {182, 71}, {182, 80}, Colour::black);
  // Jaws wide open.
  fill_polygon(canvas, {{164, 62}, {152, 60}, {151, 64}, {163, 68}}, Colour::black);
  fill_polygon(canvas, {{165, 63}, {153, 61}, {153, 63}, {164, 66}}, Colour::magenta);
  fill_polygon(canvas, {{164, 70}, {153, 72}, {154, 76}, {166, 76}}, Colour::black);
  fill_polygon(canvas, {{164, 71}, {155, 73}, {156, 75}, {165, 75}}, Colour::magenta);
  // The dark mouth is laid over the inner edges of both jaws, and the teeth must follow it to be
  // seen.
  fill_polygon(canvas, {{163, 66}, {153, 64}, {153, 72}, {163, 70}}, Colour::black);
  for (const int x : {155, 159}) {
    canvas.plot(x, 65, Colour::grey);
    canvas.plot(x, 71, Colour::grey);
  }
  fill_ellipse(canvas, 152, 61, 2, 1, Colour::black);
  fill_ellipse(canvas, 168, 59, 2, 2, Colour::grey);
  canvas.plot(167, 59, Colour::black);
  fill_polygon(canvas, {{172, 55}, {182, 56}, {184, 70}, {178, 74}}, Colour::black);
  // The bark itself, in the air before his muzzle.
  draw_line(canvas, {151, 50}, {154, 55}, Colour::black);
  // The strokes stand 4 pixels apart at the bottom and 6 at the top, so they fan out upwards.
  draw_line(canvas, {157, 49}, {158, 55}, Colour::black);
  draw_line(canvas, {163, 50}, {162, 54}, Colour::black);
}

}  // namespace

Canvas draw_fishing_spot() {
  Canvas canvas(screen_width, room_height);
  // The shore has to be first, because its fills would cover the figures.
  draw_shore(canvas);
  draw_fisherman(canvas);
  draw_dog(canvas);
  return canvas;
}

}  // namespace pictures
