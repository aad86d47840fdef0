/*
 * Paints a cottage in the snow at fixed canvas positions, working from far to near. Sky, mountains
 * and snowfield fill the picture, then come two distant trees, the paths and the cottage. Four
 * trees finish the scene, so they can overlap what is already there. The cottage stands on row
 * 131, and paths, door and snowdrifts use that same row, so they have to move with it.
 */
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_sky_and_hills(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 95, Colour::cyan);
  // Two overlapping bands, from 70 and from 82, change the sky in steps towards the horizon.
  fill_rect(canvas, 0, 70, 319, 95, Paint(Colour::cyan, Colour::grey, 2));
  fill_rect(canvas, 0, 82, 319, 95, Paint(Colour::cyan, Colour::grey, 5));
  draw_cloud(canvas, 60, 22, 46);
  draw_cloud(canvas, 250, 30, 60);
  draw_mountain(canvas, -30, 110, 96, {35, 52});
  draw_mountain(canvas, 70, 200, 96, {128, 40});
  draw_mountain(canvas, 180, 350, 96, {265, 48});
  // The snow starts on row 96, the value given to all three mountains, and is painted over
  // whatever they leave below it.
  fill_rect(canvas, 0, 96, 319, 165, Colour::grey);
  // Low drifts catch a little shadow on their lee side.
  fill_ellipse(canvas, 40, 112, 60, 6, Paint(Colour::grey, Colour::magenta, 2));
  fill_ellipse(canvas, 290, 118, 50, 5, Paint(Colour::grey, Colour::magenta, 2));
}

void draw_paths(Canvas& canvas) {
  const Paint trodden(Colour::grey, Colour::magenta, 4);
  // The front path begins below the door, 20 pixels wide, and spreads to 72 at the bottom of the
  // picture. The side paths join it at x = 150 and 170.
  fill_polygon(canvas, {{150, 131}, {170, 131}, {196, 165}, {124, 165}}, trodden);
  fill_polygon(canvas, {{0, 138}, {150, 136}, {150, 146}, {0, 150}}, trodden);
  fill_polygon(canvas, {{170, 136}, {319, 138}, {319, 150}, {170, 146}}, trodden);
}

void draw_cottage(Canvas& canvas) {
  // Log walls.
  fill_rect(canvas, 114, 80, 206, 131, Colour::magenta);
  for (int y = 84; y <= 128; y += 6) {
    draw_line(canvas, {114, y}, {206, y}, Colour::black);
  }
  fill_rect(canvas, 114, 80, 206, 84, Colour::black);
  draw_line(canvas, {113, 80}, {113, 131}, Colour::black);
  draw_line(canvas, {207, 80}, {207, 131}, Colour::black);
  // Chimney behind the roof, smoke drifting east.
  fill_rect(canvas, 180, 46, 192, 70, Colour::black);
  // The stones run down to row 70, past the roof's slope, which is painted later and hides the
  // lower end.
  draw_stone_wall(canvas, 181, 47, 191, 70, 6, 4);
  fill_rect(canvas, 178, 43, 194, 46, Colour::grey);
  // The puffs grow wider as they rise and drift to the right.
  fill_ellipse(canvas, 190, 36, 5, 4, Colour::grey);
  fill_ellipse(canvas, 198, 27, 7, 5, Colour::grey);
  fill_ellipse(canvas, 210, 18, 8, 5, checker(Colour::grey, Colour::cyan));
  // Roof with a thick blanket of snow.
  fill_polygon(canvas, {{160, 40}, {218, 84}, {102, 84}}, Colour::black);
  // The snow's inner edge uses the same three points as the gable triangle painted next, so the
  // two meet without a gap.
  fill_polygon(canvas, {{160, 38}, {214, 79}, {206, 82}, {160, 47}, {114, 82}, {106, 79}},
               Colour::grey);
  fill_polygon(canvas, {{160, 47}, {206, 82}, {114, 82}}, Colour::magenta);
  for (int y = 56; y <= 80; y += 6) {
    // The gable widens from nothing at row 47 to 46 on either side at row 82, which is 35 rows
    // lower. Row 56 gives 9 * 46 / 35 = 11, so the board lines stay inside the slopes.
    const int half = (y - 47) * 46 / 35;
    draw_line(canvas, {160 - half, y}, {160 + half, y}, Colour::black);
  }
  fill_ellipse(canvas, 160, 66, 5, 5, Colour::black);
  fill_ellipse(canvas, 160, 66, 3, 3, Colour::cyan);
  // Door.
  fill_rect(canvas, 148, 98, 172, 131, Colour::black);
  fill_rect(canvas, 151, 101, 169, 131, Colour::magenta);
  for (int x = 156; x <= 166; x += 5) draw_line(canvas, {x, 101}, {x, 131}, Colour::black);
  fill_rect(canvas, 165, 115, 166, 116, Colour::grey);
  // Windows with a warm glow behind frosted panes.
  for (const int left : {122, 180}) {
    fill_rect(canvas, left - 2, 93, left + 19, 111, Colour::black);
    fill_rect(canvas, left, 95, left + 17, 109, Colour::cyan);
    // Frost covers only the top five rows of the glass, and the bars are drawn over it.
    fill_rect(canvas, left, 95, left + 17, 99, checker(Colour::cyan, Colour::grey));
    draw_line(canvas, {left + 8, 95}, {left + 8, 109}, Colour::black, 2);
    draw_line(canvas, {left, 102}, {left + 17, 102}, Colour::black);
    fill_rect(canvas, left - 3, 111, left + 20, 113, Colour::grey);
  }
  // Snow piled against the foot of the walls.
  fill_ellipse(canvas, 126, 131, 14, 3, Colour::grey);
  // The two drifts cover 112 to 140 and 180 to 208, which leaves the door between 148 and 172
  // clear.
  fill_ellipse(canvas, 194, 131, 14, 3, Colour::grey);
}

}  // namespace

Canvas draw_outside_house() {
  Canvas canvas(screen_width, room_height);
  draw_sky_and_hills(canvas);
  // These two stand behind the cottage and so are drawn before it.
  draw_fir_tree(canvas, 232, 100, 34);
  draw_fir_tree(canvas, 92, 98, 28);
  draw_paths(canvas);
  draw_cottage(canvas);
  draw_fir_tree(canvas, 36, 140, 78);
  draw_fir_tree(canvas, 70, 128, 50);
  draw_fir_tree(canvas, 280, 146, 88);
  draw_fir_tree(canvas, 250, 130, 46);
  return canvas;
}

}  // namespace pictures
