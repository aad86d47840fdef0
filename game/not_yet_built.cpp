/*
 * Ends the program on arrival at any of these six places, so a move to one of them closes the
 * game.
 */
#include "game/places.h"

namespace game {
namespace {
[[noreturn]] void unbuilt(Game& game) {
  game.rt.end_program();
}
}  // namespace
void enter_outside_house(Game& game) { unbuilt(game); }
void enter_tree(Game& game) { unbuilt(game); }
void enter_yeti_bridge(Game& game) { unbuilt(game); }
void enter_bird_and_plant(Game& game) { unbuilt(game); }
void enter_market(Game& game) { unbuilt(game); }
void enter_fishing_spot(Game& game) { unbuilt(game); }
}  // namespace game
