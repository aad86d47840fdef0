// The list that F1 shows: every entry, in its order, at the smallest amount that lists it and
// with it gone, and where the list stands on the text rows by its length.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/text_rows.h"

namespace {

using game::GameState;
using game::Target;
using testing_support::AdventureSession;
using testing_support::blank_row;
using testing_support::padded;

// An entry of the list and the smallest amount of its thing that lists it.
struct Entry {
  const char* text;
  // Sets this one thing and leaves the rest of the state alone, so entries can be combined freely,
  // except for the bucket's four, which all write the same field.
  std::function<void(GameState&)> carry;
};

// In the order of the list; the four bucket entries last, one for each state of the bucket.
const std::vector<Entry> entries{
    {"BUNG, ", [](GameState& st) { st.has_bung = 1; }},
    {"FEATHER, ", [](GameState& st) { st.has_feather = 1; }},
    {"GOLD, ", [](GameState& st) { st.gold_coins = 50; }},
    {"BARK, ", [](GameState& st) { st.has_bark = 1; }},
    {"PIE, ", [](GameState& st) { st.has_pie = 1; }},
    {"POLE, ", [](GameState& st) { st.has_pole = 1; }},
    {"FISH, ", [](GameState& st) { st.has_fish = 1; }},
    {"WORM, ", [](GameState& st) { st.has_worm = 1; }},
    {"THERMAL POD, ", [](GameState& st) { st.has_thermal_pod = 1; }},
    {"VEGETABLES, ", [](GameState& st) { st.vegetables_count = 1; }},
    {"SWORD, ", [](GameState& st) { st.has_sword = 1; }},
    {"MUSHROOM, ", [](GameState& st) { st.has_mushroom = 1; }},
    {"BUCKET WITH HOLE, ", [](GameState& st) { st.bucket_state = game::bucket_with_hole; }},
    {"BUCKET, ", [](GameState& st) { st.bucket_state = game::bucket_plugged; }},
    {"BUCKET OF WATER, ", [](GameState& st) { st.bucket_state = game::bucket_of_water; }},
    {"POISON, ", [](GameState& st) { st.bucket_state = game::bucket_of_poison; }},
};
// Index of the first bucket entry, after the twelve other things. Bucket state n is found at this
// index plus n minus 1, so the bucket of water, state 3, is entry 14. A new thing added to the
// list has to go before the buckets and raise this number.
constexpr std::size_t bucket_entries_from = 12;

// F1 is pressed at the house's command line.
class InventoryList : public testing::Test {
 protected:
  // A list of up to 80 characters from row 22, column 1, wrapped at column 40.
  static void expect_on_rows_22_and_23(AdventureSession& s, const std::string& list) {
    // A longer list would scroll and make the row checks below meaningless. On failure this leaves
    // only the helper, and the calling test goes on.
    ASSERT_LE(list.size(), 80U);
    // The text keeps the comma and blank after its last entry, so these count towards its length.
    EXPECT_EQ(s.state().inventory_text, list);
    EXPECT_EQ(s.row(21), blank_row) << "the list scrolled the screen\n" << s.screen_dump();
    EXPECT_EQ(s.row(22), padded(list.substr(0, 40))) << s.screen_dump();
    // At exactly 40 characters nothing is left for this row, and it has to be blank.
    EXPECT_EQ(s.row(23), padded(list.size() > 40 ? list.substr(40) : ""));
    EXPECT_EQ(s.row(24), blank_row);
  }

  // Belongs to the fixture, so it is made before a test's sessions and destroyed after them.
  testing_support::ScratchPictureFolder folder_;
};

TEST_F(InventoryList, NothingCarriedShowsAnEmptyLineUntilAKey) {
  AdventureSession s{Target::house, [](GameState&) {}};
  s.press_f1();
  expect_on_rows_22_and_23(s, "");
  // Taken by the empty list. Had the list not waited, this key would have gone into the command
  // line and the command would read "XLOOK ".
  s.type("x");
  s.command("look");
  EXPECT_EQ(s.state().player_command, "LOOK ") << "the list did not wait for its own key";
}

// A fresh session for each entry keeps the others off the list, so the expected text is that entry
// alone.
TEST_F(InventoryList, ListsEachEntryAloneAtTheSmallestAmountThatListsIt) {
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.text);
    AdventureSession s{Target::house, entry.carry};
    s.press_f1();
    expect_on_rows_22_and_23(s, entry.text);
  }
}

// The list names a thing without its amount, so 150 coins read the same as 50.
TEST_F(InventoryList, ListsGoldAndVegetablesOnceWhateverTheAmount) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> set_up;
    std::string list;
  };
  const Case cases[] = {
      {"100 coins", [](GameState& st) { st.gold_coins = 100; }, "GOLD, "},
      {"150 coins", [](GameState& st) { st.gold_coins = 150; }, "GOLD, "},
      {"two vegetables", [](GameState& st) { st.vegetables_count = 2; }, "VEGETABLES, "},
      {"three vegetables", [](GameState& st) { st.vegetables_count = 3; }, "VEGETABLES, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdventureSession s{Target::house, c.set_up};
    s.press_f1();
    expect_on_rows_22_and_23(s, c.list);
  }
}

