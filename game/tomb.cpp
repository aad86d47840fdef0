/*
 * Shows the tomb with its tune, waits for F, then offers another game: Y moves to new_game,
 * another key ends the program.
 */
#include "game/places.h"

namespace game {
namespace {

// read_key can come back empty, so `done` has to turn an empty key down.
void read_keys_until(Game& game, bool (*done)(const Text&)) {
  do {
    game.state.last_key = platform::convert_to_upper_case(game.rt.read_key());
  } while (!done(game.state.last_key));
}

[[noreturn]] void play_again_question(Game& game) {
  game.rt.print_text("DO YOU WANT TO PLAY AGAIN");
  read_keys_until(game, [](const Text& key) { return !key.empty(); });
  if (game.state.last_key == "Y") game.move_to(Target::new_game);
  game.rt.end_program();
}

}  // namespace

void tomb_screen(Game& game) {
  // After the tiger's attack its scene is still set; with the timer on, it would go on ticking
  // over the tomb.
  game.rt.set_timer_trap_state(false);
  game.rt.clear_screen();
  game.state.picture_name = "tomb";
  game.load_full_picture();
  game.rt.draw_picture(0, 0, game.state.full_picture);
  game.rt.play_music_string("MB<<<F4D4G2D1MLL4 FD MN G2 D1>>>");
  game.rt.move_text_cursor(23, 1);
  game.rt.print_text("DORN HAS DIED. PRESS (F) TO PAY RESPECT");
  read_keys_until(game, [](const Text& key) { return key == "F"; });
  play_again_question(game);
}

}  // namespace game
