/*
 * Composes a snowfield, a plant and a bird on one canvas, painting from back to front. Each later
 * shape covers what lies under it, so the order of calls decides what stays visible. Many outlines
 * come from drawing a shape in black and then a slightly smaller one in colour on top.
 */
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_snowfield(Canvas& canvas) {
  fill_rect(canvas, 0, 0, 319, 70, Colour::cyan);
  // Repaints the lower sky with 3 grey pixels in every 16, so that it pales towards the snow.
  fill_rect(canvas, 0, 50, 319, 70, Paint(Colour::cyan, Colour::grey, 3));
  draw_cloud(canvas, 60, 18, 50);
  draw_cloud(canvas, 200, 26, 34);
  draw_mountain(canvas, 150, 330, 72, {250, 30});
  fill_rect(canvas, 0, 71, 319, 165, Colour::grey);
  // Position and size vary with x alone, so the row looks uneven yet comes out the same on every
  // run: x = 20 gives 73 + 0 and 14 + 2.
  for (int x = 6; x < 140; x += 14) draw_fir_tree(canvas, x, 73 + (x % 4), 14 + (x % 6));
  fill_ellipse(canvas, 60, 130, 70, 8, Paint(Colour::grey, Colour::magenta, 2));
  fill_ellipse(canvas, 290, 100, 40, 5, Paint(Colour::grey, Colour::magenta, 2));
  draw_boulder(canvas, 44, 112, 18, 10);
  draw_boulder(canvas, 66, 118, 9, 5);
  draw_boulder(canvas, 286, 146, 20, 10);
  for (const int x : {20, 88, 300}) draw_fir_tree(canvas, x, 160 - (x % 7), 30 + (x % 9));
}

// Builds a kite whose side corners are pushed out at right angles from the midpoint. The push
// grows with the leaf's length, so width is a ratio in fortieths, not a pixel count. Stem (148,
// 136), tip (112, 124) and width 14 give the middle (130, 130) and sides (134, 118) and (126,
// 142).
void draw_leaf(Canvas& canvas, Point stem, Point tip, int width) {
  const Point middle{(stem.x + tip.x) / 2, (stem.y + tip.y) / 2};
  const int dx = tip.x - stem.x;
  const int dy = tip.y - stem.y;
  // Multiplies before dividing, because dy / 40 in integers would drop a short leaf's offset to 0.
  const Point side_a{middle.x - dy * width / 40, middle.y + dx * width / 40};
  const Point side_b{middle.x + dy * width / 40, middle.y - dx * width / 40};
  fill_polygon(canvas, {stem, side_a, tip, side_b}, Colour::cyan);
  draw_polyline(canvas, {stem, side_a, tip, side_b, stem}, Colour::black);
  draw_line(canvas, stem, tip, Colour::black);
  // Shades the half between the midrib and side_b; the flat cyan has to be there first or it would
  // hide this.
  fill_polygon(canvas, {stem, side_b, tip}, checker(Colour::cyan, Colour::black));
}

void draw_plant(Canvas& canvas) {
  // A curling stalk with broad leaves, crowned by a flower that droops over the pod.
  const std::initializer_list<Point> stalk{{150, 150}, {146, 130}, {152, 104},
                                           {160, 80},  {156, 60},  {142, 46}};
  // The same points are stroked at 6 and then 3, which leaves a dark edge on both sides of the
  // stalk.
  draw_polyline(canvas, stalk, Colour::black, 6);
  draw_polyline(canvas, stalk, Colour::cyan, 3);
  draw_leaf(canvas, {148, 136}, {112, 124}, 14);
  draw_leaf(canvas, {148, 124}, {186, 108}, 14);
  draw_leaf(canvas, {154, 100}, {124, 84}, 12);
  draw_leaf(canvas, {159, 84}, {188, 70}, 12);
  draw_leaf(canvas, {148, 150}, {178, 146}, 10);
  // Flower head: magenta petals round a dark eye.
  for (const Point petal :
       {Point{128, 40}, Point{142, 32}, Point{156, 40}, Point{134, 52}, Point{152, 52}}) {
    fill_ellipse(canvas, petal.x, petal.y, 7, 6, Colour::black);
    fill_ellipse(canvas, petal.x, petal.y, 6, 5, Colour::magenta);
  }
  // The eye follows the petals so that it covers their inner ends.
  fill_ellipse(canvas, 142, 44, 6, 5, Colour::black);
  fill_ellipse(canvas, 142, 44, 3, 2, checker(Colour::black, Colour::grey));
  // The thermal pod, hanging from a leaf, warm enough to shimmer the air.
  draw_line(canvas, {176, 112}, {178, 120}, Colour::black, 2);
  fill_ellipse(canvas, 178, 128, 7, 9, Colour::black);
  fill_ellipse(canvas, 178, 128, 6, 8, Colour::magenta);
  fill_ellipse(canvas, 176, 125, 3, 4, checker(Colour::magenta, Colour::grey));
  canvas.plot(175, 123, Colour::grey);
  // The two wisps start 7 pixels either side of the pod's centre at x = 178.
  for (const int x : {171, 185}) {
    draw_polyline(canvas, {{x, 124}, {x - 2, 120}, {x, 116}, {x - 2, 112}},
                  checker(Colour::magenta, Colour::grey));
  }
  // Snow drawn over the stalk's foot at (150, 150), so that the plant seems to grow out of it.
  fill_ellipse(canvas, 150, 151, 12, 2, Colour::grey);
}

void draw_bird(Canvas& canvas) {
  // A plump bird with a gap in its fanned tail where the feather is missing.
  for (const Point tip : {Point{204, 124}, Point{206, 142}}) {
    // The tail comes before the body, whose ellipse then hides the joint at (214, 134).
    draw_line(canvas, {214, 134}, tip, Colour::black, 4);
    draw_line(canvas, {214, 134}, tip, Colour::magenta, 2);
  }
  for (const int leg : {218, 224}) {
    draw_line(canvas, {leg, 144}, {leg - 1, 149}, Colour::black);
    draw_line(canvas, {leg - 4, 150}, {leg + 1, 150}, Colour::black);
  }
  fill_ellipse(canvas, 222, 137, 13, 9, Colour::black);
  fill_ellipse(canvas, 222, 137, 12, 8, Colour::magenta);
  fill_ellipse(canvas, 226, 141, 8, 4, Colour::cyan);
  fill_ellipse(canvas, 218, 135, 8, 4, Colour::black);
  fill_ellipse(canvas, 218, 134, 7, 3, checker(Colour::magenta, Colour::black));
  fill_ellipse(canvas, 232, 128, 7, 7, Colour::black);
  fill_ellipse(canvas, 232, 128, 6, 6, Colour::magenta);
  fill_ellipse(canvas, 234, 130, 3, 2, Colour::cyan);
  fill_polygon(canvas, {{238, 126}, {241, 128}, {238, 130}}, Colour::black);
  // The grey of the eye goes down before its two black pupil pixels, which it would otherwise
  // erase.
  fill_ellipse(canvas, 234, 126, 2, 2, Colour::grey);
  canvas.plot(235, 126, Colour::black);
  canvas.plot(234, 126, Colour::black);
}

}  // namespace

Canvas draw_bird_and_plant() {
  Canvas canvas(screen_width, room_height);
  draw_snowfield(canvas);
  draw_plant(canvas);
  draw_bird(canvas);
  return canvas;
}

}  // namespace pictures
