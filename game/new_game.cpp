/*
 * Puts the story back to its starting state, then hands over to the opening screens and does not
 * come back. A replay enters here too, so a flag left out would keep its old value.
 */
#include "game/places.h"

namespace game {

void new_game(Game& game) {
  GameState& s = game.state;
  game.rt.set_key_trap([&game] { show_inventory(game); });
  s.timed_scene = scene_none;
  s.tiger_present = 1;
  s.has_eaten = 0;
  s.dwarf_asleep = 0;
  s.bucket_state = bucket_none;
  s.has_mushroom = 0;
  s.bird_gone = 0;
  s.has_bung = 0;
  s.has_feather = 0;
  s.gold_coins = 0;
  s.has_bark = 0;
  s.has_pie = 0;
  s.has_pole = 0;
  s.has_fish = 0;
  s.has_worm = 0;
  s.has_thermal_pod = 0;
  s.vegetables_count = 0;
  s.has_sword = 0;
  s.dog_gone = 0;
  s.yeti_gone = 0;
  // Cells 1 to 20 become one blank each; cell_index is left at 21.
  for (s.cell_index = 1; s.cell_index <= 20; ++s.cell_index) {
    s.input_cells[static_cast<std::size_t>(s.cell_index)] = " ";
  }
  game.rt.clear_screen();
  game.rt.set_screen_mode(1);
  startup_screens(game);
}

}  // namespace game
