/*
 * Turns shapes into pixels on a canvas. Filled areas go through paint_pixel, which settles the
 * colour from the paint and the pixel's position, while stamp plots its colours directly. Lines
 * are runs of small rectangles, polylines are runs of lines, and polygons finish with an outline
 * of lines. Only fill_rect limits its loops to the canvas; polygon interiors, ellipses and stamps
 * hand their coordinates to Canvas::plot as they are, so their clipping rests on it.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace pictures {

namespace {

void paint_pixel(Canvas& canvas, int x, int y, const Paint& paint) {
  // The mix colour wins wherever the pattern picks the pixel. Elsewhere a see-through paint leaves
  // what is already there, and other paints put down their base colour.
  if (paint.mixes_at(x, y)) {
    canvas.plot(x, y, paint.mix);
  } else if (!paint.see_through) {
    canvas.plot(x, y, paint.base);
  }
}

bool inside_ellipse(int dx, int dy, int radius_x, int radius_y) {
  // Half a pixel of slack makes small ellipses round instead of diamond-shaped.
  const double nx = dx / (radius_x + 0.5);
  // The slack also keeps radius 0 from dividing by zero. With both radii 1, a corner gives 0.44 +
  // 0.44, which is within 1, so the full 3 by 3 square is filled.
  const double ny = dy / (radius_y + 0.5);
  return nx * nx + ny * ny <= 1.0;
}

}  // namespace

void fill_rect(Canvas& canvas, int x1, int y1, int x2, int y2, const Paint& paint) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), canvas.width() - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), canvas.height() - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) paint_pixel(canvas, x, y, paint);
  }
}

void draw_line(Canvas& canvas, Point from, Point to, const Paint& paint, int thickness) {
  // The pen covers before + 1 + after pixels. An even width can't be centred and leans right and
  // down: 4 gives 1 before and 2 after.
  const int before = (thickness - 1) / 2;
  const int after = thickness / 2;
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int step_x = from.x < to.x ? 1 : -1;
  const int step_y = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  Point at = from;
  while (true) {
    fill_rect(canvas, at.x - before, at.y - before, at.x + after, at.y + after, paint);
    if (at.x == to.x && at.y == to.y) break;
    // Both tests use this one value, taken before error changes, so a step can move in x, in y or
    // diagonally. From (0, 0) to (4, 2) the pen visits (1, 1), (2, 1), (3, 2) and (4, 2).
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      at.x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      at.y += step_y;
    }
  }
}

void draw_polyline(Canvas& canvas, std::span<const Point> points, const Paint& paint,
                   int thickness) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    draw_line(canvas, points[i - 1], points[i], paint, thickness);
  }
}

void draw_polyline(Canvas& canvas, std::initializer_list<Point> points, const Paint& paint,
                   int thickness) {
  draw_polyline(canvas, std::span<const Point>(points.begin(), points.size()), paint, thickness);
}

void fill_polygon(Canvas& canvas, std::span<const Point> corners, const Paint& paint) {
  if (corners.empty()) return;
  const auto [lowest, highest] = std::minmax_element(corners.begin(), corners.end(),
                                                     [](Point a, Point b) { return a.y < b.y; });
  std::vector<double> crossings;
  for (int y = lowest->y; y <= highest->y; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i];
      const Point b = corners[(i + 1) % corners.size()];
      // Half-open in y, so a corner shared by two edges is counted once.
      if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
        // The half-open test rejects level edges, so b.y - a.y is never zero here.
        crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Crossings pair up into spans, rounded inwards. For corners (160, 20), (214, 52) and (106,
      // 52), row 28 crosses at 146.5 and 173.5 and fills 147 to 173.
      const int left = static_cast<int>(std::ceil(crossings[i]));
      const int right = static_cast<int>(std::floor(crossings[i + 1]));
      for (int x = left; x <= right; ++x) paint_pixel(canvas, x, y, paint);
    }
  }
  // The outline restores what the scan leaves out: the lowest row, level edges there and pixels
  // lost to rounding. A single corner still gives one pixel.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    draw_line(canvas, corners[i], corners[(i + 1) % corners.size()], paint);
  }
}

void fill_polygon(Canvas& canvas, std::initializer_list<Point> corners, const Paint& paint) {
  fill_polygon(canvas, std::span<const Point>(corners.begin(), corners.size()), paint);
}

void fill_ellipse(Canvas& canvas, int centre_x, int centre_y, int radius_x, int radius_y,
                  const Paint& paint) {
  for (int dy = -radius_y; dy <= radius_y; ++dy) {
    for (int dx = -radius_x; dx <= radius_x; ++dx) {
      if (inside_ellipse(dx, dy, radius_x, radius_y)) {
        paint_pixel(canvas, centre_x + dx, centre_y + dy, paint);
      }
    }
  }
}

void draw_ellipse(Canvas& canvas, int centre_x, int centre_y, int radius_x, int radius_y,
                  const Paint& paint) {
  for (int dy = -radius_y; dy <= radius_y; ++dy) {
    for (int dx = -radius_x; dx <= radius_x; ++dx) {
      if (!inside_ellipse(dx, dy, radius_x, radius_y)) continue;
      // A pixel is on the rim if one of its four direct neighbours falls outside; diagonal
      // neighbours don't count.
      const bool on_rim = !inside_ellipse(dx - 1, dy, radius_x, radius_y) ||
                          !inside_ellipse(dx + 1, dy, radius_x, radius_y) ||
                          !inside_ellipse(dx, dy - 1, radius_x, radius_y) ||
                          !inside_ellipse(dx, dy + 1, radius_x, radius_y);
      if (on_rim) paint_pixel(canvas, centre_x + dx, centre_y + dy, paint);
    }
  }
}

void stamp(Canvas& canvas, int left, int top, std::initializer_list<std::string_view> rows,
           bool mirrored) {
  int y = top;
  for (const std::string_view row : rows) {
    const int width = static_cast<int>(row.size());
    for (int i = 0; i < width; ++i) {
      const char cell = row[static_cast<std::size_t>(i)];
      if (cell < '0' || cell > '3') continue;
      // Skipped characters still take up a column. Mirroring uses each row's own width, so rows of
      // unequal length would flip about different centres.
      const int x = mirrored ? left + width - 1 - i : left + i;
      canvas.plot(x, y, static_cast<Colour>(cell - '0'));
    }
    ++y;
  }
}

}  // namespace pictures
