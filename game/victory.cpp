/*
 * Ends a won game: redraws the cavern with the melting wizard, queues the tunes, shows the closing
 * text and ends the program.
 */
#include "game/paint_over.h"
#include "game/places.h"
#include "game/shade_bars.h"

namespace game {
namespace {

void show_melted_wizard(Game& game) {
  GameState& s = game.state;
  show_wizards_cavern(game);
  // The cavern drawing loads its own sprite into the same buffer, so WIZ has to be loaded after
  // it.
  s.picture_name = "WIZ";
  game.load_sprite_picture();
  draw_sprite(game, picture_geometry::melting_wizard);
  game.say_at_row_22({"THE THERMAL POD MELTS THE WIZARD.", "HIS SHRIEKS OF PAIN SHAKE THE CAVE."});
}

// Both strings only queue ("mb"), so they sound over the closing screen.
void play_victory_tunes(Game& game) {
  game.rt.play_music_string("mb O3 T160  L2 F# L8 D- B- L2 B- L8 a-   F# F# L8 B L8 B- B- A- A-");
  // No octave is set at the start: it carries on from the first string, so the two must stay in
  // order.
  game.rt.play_music_string("T100 L2 F# L8 T160 F# D- B- l8 B- L8 A- F# F# L2 E- D-");
}

[[noreturn]] void closing_screen(Game& game) {
  game.rt.clear_screen();
  game.say({full_block_bar, medium_shade_bar, light_shade_bar, "", "            CONGRATULATIONS",
            "", "YOU HAVE DEFEATED THE EVIL WIZARD.", "I HOPE YOU HAVE ENJOYED THIS GAME.",
            "CREATED FOR STORYSMITHON 2020.", "               THE END.", "", light_shade_bar,
            medium_shade_bar, full_block_bar});
  game.pause(3);
  game.wait_for_key();
  game.wait_for_key();
  game.rt.end_program();
}

}  // namespace

void victory_screen(Game& game) {
  // The wizard's countdown is still running here; its last tick would move to hesitancy_death in
  // the middle of the victory.
  game.rt.set_timer_trap_state(false);
  show_melted_wizard(game);
  play_victory_tunes(game);
  closing_screen(game);
}

}  // namespace game
