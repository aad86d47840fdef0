#pragma once

#include "game/game.h"

namespace game {

// The entries of the places and screens; each runs until a move leaves it.
[[noreturn]] void new_game(Game& game);
[[noreturn]] void startup_screens(Game& game);
[[noreturn]] void enter_house(Game& game);
[[noreturn]] void enter_outside_house(Game& game);
[[noreturn]] void enter_tree(Game& game);
[[noreturn]] void enter_yeti_bridge(Game& game);
[[noreturn]] void enter_bird_and_plant(Game& game);
[[noreturn]] void enter_market(Game& game);
[[noreturn]] void enter_fishing_spot(Game& game);
[[noreturn]] void enter_tiger_room(Game& game);
[[noreturn]] void enter_cavern_entrance(Game& game);
[[noreturn]] void enter_mushroom_patch(Game& game);
[[noreturn]] void enter_well(Game& game);
[[noreturn]] void enter_wizards_cavern(Game& game);
[[noreturn]] void hesitancy_death(Game& game);
[[noreturn]] void tomb_screen(Game& game);
[[noreturn]] void victory_screen(Game& game);

// The wizard's cavern with the wizard in it, as its entry and the victory screen draw it.
void show_wizards_cavern(Game& game);

// The event handlers.
void show_inventory(Game& game);
void timed_scene_tick(Game& game);

}  // namespace game
