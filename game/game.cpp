/*
 * Holds the routines that places share: loading pictures, waiting, and running a turn. A place
 * calls take_command, perhaps apply_alias, then answer, then end_turn_prompt. These steps pass the
 * command along in state.player_command, and an answer may leave the turn at any point by throwing
 * a Move through move_to.
 */
#include "game/game.h"

namespace game {
namespace {

void load_picture(Game& game, platform::PictureBuffer& buffer) {
  GameState& s = game.state;
  try {
    game.rt.open_file(s.picture_name + ".cga");
    // The buffer's size, not the file's, sets how many elements are read. The float counter is
    // exact here, as the largest picture has 5017 elements.
    const auto elements = static_cast<float>(buffer.element_count());
    for (s.load_index = 0; s.load_index < elements; ++s.load_index) {
      game.rt.read_file_data(buffer.element(static_cast<std::size_t>(s.load_index)));
    }
  } catch (...) {
    // A tick's move can abandon the load half way; the next loader must find file 1 closed.
    game.rt.abandon_files();
    // Rethrown so that a Move or the program's end still reaches its own handler.
    throw;
  }
  game.rt.close_files();
}

}  // namespace

void Game::move_to(Target target) {
  throw Move{target};
}

void Game::load_sprite_picture() {
  load_picture(*this, state.sprite_picture);
}
void Game::load_full_picture() {
  load_picture(*this, state.full_picture);
}
void Game::load_room_picture() {
  load_picture(*this, state.room_picture);
}

void Game::show_room_picture(const Text& name) {
  state.picture_name = name;
  load_room_picture();
  rt.draw_picture(0, 0, state.room_picture);
}

void Game::clear_text_area() {
  rt.fill_box(0, 165, 320, 200, 0);
}

void Game::wait_for_key() {
  // An empty text means that no key has arrived yet.
  while (rt.read_key().empty()) {
  }
}

void Game::end_turn_prompt() {
  rt.move_text_cursor(23, 35);
  rt.print_text("...");
  wait_for_key();
  rt.move_text_cursor(22, 1);
  rt.print_text(Text(40, ' '));
  // The 39 blanks also wipe the "..." in columns 35 to 37.
  rt.move_text_cursor(23, 1);
  rt.print_text(Text(39, ' '));
}

void Game::pause(float seconds) {
  state.pause_start = rt.read_timer_seconds();
  while (poll_seconds_since(state.pause_start) < seconds) {
  }
}

float Game::poll_seconds_since(float start) {
  // A wait begun at 86390 and polled at 5 gives -86385, which the correction below turns into 15
  // seconds.
  float elapsed = rt.poll_timer_seconds() - start;
  // The time of day starts again at midnight; a wait across it still lasts its length.
  if (elapsed < 0) elapsed += 86400.0F;
  return elapsed;
}

void Game::take_command() {
  read_command_line();
  assemble_command();
  // Clearing after assembly removes what a command valid everywhere has printed. The cursor is set
  // last because clearing does not move it.
  clear_text_area();
  rt.move_text_cursor(22, 1);
}

void Game::apply_alias(const Text& from, const Text& to) {
  if (state.player_command == from) state.player_command = to;
}

bool Game::run_first_match(const CommandTable& commands) {
  for (const CommandRow& row : commands) {
    if (row.command == state.player_command) {
      // A row that moves throws from here; otherwise the search stops, so a later row with the
      // same command would not run.
      row.answer();
      return true;
    }
  }
  return false;
}

void Game::answer(const CommandTable& commands, const Text& fallback) {
  if (!run_first_match(commands)) rt.print_text(fallback);
}

void Game::say(std::initializer_list<Text> lines) {
  for (const Text& line : lines) rt.print_text(line);
}

void Game::say_at_row_22(std::initializer_list<Text> lines) {
  rt.move_text_cursor(22, 1);
  say(lines);
}

}  // namespace game
