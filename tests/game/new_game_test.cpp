// A new game, the first of the run and one after a played game: the whole game state is
// compared at once, so that a variable added later is compared too.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/adventure_session.h"
#include "support/everything_carried.h"
#include "support/reading_player.h"
#include "support/scratch_picture_folder.h"

namespace {

using game::GameState;
using testing_support::AdventureSession;

// `expected` with what a new game leaves as it was taken from `actual`: the command cells
// outside the field, the texts, the working numbers and the picture buffers.
GameState with_what_a_new_game_leaves_alone(GameState expected, const GameState& actual) {
  expected.input_cells[0] = actual.input_cells[0];
  for (std::size_t cell = 21; cell < actual.input_cells.size(); ++cell) {
    expected.input_cells[cell] = actual.input_cells[cell];
  }
  expected.player_command = actual.player_command;
  expected.last_key = actual.last_key;
  expected.picture_name = actual.picture_name;
  expected.inventory_text = actual.inventory_text;
  expected.cell_index = actual.cell_index;
  expected.cursor_cell = actual.cursor_cell;
  expected.command_complete = actual.command_complete;
  expected.load_index = actual.load_index;
  expected.pause_start = actual.pause_start;
  expected.growl_count = actual.growl_count;
  expected.frame_start = actual.frame_start;
  expected.sprite_x = actual.sprite_x;
  expected.wizard_ticks_left = actual.wizard_ticks_left;
  expected.sprite_picture = actual.sprite_picture;
  expected.yeti_retreat_picture1 = actual.yeti_retreat_picture1;
  expected.yeti_retreat_picture2 = actual.yeti_retreat_picture2;
  expected.yeti_retreat_picture3 = actual.yeti_retreat_picture3;
  expected.pie_picture = actual.pie_picture;
  expected.full_picture = actual.full_picture;
  expected.room_picture = actual.room_picture;
  return expected;
}

// For a failure's message only: the variables a new game sets.
std::string progress(const GameState& st) {
  std::ostringstream out;
  for (const float value :
       {st.has_eaten,        st.dwarf_asleep, st.bucket_state, st.has_mushroom, st.timed_scene,
        st.bird_gone,        st.has_bung,     st.has_feather,  st.gold_coins,   st.has_bark,
        st.has_pie,          st.has_pole,     st.has_fish,     st.has_worm,     st.has_thermal_pod,
        st.vegetables_count, st.has_sword,    st.dog_gone,     st.yeti_gone,    st.tiger_present}) {
    out << value << ' ';
  }
  out << "| cells";
  for (std::size_t cell = 1; cell <= 20; ++cell) out << " '" << st.input_cells[cell] << "'";
  return out.str();
}

void expect_same_state(const GameState& actual, const GameState& expected) {
  EXPECT_TRUE(actual == with_what_a_new_game_leaves_alone(expected, actual))
      << "actual:   " << progress(actual) << "\nexpected: " << progress(expected);
}

TEST(NewGame, GivesEveryVariableItsNewGameValue) {
  testing_support::ScratchPictureFolder folder;
  AdventureSession s;
  s.play_to_house();
  GameState expected;
  expected.timed_scene = -1;
  expected.tiger_present = 1;
  for (std::size_t cell = 1; cell <= 20; ++cell) expected.input_cells[cell] = " ";
  expect_same_state(s.state(), expected);
}

// Every room picture in magenta, so that each arrival visibly draws its place anew and every
// paint-over box shows.
class PlayAgain : public testing::Test {
 protected:
  PlayAgain() {
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "13", "14"}) {
      folder_.write_plain_picture(name, 320, 166, 2);
    }
  }

  using Arrival = std::pair<std::string, platform::Frame>;

  Arrival arrival(const std::string& picture) {
    return {picture, s_.runtime().screen().snapshot()};
  }

  static void expect_same_frame(const Arrival& actual, const Arrival& expected) {
    SCOPED_TRACE("arrival at picture " + expected.first);
    ASSERT_EQ(actual.first, expected.first);
    int stray = 0;
    for (std::size_t i = 0; i < actual.second.size() && stray < 5; ++i) {
      if (actual.second[i] != expected.second[i]) {
        ++stray;
        ADD_FAILURE() << "pixel (" << i % platform::screen_width << ", "
                      << i / platform::screen_width << ") is " << int{actual.second[i]} << ", was "
                      << int{expected.second[i]} << " in the first game";
      }
    }
  }

  testing_support::ScratchPictureFolder folder_;
  AdventureSession s_;
};

// Every variable of the first game away from its new-game value when the player dies.
void play_out(GameState& st) {
  testing_support::carry_everything(st);
  st.has_eaten = 1;
  st.timed_scene = game::scene_wizard;
}

TEST_F(PlayAgain, AfterAPlayedGameTheStateAndEveryPlaceAreAsInTheFirstGame) {
  testing_support::ReadingPlayer player{s_};
  std::vector<Arrival> first_game;
  s_.play_to_house();
  const GameState first_game_in_the_house = s_.state();
  first_game.push_back(arrival("1"));
  player.on_arrival = [&](const std::string& picture) { first_game.push_back(arrival(picture)); };
  ASSERT_NO_FATAL_FAILURE(testing_support::walk_from_the_house_to_the_wizards_cavern(player));

  s_.type("x");
  s_.type("x");
  play_out(s_.state());
  s_.command("eat mushroom");
  s_.type("x");
  s_.type("f");
  ASSERT_TRUE(s_.row_starts_with(23, "DO YOU WANT TO PLAY AGAIN")) << s_.screen_dump();
  s_.type("y");

  s_.play_to_house();
  expect_same_state(s_.state(), first_game_in_the_house);
  std::size_t arrivals = 0;
  expect_same_frame(arrival("1"), first_game[arrivals]);
  player.on_arrival = [&](const std::string& picture) {
    ++arrivals;
    ASSERT_LT(arrivals, first_game.size());
    expect_same_frame(arrival(picture), first_game[arrivals]);
  };
  ASSERT_NO_FATAL_FAILURE(testing_support::walk_from_the_house_to_the_wizards_cavern(player));
  EXPECT_EQ(arrivals + 1, first_game.size());
}

}  // namespace
