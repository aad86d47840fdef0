/*
 * Paints a full-screen scroll from back to front: backdrop, sheet, worn edges, stains, writing,
 * map, seal and finally the two rolls. The sheet constants place the parchment and the rolls, and
 * the writing takes its left and right limits from them. The map, stains, seal and text rows use
 * fixed screen positions, so moving the sheet means moving those as well.
 */
#include <algorithm>

#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

constexpr int sheet_left = 44;
constexpr int sheet_right = 275;
constexpr int sheet_top = 24;
constexpr int sheet_bottom = 176;

// Layers run from light to dark down the roll, each fill covering the lower part of the one
// before. The outline reaches 8 rows either way of centre_y.
void draw_roll(Canvas& canvas, int centre_y) {
  fill_rect(canvas, sheet_left - 8, centre_y - 8, sheet_right + 8, centre_y + 8, Colour::black);
  fill_rect(canvas, sheet_left - 7, centre_y - 7, sheet_right + 7, centre_y + 7, Colour::grey);
  fill_rect(canvas, sheet_left - 7, centre_y + 2, sheet_right + 7, centre_y + 7,
            checker(Colour::grey, Colour::magenta));
  fill_rect(canvas, sheet_left - 7, centre_y + 5, sheet_right + 7, centre_y + 7, Colour::magenta);
  draw_line(canvas, {sheet_left - 7, centre_y - 5}, {sheet_right + 7, centre_y - 5},
            checker(Colour::grey, Colour::black));
  for (const int x : {sheet_left - 14, sheet_right + 14}) {
    fill_rect(canvas, x - 6, centre_y - 2, x + 6, centre_y + 2, Colour::black);
    fill_rect(canvas, x - 5, centre_y - 1, x + 5, centre_y + 1, Colour::magenta);
    // The side of the screen's middle decides which way the knob points: the left bar is centred
    // on 30 and its knob on 24, the right ones on 289 and 295.
    fill_ellipse(canvas, x + (x < 160 ? -6 : 6), centre_y, 4, 5, Colour::black);
    fill_ellipse(canvas, x + (x < 160 ? -6 : 6), centre_y, 3, 4, Colour::magenta);
  }
}

void draw_writing(Canvas& canvas) {
  // Lines of a hand too old to read, laid out from a fixed sequence.
  for (int line = 0; line < 6; ++line) {
    const int y = 46 + line * 10;
    // The first line starts 14 pixels further in, at 74, to clear the illuminated letter, whose
    // box ends at 70. The last line stops 80 short like the end of a paragraph.
    int x = sheet_left + 16 + (line == 0 ? 14 : 0);
    const int end = sheet_right - 16 - (line == 5 ? 80 : 0);
    int seed = line * 7 + 3;
    while (x < end) {
      // Each word's length comes from the seed and lies between 6 and 23. On the first line the
      // seed goes from 3 to 122 % 101 = 21, so the word is 9 long and runs from 74 to 83; the next
      // starts at 88. The remainder keeps the seed below 101, so the products stay small.
      seed = (seed * 37 + 11) % 101;
      const int word = 6 + seed % 18;
      const int stop = std::min(x + word, end);
      draw_line(canvas, {x, y}, {stop, y}, Colour::black);
      for (int letter = x + 1; letter < stop; letter += 3) {
        if ((letter + seed) % 4 == 0) canvas.plot(letter, y - 2, Colour::black);
        canvas.plot(letter, y - 1, Colour::black);
        if ((letter * seed) % 7 == 0) canvas.plot(letter + 1, y + 2, Colour::black);
      }
      x = stop + 5;
    }
  }
  // A large illuminated first letter.
  fill_rect(canvas, sheet_left + 12, 34, sheet_left + 26, 50, Colour::magenta);
  fill_rect(canvas, sheet_left + 13, 35, sheet_left + 25, 49, Colour::black);
  fill_rect(canvas, sheet_left + 16, 38, sheet_left + 18, 46, Colour::cyan);
  fill_rect(canvas, sheet_left + 16, 38, sheet_left + 22, 39, Colour::cyan);
  fill_rect(canvas, sheet_left + 16, 45, sheet_left + 22, 46, Colour::cyan);
  // This stroke is a row shorter at each end than the bars it joins, which rounds the letter's
  // right corners.
  fill_rect(canvas, sheet_left + 22, 39, sheet_left + 23, 45, Colour::cyan);
}

