/*
 * Paints a snowy mountainside with a cave mouth, then a standing dwarf, a sword and a sleeping
 * dwarf on top of it. Both dwarfs are in the one picture, each in an area of its own. The figures
 * use fixed canvas coordinates, and inside each one the parts are layered from back to front, so
 * moving a part or changing the order can uncover or hide its neighbours.
 */
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

// Fill and outline share the same radii, so the black line goes over the rim of the fill and has
// to come second.
void outlined_ellipse(Canvas& canvas, int x, int y, int rx, int ry, Colour colour) {
  fill_ellipse(canvas, x, y, rx, ry, colour);
  draw_ellipse(canvas, x, y, rx, ry, Colour::black);
}

void draw_mountainside(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 165, Colour::cyan);
  draw_cloud(canvas, 40, 14, 40);
  draw_cloud(canvas, 290, 20, 36);
  // Covers the cyan laid over the whole canvas, leaving it as sky above a ridge that peaks at
  // (160, 4).
  fill_polygon(canvas,
               {{0, 70},
                {60, 40},
                {120, 16},
                {160, 4},
                {210, 20},
                {270, 46},
                {319, 60},
                {319, 165},
                {0, 165}},
               Colour::grey);
  // Each of the three creases starts at a corner of the ridge, here its peak, so a ridge point and
  // its crease have to move together.
  draw_polyline(canvas, {{160, 4}, {150, 20}, {154, 36}}, checker(Colour::grey, Colour::magenta),
                2);
  draw_polyline(canvas, {{120, 16}, {104, 30}, {96, 48}}, checker(Colour::grey, Colour::magenta),
                2);
  draw_polyline(canvas, {{210, 20}, {226, 36}, {232, 56}}, checker(Colour::grey, Colour::magenta),
                2);
  // The remainders vary the trees without any randomness: x = 236 gives 120 + 5 and 34 + 2.
  for (const int x : {236, 254, 274, 296, 314})
    draw_fir_tree(canvas, x, 120 + (x % 7), 34 + (x % 9));
  for (const int x : {8, 26, 44}) draw_fir_tree(canvas, x, 98 + (x % 5), 30 + (x % 7));
  fill_ellipse(canvas, 40, 156, 40, 5, Paint(Colour::grey, Colour::magenta, 2));
  fill_ellipse(canvas, 270, 156, 50, 5, Paint(Colour::grey, Colour::magenta, 2));
  draw_boulder(canvas, 26, 142, 20, 10);
  draw_boulder(canvas, 48, 150, 8, 5);
  draw_boulder(canvas, 252, 148, 16, 8);
}

void draw_cave_mouth(Canvas& canvas) {
  // A dark arch framed by stones, hung with icicles.
  fill_polygon(canvas,
               {{138, 124}, {138, 74}, {146, 58}, {159, 52}, {172, 58}, {180, 74}, {180, 124}},
               Colour::black);
  const std::initializer_list<Point> arch{{141, 124}, {141, 76}, {148, 62}, {159, 56},
                                          {170, 62},  {177, 76}, {177, 124}};
  // Stroking the arch at 9 and then 7 leaves one black pixel on each side of the dithered band.
  draw_polyline(canvas, arch, Colour::black, 9);
  draw_polyline(canvas, arch, checker(Colour::magenta, Colour::black), 7);
  for (const Point stone :
       {Point{141, 119}, Point{140, 108}, Point{141, 97}, Point{141, 86}, Point{143, 75},
        Point{149, 65}, Point{159, 60}, Point{169, 65}, Point{175, 75}, Point{177, 86},
        Point{177, 97}, Point{178, 108}, Point{177, 119}}) {
    // The stones run up the left side, over the top and down the right. Their centres are about 11
    // pixels apart and the radius is 4, so the dark band shows between them like mortar.
    outlined_ellipse(canvas, stone.x, stone.y, 4, 4, Colour::magenta);
    // Both highlight pixels sit up and to the left, so the light falls from the same side on every
    // stone.
    canvas.plot(stone.x - 1, stone.y - 2, Colour::grey);
    canvas.plot(stone.x - 2, stone.y - 1, Colour::grey);
  }
  // Snow across the threshold covers the lower ends of the arch strokes.
  fill_rect(canvas, 137, 123, 181, 124, Colour::grey);
  for (int x = 148; x <= 170; x += 3) {
    // Lengths range from 4 to 12 and change from one icicle to the next: x = 148 gives 4 + 1036 %
    // 9 = 5, and x = 151 gives 8.
    const int length = 4 + (x * 7) % 9;
    fill_polygon(canvas, {{x - 1, 64}, {x + 1, 64}, {x, 64 + length}}, Colour::cyan);
  }
  // The path worn into the snow, leading north inside.
  fill_polygon(canvas, {{150, 125}, {168, 125}, {176, 165}, {142, 165}},
               Paint(Colour::grey, Colour::magenta, 4));
}

