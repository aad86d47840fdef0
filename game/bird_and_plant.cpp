#include "game/paint_over.h"
#include "game/places.h"
#include "game/tunes.h"

namespace game {
namespace {

// Covers the bird in the picture once it has flown off.
void hide_bird(Game& game) {
  paint_over(game, picture_geometry::bird_gone);
}

// The first list has already printed its fallback for these commands; the answer replaces it
// whole, however short it is.
void say_over_fallback(Game& game, std::initializer_list<Text> lines) {
  game.clear_text_area();
  game.say_at_row_22(lines);
}

}  // namespace

void enter_bird_and_plant(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("5");
  if (s.bird_gone == 1) hide_bird(game);
  const CommandTable commands{
      {"LOOK ",
       [&] {
         if (s.bird_gone == 0) {
           game.say({"THERE IS A BIRD HERE AND SOME KIND OF ", "PLANT."});
         } else if (s.bird_gone == 1) {
           game.say({"THERE IS AN INTERESTING LOOKING PLANT HERE."});
         }
       }},
      {"LOOK PLANT ", [&] { game.say({"THE PLANT HAS A POD GROWING ON IT."}); }},
      {"LOOK POD ", [&] { game.say({"IT'S SOME KIND OF POD."}); }},
      // The plant never runs out of pods.
      {"GET POD ",
       [&] {
         game.say({"OK. IT IS WARM TO THE TOUCH."});
         play_pod_tune(game);
         s.has_thermal_pod = 1;
       }},
      {"SOUTH ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"NORTH ", [&] { game.say({"YOU CAN'T GO THAT WAY"}); }},
      {"EAST ", [&] { game.move_to(Target::outside_house); }},
      {"WEST ", [&] { game.say({"YOU CAN'T GO THAT WAY."}); }},
  };
  // Neither answer asks whether the bird is still there: a new feather buys another worm.
  const CommandTable second_commands{
      {"LOOK BIRD ", [&] { say_over_fallback(game, {"IT'S A BIRD. HE'S MISSING A FEATHER."}); }},
      {"GIVE FEATHER ",
       [&] {
         if (s.has_feather == 0) {
           say_over_fallback(game, {"YOU DON'T HAVE ANY."});
         } else if (s.has_feather == 1) {
           say_over_fallback(game, {"YOU GIVE THE FEATHER TO THE BIRD.", "HE GIVES YOU A WORM."});
           s.has_feather = 0;
           s.bird_gone = 1;
           s.has_worm = 1;
           play_bird_tune(game);
           hide_bird(game);
         }
       }},
  };
  for (;;) {
    game.take_command();
    game.apply_alias("USE FEATHER ", "GIVE FEATHER ");
    game.answer(commands, "THAT DOES NOT COMPUTE");
    // The second list has no fallback of its own.
    game.run_first_match(second_commands);
    game.end_turn_prompt();
  }
}

}  // namespace game
