/*
 * Builds scenery from filled shapes, lines and single plots in integer pixels, with y growing
 * downwards. Each function takes its place and size from the caller and paints back to front, so
 * later calls cover earlier ones and their order matters. The canvas is the only state they share.
 */
#include "scenes/scenery.h"

#include <algorithm>

namespace pictures {

void draw_fir_tree(Canvas& canvas, int centre_x, int base_y, int height) {
  const int trunk_height = std::max(2, height / 8);
  const int trunk_half = std::max(1, height / 24);
  fill_rect(canvas, centre_x - trunk_half, base_y - trunk_height, centre_x + trunk_half, base_y,
            Colour::magenta);
  fill_rect(canvas, centre_x + 1, base_y - trunk_height, centre_x + trunk_half, base_y,
            Colour::black);
  // Four tiers drawn from the bottom up, so each hem of snow lies over the tier below.
  const int crown_bottom = base_y - trunk_height;
  const int top = base_y - height;
  const int crown_height = crown_bottom - top;
  constexpr int tiers = 4;
  for (int tier = tiers - 1; tier >= 0; --tier) {
    // Tiers start a fifth of the crown apart but are two fifths deep, so neighbours overlap. At
    // height 60 the crown is 53 rows: the lowest tier runs from 31 to 53 below the tip with half
    // at 22, the top one from 0 to 21 with half at 9.
    const int tier_top = top + tier * crown_height / (tiers + 1);
    const int tier_bottom = top + (tier + 2) * crown_height / (tiers + 1);
    const int half = (tier_bottom - top) * 2 / 5 + 1;
    fill_polygon(canvas,
                 {{centre_x, tier_top},
                  {centre_x + half, tier_bottom},
                  {centre_x + half / 3, tier_bottom - 1},
                  {centre_x - half / 3, tier_bottom},
                  {centre_x - half, tier_bottom - 1}},
                 Colour::black);
    // Snow on the branch tips, heavier on the sunny left.
    const int snow_y = tier_bottom - 2;
    draw_line(canvas, {centre_x - half + 2, snow_y}, {centre_x - 1, snow_y}, Colour::grey);
    draw_line(canvas, {centre_x - half + 1, snow_y + 1}, {centre_x - half / 2, snow_y + 1},
              Colour::grey);
    draw_line(canvas, {centre_x + 2, snow_y}, {centre_x + half - 3, snow_y},
              checker(Colour::grey, Colour::black));
    draw_line(canvas, {centre_x - 1, tier_top + 2},
              {centre_x - half / 2, tier_top + (tier_bottom - tier_top) / 2},
              checker(Colour::grey, Colour::black));
  }
  canvas.plot(centre_x, top, Colour::grey);
}

void draw_cloud(Canvas& canvas, int centre_x, int base_y, int width) {
  const int half = width / 2;
  // The minimum of 3 keeps some body in a narrow cloud. At width 40, puff is 8 and the side lobes
  // sit 10 pixels either way of the larger middle one.
  const int puff = std::max(3, width / 5);
  fill_ellipse(canvas, centre_x - half / 2, base_y - puff / 2, puff, puff * 2 / 3, Colour::grey);
  fill_ellipse(canvas, centre_x, base_y - puff, puff + 1, puff, Colour::grey);
  fill_ellipse(canvas, centre_x + half / 2, base_y - puff / 2, puff, puff * 3 / 4, Colour::grey);
  fill_rect(canvas, centre_x - half + puff / 2, base_y - puff / 3, centre_x + half - puff / 2,
            base_y, Colour::grey);
}

// peak.y must be less than base_y, because the snow cap's edges are found by dividing by their
// difference.
void draw_mountain(Canvas& canvas, int left_x, int right_x, int base_y, Point peak) {
  fill_polygon(canvas, {{left_x, base_y}, peak, {right_x, base_y}}, Colour::magenta);
  // The far flank in shadow.
  fill_polygon(canvas, {peak, {right_x, base_y}, {peak.x + (right_x - peak.x) / 4, base_y}},
               checker(Colour::magenta, Colour::black));
  // A jagged snow cap over the top third.
  const int cap = (base_y - peak.y) / 3;
  const int cap_y = peak.y + cap;
  // Finds where the slopes cross cap_y, multiplying first to keep integer precision. A base of 70
  // to 260 at 150 with its peak at (164, 78) gives a cap of 24 rows and edges at 133 and 196.
  const int left_edge = peak.x - (peak.x - left_x) * cap / (base_y - peak.y);
  const int right_edge = peak.x + (right_x - peak.x) * cap / (base_y - peak.y);
  const int step = std::max(2, (right_edge - left_edge) / 5);
  fill_polygon(canvas,
               {peak,
                {right_edge, cap_y},
                {right_edge - step, cap_y - cap / 4},
                {peak.x + step / 2, cap_y + cap / 3},
                {peak.x - step / 2, cap_y - cap / 5},
                {left_edge + step, cap_y + cap / 4},
                {left_edge, cap_y}},
               Colour::grey);
}

void draw_boulder(Canvas& canvas, int centre_x, int centre_y, int radius_x, int radius_y) {
  // A dome half sunk in the snow: lit on the left, in shadow on the right, snow on its crown.
  const int base_y = centre_y + radius_y / 2;
  // The added half pixel fills out the extremes: with radii 16 and 9, column dx = 16 passes for dy
  // from -2 to 2, not just 0. A shrink of 1 tests one pixel further in, and pixels that fail only
  // that test keep the black outline.
  const auto inside = [&](int dx, int dy, int shrink) {
    const double nx = dx / (radius_x - shrink + 0.5);
    const double ny = dy / (radius_y - shrink + 0.5);
    return nx * nx + ny * ny <= 1.0;
  };
  for (int y = centre_y - radius_y; y <= base_y; ++y) {
    for (int x = centre_x - radius_x; x <= centre_x + radius_x; ++x) {
      const int dx = x - centre_x;
      const int dy = y - centre_y;
      if (!inside(dx, dy, 0)) continue;
      Colour colour = Colour::black;
      if (inside(dx, dy, 1) && y < base_y) {
        if (dx > radius_x / 3) {
          colour = checker(Colour::magenta, Colour::black).mixes_at(x, y) ? Colour::black
                                                                          : Colour::magenta;
        } else {
          colour = Colour::magenta;
        }
        // The limit moves by a row every three columns for a ragged hem. It is tested last because
        // snow covers the lit and the dark side alike.
        const bool crown = dy < -radius_y * 2 / 3 + ((x / 3) % 2);
        if (crown) colour = Colour::grey;
      }
      canvas.plot(x, y, colour);
    }
  }
  draw_line(canvas, {centre_x - radius_x + 2, base_y + 1}, {centre_x + radius_x - 2, base_y + 1},
            checker(Colour::grey, Colour::magenta));
}

void draw_stone_wall(Canvas& canvas, int x1, int y1, int x2, int y2, int block_width,
                     int block_height) {
  fill_rect(canvas, x1, y1, x2, y2, Colour::black);
  for (int row = 0; y1 + row * block_height <= y2; ++row) {
    const int top = y1 + row * block_height;
    // Odd rows start half a block to the left so upright joints don't line up; the part left of x1
    // is cut off below.
    const int offset = (row % 2) * block_width / 2;
    for (int left = x1 - offset; left <= x2; left += block_width) {
      const int block_left = std::max(left, x1);
      // Corners are inclusive, so stopping two short of the next block leaves one column of the
      // black backing as mortar.
      const int block_right = std::min(left + block_width - 2, x2);
      const int block_bottom = std::min(top + block_height - 2, y2);
      if (block_right < block_left) continue;
      fill_rect(canvas, block_left, top, block_right, block_bottom, Colour::grey);
      draw_line(canvas, {block_left, block_bottom}, {block_right, block_bottom},
                checker(Colour::grey, Colour::magenta));
      canvas.plot(block_left, top, Colour::grey);
    }
  }
}

}  // namespace pictures
