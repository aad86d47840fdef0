/*
 * Runs the house, where the closet yields a bung and the bed a feather. The entry draws the room,
 * then loops over read, answer and key wait. OPEN DOOR is the table's one way out; directions have
 * no row and get the fallback.
 */
#include "game/places.h"
#include "game/tunes.h"

namespace game {

void enter_house(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("1");
  // Wipes text left from before the entry; the turn loop does not clear until a command has been
  // typed.
  game.clear_text_area();
  const CommandTable commands{
      {"LOOK ",
       [&] {
         game.say({"THIS IS YOUR HOUSE. YOU SEE A CLOSET,", "BED AND DOOR."});
       }},
      {"LOOK CLOSET ", [&] { game.say({"IT'S A CLOSET."}); }},
      {"OPEN CLOSET ",
       [&] {
         // The closet goes by has_bung alone, so after USE BUNG has set it back to 0 the closet
         // holds a bung again.
         if (s.has_bung == 1) {
           game.say({"THERE IS NOTHING IN THE CLOSET."});
         } else if (s.has_bung == 0) {
           game.say({"YOU OPEN THE CLOSET AND SEE A BUNG.", "YOU PICK IT UP."});
           play_find_tune(game);
           s.has_bung = 1;
         }
       }},
      {"LOOK BED ",
       [&] {
         game.say({"IT'S A BED. YOUR PILLOW IS ON TOP OF", "THE BED."});
       }},
      {"GET PILLOW ", [&] { game.say({"YOU DON'T NEED THE PILLOW."}); }},
      {"LOOK PILLOW ",
       [&] {
         if (s.has_feather == 1) {
           game.say({"THERE IS NOTHING OF INTEREST HERE."});
         } else if (s.has_feather == 0) {
           game.say({"THERE IS A FEATHER HERE."});
         }
       }},
      {"GET FEATHER ",
       [&] {
         game.say({"YOU PICK UP THE FEATHER."});
         play_find_tune(game);
         // A flag, not a count: getting the feather again still leaves one to give.
         s.has_feather = 1;
       }},
      {"LOOK DOOR ", [&] { game.say({"IT'S A DOOR. MAYBE YOU SHOULD OPEN IT."}); }},
      {"OPEN DOOR ", [&] { game.move_to(Target::outside_house); }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "I'M NOT SURE WHAT YOU MEAN.");
    game.end_turn_prompt();
  }
}

}  // namespace game
