// The boxes each place paints over its picture to hide what has been taken or has gone, at
// its entry and as a command takes or sends away the thing: over a picture of one colour,
// exactly these rectangles change, and nothing else of the picture does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/picture_geometry.h"
#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"

namespace {

using game::GameState;
using game::Target;
using game::picture_geometry::Rect;
using testing_support::AdventureSession;

// Different from both box colours, 1 and 3, so every pixel a box changes can be seen.
constexpr int picture_colour = 2;
constexpr int cyan = 1;
constexpr int light_grey = 3;
// The pixel rows of the picture that no text reaches.
constexpr int picture_bottom = 164;

struct Box {
  Rect rect;
  int colour;
};

// Every pixel of the picture area: the box's colour inside the boxes (the later box winning),
// the picture's outside them. The first few that differ are reported.
void expect_only_boxes(AdventureSession& s, const std::vector<Box>& boxes) {
  // Taken once, so that all pixels are compared against the same frame.
  const platform::Frame frame = s.runtime().screen().snapshot();
  int stray = 0;
  for (int y = 0; y <= picture_bottom; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      int expected = picture_colour;
      // Runs through all boxes without stopping at the first hit; where two overlap, the later one
      // sets the expected colour, as it would when painted over the earlier.
      for (const Box& box : boxes) {
        if (box.rect.contains(x, y)) expected = box.colour;
      }
      const int shown = frame[static_cast<std::size_t>(y * platform::screen_width + x)];
      if (shown != expected) {
        ADD_FAILURE() << "colour " << shown << " at (" << x << ", " << y << "), not " << expected
                      << "\n"
                      << s.screen_dump();
        // A single missing box would otherwise give a failure for each of its pixels, 16 by 16 or
        // 256 for the bark, each with a screen dump.
        if (++stray == 5) return;
      }
    }
  }
}

// One situation: a place entered after set_up, optionally one command, and the complete list of
// boxes that must then be seen, including those painted at entry.
struct Case {
  const char* what;
  Target place;
  std::function<void(GameState&)> set_up;
  const char* typed;  // empty: the entry alone
  double seconds;     // for the command's tune to end
  std::vector<Box> boxes;
};

void nothing(GameState&) {}

// The coordinates are written out here and not taken from picture_geometry, so a changed constant
// there cannot change the expectation along with it.
const Box bark{{172, 92, 187, 107}, light_grey};
// This box and small_yetis are expected whether or not the yeti is gone; only standing_yeti
// depends on yeti_gone.
const Box pie{{1, 1, 4, 10}, light_grey};
const Box small_yetis{{183, 53, 234, 87}, light_grey};
const Box standing_yeti{{125, 21, 178, 87}, light_grey};
const Box bird{{203, 121, 241, 150}, light_grey};
const Box dog{{150, 47, 218, 104}, light_grey};
const Box tiger{{81, 38, 319, 93}, cyan};
// The dwarf's two states use different boxes: awake, the sword and the sleeping figure are
// covered; asleep, only the standing figure is, until the sword is taken.
const Box sword_while_awake{{59, 105, 83, 135}, light_grey};
const Box sleeping_dwarf_while_awake{{183, 125, 213, 152}, light_grey};
const Box standing_dwarf_asleep{{89, 95, 134, 134}, light_grey};
// Not the same box as the next one. At entry it covers x 61 to 81 and y 107 to 132, while taking
// the sword covers two more columns and one more row, up to 83 and 133.
const Box sword_taken_at_entry{{61, 107, 81, 132}, light_grey};
const Box sword_being_taken{{61, 107, 83, 133}, light_grey};
const Box bucket{{23, 137, 40, 156}, cyan};

