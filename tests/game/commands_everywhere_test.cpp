// The commands that every place understands, in every state that they test: what each shows
// and where, how many keys it waits for, what it changes (and nothing else), and the place's
// fallback answer after it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/adventure_session.h"
#include "support/everything_carried.h"
#include "support/scratch_picture_folder.h"
#include "support/text_rows.h"

namespace {

using game::GameState;
using game::Target;
using testing_support::AdventureSession;
using testing_support::blank_row;
using testing_support::padded;
using testing_support::with_prompt;

// Rows 22 and 23 while a key wait of the command waits; none where the words are the game's
// own choice.
struct Waiting {
  // Left empty, the row is not compared, though the wait itself and the key that ends it are still
  // checked.
  std::optional<std::string> row22;
  std::optional<std::string> row23;
};

// `expected` with what the command line itself changes taken from `actual`.
GameState with_the_command_line_of(GameState expected, const GameState& actual) {
  // These six fields change with any typed line, so they are copied from the state under test and
  // can't make the comparison fail. A field added to the command line's own bookkeeping has to be
  // copied here too, or each case would report it as a change.
  expected.input_cells = actual.input_cells;
  expected.player_command = actual.player_command;
  expected.last_key = actual.last_key;
  expected.cell_index = actual.cell_index;
  expected.cursor_cell = actual.cursor_cell;
  expected.command_complete = actual.command_complete;
  return expected;
}

// Stands for an expected state that stays as it was, and also serves as a set-up that adds nothing
// to what is already carried.
void nothing(GameState&) {}

// Each case plays one command in a fresh house. A copy of the state is taken before the command,
// the changes the case names are made to that copy, and after the last key the whole state has to
// equal it, apart from the command line's fields. A side effect on an item the case doesn't
// mention therefore fails as well.
TEST(CommandsEverywhere, EachAnswersByTheStateWaitsItsKeysAndChangesOnlyWhatItSays) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> set_up;
    const char* typed;
    // One entry for each key the command waits for, in order. An empty list means that the place
    // answers at once, with no key in between.
    std::vector<Waiting> waits;
    // Runs on the expected copy, not on the running game.
    std::function<void(GameState&)> changes;
  };
  // The amount is captured by value because the returned function is called long after this one
  // has ended. On the screen the number has two blanks on each side, as in "YOU HAVE  50  GOLD
  // COINS".
  const auto gold = [](float amount) {
    return [amount](GameState& st) { st.gold_coins = amount; };
  };
  // Sets all three together, since the answers to "use bung" and "use mushroom" depend on the
  // bucket as well as on the thing used. The copies in the capture outlive the call.
  const auto bucket = [](float state, float mushroom, float bung) {
    return [=](GameState& st) {
      st.bucket_state = state;
      st.has_mushroom = mushroom;
      st.has_bung = bung;
    };
  };
  // Answers at row 22 cover the echo; answers under the echo leave it on row 22.
  const auto at_row_22 = [](const std::string& line) { return Waiting{padded(line), blank_row}; };
  // The echo keeps the letters as they were typed, in lower case, while the answer stands one row
  // below it.
  const auto under = [](const std::string& echo, const std::string& line) {
    return Waiting{padded(echo), padded(line)};
  };
  // Neither row is given, so a case with this entry fixes only the number of keys and the state.
  const Waiting own_words{};
  const Case cases[] = {
      {"no gold", gold(0), "look gold", {at_row_22("YOU HAVE  0  GOLD COINS")}, nothing},
      {"50 coins", gold(50), "look gold", {at_row_22("YOU HAVE  50  GOLD COINS")}, nothing},
      {"100 coins", gold(100), "look gold", {at_row_22("YOU HAVE  100  GOLD COINS")}, nothing},
      {"150 coins", gold(150), "look gold", {at_row_22("YOU HAVE  150  GOLD COINS")}, nothing},
      {"no vegetables",
       [](GameState& st) { st.vegetables_count = 0; },
       "eat vegetables",
       {under("eat vegetables", "YOU DON'T HAVE ANY.")},
       nothing},
      {"one portion of vegetables",
       [](GameState& st) { st.vegetables_count = 1; },
       "eat vegetables",
       {under("eat vegetables", "OK.")},
       [](GameState& st) {
         st.vegetables_count = 0;
         st.has_eaten = 1;
       }},
      {"two portions of vegetables",
       [](GameState& st) { st.vegetables_count = 2; },
       "eat vegetables",
       {under("eat vegetables", "OK.")},
       [](GameState& st) {
         // One meal uses up every portion: 2 goes to 0, not to 1.
         st.vegetables_count = 0;
         st.has_eaten = 1;
       }},
      {"no pie",
       [](GameState& st) { st.has_pie = 0; },
       "eat pie",
       {under("eat pie", "YOU DON'T HAVE ANY.")},
       nothing},
      {"a pie",
       [](GameState& st) { st.has_pie = 1; },
       "eat pie",
       {under("eat pie", "OK.")},
       [](GameState& st) {
         st.has_pie = 0;
         st.has_eaten = 1;
       }},
      {"no mushroom to eat",
       [](GameState& st) { st.has_mushroom = 0; },
       "eat mushroom",
       {under("eat mushroom", "YOU DON'T HAVE ANY.")},
       nothing},
      {"the bung, no bucket",
       bucket(game::bucket_none, 0, 1),
       "use bung",
       {at_row_22("HOW DO YOU WANT TO USE IT?")},
       nothing},
      {"the bung and the bucket with the hole",
       bucket(game::bucket_with_hole, 0, 1),
       "use bung",
       {at_row_22("YOU PLUG UP THE HOLE IN THE BUCKET")},
       [](GameState& st) {
         // The plugged bucket and the spent bung are expected together; either change without the
         // other fails the comparison.
         st.bucket_state = game::bucket_plugged;
         st.has_bung = 0;
       }},
      {"the bucket with the hole, no bung",
       bucket(game::bucket_with_hole, 0, 0),
       "use bung",
       {at_row_22("YOU PLUG UP THE HOLE IN THE BUCKET")},
       [](GameState& st) { st.bucket_state = game::bucket_plugged; }},
      {"the bung, the bucket plugged",
       bucket(game::bucket_plugged, 0, 1),
       "use bung",
       {own_words},
       nothing},
      {"the bung, the bucket of water",
       bucket(game::bucket_of_water, 0, 1),
       "use bung",
       {own_words},
       nothing},
      {"the bung, the poison",
       bucket(game::bucket_of_poison, 0, 1),
       "use bung",
       {own_words},
       nothing},
      {"no mushroom, no bucket",
       bucket(game::bucket_none, 0, 0),
       "use mushroom",
       {at_row_22("YOU DON'T HAVE ANY")},
       nothing},
      {"no mushroom, the bucket of water",
       bucket(game::bucket_of_water, 0, 0),
       "use mushroom",
       {at_row_22("YOU DON'T HAVE ANY")},
       nothing},
      {"the mushroom, no bucket",
       bucket(game::bucket_none, 1, 0),
       "use mushroom",
       {at_row_22("HOW DO YOU WANT TO USE IT?")},
       nothing},
      {"the mushroom, the bucket with the hole",
       bucket(game::bucket_with_hole, 1, 0),
       "use mushroom",
       {at_row_22("HOW DO YOU WANT TO USE IT?")},
       nothing},
      {"the mushroom, the bucket plugged",
       bucket(game::bucket_plugged, 1, 0),
       "use mushroom",
       {at_row_22("HOW DO YOU WANT TO USE IT?")},
       nothing},
      {"the mushroom, the bucket of water",
       bucket(game::bucket_of_water, 1, 0),
       "use mushroom",
       {own_words,
        {padded("YOU PUT THE MUSHROOM IN THE BUCKET"), padded("AND IT DISSOLVES INTO A POISON.")}},
       [](GameState& st) {
         // Two keys are needed here: the first ends the game's own words, and only then do the two
         // lines about the poison stand on rows 22 and 23. The mushroom is gone and the water has
         // become poison by the end.
         st.has_mushroom = 0;
         st.bucket_state = game::bucket_of_poison;
       }},
      {"the mushroom, the poison",
       bucket(game::bucket_of_poison, 1, 0),
       "use mushroom",
       {own_words},
       nothing},
      {"full screen", nothing, "fullscreen", {}, nothing},
  };
  // Declared outside the loop so that it outlives every session made in it.
  testing_support::ScratchPictureFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string{c.what} + ": " + c.typed);
    // The case's set-up runs after everything has been handed out, so its values win. Starting
    // with full hands matters: a command that wrongly cleared some other item would go unnoticed
    // if that item were already at zero.
    AdventureSession s{Target::house, [&c](GameState& st) {
                         testing_support::carry_everything(st);
                         c.set_up(st);
                       }};
    // Has to be copied before the command is typed, or the command's own changes would be part of
    // what is expected.
    GameState expected = s.state();
    c.changes(expected);
    s.command(c.typed);
    // With no waits listed, as for "fullscreen", the loop is skipped and the fallback answer has
    // to be there straight after the command.
    for (std::size_t wait = 0; wait < c.waits.size(); ++wait) {
      SCOPED_TRACE("key wait " + std::to_string(wait + 1));
      // Lets a tune that holds the game end first.
      s.advance(1);
      if (c.waits[wait].row22) {
        EXPECT_EQ(s.row(22), *c.waits[wait].row22) << s.screen_dump();
      }
      if (c.waits[wait].row23) {
        EXPECT_EQ(s.row(23), *c.waits[wait].row23);
      }
      // Catches a command that waits for fewer keys than the case lists, because the place's
      // prompt would then already be up.
      EXPECT_FALSE(s.prompt_shown()) << "the place answered before the key";
      s.type("x");
    }
    // Catches the opposite, a command that waits for more keys than listed: its own text would
    // still be on row 22 instead of the fallback.
    EXPECT_EQ(s.row(22), padded("I'M NOT SURE WHAT YOU MEAN.")) << s.screen_dump();
    EXPECT_EQ(s.row(23), with_prompt(""));
    EXPECT_TRUE(s.state() == with_the_command_line_of(expected, s.state()))
        << "the command changed more or less than it says";
  }
}

