#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/game_state.h"
#include "platform/runtime.h"

namespace game {

// Where a move goes on: the entry of a place or of a screen.
enum class Target {
  new_game,
  house,
  outside_house,
  tree,
  yeti_bridge,
  bird_and_plant,
  market,
  fishing_spot,
  tiger_room,
  cavern_entrance,
  mushroom_patch,
  well,
  wizards_cavern,
  hesitancy_death,
  tomb,
  victory,
};

// A move abandons whatever was running, nested handlers included, and goes on at the target's
// first step. It unwinds to the dispatcher at the top of the game thread.
struct Move {
  Target target;
};

// One row of a place's command table: the exact command and what it does.
struct CommandRow {
  Text command;
  std::function<void()> answer;
};
using CommandTable = std::vector<CommandRow>;

// The adventure's state and the routines that every place shares. Game thread only.
class Game {
 public:
  explicit Game(platform::Runtime& runtime) : rt{runtime} {}

  platform::Runtime& rt;
  GameState state;

  [[noreturn]] void move_to(Target target);

  // The picture loaders: read `picture_name` + ".cga" into their buffers.
  void load_sprite_picture();
  void load_full_picture();
  void load_room_picture();
  // A place's first steps: `picture_name` := name, load_room_picture, draw it at (0, 0).
  void show_room_picture(const Text& name);

  // Paints the text area (pixel rows 165 to 199) black; the cursor stays.
  void clear_text_area();
  // Waits for any key and discards it; events are served meanwhile.
  void wait_for_key();
  // "..." at row 23, column 35, a key, then rows 22 and 23 blanked (but row 23's column 40).
  void end_turn_prompt();
  // Waits until `seconds` have passed since `pause_start` (set here), polling the clock.
  void pause(float seconds);
  // A wait's poll: sleeps until the clock's next step (or news) and returns the seconds since
  // `start`, also across midnight. A timed wait stamps its start with rt.read_timer_seconds,
  // which returns at once, and loops on this poll, which sleeps; only the poll ever sleeps,
  // so how the wait is split into functions never changes its pace.
  float poll_seconds_since(float start);

  // The command line: the typed cells on row 22, ended by Enter.
  void read_command_line();
  // Joins the cells into `player_command` and serves the commands valid everywhere.
  void assemble_command();
  // A turn's first steps: read, assemble, clear the text area, cursor to row 22, column 1.
  void take_command();
  // Replaces `player_command` when it equals `from`.
  void apply_alias(const Text& from, const Text& to);
  // Runs the first row whose command equals `player_command`; returns whether one matched.
  bool run_first_match(const CommandTable& commands);
  // `run_first_match`, and `fallback` printed when nothing matched.
  void answer(const CommandTable& commands, const Text& fallback);

  // Prints each line from the cursor, each ending its line.
  void say(std::initializer_list<Text> lines);
  // Cursor to row 22, column 1, then `say`.
  void say_at_row_22(std::initializer_list<Text> lines);
};

}  // namespace game