// Built at start-up from the boxes above, which must stay defined before it. A typed case lists
// the entry's boxes as well, since they remain when the command adds its own: "get sword" keeps
// standing_dwarf_asleep.
const std::vector<Case> cases{
    {"tree, bark there", Target::tree, nothing, "", 0, {}},
    {"tree, bark carried", Target::tree, [](GameState& st) { st.has_bark = 1; }, "", 0, {bark}},
    {"tree, bark taken", Target::tree, nothing, "get bark", 2, {bark}},
    {"bridge, yeti there", Target::yeti_bridge, nothing, "", 0, {pie, small_yetis}},
    {"bridge, yeti gone",
     Target::yeti_bridge,
     [](GameState& st) { st.yeti_gone = 1; },
     "",
     0,
     {pie, small_yetis, standing_yeti}},
    {"bird there", Target::bird_and_plant, nothing, "", 0, {}},
    {"bird gone", Target::bird_and_plant, [](GameState& st) { st.bird_gone = 1; }, "", 0, {bird}},
    {"bird fed",
     Target::bird_and_plant,
     [](GameState& st) { st.has_feather = 1; },
     "give feather",
     10,
     {bird}},
    {"dog there", Target::fishing_spot, nothing, "", 0, {}},
    {"dog gone", Target::fishing_spot, [](GameState& st) { st.dog_gone = 1; }, "", 0, {dog}},
    {"dog sent off",
     Target::fishing_spot,
     [](GameState& st) { st.has_bark = 1; },
     "throw bark",
     3,
     {dog}},
    {"tiger there", Target::tiger_room, nothing, "", 0, {}},
    {"tiger gone", Target::tiger_room, [](GameState& st) { st.tiger_present = 0; }, "", 0, {tiger}},
    {"tiger fed",
     Target::tiger_room,
     [](GameState& st) { st.has_fish = 1; },
     "give fish",
     0,
     {tiger}},
    {"dwarf awake",
     Target::cavern_entrance,
     nothing,
     "",
     0,
     {sword_while_awake, sleeping_dwarf_while_awake}},
    {"dwarf asleep",
     Target::cavern_entrance,
     [](GameState& st) { st.dwarf_asleep = 1; },
     "",
     0,
     {standing_dwarf_asleep}},
    {"dwarf asleep, sword taken",
     Target::cavern_entrance,
     [](GameState& st) {
       // Both flags are needed to see the entry box of the sword over a sleeping dwarf, without
       // any command.
       st.dwarf_asleep = 1;
       st.has_sword = 1;
     },
     "",
     0,
     {standing_dwarf_asleep, sword_taken_at_entry}},
    {"dwarf asleep, sword being taken",
     Target::cavern_entrance,
     [](GameState& st) { st.dwarf_asleep = 1; },
     "get sword",
     2,
     {standing_dwarf_asleep, sword_being_taken}},
    {"bucket there", Target::mushroom_patch, nothing, "", 0, {}},
    {"bucket taken", Target::mushroom_patch, nothing, "get bucket", 2, {bucket}},
    {"bucket with its hole",
     Target::mushroom_patch,
     [](GameState& st) { st.bucket_state = game::bucket_with_hole; },
     "",
     0,
     {bucket}},
    {"bucket of poison",
     Target::mushroom_patch,
     [](GameState& st) { st.bucket_state = game::bucket_of_poison; },
     "",
     0,
     {bucket}},
};

// Each case has its own folder and session, and the pictures are written before the session enters
// the place and draws it.
TEST(PaintOverPlaces, EachPlacePaintsExactlyTheBoxesOfWhatIsGone) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ScratchPictureFolder folder;
    // These are the pictures of the places in the table. A case for another place needs its
    // picture added here, or the area outside the boxes would not have the expected colour.
    for (const char* name : {"3", "4", "5", "7", "8", "9", "13"}) {
      folder.write_plain_picture(name, 320, 166, picture_colour);
    }
    AdventureSession s{c.place, c.set_up};
    // With no command the frame is judged just as the entry left it. Otherwise the clock runs on
    // first, because a box may be painted only after the command's tune; "give fish" needs 0
    // seconds.
    if (*c.typed != '\0') {
      s.command(c.typed);
      s.advance(c.seconds);
    }
    expect_only_boxes(s, c.boxes);
  }
}

}  // namespace