// Nothing here checks the box; only the coordinates keep the figure inside it.
void draw_standing_dwarf(Canvas& canvas) {
  // The ice dwarf on guard, axe in hand; all within the box standing_dwarf_asleep.
  draw_line(canvas, {127, 100}, {127, 132}, Colour::black, 3);
  draw_line(canvas, {127, 101}, {127, 131}, Colour::magenta);
  fill_polygon(canvas, {{122, 98}, {133, 96}, {133, 110}, {122, 107}}, Colour::black);
  fill_polygon(canvas, {{123, 99}, {132, 97}, {132, 109}, {123, 106}}, Colour::cyan);
  for (const int x : {104, 118}) {
    outlined_ellipse(canvas, x, 130, 6, 3, Colour::black);
    // The legs start at y = 122 because the coat, drawn next, reaches down to y = 125 and hides
    // their tops.
    fill_rect(canvas, x - 3, 122, x + 3, 128, Colour::black);
    fill_rect(canvas, x - 2, 122, x + 2, 127, Colour::magenta);
  }
  fill_polygon(canvas, {{97, 110}, {125, 110}, {128, 125}, {94, 125}}, Colour::black);
  fill_polygon(canvas, {{98, 111}, {124, 111}, {127, 124}, {95, 124}}, Colour::magenta);
  // Belt and buckle come before the beard, whose tip at (111, 124) hangs over the buckle.
  fill_rect(canvas, 95, 118, 127, 120, Colour::black);
  fill_rect(canvas, 109, 118, 113, 120, Colour::grey);
  draw_line(canvas, {98, 112}, {92, 124}, Colour::black, 5);
  draw_line(canvas, {98, 112}, {92, 123}, Colour::magenta, 3);
  outlined_ellipse(canvas, 92, 125, 3, 3, Colour::cyan);
  draw_line(canvas, {122, 112}, {127, 116}, Colour::black, 5);
  draw_line(canvas, {122, 112}, {126, 116}, Colour::magenta, 3);
  // The axe shaft at x = 127 is already drawn, so this hand closes over it.
  outlined_ellipse(canvas, 127, 116, 3, 3, Colour::cyan);
  outlined_ellipse(canvas, 111, 104, 9, 8, Colour::cyan);
  fill_polygon(canvas, {{102, 106}, {120, 106}, {116, 120}, {111, 124}, {106, 120}}, Colour::grey);
  // The line is left open along the top, so the beard runs into the face without an edge between
  // them.
  draw_polyline(canvas, {{102, 106}, {106, 120}, {111, 124}, {116, 120}, {120, 106}},
                Colour::black);
  draw_line(canvas, {109, 108}, {113, 108}, Colour::black);
  canvas.plot(107, 103, Colour::black);
  canvas.plot(115, 103, Colour::black);
  // The nose reaches y = 106, the beard's top edge, so it has to follow the beard.
  fill_rect(canvas, 110, 103, 112, 106, Colour::cyan);
  // Horned helmet.
  fill_polygon(canvas, {{101, 101}, {103, 97}, {111, 95}, {119, 97}, {121, 101}}, Colour::black);
  fill_polygon(canvas, {{102, 100}, {104, 98}, {111, 96}, {118, 98}, {120, 100}}, Colour::magenta);
  draw_line(canvas, {101, 101}, {121, 101}, Colour::black, 2);
  // The horns mirror each other about x = 111, the middle of the face: their tips at 91 and 131
  // are both 20 away.
  fill_polygon(canvas, {{101, 98}, {93, 96}, {91, 95}, {98, 101}}, Colour::grey);
  fill_polygon(canvas, {{121, 98}, {129, 96}, {131, 95}, {124, 101}}, Colour::grey);
  // Both horn outlines are left open on the side that meets the helmet.
  draw_polyline(canvas, {{101, 98}, {91, 95}, {98, 101}}, Colour::black);
  draw_polyline(canvas, {{121, 98}, {131, 95}, {124, 101}}, Colour::black);
}

