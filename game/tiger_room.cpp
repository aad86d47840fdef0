#include "game/paint_over.h"
#include "game/places.h"

namespace game {
namespace {

// Hides the tiger's picture once it has gone; rows 37 and 94 stay as they were.
void hide_tiger(Game& game) {
  paint_over(game, picture_geometry::tiger_gone);
}

}  // namespace

void enter_tiger_room(Game& game) {
  GameState& s = game.state;
  // Setting the timer drops a tick still due and starts the beat afresh, so every visit gives
  // the tiger its full fourteen seconds, whatever an earlier visit left running.
  game.rt.set_timer_trap(1.0, [&game] { timed_scene_tick(game); });
  s.timed_scene = scene_tiger;
  game.show_room_picture("8");
  capture(game, picture_geometry::tiger, s.sprite_picture);
  game.rt.set_timer_trap_state(true);
  s.sprite_x = 222;
  if (s.tiger_present == 0) {
    hide_tiger(game);
    game.rt.set_timer_trap_state(false);
  }
  const CommandTable commands{
      {"GIVE FISH ",
       [&] {
         if (s.has_fish == 0) {
           game.say({"YOU DON'T HAVE ANY"});
         } else if (s.has_fish == 1) {
           game.say({"THE TIGER LEAVES."});
           s.tiger_present = 0;
           game.rt.set_timer_trap_state(false);
           hide_tiger(game);
           s.has_fish = 0;
         }
       }},
      {"LOOK ",
       [&] {
         if (s.tiger_present == 1) {
           game.say({"A TIGER IS GOING TO ATTACK YOU!"});
         } else if (s.tiger_present == 0) {
           game.say({"THERE IS NOTHING OF INTEREST HERE"});
         }
       }},
      {"SOUTH ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"NORTH ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"EAST ",
       [&] {
         if (s.tiger_present == 0) {
           s.timed_scene = scene_none;
           game.move_to(Target::cavern_entrance);
         }
         if (s.tiger_present == 1) game.say({"THERE IS A TIGER IN THE WAY"});
       }},
      // The timer is left running: its ticks do nothing once the scene is none.
      {"WEST ",
       [&] {
         s.timed_scene = scene_none;
         game.move_to(Target::yeti_bridge);
       }},
  };
  for (;;) {
    game.take_command();
    game.apply_alias("THROW FISH ", "GIVE FISH ");
    game.answer(commands, "NOT SURE WHAT YOU MEAN BY THAT.");
    game.end_turn_prompt();
  }
}

}  // namespace game
