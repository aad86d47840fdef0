#include "game/paint_over.h"
#include "game/places.h"

namespace game {
namespace {

// The tiger creeps ten pixels left a second; drawn from row 37, one below where it was
// captured, over a band that the next step clears again.
void tiger_scene_tick(Game& game) {
  GameState& s = game.state;
  paint_over(game, picture_geometry::tiger_step);
  s.sprite_x -= 10;
  game.rt.draw_picture(static_cast<int>(s.sprite_x), picture_geometry::tiger_drawn_top,
                       s.sprite_picture);
  if (s.sprite_x < 85) game.move_to(Target::tomb);
}

// One short beep per tick; the wizard strikes on the last one.
void wizard_scene_tick(Game& game) {
  GameState& s = game.state;
  game.rt.play_tone(200, 1);
  s.wizard_ticks_left -= 1;
  if (s.wizard_ticks_left == 0) game.move_to(Target::hesitancy_death);
}

}  // namespace

void timed_scene_tick(Game& game) {
  if (game.state.timed_scene == scene_tiger) tiger_scene_tick(game);
  if (game.state.timed_scene == scene_wizard) wizard_scene_tick(game);
}

}  // namespace game
