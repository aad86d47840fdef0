/*
 * Paints the well at the end of the valley and returns it as a finished canvas. Each call paints
 * over the pixels already there, so the order of calls is the order of depth: sky, mountains, snow
 * and fence first, then the well in front of them. Within a part, a black shape usually goes down
 * before the slightly smaller coloured one that turns it into an outline.
 */
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_valley_end(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 165, Colour::cyan);
  draw_cloud(canvas, 70, 20, 60);
  draw_cloud(canvas, 270, 12, 36);
  draw_mountain(canvas, -20, 120, 80, {50, 30});
  draw_mountain(canvas, 200, 350, 80, {280, 24});
  fill_rect(canvas, 0, 80, 319, 165, Colour::grey);
  for (int x = 4; x < 320; x += 15) {
    // The trees at x=94 and x=229 are the last on either side of the gap, which keeps the middle
    // clear for the well, whose roof spans x=104 to 216.
    if (x > 100 && x < 220) continue;
    draw_fir_tree(canvas, x, 86 + (x % 6), 30 + (x % 11));
  }
  fill_ellipse(canvas, 160, 150, 100, 10, Paint(Colour::grey, Colour::magenta, 2));
  // A fence closing the valley: the only way out is back west.
  for (int x = 214; x <= 316; x += 12) {
    fill_rect(canvas, x - 1, 110, x + 2, 136, Colour::black);
    fill_rect(canvas, x, 111, x + 1, 135, Colour::magenta);
    canvas.plot(x, 110, Colour::grey);
    canvas.plot(x + 1, 110, Colour::grey);
  }
  for (const int y : {116, 128}) {
    fill_rect(canvas, 212, y, 319, y + 2, Colour::black);
    draw_line(canvas, {212, y + 1}, {319, y + 1}, Colour::magenta);
    draw_line(canvas, {212, y - 1}, {319, y - 1}, Colour::grey);
  }
}

void draw_well_itself(Canvas& canvas) {
  // Posts and a snow-laden roof over the shaft.
  for (const int x : {124, 196}) {
    fill_rect(canvas, x - 3, 44, x + 3, 110, Colour::black);
    fill_rect(canvas, x - 2, 44, x + 2, 110, Colour::magenta);
    draw_line(canvas, {x + 1, 44}, {x + 1, 110}, Colour::black);
  }
  fill_polygon(canvas, {{160, 20}, {214, 52}, {106, 52}}, Colour::black);
  fill_polygon(canvas, {{160, 24}, {208, 50}, {112, 50}}, Colour::magenta);
  for (int y = 30; y <= 48; y += 5) {
    // Half the width of the magenta roof at row y: its apex is at y=24 and it reaches 48 pixels to
    // each side 26 rows lower. Multiplying before dividing keeps the integer result close, so y=30
    // gives 288 / 26 = 11.
    const int half = (y - 24) * 48 / 26;
    draw_line(canvas, {160 - half, y}, {160 + half, y}, Colour::black);
  }
  fill_polygon(canvas, {{160, 18}, {216, 50}, {210, 53}, {160, 25}, {110, 53}, {104, 50}},
               Colour::grey);
  // The winch, its crank and the rope down the shaft.
  fill_rect(canvas, 124, 62, 196, 67, Colour::black);
  fill_rect(canvas, 126, 63, 194, 66, Colour::magenta);
  for (int x = 140; x <= 180; x += 4) draw_line(canvas, {x, 63}, {x + 2, 66}, Colour::black);
  draw_polyline(canvas, {{199, 64}, {206, 64}, {206, 74}, {212, 74}}, Colour::black, 2);
  draw_line(canvas, {160, 67}, {160, 100}, Colour::black);
  // The shaft: a ring of stones round a dark mouth.
  draw_stone_wall(canvas, 116, 102, 204, 140, 12, 6);
  fill_ellipse(canvas, 160, 140, 44, 5, Colour::grey);
  fill_rect(canvas, 116, 135, 204, 140, checker(Colour::grey, Colour::black));
  // Nested ellipses leave a thin black edge, a grey rim and the dark mouth, so the largest has to
  // come first.
  fill_ellipse(canvas, 160, 102, 46, 9, Colour::black);
  fill_ellipse(canvas, 160, 102, 45, 8, Colour::grey);
  fill_ellipse(canvas, 160, 102, 38, 5, Colour::black);
  draw_line(canvas, {124, 97}, {150, 95}, checker(Colour::grey, Colour::cyan));
  for (const int x : {116, 204}) draw_line(canvas, {x, 102}, {x, 141}, Colour::black);
  fill_ellipse(canvas, 160, 144, 50, 3, checker(Colour::grey, Colour::magenta));
}

}  // namespace

Canvas draw_well() {
  Canvas canvas(screen_width, room_height);
  draw_valley_end(canvas);
  draw_well_itself(canvas);
  return canvas;
}

}  // namespace pictures
