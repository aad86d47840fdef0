#include "game/paint_over.h"
#include "game/places.h"

namespace game {

void show_wizards_cavern(Game& game) {
  GameState& s = game.state;
  s.picture_name = "0";
  game.load_room_picture();
  s.picture_name = "AA1";
  game.load_sprite_picture();
  game.rt.draw_picture(0, 0, s.room_picture);
  draw_sprite(game, picture_geometry::wizard);
}

void enter_wizards_cavern(Game& game) {
  GameState& s = game.state;
  show_wizards_cavern(game);
  s.wizard_ticks_left = 30;
  // Only the interval is set here: a scene already running goes on through the opening texts.
  game.rt.set_timer_trap(2.0, [&game] { timed_scene_tick(game); });
  game.say_at_row_22(
      {"YOU ARE STANDING IN THE CAVERN OF THE  ", "EVIL WIZARD. ALL AROUND YOU ARE THE"});
  game.wait_for_key();
  game.clear_text_area();
  game.say_at_row_22({"CARCASSES OF SLAIN ICE DWARFS."});
  game.wait_for_key();
  game.clear_text_area();
  s.timed_scene = scene_wizard;
  game.rt.set_timer_trap_state(true);
  const CommandTable commands{
      {"LOOK ", [&] { game.say({"THE EVIL WIZARD STARES AT YOU"}); }},
      {"MELT WIZARD ", [&] { game.say({"WHAT WOULD YOU LIKE TO MELT HIM WITH?"}); }},
      {"THROW THERMAL POD ",
       [&] {
         if (s.has_thermal_pod == 1) game.move_to(Target::victory);
         if (s.has_thermal_pod == 0) game.say({"YOU DON'T HAVE ONE."});
       }},
  };
  // No end-of-turn prompt here: the countdown leaves no time for one.
  for (;;) {
    game.take_command();
    game.apply_alias("MELT THE WIZARD ", "MELT WIZARD ");
    game.answer(commands, "I DIDN'T CATCH THAT.");
  }
}

// Printed over whatever the text area held when the countdown ran out; only the blanks of the
// later lines cover what is left of it.
void hesitancy_death(Game& game) {
  GameState& s = game.state;
  game.show_room_picture("12");
  game.say_at_row_22(
      {"YOUR HESITANCY HAS COST YOU DEARLY.", "THE WIZARD, SENSING YOUR APPRESNSION;"});
  s.picture_name = "CUBE";
  game.load_sprite_picture();
  game.wait_for_key();
  game.say_at_row_22(
      {"UNLEASES A FATAL BOLT FROM THE         ", "ICE SCEPTER.                           "});
  s.picture_name = "0";
  game.load_room_picture();
  game.wait_for_key();
  game.rt.move_text_cursor(22, 1);
  game.rt.draw_picture(0, 0, s.room_picture);
  draw_sprite(game, picture_geometry::ice_cube);
  game.say({"    WITH LUCK, YOU WILL THAW IN         ", "     SEVERAL MILLION YEARS.          "});
  game.wait_for_key();
  game.move_to(Target::tomb);
}

}  // namespace game
