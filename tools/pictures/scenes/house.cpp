/*
 * Paints the inside of a log house at fixed canvas positions. The room's walls and floor go down
 * first and fill the picture, then the furnishings are laid over them. Closet, window, door and
 * bed take separate stretches from left to right, and the lantern hangs above the bed, so these
 * pieces don't cover one another. Within a piece, outlines come from a black shape with a smaller
 * coloured one on top.
 */
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_room(Canvas& canvas) {
  // Log walls, then a plank floor running towards the viewer.
  fill_rect(canvas, 0, 0, 319, 112, Colour::magenta);
  for (int y = 7; y < 112; y += 8) {
    draw_line(canvas, {0, y}, {319, y}, Colour::black);
    draw_line(canvas, {0, y - 3}, {319, y - 3}, Paint(Colour::magenta, Colour::black, 4));
  }
  fill_rect(canvas, 0, 113, 319, 165, checker(Colour::magenta, Colour::black));
  draw_line(canvas, {0, 112}, {319, 112}, Colour::black, 2);
  for (int x = -200; x <= 520; x += 40) {
    // The floor seams draw together towards x = 160: 40 pixels apart at the front, about 13 at the
    // wall. For x = 40 the far end is 160 - 120 / 3 = 120. The outermost seams end off the canvas,
    // at -200 and 520.
    draw_line(canvas, {160 + (x - 160) / 3, 113}, {x, 165}, Colour::black);
  }
  // The gaps grow from 16 to 20 rows towards the viewer, which adds to the sense of depth.
  for (const int y : {124, 140, 160}) draw_line(canvas, {0, y}, {319, y}, Colour::black);
  // A rug in front of the bed.
  fill_polygon(canvas, {{110, 140}, {250, 140}, {270, 160}, {90, 160}}, Colour::black);
  // The rug widens towards the front like the floor, and its inset leaves a black border.
  fill_polygon(canvas, {{113, 141}, {247, 141}, {266, 159}, {94, 159}}, Colour::cyan);
  fill_polygon(canvas, {{124, 145}, {236, 145}, {248, 155}, {112, 155}},
               checker(Colour::cyan, Colour::grey));
}

void draw_window(Canvas& canvas) {
  fill_rect(canvas, 92, 26, 140, 72, Colour::black);
  fill_rect(canvas, 95, 29, 137, 69, Colour::cyan);
  // The hill's corners stay within the pane, 95 to 137 across, so it can't spill over the frame.
  fill_polygon(canvas, {{95, 58}, {110, 50}, {124, 56}, {137, 48}, {137, 69}, {95, 69}},
               Colour::grey);
  draw_fir_tree(canvas, 128, 62, 20);
  for (const Point flake : {Point{100, 34}, Point{112, 40}, Point{126, 32}, Point{104, 46},
                            Point{132, 42}, Point{118, 48}}) {
    canvas.plot(flake.x, flake.y, Colour::grey);
  }
  // The bars follow the view outside, so tree and snow appear behind them.
  draw_line(canvas, {116, 29}, {116, 69}, Colour::black, 2);
  draw_line(canvas, {95, 49}, {137, 49}, Colour::black, 2);
  fill_rect(canvas, 88, 72, 144, 76, Colour::black);
  fill_rect(canvas, 89, 73, 143, 75, Colour::grey);
}

void draw_closet(Canvas& canvas) {
  fill_rect(canvas, 10, 18, 78, 132, Colour::black);
  fill_rect(canvas, 12, 24, 76, 128, Colour::cyan);
  fill_rect(canvas, 8, 16, 80, 22, Colour::black);
  fill_rect(canvas, 9, 17, 79, 21, Colour::cyan);
  draw_line(canvas, {44, 24}, {44, 128}, Colour::black, 2);
  // The door panels cover 16 to 40 and 48 to 72, both 4 pixels from the centre line at 44. Three
  // nested rectangles give the outline, a patterned border and the flat middle.
  for (const int left : {16, 48}) {
    fill_rect(canvas, left, 30, left + 24, 120, Colour::black);
    fill_rect(canvas, left + 1, 31, left + 23, 119, checker(Colour::cyan, Colour::grey));
    fill_rect(canvas, left + 4, 34, left + 20, 116, Colour::cyan);
  }
  fill_rect(canvas, 39, 72, 41, 78, Colour::grey);
  fill_rect(canvas, 47, 72, 49, 78, Colour::grey);
  fill_rect(canvas, 14, 128, 18, 136, Colour::black);
  fill_rect(canvas, 70, 128, 74, 136, Colour::black);
}