void draw_map(Canvas& canvas) {
  // A sketch of the valley: the house, the tree, the bridge, and the peak with the cavern.
  const Paint ink = Colour::black;
  draw_polyline(canvas, {{74, 160}, {100, 150}, {130, 152}, {160, 140}, {186, 138}, {205, 133}},
                Paint(Colour::grey, Colour::black, 8), 2);
  fill_polygon(canvas, {{66, 156}, {74, 148}, {82, 156}}, ink);
  fill_rect(canvas, 68, 156, 80, 164, ink);
  fill_rect(canvas, 73, 159, 75, 164, Colour::grey);
  draw_line(canvas, {110, 146}, {110, 136}, ink, 2);
  fill_ellipse(canvas, 110, 132, 6, 5, ink);
  for (int x = 150; x <= 170; x += 5) draw_line(canvas, {x, 136}, {x, 144}, ink);
  draw_line(canvas, {148, 136}, {172, 136}, ink);
  draw_line(canvas, {148, 144}, {172, 144}, ink);
  for (const Point peak : {Point{190, 122}, Point{224, 100}, Point{246, 116}}) {
    draw_polyline(canvas, {{peak.x - 16, peak.y + 20}, peak, {peak.x + 16, peak.y + 20}}, ink);
    // Six rows below the peak the flanks are nearly 5 pixels out, so this line just spans them and
    // marks off a cap.
    draw_line(canvas, {peak.x - 5, peak.y + 6}, {peak.x + 5, peak.y + 6}, ink);
  }
  fill_ellipse(canvas, 224, 114, 3, 4, ink);
  // Where the path ends, marked as maps do.
  draw_line(canvas, {200, 128}, {210, 138}, Colour::magenta, 2);
  draw_line(canvas, {210, 128}, {200, 138}, Colour::magenta, 2);
  // Compass rose.
  draw_line(canvas, {96, 104}, {96, 128}, ink);
  draw_line(canvas, {84, 116}, {108, 116}, ink);
  fill_polygon(canvas, {{96, 102}, {99, 112}, {93, 112}}, Colour::magenta);
  draw_ellipse(canvas, 96, 116, 5, 5, ink);
}

}  // namespace

Canvas draw_scroll() {
  Canvas canvas(screen_width, full_screen_height);
  fill_rect(canvas, 0, 0, 319, 199, Paint(Colour::black, Colour::magenta, 2));
  // Parchment, darker towards its worn edges.
  fill_rect(canvas, sheet_left, sheet_top, sheet_right, sheet_bottom, Colour::grey);
  fill_rect(canvas, sheet_left, sheet_top, sheet_left + 5, sheet_bottom,
            Paint(Colour::grey, Colour::magenta, 6));
  fill_rect(canvas, sheet_right - 5, sheet_top, sheet_right, sheet_bottom,
            Paint(Colour::grey, Colour::magenta, 6));
  // Goes over the inner strip painted above, so the outermost three columns end up darker than the
  // next three.
  fill_rect(canvas, sheet_left, sheet_top, sheet_left + 2, sheet_bottom,
            checker(Colour::magenta, Colour::grey));
  fill_rect(canvas, sheet_right - 2, sheet_top, sheet_right, sheet_bottom,
            checker(Colour::magenta, Colour::grey));
  draw_line(canvas, {sheet_left - 1, sheet_top}, {sheet_left - 1, sheet_bottom}, Colour::black);
  draw_line(canvas, {sheet_right + 1, sheet_top}, {sheet_right + 1, sheet_bottom}, Colour::black);
  // Stains come before the writing and the map so that the ink stays on top of them.
  for (const Point stain : {Point{230, 60}, Point{80, 140}, Point{250, 150}}) {
    fill_ellipse(canvas, stain.x, stain.y, 10, 6, see_through(Colour::magenta, 2));
  }
  draw_writing(canvas);
  draw_map(canvas);
  // A wax seal.
  fill_ellipse(canvas, 248, 160, 9, 9, Colour::black);
  fill_ellipse(canvas, 248, 160, 8, 8, Colour::magenta);
  fill_ellipse(canvas, 247, 159, 4, 4, checker(Colour::magenta, Colour::black));
  // The ribbons reach row 180, but the lower roll covers everything from row 172 down, so only
  // their upper ends show.
  fill_polygon(canvas, {{244, 168}, {240, 180}, {246, 177}}, Colour::magenta);
  fill_polygon(canvas, {{252, 168}, {256, 180}, {250, 177}}, Colour::magenta);
  // The rolls come last to hide the sheet's cut ends. This one is centred on row 20 and spans 12
  // to 28, covering the sheet's first five rows.
  draw_roll(canvas, sheet_top - 4);
  draw_roll(canvas, sheet_bottom + 4);
  return canvas;
}

}  // namespace pictures