void draw_sword(Canvas& canvas) {
  // Thrust point down into the snow; all within the box sword_taken.
  fill_polygon(canvas, {{69, 116}, {73, 116}, {73, 130}, {71, 132}, {69, 130}}, Colour::black);
  // One pixel narrower on each side than the black blade beneath, which leaves a rim at x = 69 and
  // x = 73.
  fill_polygon(canvas, {{70, 116}, {72, 116}, {72, 129}, {71, 130}, {70, 129}}, Colour::cyan);
  draw_line(canvas, {71, 117}, {71, 128}, Colour::grey);
  fill_rect(canvas, 62, 113, 80, 116, Colour::black);
  fill_rect(canvas, 63, 114, 79, 115, Colour::magenta);
  fill_rect(canvas, 69, 108, 73, 113, Colour::black);
  fill_rect(canvas, 70, 109, 72, 112, Colour::magenta);
  outlined_ellipse(canvas, 71, 109, 2, 2, Colour::cyan);
  // Drawn last so that the churned snow buries the blade's point at y = 132.
  fill_ellipse(canvas, 71, 131, 8, 1, checker(Colour::grey, Colour::magenta));
}

void draw_sleeping_dwarf(Canvas& canvas) {
  // Curled up in the snow after the soup; all within the box sleeping_dwarf_while_awake.
  outlined_ellipse(canvas, 202, 146, 11, 5, Colour::magenta);
  fill_rect(canvas, 196, 141, 198, 151, Colour::black);
  outlined_ellipse(canvas, 212, 148, 1, 3, Colour::black);
  // The head reaches x = 196 and the body starts at x = 191, so the head goes on second to lie in
  // front.
  outlined_ellipse(canvas, 190, 143, 6, 5, Colour::cyan);
  fill_polygon(canvas, {{191, 146}, {199, 144}, {199, 150}, {191, 150}}, Colour::grey);
  draw_polyline(canvas, {{191, 146}, {191, 150}, {199, 150}, {199, 144}}, Colour::black);
  // Short level strokes make the eyes look shut, where the standing dwarf has a single pixel for
  // each.
  draw_line(canvas, {186, 142}, {188, 142}, Colour::black);
  draw_line(canvas, {191, 142}, {193, 142}, Colour::black);
  fill_polygon(canvas, {{184, 140}, {186, 136}, {192, 135}, {196, 139}}, Colour::black);
  fill_polygon(canvas, {{185, 139}, {187, 137}, {192, 136}, {195, 139}}, Colour::magenta);
  // clang-format off
  stamp(canvas, 197, 126,
        {"0000......",
         "..0.......",
         ".0........",
         "0000.000..",
         "......0...",
         ".....000..",
         "........00",
         "........0.",
         ".......00."});
  // clang-format on
}

}  // namespace

// The backdrop has to come first because it repaints the whole canvas. The figures keep to
// separate columns, about x = 89 to 133, 62 to 80 and 184 to 213, so their order among themselves
// does not matter.
Canvas draw_cavern_entrance() {
  Canvas canvas(screen_width, room_height);
  draw_mountainside(canvas);
  draw_cave_mouth(canvas);
  draw_standing_dwarf(canvas);
  draw_sword(canvas);
  draw_sleeping_dwarf(canvas);
  return canvas;
}

}  // namespace pictures
