#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "canvas.h"
#include "paint.h"

namespace pictures {

struct Point {
  int x = 0;
  int y = 0;
};

// Every shape includes its edge pixels and is clipped to the canvas. Rectangles, like the
// game's boxes, take their corners in any order, both included.
void fill_rect(Canvas& canvas, int x1, int y1, int x2, int y2, const Paint& paint);

// `thickness` pixels wide, a square pen centred on the line.
void draw_line(Canvas& canvas, Point from, Point to, const Paint& paint, int thickness = 1);
void draw_polyline(Canvas& canvas, std::span<const Point> points, const Paint& paint,
                   int thickness = 1);
void draw_polyline(Canvas& canvas, std::initializer_list<Point> points, const Paint& paint,
                   int thickness = 1);

void fill_polygon(Canvas& canvas, std::span<const Point> corners, const Paint& paint);
void fill_polygon(Canvas& canvas, std::initializer_list<Point> corners, const Paint& paint);

// Radii are measured from the centre pixel; radius 0 is a line one pixel wide.
void fill_ellipse(Canvas& canvas, int centre_x, int centre_y, int radius_x, int radius_y,
                  const Paint& paint);
// The one-pixel rim of the ellipse that fill_ellipse would fill.
void draw_ellipse(Canvas& canvas, int centre_x, int centre_y, int radius_x, int radius_y,
                  const Paint& paint);

// Pixel art for details too small for shapes: one string a row, '0' to '3' the colours,
// any other character leaves the canvas as it is. `mirrored` flips the rows left to right.
void stamp(Canvas& canvas, int left, int top, std::initializer_list<std::string_view> rows,
           bool mirrored = false);

}  // namespace pictures