void draw_door(Canvas& canvas) {
  // The frame reaches row 113, over the dark line where wall meets floor.
  fill_rect(canvas, 152, 26, 198, 113, Colour::black);
  fill_rect(canvas, 156, 30, 194, 113, Colour::magenta);
  for (int x = 162; x <= 188; x += 7) draw_line(canvas, {x, 30}, {x, 113}, Colour::black);
  for (const int y : {42, 96}) {
    fill_rect(canvas, 156, y, 194, y + 3, Colour::black);
    fill_rect(canvas, 157, y + 1, 193, y + 2, checker(Colour::magenta, Colour::grey));
  }
  // The brace runs from the lower strap to the upper one and is painted over the boards.
  draw_line(canvas, {158, 96}, {192, 45}, Colour::black, 3);
  fill_ellipse(canvas, 188, 72, 2, 2, Colour::black);
  fill_ellipse(canvas, 188, 72, 1, 1, Colour::grey);
  // A horseshoe for luck.
  // clang-format off
  stamp(canvas, 171, 16,
        {".0000.",
         "033330",
         "03..30",
         "03..30",
         ".0..0."});
  // clang-format on
}

void draw_bed(Canvas& canvas) {
  // Seen from the side: headboard on the left, pillow, a patterned blanket, footboard.
  fill_rect(canvas, 206, 78, 214, 138, Colour::black);
  fill_rect(canvas, 208, 80, 212, 138, Colour::cyan);
  fill_ellipse(canvas, 210, 78, 5, 4, Colour::black);
  fill_ellipse(canvas, 210, 78, 3, 2, Colour::cyan);
  fill_rect(canvas, 304, 96, 312, 138, Colour::black);
  fill_rect(canvas, 306, 98, 310, 138, Colour::cyan);
  fill_ellipse(canvas, 308, 96, 5, 4, Colour::black);
  fill_ellipse(canvas, 308, 96, 3, 2, Colour::cyan);
  fill_rect(canvas, 214, 104, 304, 124, Colour::black);
  fill_rect(canvas, 214, 106, 304, 112, Colour::grey);
  fill_ellipse(canvas, 230, 101, 15, 6, Colour::black);
  fill_ellipse(canvas, 230, 101, 14, 5, Colour::grey);
  draw_line(canvas, {220, 101}, {238, 100}, checker(Colour::grey, Colour::black));
  // The blanket starts at 244 while the pillow ends at 245, so it must come later to overlap the
  // pillow's edge.
  fill_polygon(canvas, {{244, 100}, {304, 102}, {304, 124}, {244, 124}}, Colour::black);
  fill_polygon(canvas, {{246, 102}, {303, 104}, {303, 122}, {246, 122}}, Colour::cyan);
  // The second row of squares is shifted by 5 to fall between those of the first. The last x is
  // 292, so the pattern ends at 301, inside the blanket's edge at 303.
  for (int x = 252; x < 302; x += 10) {
    fill_rect(canvas, x, 106, x + 4, 110, Colour::magenta);
    fill_rect(canvas, x + 5, 114, x + 9, 118, Colour::magenta);
  }
  fill_rect(canvas, 214, 124, 304, 130, Colour::black);
  fill_rect(canvas, 216, 125, 302, 128, Colour::cyan);
}

void draw_lantern(Canvas& canvas) {
  // An oil lamp on a hook, its flame behind smoky glass.
  draw_line(canvas, {289, 20}, {289, 30}, Colour::black);
  fill_polygon(canvas, {{283, 34}, {289, 29}, {295, 34}}, Colour::black);
  fill_rect(canvas, 282, 34, 296, 52, Colour::black);
  fill_rect(canvas, 284, 36, 294, 50, Colour::grey);
  fill_ellipse(canvas, 289, 44, 2, 4, Colour::magenta);
  canvas.plot(289, 45, Colour::grey);
  draw_line(canvas, {289, 36}, {289, 50}, Colour::black);
  fill_rect(canvas, 280, 52, 298, 54, Colour::black);
  // The glow is wider than the lamp and goes over the finished lamp and the wall around it, so it
  // has to be last.
  fill_ellipse(canvas, 289, 44, 14, 12, see_through(Colour::grey, 1));
}

}  // namespace

Canvas draw_house() {
  Canvas canvas(screen_width, room_height);
  draw_room(canvas);
  draw_window(canvas);
  draw_closet(canvas);
  draw_door(canvas);
  draw_bed(canvas);
  draw_lantern(canvas);
  return canvas;
}

}  // namespace pictures
