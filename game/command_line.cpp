/*
 * Turns key presses into a command. Reading fills 20 one-key cells and redraws them all after each
 * typed key until Enter. Assembling joins the cells into player_command in upper case, spells out
 * one-letter directions and serves the commands valid everywhere; when that returns, the cells are
 * blanked for the next line.
 */
#include "game/commands_everywhere.h"
#include "game/game.h"

namespace game {
namespace {

constexpr float first_cell = 1;
constexpr float last_cell = 20;
const Text carriage_return{"\r"};
const Text backspace{"\b"};
const Text blank{" "};
const Text three_blanks{"   "};

Text& cell(GameState& s, float index) {
  return s.input_cells[static_cast<std::size_t>(index)];
}

}  // namespace

void Game::read_command_line() {
  GameState& s = state;
  s.cursor_cell = first_cell;
  for (;;) {
    s.last_key = rt.read_key();
    if (s.last_key.empty()) continue;
    if (s.last_key == carriage_return) return;
    if (s.last_key == backspace) {
      // The cursor stands on the next free cell, so it steps back before erasing: after "AB" it
      // goes from 3 to 2 and blanks the B. At cell 1 it stays there.
      if (--s.cursor_cell < first_cell) s.cursor_cell = first_cell;
      rt.move_text_cursor(22, static_cast<int>(s.cursor_cell));
      rt.print_text(blank);
      cell(s, s.cursor_cell) = blank;
      continue;
    }
    // A full field leaves the cursor at 21; pulling it back makes further keys overwrite cell 20
    // and keeps cells 21 and 22 empty.
    if (s.cursor_cell > last_cell) s.cursor_cell = last_cell;
    cell(s, s.cursor_cell) = s.last_key;
    for (s.cell_index = first_cell; s.cell_index <= last_cell; ++s.cell_index) {
      rt.move_text_cursor(22, static_cast<int>(s.cell_index));
      rt.print_text(cell(s, s.cell_index));
    }
    ++s.cursor_cell;
  }
}

void Game::assemble_command() {
  GameState& s = state;
  s.command_complete = 0;
  s.player_command.clear();
  for (s.cell_index = first_cell; s.cell_index <= last_cell; ++s.cell_index) {
    if (s.command_complete == 0) s.player_command += cell(s, s.cell_index);
    // The cell is added before the test, so one trailing blank is kept: "LOOK" takes cells 1 to 4,
    // the blank in cell 5 is added, and cells 5 to 7 then end the command as "LOOK ". This is why
    // command texts end in a blank.
    const Text run = cell(s, s.cell_index) + cell(s, s.cell_index + 1) + cell(s, s.cell_index + 2);
    if (run == three_blanks) s.command_complete = 1;
  }
  s.player_command = platform::convert_to_upper_case(s.player_command);
  if (s.player_command == "E ") s.player_command = "EAST ";
  if (s.player_command == "W ") s.player_command = "WEST ";
  if (s.player_command == "S ") s.player_command = "SOUTH ";
  if (s.player_command == "N ") s.player_command = "NORTH ";
  serve_commands_everywhere(*this);
  for (s.cell_index = 0; s.cell_index <= last_cell; ++s.cell_index) cell(s, s.cell_index) = blank;
  s.cursor_cell = 0;
}

}  // namespace game
