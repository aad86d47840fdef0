/*
 * Plays short sessions at the cavern entrance, one of them arriving from the tiger room, and
 * checks pixels, text rows and game state after the commands. The background picture is black, so
 * a coloured point in the picture area comes from a box painted over it. The flags dwarf_asleep
 * and has_sword are set directly to start a case, or changed by play in the poison test. Messages
 * wait for keys, so the number of `type` calls between commands matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/picture_geometry.h"
#include "support/adventure_session.h"
#include "support/answer_table.h"
#include "support/scratch_picture_folder.h"
#include "support/text_rows.h"

namespace {

using game::Target;
using testing_support::AdventureSession;
using testing_support::blank_row;
using testing_support::CommandAnswer;
using testing_support::padded;

namespace geometry = game::picture_geometry;

struct Pixel {
  int x;
  int y;
  int colour;
};

// Picture "9" is all black, so a redraw wipes the boxes painted before it.
class CavernEntrance : public testing::Test {
 protected:
  // The fixture is built before the test body, so the picture exists when a session starts. Its
  // 166 rows end above text row 22, which begins at pixel row 21 * 8 = 168.
  CavernEntrance() { folder_.write_plain_picture("9", 320, 166, 0); }

  static void expect_pixels(AdventureSession& s, const std::vector<Pixel>& pixels) {
    // Expectations that do not stop the test, so one run reports every wrong point.
    for (const Pixel& p : pixels) {
      EXPECT_EQ(s.pixel(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
  }

  testing_support::ScratchPictureFolder folder_;
};

TEST_F(CavernEntrance, BoxesAtEntryFollowTheDwarfAndTheSword) {
  struct Case {
    const char* name;
    float dwarf_asleep;
    float has_sword;
    std::vector<Pixel> pixels;
  };
  constexpr geometry::PaintOverBox sword = geometry::sword_while_awake;
  constexpr geometry::PaintOverBox sleeping = geometry::sleeping_dwarf_while_awake;
  constexpr geometry::PaintOverBox standing = geometry::standing_dwarf_asleep;
  constexpr geometry::PaintOverBox taken = geometry::sword_taken;
  // Two opposite corners must have the box's colour and the points one pixel further left and
  // right must be black, which pins both side edges. The last point, (100, 120), is coloured only
  // once the dwarf sleeps.
  const std::vector<Pixel> awake_boxes{
      {sword.rect.left(), sword.rect.top(), sword.colour},
      {sword.rect.right(), sword.rect.bottom(), sword.colour},
      {sword.rect.left() - 1, sword.rect.top(), 0},
      {sword.rect.right() + 1, sword.rect.bottom(), 0},
      {sleeping.rect.left(), sleeping.rect.top(), sleeping.colour},
      {sleeping.rect.right(), sleeping.rect.bottom(), sleeping.colour},
      {sleeping.rect.left() - 1, sleeping.rect.top(), 0},
      {sleeping.rect.right() + 1, sleeping.rect.bottom(), 0},
      {100, 120, 0}};
  const std::vector<Pixel> asleep_boxes{
      {standing.rect.left(), standing.rect.top(), standing.colour},
      {standing.rect.right(), standing.rect.bottom(), standing.colour},
      {standing.rect.left() - 1, standing.rect.top(), 0},
      {standing.rect.right() + 1, standing.rect.bottom(), 0},
      {200, 140, 0},
      {70, 120, 0}};
  const Case cases[] = {
      {"awake", 0, 0, awake_boxes},
      {"asleep", 1, 0, asleep_boxes},
      {"asleep, sword taken",
       1,
       1,
       {{taken.rect.left(), taken.rect.top(), taken.colour},
        {taken.rect.right(), taken.rect.bottom(), taken.colour},
        {taken.rect.right() + 1, 120, 0},
        {taken.rect.right(), taken.rect.bottom() + 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes are checked as painted on entry, so each case needs a session of its own with the
    // flags set at its start.
    AdventureSession s{Target::cavern_entrance, [&](game::GameState& st) {
                         st.dwarf_asleep = c.dwarf_asleep;
                         st.has_sword = c.has_sword;
                       }};
    expect_pixels(s, c.pixels);
  }
}

TEST_F(CavernEntrance, EntryClearsTheWholeScreen) {
  folder_.write_plain_picture("9", 0, 0, 0);  // draws nothing: only the clear can wipe the screen
  AdventureSession s{Target::tiger_room, [](game::GameState& st) { st.tiger_present = 0; }};
  // Stops the test if the point is not coloured beforehand, since finding it black later would
  // then prove nothing.
  ASSERT_EQ(s.pixel(200, 60), 1);
  s.command("look");
  s.type("x");
  s.command("e");
  EXPECT_EQ(s.state().picture_name, "9");
  EXPECT_EQ(s.pixel(200, 60), 0) << "the tiger room's box stayed";
  EXPECT_EQ(s.pixel(319, 199), 0);
  EXPECT_EQ(s.row(22), blank_row) << "the command's echo stayed";
}

// The first key turns to the second page, the second brings the prompt and the third clears the
// text. The command that follows shows that no fourth key is awaited.
TEST_F(CavernEntrance, TheDwarfSpeaksOverThreeKeysByAnyOfItsNames) {
  for (const char* typed : {"talk dwarf", "talk man", "speak man", "speak dwarf"}) {
    SCOPED_TRACE(typed);
    AdventureSession s{Target::cavern_entrance, [](game::GameState&) {}};
    s.command(typed);
    EXPECT_EQ(s.row(22), padded("I CANNOT LET YOU IN THE CAVERN."));
    EXPECT_EQ(s.row(23), padded("MANY ICE DWARVES HAVE ALREADY DIED."));
    s.type("x");
    EXPECT_EQ(s.row(22), padded("I AM TRYING TO PREVENT THE WIZARD FROM "));
    EXPECT_EQ(s.row(23), padded("LEAVING. UNTIL I STARVE TO DEATH..."));
    s.type("x");
    EXPECT_TRUE(s.prompt_shown());
    s.type("x");
    EXPECT_EQ(s.row(22), blank_row);
    s.command("look");
    EXPECT_EQ(s.row(22), blank_row) << "the next command was taken as a key of the speech";
  }
}

// One session carries the state through: the same requests for the sword and the way north are
// refused first and granted after the poison. The order of the steps is therefore the test.
TEST_F(CavernEntrance, PoisonPutsTheDwarfToSleepThenTheSwordAndTheWayNorthAreFree) {
  AdventureSession s{Target::cavern_entrance, [](game::GameState&) {}};
  s.command("get sword");
  s.advance(2);
  EXPECT_EQ(s.row(22), padded("THE DWARF WILL NOT GIVE IT TO YOU.")) << s.screen_dump();
  EXPECT_EQ(s.state().has_sword, 0);
  s.type("x");
  s.command("north");
  EXPECT_EQ(s.row(22), padded("THE DWARF BLOCKS YOUR WAY."));
  s.type("x");

  s.command("give poison");
  s.advance(1);
  // This line is exactly 40 characters, the full width of a row, so it needs no padding; the rest
  // of the sentence lands on row 23.
  EXPECT_EQ(s.row(22), "THANKS FOR THE SOUP! I THINK I'LL TAKE A");
  EXPECT_EQ(s.row(23), padded(" NAP NOW."));
  EXPECT_EQ(s.state().dwarf_asleep, 1);
  // This corner was painted on entry, while the dwarf was awake. It tells whether the redraw has
  // happened: coloured until the key, black after it.
  constexpr geometry::Rect awake_sword = geometry::sword_while_awake.rect;
  EXPECT_EQ(s.pixel(awake_sword.x1, awake_sword.y1), geometry::sword_while_awake.colour)
      << "the picture was redrawn before the key";
  s.type("x");
  EXPECT_EQ(s.pixel(awake_sword.x1, awake_sword.y1), 0) << "the picture was not redrawn";
  // Black while the dwarf is awake, so its colour shows that the redraw also painted the box for
  // the new state.
  EXPECT_EQ(s.pixel(100, 120), geometry::standing_dwarf_asleep.colour);
  EXPECT_TRUE(s.prompt_shown());
  s.type("x");

  s.command("get sword");
  s.advance(2);
  EXPECT_EQ(s.row(22), padded("OK."));
  EXPECT_EQ(s.state().has_sword, 1);
  // Checked before the next key, while the answer is still on the screen.
  EXPECT_EQ(s.pixel(geometry::sword_being_taken.rect.x2, geometry::sword_being_taken.rect.y2),
            geometry::sword_being_taken.colour);
  s.type("x");
  // The short form of the command refused above; the text of the next room shows that the move
  // went through.
  s.command("n");
  EXPECT_EQ(s.row(22), padded("YOU ARE STANDING IN THE CAVERN OF THE  ")) << s.screen_dump();
}

TEST_F(CavernEntrance, OtherCommandsAndTheWayBack) {
  const CommandAnswer cases[] = {
      {"look", ""},
      {"south", "THAT WAY IS BLOCKED."},
      {"e", "THAT WAY IS BLOCKED."},
      {"kill dwarf", "HUH?"},
  };
  // The answers share one session, so a command that moved the player or left a key awaited would
  // upset those after it.
  AdventureSession s{Target::cavern_entrance, [](game::GameState&) {}};
  testing_support::expect_answers_at_prompt(s, cases);
  // Comes last because it leaves the entrance, where the answers above apply. The move must change
  // both the picture and the timed scene.
  s.command("w");
  EXPECT_EQ(s.state().picture_name, "8");
  EXPECT_EQ(s.state().timed_scene, game::scene_tiger);
}

}  // namespace
