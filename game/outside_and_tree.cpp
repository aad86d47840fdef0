/*
 * Runs two neighbouring places, outside the house and the tree. Each draws its picture, builds a
 * table of commands whose lambdas work on the shared game state, then takes and answers commands
 * in an endless loop; a move_to inside a lambda leaves it. The bark and the coins are kept in
 * GameState, so they outlast the visit.
 */
#include "game/paint_over.h"
#include "game/places.h"
#include "game/tunes.h"

namespace game {
namespace {

// Covers the bark on the ground under the tree while it is carried.
void hide_bark(Game& game) {
  // The box takes in both corners: 172 to 187 by 92 to 107 is 16 by 16 pixels.
  paint_over(game, picture_geometry::bark_taken);
}

}  // namespace

void enter_outside_house(Game& game) {
  game.show_room_picture("2");
  const CommandTable commands{
      {"LOOK ",
       [&] {
         game.say({"YOU ARE STANDING OUTSIDE YOUR HOUSE.", "IT'S SMALL, BUT IT'S ALL YOURS."});
       }},
      {"NORTH ", [&] { game.move_to(Target::tree); }},
      {"SOUTH ", [&] { game.move_to(Target::market); }},
      {"EAST ", [&] { game.move_to(Target::yeti_bridge); }},
      {"WEST ", [&] { game.move_to(Target::bird_and_plant); }},
      {"OPEN DOOR ", [&] { game.move_to(Target::house); }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "SAY WHAT?");
    game.end_turn_prompt();
  }
}

void enter_tree(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("3");
  // The picture has the bark in it at each arrival, so the box has to go over it again.
  if (s.has_bark != 0) hide_bark(game);
  const CommandTable commands{
      {"LOOK ", [&] { game.say({"THERE IS A TREE HERE."}); }},
      {"LOOK TREE ",
       [&] {
         if (s.has_bark == 0) {
           game.say({"THERE IS A HOLE IN THE TREE. A PIECE", "OF BARK IS ON THE GROUND."});
         } else if (s.has_bark == 1) {
           game.say({"THERE IS A HOLE IN THE TREE."});
         }
       }},
      {"GET BARK ",
       [&] {
         if (s.has_bark == 1) {
           game.say({"YOU ALREADY HAVE IT."});
         } else if (s.has_bark == 0) {
           game.say({"YOU PICK UP THE BARK."});
           play_action_tune(game);
           hide_bark(game);
           s.has_bark = 1;
         }
       }},
      // The hole fills up again whenever the purse is empty, not only the first time.
      {"LOOK HOLE ",
       [&] {
         // Any coin left blocks a refill: with 10 left nothing is found, while at 0 the purse goes
         // straight to 150.
         if (s.gold_coins > 0) {
           game.say({"THERE'S NOTHING INSIDE."});
         } else if (s.gold_coins == 0) {
           game.say({"YOU FIND SOME GOLD COINS INSIDE"});
           play_find_tune(game);
           s.gold_coins = 150;
         }
       }},
      {"SOUTH ", [&] { game.move_to(Target::outside_house); }},
      {"NORTH ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"EAST ", [&] { game.move_to(Target::mushroom_patch); }},
      {"WEST ", [&] { game.say({"YOU ARE BLOCKED."}); }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "I HAVE NO IDEA WHAT THAT MEANS.");
    game.end_turn_prompt();
  }
}

}  // namespace game
