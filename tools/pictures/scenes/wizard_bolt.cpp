/*
 * Paints the ice bolt as a full picture: the cavern, then a large wizard, then the bolt over both.
 * All of it sits at fixed coordinates, so moving or rescaling the wizard means moving the bolt's
 * start and the glow round it as well.
 */
#include <initializer_list>

#include "scenes/cavern.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

void draw_bolt(Canvas& canvas) {
  // From the sceptre's crystal, a jagged bolt of ice towards the player.
  const std::initializer_list<Point> bolt{{104, 38}, {140, 52}, {132, 62},  {176, 70},
                                          {168, 82}, {214, 88}, {206, 100}, {262, 106}};
  // The same path is drawn with a narrowing pen: 7 then 5 leaves one black pixel on each side, and
  // the last pass lays a one-pixel grey core inside the cyan.
  draw_polyline(canvas, bolt, Colour::black, 7);
  draw_polyline(canvas, bolt, Colour::cyan, 5);
  draw_polyline(canvas, bolt, Colour::grey, 1);
  for (const std::initializer_list<Point> fork :
       {std::initializer_list<Point>{{140, 52}, {156, 44}, {166, 48}},
        std::initializer_list<Point>{{176, 70}, {192, 62}},
        std::initializer_list<Point>{{168, 82}, {160, 96}, {170, 104}}}) {
    draw_polyline(canvas, fork, Colour::black, 3);
    draw_polyline(canvas, fork, Colour::cyan, 1);
  }
  // Where it strikes, a burst of frost.
  constexpr Point centre{272, 108};
  for (const Point ray : {Point{34, 0}, Point{24, 24}, Point{0, 34}, Point{-24, 24}, Point{24, -24},
                          Point{0, -34}, Point{-24, -24}, Point{-34, 0}}) {
    draw_line(canvas, centre, {centre.x + ray.x, centre.y + ray.y}, Colour::black, 4);
    draw_line(canvas, centre, {centre.x + ray.x, centre.y + ray.y}, Colour::cyan, 2);
  }
  // Near the centre each ray's black stroke cuts into the rays drawn before it. This disc covers
  // that tangle, and also the bolt's last point, 10 pixels left of the centre and 2 above.
  fill_ellipse(canvas, centre.x, centre.y, 14, 14, Colour::black);
  fill_ellipse(canvas, centre.x, centre.y, 13, 13, Colour::cyan);
  fill_ellipse(canvas, centre.x, centre.y, 9, 9, checker(Colour::cyan, Colour::grey));
  fill_ellipse(canvas, centre.x, centre.y, 5, 5, Colour::grey);
  fill_ellipse(canvas, 104, 38, 8, 8, see_through(Colour::grey, 8));
}

}  // namespace

Canvas draw_wizard_bolt() {
  Canvas canvas(screen_width, room_height);
  draw_cavern_backdrop(canvas);
  // The wizard up close, filling the left of the picture.
  draw_wizard(canvas, 82, 165, 2.2);
  draw_bolt(canvas);
  return canvas;
}

}  // namespace pictures
