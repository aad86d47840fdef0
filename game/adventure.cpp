/*
 * Drives the adventure as a loop around exceptions: a place runs until it throws a Move, which
 * unwinds to run_game, and the loop then enters the target. One Game outlives all the moves, so
 * its state carries over from place to place.
 */
#include "game/adventure.h"

#include "game/places.h"

namespace game {
namespace {

[[noreturn]] void enter(Game& game, Target target) {
  switch (target) {
    // No case has a break: a place such as the house loops until an exception leaves it, so
    // control does not run on into the next case.
    case Target::new_game:
      new_game(game);
    case Target::house:
      enter_house(game);
    case Target::outside_house:
      enter_outside_house(game);
    case Target::tree:
      enter_tree(game);
    case Target::yeti_bridge:
      enter_yeti_bridge(game);
    case Target::bird_and_plant:
      enter_bird_and_plant(game);
    case Target::market:
      enter_market(game);
    case Target::fishing_spot:
      enter_fishing_spot(game);
    case Target::tiger_room:
      enter_tiger_room(game);
    case Target::cavern_entrance:
      enter_cavern_entrance(game);
    case Target::mushroom_patch:
      enter_mushroom_patch(game);
    case Target::well:
      enter_well(game);
    case Target::wizards_cavern:
      enter_wizards_cavern(game);
    case Target::hesitancy_death:
      hesitancy_death(game);
    case Target::tomb:
      tomb_screen(game);
    case Target::victory:
      victory_screen(game);
  }
  new_game(game);
}

}  // namespace

void run_game(Game& game, Target first) {
  Target target = first;
  for (;;) {
    try {
      enter(game, target);
    } catch (const Move& move) {
      // Only Move is caught, so platform::ProgramEnd passes through and ends the loop.
      target = move.target;
    }
  }
}

void run_adventure(platform::Runtime& runtime) {
  Game game{runtime};
  run_game(game);
}

}  // namespace game
