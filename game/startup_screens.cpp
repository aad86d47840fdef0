/*
 * Shows the title, the scroll and the instructions in turn, each until a key is pressed, then asks
 * about full screen and moves to the house. For the two picture screens, picture_name has to be
 * set before load_full_picture fills the buffer that is drawn.
 */
#include "game/places.h"
#include "game/shade_bars.h"
#include "game/tunes.h"

namespace game {
namespace {

void title_screen(Game& game) {
  game.state.picture_name = "intro";
  game.load_full_picture();
  game.rt.draw_picture(0, 0, game.state.full_picture);
  play_title_tune(game);
  game.rt.move_text_cursor(23, 16);
  game.rt.print_text("BY BRASKLEWORTHEN 2020");
  game.wait_for_key();
}

void scroll_screen(Game& game) {
  game.state.picture_name = "scroll";
  game.load_full_picture();
  game.rt.draw_picture(0, 0, game.state.full_picture);
  game.pause(2);
  game.wait_for_key();
}

void instructions_screen(Game& game) {
  game.rt.clear_screen();
  game.say({full_block_bar, medium_shade_bar, light_shade_bar, "", "            INSTRUCTIONS", "",
            "Type North, South, East or West to Move.", "Use words like GET, THROW, OPEN, EAT,",
            "USE, or other action words to interact", "with the world. ",
            "Press F1 for a list of your inventory.", "Type QUIT to end the game.",
            "Enjoy yourself and try to beat the EVIL", "WIZARD.", "", light_shade_bar,
            medium_shade_bar, full_block_bar});
  game.pause(2);
  game.rt.move_text_cursor(20, 1);
  game.rt.print_text("PRESS ANY KEY TO CONTINUE");
  game.wait_for_key();
}

void full_screen_question(Game& game) {
  GameState& s = game.state;
  game.rt.clear_screen();
  game.rt.print_text("DO YOU WANT FULL SCREEN? (Y/N)");
  s.pause_start = game.rt.read_timer_seconds();
  // pause_start is set once, so the two-second wait holds back only the first read. With no key
  // there, the loop goes on reading without a further wait until one comes; a small y counts as Y.
  do {
    while (game.poll_seconds_since(s.pause_start) < 2) {
    }
    s.last_key = platform::convert_to_upper_case(game.rt.read_key());
  } while (s.last_key.empty());
  if (s.last_key == "Y") game.rt.set_full_screen();
}

}  // namespace

void startup_screens(Game& game) {
  title_screen(game);
  scroll_screen(game);
  instructions_screen(game);
  full_screen_question(game);
  // The handler is the one new_game set; it is switched on once the opening screens are over.
  game.rt.set_key_trap_state(true);
  game.move_to(Target::house);
}

}  // namespace game
