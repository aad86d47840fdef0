/*
 * Runs the market, where gold coins buy vegetables and pies. The entry draws the room, then each
 * turn reads a command, answers it from the table and waits for a key. Purchases change the coins
 * and goods in the shared game state, so they last after a move north or south ends the loop.
 */
#include "game/places.h"
#include "game/tunes.h"

namespace game {

void enter_market(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("6");
  const CommandTable commands{
      {"LOOK ",
       [&] {
         game.say({"YOU ARE IN THE MARKET. THERE ARE GOODS", "FOR SALE HERE."});
       }},
      {"TALK MAN ", [&] { game.say({"HE IS SELLING VEGETABLES FOR 50 GOLD"}); }},
      {"TALK WOMAN ", [&] { game.say({"SHE IS SELLING PIES FOR 100 GOLD"}); }},
      // The vegetables are announced before their tune, the pie only after its tune.
      {"BUY VEGETABLES ",
       [&] {
         // From 120 coins two purchases leave 70 and then 20, and a third is refused. Exactly 50
         // is enough.
         if (s.gold_coins < 50) {
           game.say({"YOU DON'T HAVE THE CASH"});
         } else if (s.gold_coins > 49) {
           game.say({"YOU BUY SOME VEGETABLES"});
           s.gold_coins -= 50;
           // Vegetables are counted, whereas the pie below is a flag that stays at 1 however often
           // it is bought.
           s.vegetables_count += 1;
           play_purchase_tune(game);
         }
       }},
      {"BUY PIE ",
       [&] {
         // Exactly 100 coins are enough and leave 0; 99 are refused.
         if (s.gold_coins < 100) {
           game.say({"YOU'RE NOT ROLLING IN THE GEEDIS."});
         } else if (s.gold_coins > 99) {
           play_purchase_tune(game);
           game.say({"YOU BUY A DELICIOUS PIE"});
           s.gold_coins -= 100;
           s.has_pie = 1;
         }
       }},
      {"SOUTH ", [&] { game.move_to(Target::fishing_spot); }},
      {"NORTH ", [&] { game.move_to(Target::outside_house); }},
      {"EAST ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"WEST ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "THAT'S NOT GOING TO HAPPEN.");
    game.end_turn_prompt();
  }
}

}  // namespace game