// Everything carried at once but `left_out`, with the bucket in `bucket_state`; the list is
// longer than two rows, so only its text is compared here.
TEST_F(InventoryList, ListsEverythingCarriedInItsOrderAndLeavesOutEachThingThatIsNot) {
  // Both values are captured by copy, since the session calls the returned function after this one
  // has ended.
  const auto everything_but = [](std::size_t left_out, float bucket_state) {
    return [left_out, bucket_state](GameState& st) {
      // Stops short of the bucket entries, which would overwrite one another; the bucket's state
      // is set once, after the loop.
      for (std::size_t i = 0; i < bucket_entries_from; ++i) {
        if (i != left_out) entries[i].carry(st);
      }
      st.bucket_state = bucket_state;
    };
  };
  const auto list_but = [](std::size_t left_out, float bucket_state) {
    std::string list;
    for (std::size_t i = 0; i < bucket_entries_from; ++i) {
      if (i != left_out) list += entries[i].text;
    }
    // With no bucket there is nothing to add, and the index would come out as 12 + 0 - 1 = 11,
    // which is the mushroom.
    if (bucket_state != game::bucket_none) {
      list += entries[bucket_entries_from + static_cast<std::size_t>(bucket_state) - 1].text;
    }
    return list;
  };
  // Leaving out the first bucket entry's index leaves out none of the others.
  for (std::size_t out = 0; out <= bucket_entries_from; ++out) {
    // Runs one past the last plain thing, so the final round leaves nothing out: thirteen rounds
    // with five bucket states each, 65 sessions.
    for (const float bucket : {game::bucket_none, game::bucket_with_hole, game::bucket_plugged,
                               game::bucket_of_water, game::bucket_of_poison}) {
      SCOPED_TRACE(std::string{"without "} +
                   (out == bucket_entries_from ? "nothing" : entries[out].text) + ", bucket " +
                   std::to_string(static_cast<int>(bucket)));
      AdventureSession s{Target::house, everything_but(out, bucket)};
      s.press_f1();
      // Comparing the whole text checks the order too, not just which entries are present.
      EXPECT_EQ(s.state().inventory_text, list_but(out, bucket));
    }
  }
}

// The cases sit on both sides of each limit: 40 and 41 characters for the first row, 80 and 81 for
// the second. A list of exactly 80 fills both rows without scrolling; the 81st character is what
// moves the screen.
TEST_F(InventoryList, AListPastTheSecondRowScrollsTheScreenUpOneRow) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> set_up;
    std::string row21;
    std::string row22;
    std::string row23;
    std::string row21_after_the_key;  // rows 22 and 23 are blank after it
  };
  const Case cases[] = {
      {"40 characters",
       [](GameState& st) {
         st.has_bung = 1;
         st.has_feather = 1;
         st.has_thermal_pod = 1;
         st.vegetables_count = 1;
       },
       blank_row, "BUNG, FEATHER, THERMAL POD, VEGETABLES, ", blank_row, blank_row},
      {"41 characters",
       [](GameState& st) {
         // 6 + 13 + 12 + 10 = 41 characters. The last one is the blank after the final comma, so
         // it goes to row 23 without showing there.
         st.has_bung = 1;
         st.has_thermal_pod = 1;
         st.vegetables_count = 1;
         st.has_mushroom = 1;
       },
       blank_row, "BUNG, THERMAL POD, VEGETABLES, MUSHROOM,", blank_row, blank_row},
      {"80 characters",
       [](GameState& st) {
         st.has_bung = 1;
         st.has_feather = 1;
         st.gold_coins = 150;
         st.has_bark = 1;
         st.has_pie = 1;
         st.has_pole = 1;
         st.has_thermal_pod = 1;
         st.vegetables_count = 1;
         st.has_sword = 1;
         st.has_mushroom = 1;
       },
       blank_row, "BUNG, FEATHER, GOLD, BARK, PIE, POLE, TH",
       "ERMAL POD, VEGETABLES, SWORD, MUSHROOM, ", blank_row},
      {"81 characters",
       [](GameState& st) {
         // One more than the case before, as the fish takes 6 characters where the pie took 5.
         // That extra character is only a blank, yet it still pushes the first 40 characters up to
         // row 21.
         st.has_bung = 1;
         st.has_feather = 1;
         st.gold_coins = 150;
         st.has_bark = 1;
         st.has_pole = 1;
         st.has_fish = 1;
         st.has_thermal_pod = 1;
         st.vegetables_count = 1;
         st.has_sword = 1;
         st.has_mushroom = 1;
       },
       "BUNG, FEATHER, GOLD, BARK, POLE, FISH, T", "HERMAL POD, VEGETABLES, SWORD, MUSHROOM,",
       blank_row, "BUNG, FEATHER, GOLD, BARK, POLE, FISH, T"},
      {"all there is to carry, 110 characters",
       [](GameState& st) {
         // Includes the first bucket entry and no other, giving 92 + 18 = 110 characters: two full
         // rows and 30 on the third.
         for (std::size_t i = 0; i <= bucket_entries_from; ++i) entries[i].carry(st);
       },
       "BUNG, FEATHER, GOLD, BARK, PIE, POLE, FI", "SH, WORM, THERMAL POD, VEGETABLES, SWORD",
       padded(", MUSHROOM, BUCKET WITH HOLE, "), "BUNG, FEATHER, GOLD, BARK, PIE, POLE, FI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdventureSession s{Target::house, c.set_up};
    s.press_f1();
    EXPECT_EQ(s.row(21), c.row21) << s.screen_dump();
    EXPECT_EQ(s.row(22), c.row22);
    EXPECT_EQ(s.row(23), c.row23);
    EXPECT_EQ(s.row(24), blank_row);
    s.type("x");
    // The key blanks rows 22 and 23 only, so whatever was scrolled up to row 21 stays on the
    // screen.
    EXPECT_EQ(s.row(21), c.row21_after_the_key) << s.screen_dump();
    EXPECT_EQ(s.row(22), blank_row);
    EXPECT_EQ(s.row(23), blank_row);
  }
}

}  // namespace
