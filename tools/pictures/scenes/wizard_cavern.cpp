/*
 * Produces the empty cavern and the three sprites the game places on it: the wizard, the melting
 * wizard and the ice cube. Each sprite is drawn in room coordinates on its own copy of the full
 * cavern and then cut out as a rectangle, so it carries the background with it and replaces that
 * part of the room without a mask. The cut positions come from the game's own geometry, which
 * keeps the picture and the game in step. Anything drawn outside the rectangle is lost.
 */
#include <initializer_list>

#include "game/picture_geometry.h"
#include "scenes/cavern.h"
#include "scenes/figures.h"
#include "scenes/scenery.h"
#include "scenes/scenes.h"

namespace pictures {

namespace {

namespace geometry = game::picture_geometry;

Canvas empty_cavern() {
  Canvas canvas(screen_width, room_height);
  draw_cavern_backdrop(canvas);
  return canvas;
}

// Where the game draws each sprite, and the rectangle of the cavern it replaces.
struct SpritePlace {
  int left;
  int top;
  int width;
  int height;
};

constexpr SpritePlace wizard_place{geometry::wizard.x, geometry::wizard.y, 30, 62};
// The melting wizard must cover every pixel of the standing one, within 3,004 bytes.
constexpr SpritePlace melting_place{geometry::melting_wizard.x, geometry::melting_wizard.y, 100,
                                    120};
constexpr SpritePlace cube_place{geometry::ice_cube.x, geometry::ice_cube.y, 64, 90};

Canvas cut(const Canvas& screen, const SpritePlace& place) {
  // The far corner is the last pixel inside the place, hence the -1: the wizard's 30 columns run
  // from left to left + 29.
  return screen.crop(place.left, place.top, place.left + place.width - 1,
                     place.top + place.height - 1);
}

}  // namespace

Canvas draw_wizard_cavern() {
  return empty_cavern();
}

Canvas draw_wizard_sprite() {
  Canvas screen = empty_cavern();
  // The melting sprite uses the same feet position, so the one figure takes over from the other on
  // the same spot.
  draw_wizard(screen, wizard_feet_x, wizard_feet_y, 1.0);
  return cut(screen, wizard_place);
}

Canvas draw_melting_wizard_sprite() {
  Canvas screen = empty_cavern();
  const int x = wizard_feet_x;
  const int y = wizard_feet_y;
  // A plume of steam rising from where the pod struck, thinning as it climbs.
  for (int i = 0; i < 7; ++i) {
    // Each puff is 8 pixels further left and 12 higher, with odd ones pushed 7 back to the right
    // so the plume wavers: the centres start at x - 4, x - 5, x - 20. The radii grow with i while
    // the see_through amounts fall, from 9 to 3 for the outer puff.
    const int cx = x - 4 - i * 8 + (i % 2) * 7;
    const int cy = y - 34 - i * 12;
    fill_ellipse(screen, cx, cy, 10 + i, 6 + i / 2, see_through(Colour::grey, 9 - i));
    fill_ellipse(screen, cx - 2, cy - 1, 5 + i / 2, 3, see_through(Colour::grey, 14 - i));
  }
  for (const int side : {-1, 1}) {
    draw_polyline(screen,
                  {{x + side * 8, y - 30},
                   {x + side * 12, y - 40},
                   {x + side * 8, y - 50},
                   {x + side * 12, y - 60}},
                  checker(Colour::grey, Colour::black));
  }
  // Sinking into a puddle of himself, arms thrown up, shrieking, his hat tumbling away.
  fill_ellipse(screen, x - 10, y - 2, 22, 4, Colour::black);
  fill_ellipse(screen, x - 10, y - 2, 21, 3, Colour::cyan);
  draw_line(screen, {x - 20, y - 3}, {x - 8, y - 4}, Colour::grey);
  for (const int side : {-1, 1}) {
    const Point hand{x + side * 15, y - 44};
    // The arms come before the robe, which then covers their lower ends at y - 26. Multiplying by
    // side mirrors one set of offsets for both arms.
    draw_line(screen, {x + side * 5, y - 26}, hand, Colour::black, 5);
    draw_line(screen, {x + side * 5, y - 26}, hand, Colour::magenta, 3);
    fill_ellipse(screen, hand.x, hand.y - 1, 2, 2, Colour::black);
    fill_ellipse(screen, hand.x, hand.y - 1, 1, 1, Colour::grey);
  }
  fill_polygon(screen,
               {{x - 16, y - 2},
                {x - 9, y - 16},
                {x - 7, y - 28},
                {x + 6, y - 28},
                {x + 9, y - 16},
                {x + 15, y - 2}},
               Colour::black);
  fill_polygon(screen,
               {{x - 14, y - 3},
                {x - 8, y - 16},
                {x - 6, y - 27},
                {x + 5, y - 27},
                {x + 8, y - 16},
                {x + 13, y - 3}},
               Colour::magenta);
  fill_polygon(screen,
               {{x - 14, y - 3}, {x - 8, y - 16}, {x - 6, y - 27}, {x - 2, y - 27}, {x - 6, y - 3}},
               checker(Colour::magenta, Colour::black));
  for (const int drip : {-10, -3, 4, 10}) {
    // Masking with 3 staggers the tops of the drips and, unlike % 4, never goes negative: -10, -3,
    // 4 and 10 give 2, 1, 0 and 2, so the drips start at y - 10, y - 11, y - 12 and y - 10.
    draw_line(screen, {x + drip, y - 12 + (drip & 3)}, {x + drip, y - 3}, Colour::cyan);
  }
  fill_ellipse(screen, x, y - 33, 6, 6, Colour::black);
  fill_ellipse(screen, x, y - 33, 5, 5, Colour::grey);
  fill_polygon(screen, {{x - 5, y - 30}, {x + 5, y - 30}, {x + 1, y - 18}}, Colour::black);
  fill_polygon(screen, {{x - 4, y - 30}, {x + 4, y - 30}, {x + 1, y - 20}}, Colour::grey);
  // The open mouth overlaps the top of the beard, so it must be drawn after it or its lower rows
  // would turn grey.
  fill_ellipse(screen, x, y - 31, 2, 2, Colour::black);
  draw_line(screen, {x - 4, y - 37}, {x - 1, y - 35}, Colour::black);
  draw_line(screen, {x + 4, y - 37}, {x + 1, y - 35}, Colour::black);
  fill_polygon(
      screen,
      {{x - 4, y - 42}, {x - 16, y - 48}, {x - 26, y - 62}, {x - 18, y - 44}, {x - 8, y - 38}},
      Colour::black);
  fill_polygon(
      screen,
      {{x - 5, y - 42}, {x - 16, y - 47}, {x - 23, y - 58}, {x - 17, y - 45}, {x - 8, y - 39}},
      Colour::magenta);
  // The pod's fire licking round him.
  for (const Point flame :
       {Point{x - 20, y - 6}, Point{x + 10, y - 7}, Point{x - 9, y - 10}, Point{x + 3, y - 12}}) {
    // Three nested shapes per flame, black, magenta and grey, all placed from one point near the
    // flame's foot. They come last so that they burn in front of the robe.
    fill_polygon(screen,
                 {{flame.x - 4, flame.y + 3},
                  {flame.x - 1, flame.y - 10},
                  {flame.x + 1, flame.y - 4},
                  {flame.x + 4, flame.y + 3}},
                 Colour::black);
    fill_polygon(screen,
                 {{flame.x - 3, flame.y + 2},
                  {flame.x - 1, flame.y - 8},
                  {flame.x + 1, flame.y - 3},
                  {flame.x + 3, flame.y + 2}},
                 Colour::magenta);
    fill_polygon(screen,
                 {{flame.x - 1, flame.y + 2}, {flame.x, flame.y - 3}, {flame.x + 1, flame.y + 2}},
                 Colour::grey);
  }
  return cut(screen, melting_place);
}

Canvas draw_ice_cube_sprite() {
  Canvas screen = empty_cavern();
  // Dorn, arms flung up, inside a block of ice on the floor beside the empty dais.
  constexpr int left = 160;
  constexpr int right = 192;
  constexpr int top = 62;
  constexpr int bottom = 134;
  constexpr int depth = 6;
  fill_rect(screen, left, top, right, bottom, Paint(Colour::cyan, Colour::black, 6));
  draw_person(screen,
              {.skin = Colour::grey,
               .hair = Colour::black,
               .coat = Colour::magenta,
               .trousers = Colour::black},
              {.feet_x = (left + right) / 2,
               .feet_y = bottom - 3,
               .height = 56,
               .left_hand = {left + 5, top + 8},
               .right_hand = {right - 5, top + 6}});
  // A see-through paint changes only the pixels its pattern picks, so the figure still shows
  // through the ice. This has to follow draw_person, and the opaque fill of the block has to come
  // before it.
  fill_rect(screen, left, top, right, bottom, see_through(Colour::cyan, 4));
  // A lit top and a shaded side give the block its depth.
  fill_polygon(
      screen,
      {{left, top}, {left + depth, top - depth}, {right + depth, top - depth}, {right, top}},
      Colour::grey);
  fill_polygon(screen,
               {{right, top},
                {right + depth, top - depth},
                {right + depth, bottom - depth},
                {right, bottom}},
               checker(Colour::cyan, Colour::grey));
  // One stroke covers eight of the block's nine visible edges: round the silhouette back to the
  // top left corner, then along the top and down the right of the front face. The short slanting
  // edge at the front's top right corner is left for the separate line below.
  draw_polyline(screen,
                {{left, top},
                 {left + depth, top - depth},
                 {right + depth, top - depth},
                 {right + depth, bottom - depth},
                 {right, bottom},
                 {left, bottom},
                 {left, top},
                 {right, top},
                 {right, bottom}},
                Colour::black);
  draw_line(screen, {right, top}, {right + depth, top - depth}, Colour::black);
  for (const std::initializer_list<Point> glint :
       {std::initializer_list<Point>{{left + 2, top + 4}, {left + 2, top + 24}},
        std::initializer_list<Point>{{left + 4, top + 2}, {left + 12, top + 2}},
        std::initializer_list<Point>{{right - 3, bottom - 20}, {right - 8, bottom - 8}}}) {
    draw_polyline(screen, glint, Colour::grey);
  }
  // The shadow is centred under the whole block, not just its front face: with depth the block
  // spans x=160 to 198, whose middle is 179, or 176 + 3.
  fill_ellipse(screen, (left + right) / 2 + 3, bottom + 2, 20, 2,
               checker(Colour::grey, Colour::cyan));
  return cut(screen, cube_place);
}

}  // namespace pictures
