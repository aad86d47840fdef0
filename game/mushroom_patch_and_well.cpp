#include "game/paint_over.h"
#include "game/places.h"
#include "game/tunes.h"

namespace game {
namespace {

// Covers the bucket in the patch's picture once it has been taken.
void hide_bucket(Game& game) {
  paint_over(game, picture_geometry::bucket_taken);
}

}  // namespace

void enter_mushroom_patch(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("13");
  if (s.bucket_state > bucket_none) hide_bucket(game);
  const CommandTable commands{
      {"LOOK ",
       [&] {
         if (s.bucket_state == bucket_none) {
           game.say({"YOU SEE A BUCKET AND SOME MUSHROOMS"});
         } else {
           game.say({"YOU SEE SOME MUSHROOMS"});
         }
       }},
      // The mushrooms never run out.
      {"GET MUSHROOM ",
       [&] {
         game.say({"OK."});
         play_pickup_tune(game);
         s.has_mushroom = 1;
       }},
      // Once the bucket has been plugged or filled, taking it again gets no answer at all.
      {"GET BUCKET ",
       [&] {
         if (s.bucket_state == bucket_with_hole) {
           game.say({"YOU ALREADY HAVE IT."});
         } else if (s.bucket_state == bucket_none) {
           play_pickup_tune(game);
           s.bucket_state = bucket_with_hole;
           hide_bucket(game);
           game.say({"OK."});
         }
       }},
      {"SOUTH ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"NORTH ", [&] { game.say({"YOU CAN'T GO THAT WAY."}); }},
      {"EAST ", [&] { game.move_to(Target::well); }},
      {"WEST ", [&] { game.move_to(Target::tree); }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "HUH?");
    game.end_turn_prompt();
  }
}

void enter_well(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("14");
  // The warning stays on row 22 until the first command clears the text area.
  if (s.has_eaten == 0) {
    game.say_at_row_22({"YOU ARE HUNGRY.                        "});
    game.wait_for_key();
  }
  const CommandTable commands{
      {"LOOK ", [&] { game.say({"THERE IS A WELL HERE"}); }},
      {"LOOK WELL ", [&] { game.say({"WELL, IT'S A WELL. WELL DONE."}); }},
      // Without a bucket, or with the poison in it, there is nothing to fill and no answer.
      {"USE BUCKET ",
       [&] {
         if (s.bucket_state == bucket_of_water) {
           game.say({"IT'S ALREADY FULL"});
         } else if (s.bucket_state == bucket_with_hole) {
           game.say({"THERE IS A HOLE IN THE BUCKET"});
         } else if (s.bucket_state == bucket_plugged) {
           game.say({"YOU FILL THE BUCKET"});
           s.bucket_state = bucket_of_water;
         }
       }},
      {"SOUTH ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"NORTH ", [&] { game.say({"YOU CAN'T GO THAT WAY."}); }},
      {"EAST ", [&] { game.say({"YOU CAN'T GO THERE"}); }},
      {"WEST ",
       [&] {
         if (s.has_eaten != 0) game.move_to(Target::mushroom_patch);
         game.say_at_row_22({"YOU DIE OF HUNGER."});
         game.wait_for_key();
         game.move_to(Target::tomb);
       }},
  };
  for (;;) {
    game.take_command();
    game.answer(commands, "HUH?");
    game.end_turn_prompt();
  }
}

}  // namespace game
