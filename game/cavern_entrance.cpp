/*
 * Runs the cavern entrance, where a dwarf bars the way north until he sleeps. One picture holds
 * both of his poses, and the parts that do not fit dwarf_asleep and has_sword are painted over.
 * After drawing that state, the loop reads a command, answers it from the table and waits for a
 * key, turn after turn, until a move throws out of it.
 */
#include "game/paint_over.h"
#include "game/places.h"
#include "game/tunes.h"

namespace game {
namespace {

void hide_awake_dwarf_parts(Game& game) {
  paint_over(game, picture_geometry::sword_while_awake);
  paint_over(game, picture_geometry::sleeping_dwarf_while_awake);
}

void hide_sleeping_dwarf_parts(Game& game) {
  paint_over(game, picture_geometry::standing_dwarf_asleep);
}

}  // namespace

void enter_cavern_entrance(Game& game) {
  GameState& s = game.state;
  s.picture_name = "9";
  // Loading before clearing keeps the old screen up while the file is read.
  game.load_room_picture();
  game.rt.clear_screen();
  game.rt.draw_picture(0, 0, s.room_picture);
  if (s.dwarf_asleep == 0) hide_awake_dwarf_parts(game);
  if (s.dwarf_asleep == 1) {
    hide_sleeping_dwarf_parts(game);
    if (s.has_sword == 1) paint_over(game, picture_geometry::sword_taken);
  }
  const CommandTable commands{
      {"LOOK ", [&] { game.say({""}); }},
      {"SOUTH ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"NORTH ",
       [&] {
         if (s.dwarf_asleep == 0) game.say({"THE DWARF BLOCKS YOUR WAY."});
         if (s.dwarf_asleep == 1) game.move_to(Target::wizards_cavern);
       }},
      {"EAST ", [&] { game.say({"THAT WAY IS BLOCKED."}); }},
      {"WEST ", [&] { game.move_to(Target::tiger_room); }},
      {"TALK DWARF ",
       [&] {
         game.say({"I CANNOT LET YOU IN THE CAVERN.", "MANY ICE DWARVES HAVE ALREADY DIED."});
         game.wait_for_key();
         // No clearing is needed between the two speeches: the new lines, 39 and 35 characters
         // long, fully cover the old ones of 31 and 35.
         game.say_at_row_22(
             {"I AM TRYING TO PREVENT THE WIZARD FROM ", "LEAVING. UNTIL I STARVE TO DEATH..."});
         game.wait_for_key();
       }},
      // The dwarf takes anything offered as soup: the poison is neither asked for nor used up.
      {"GIVE POISON ",
       [&] {
         game.say({"THANKS FOR THE SOUP! I THINK I'LL TAKE A NAP NOW."});
         play_pickup_tune(game);
         s.dwarf_asleep = 1;
         game.wait_for_key();
         // Redrawing from the loaded buffer brings back the sleeping dwarf and the sword, which
         // were covered while he was awake; only then can the standing dwarf be covered.
         game.rt.draw_picture(0, 0, s.room_picture);
         hide_sleeping_dwarf_parts(game);
       }},
      {"GET SWORD ",
       [&] {
         play_find_tune(game);
         if (s.dwarf_asleep == 0) {
           game.say({"THE DWARF WILL NOT GIVE IT TO YOU."});
         } else if (s.dwarf_asleep == 1) {
           paint_over(game, picture_geometry::sword_being_taken);
           s.has_sword = 1;
           game.say({"OK."});
         }
       }},
  };
  for (;;) {
    game.take_command();
    // Aliases must be applied before the table is searched, since its commands match by exact
    // text.
    game.apply_alias("TALK MAN ", "TALK DWARF ");
    game.apply_alias("SPEAK MAN ", "TALK DWARF ");
    game.apply_alias("SPEAK DWARF ", "TALK DWARF ");
    game.answer(commands, "HUH?");
    game.end_turn_prompt();
  }
}

}  // namespace game
