#pragma once

#include "canvas.h"
#include "paint.h"
#include "shapes.h"

namespace pictures {

// Pieces of the snowy valley that several places share.

// A snow-laden fir, `height` pixels from the foot of its trunk at (centre_x, base_y) to its tip.
void draw_fir_tree(Canvas& canvas, int centre_x, int base_y, int height);

// A soft grey cloud about `width` pixels across, its flat underside at `base_y`.
void draw_cloud(Canvas& canvas, int centre_x, int base_y, int width);

// A peak with a snow cap over a shaded flank; the base spans left_x to right_x at base_y.
void draw_mountain(Canvas& canvas, int left_x, int right_x, int base_y, Point peak);

// A rock half sunk in the snow, its crown capped with snow; the ellipse is its full outline.
void draw_boulder(Canvas& canvas, int centre_x, int centre_y, int radius_x, int radius_y);

// A stone wall of grey blocks with black mortar between x1..x2, y1..y2.
void draw_stone_wall(Canvas& canvas, int x1, int y1, int x2, int y2, int block_width,
                     int block_height);

}  // namespace pictures
