#include "game/paint_over.h"
#include "game/places.h"
#include "game/tunes.h"

namespace game {
namespace {

// Covers the dog in the picture once it has run off.
void hide_dog(Game& game) {
  paint_over(game, picture_geometry::dog_gone);
}

// Only the bark is asked for: each new piece of bark drives the dog off and earns a pole again.
void throw_bark(Game& game) {
  GameState& s = game.state;
  s.has_bark = 0;
  s.dog_gone = 1;
  game.say({"YOU THROW THE BARK AND THE DOG LEAVES.", "YOUR BARK WAS WORSE THAN HIS BITE."});
  play_find_tune(game);
  hide_dog(game);
  game.wait_for_key();
  game.clear_text_area();
  game.rt.move_text_cursor(23, 1);
  game.rt.print_text(Text(39, ' '));
  game.rt.move_text_cursor(22, 1);
  game.say({"THE FISHERMAN GIVES YOU AN EXTRA FISHING", "POLE AS A THANK YOU."});
  s.has_pole = 1;
}

}  // namespace

void enter_fishing_spot(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("7");
  if (s.dog_gone == 1) hide_dog(game);
  const CommandTable commands{
      {"LOOK ",
       [&] {
         if (s.dog_gone == 0) {
           game.say({"THERE IS A FISHERMAN AND A VERY LOUD DOG"});
         } else if (s.dog_gone == 1) {
           game.say({"A FISHERMAN STANDS HERE"});
         }
       }},
      // Two blanks carry "THE WAY" to the start of the next row.
      {"TALK MAN ",
       [&] {
         if (s.dog_gone == 0) {
           game.say({"YOU CAN'T TALK TO HIM WITH THAT DOG IN  THE WAY"});
         } else if (s.dog_gone == 1) {
           game.say({"THANK YOU FOR GETTING RID OF THAT MANGY ", "MUTT. "});
         }
       }},
      {"SOUTH ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"NORTH ", [&] { game.move_to(Target::market); }},
      {"EAST ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"WEST ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"THROW BARK ",
       [&] {
         if (s.has_bark == 0) {
           game.say({"YOU DON'T HAVE IT"});
         } else if (s.has_bark == 1) {
           throw_bark(game);
         }
       }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "HUH?");
    game.end_turn_prompt();
  }
}

}  // namespace game
