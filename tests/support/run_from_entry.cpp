/*
 * Gives a new game its starting state and F1 trap, then enters it at a chosen target.
 */
#include "support/run_from_entry.h"

#include <cstddef>

#include "game/adventure.h"
#include "game/places.h"

namespace testing_support {

void run_from_entry(game::Game& game, game::Target first,
                    const std::function<void(game::GameState&)>& set_up) {
  game::GameState& s = game.state;
  s.timed_scene = game::scene_none;
  s.tiger_present = 1;
  for (std::size_t cell = 0; cell <= 20; ++cell) s.input_cells[cell] = " ";
  game.rt.set_screen_mode(1);
  // Runs after the defaults above, so it can override them, for example by setting tiger_present
  // to 0.
  set_up(s);
  game.rt.set_key_trap([&game] { game::show_inventory(game); });
  game.rt.set_key_trap_state(true);
  game::run_game(game, first);
}

}  // namespace testing_support
