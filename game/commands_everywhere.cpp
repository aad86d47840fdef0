/*
 * Serves commands that work in any place, by comparing the assembled command with one exact text
 * after another. It runs inside Game::take_command, which clears the text area afterwards, so
 * answers wait for a key to stay readable. Once it returns, the place still looks up the same
 * player_command in its own table.
 */
#include "game/commands_everywhere.h"

#include <string>

#include "game/tunes.h"

namespace game {
namespace {

// A number as the game writes it: a blank for the sign, the digits, a blank after.
Text number_text(float value) {
  // The cast drops the fraction, so 50.0F gives " 50 "; std::to_string on the float itself would
  // give "50.000000".
  return " " + std::to_string(static_cast<long>(value)) + " ";
}

// `supply` refers to a field of the game state, either a flag or a count. Eating sets it to 0
// whatever it held, so three helpings of vegetables go at once.
void eat(Game& game, float& supply, const Text& answer_when_eaten) {
  if (supply == 0) {
    game.say({"YOU DON'T HAVE ANY."});
  } else {
    game.say({answer_when_eaten});
    supply = 0;
    game.state.has_eaten = 1;
  }
  game.wait_for_key();
}

}  // namespace

void serve_commands_everywhere(Game& game) {
  GameState& s = game.state;
  const Text& command = s.player_command;
  if (command == "QUIT ") game.rt.end_program();
  if (command == "FULLSCREEN ") game.rt.set_full_screen();
  if (command == "LOOK GOLD ") {
    game.say_at_row_22({"YOU HAVE " + number_text(s.gold_coins) + " GOLD COINS"});
    game.wait_for_key();
  }
  if (command == "GO END ") game.move_to(Target::wizards_cavern);
  if (command == "EAT VEGETABLES ") eat(game, s.vegetables_count, "OK.");
  if (command == "EAT PIE ") eat(game, s.has_pie, "OK.");
  if (command == "EAT MUSHROOM ") {
    if (s.has_mushroom == 0) {
      game.say({"YOU DON'T HAVE ANY."});
      game.wait_for_key();
    } else {
      game.say({"OK.", "YOU DON'T FEEL WELL."});
      game.wait_for_key();
      // This throws to the dispatcher, so the tests below are not reached.
      game.move_to(Target::tomb);
    }
  }
  if (command == "USE BUNG ") {
    if (s.bucket_state == bucket_with_hole) {
      s.bucket_state = bucket_plugged;
      game.say_at_row_22({"YOU PLUG UP THE HOLE IN THE BUCKET"});
      play_pickup_tune(game);
      s.has_bung = 0;
    } else if (s.bucket_state == bucket_none) {
      game.say_at_row_22({"HOW DO YOU WANT TO USE IT?"});
    }
    game.wait_for_key();
  }
  if (command == "USE MUSHROOM ") {
    if (s.has_mushroom == 0) {
      game.say_at_row_22({"YOU DON'T HAVE ANY"});
    } else if (s.bucket_state < bucket_of_water) {
      game.say_at_row_22({"HOW DO YOU WANT TO USE IT?"});
    }
    game.wait_for_key();
    // Mushroom and water are both used up here: the flag goes to 0 and the bucket from 3 to 4.
    if (s.has_mushroom == 1 && s.bucket_state == bucket_of_water) {
      game.say_at_row_22({"YOU PUT THE MUSHROOM IN THE BUCKET", "AND IT DISSOLVES INTO A POISON."});
      play_pickup_tune(game);
      s.has_mushroom = 0;
      s.bucket_state = bucket_of_poison;
      game.wait_for_key();
    }
  }
}

}  // namespace game