// The commands run before any place looks at the command, the wizard's cavern included,
// which has no "..." prompt after its answer.
TEST(CommandsEverywhere, EveryPlaceGivesItsFallbackAnswerAfterOne) {
  struct Case {
    Target place;
    const char* fallback;
    bool prompt;
  };
  const Case cases[] = {
      {Target::house, "I'M NOT SURE WHAT YOU MEAN.", true},
      {Target::outside_house, "SAY WHAT?", true},
      {Target::tree, "I HAVE NO IDEA WHAT THAT MEANS.", true},
      {Target::yeti_bridge, "THAT'S NOT GOING TO HAPPEN.", true},
      {Target::bird_and_plant, "THAT DOES NOT COMPUTE", true},
      {Target::market, "THAT'S NOT GOING TO HAPPEN.", true},
      {Target::fishing_spot, "HUH?", true},
      {Target::tiger_room, "NOT SURE WHAT YOU MEAN BY THAT.", true},
      {Target::cavern_entrance, "HUH?", true},
      {Target::mushroom_patch, "HUH?", true},
      {Target::well, "HUH?", true},
      {Target::wizards_cavern, "I DIDN'T CATCH THAT.", false},
  };
  testing_support::ScratchPictureFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fallback);
    // Fed, so that the well lets the player in without a word.
    AdventureSession s{c.place, [](GameState& st) { st.has_eaten = 1; }};
    // The cavern alone is given two keys before the command is typed, so that the command's first
    // letters are not spent on them.
    if (c.place == Target::wizards_cavern) {
      s.type("x");
      s.type("x");
    }
    // A handy command for this, as it waits for a single key and changes nothing, so one "x" leads
    // straight to the place's own answer.
    s.command("look gold");
    EXPECT_EQ(s.row(22), padded("YOU HAVE  0  GOLD COINS")) << s.screen_dump();
    s.type("x");
    EXPECT_EQ(s.row(22), padded(c.fallback)) << s.screen_dump();
    // In the cavern row 23 has to be blank, which also proves that no dots were drawn.
    EXPECT_EQ(s.row(23), c.prompt ? with_prompt("") : blank_row);
  }
}

}  // namespace
