#pragma once

#include "game/game.h"
#include "game/picture_geometry.h"

namespace game {

// The runtime's box, capture and sprite drawing with the geometry table's corners, colour and
// place, in its corners' order; `where` stays the place's own line for a run-time error.
inline void paint_over(Game& game, const picture_geometry::PaintOverBox& box,
                       platform::Where where = platform::Where::current()) {
  game.rt.fill_box(box.rect.x1, box.rect.y1, box.rect.x2, box.rect.y2, box.colour, where);
}

inline void capture(Game& game, const picture_geometry::Capture& area,
                    platform::PictureBuffer& buffer,
                    platform::Where where = platform::Where::current()) {
  game.rt.capture_picture(area.rect.x1, area.rect.y1, area.rect.x2, area.rect.y2, buffer, where);
}

inline void draw_sprite(Game& game, const picture_geometry::SpritePlace& place,
                        platform::Where where = platform::Where::current()) {
  game.rt.draw_picture(place.x, place.y, game.state.sprite_picture, where);
}

}  // namespace game
