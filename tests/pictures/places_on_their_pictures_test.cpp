// The places themselves, run on the headless runtime over the picture files the build wrote:
// whatever a place paints when something has gone, nothing of that thing may be left on the
// screen. This checks the boxes the game really paints, not the table's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/picture_geometry.h"
#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/tiger_scene.h"

namespace picture_tests {
namespace {

namespace geometry = game::picture_geometry;
namespace tiger_scene = testing_support::tiger_scene;
using game::GameState;
using game::Target;
using geometry::Rect;
using testing_support::AdventureSession;

// Runs a test in a fresh folder holding copies of the built pictures, so that the game reads
// them and any file it creates stays out of the build.
class PictureFolderCopy {
 public:
  PictureFolderCopy() { folder_.copy_pictures_from(PICTURE_DIR); }

 private:
  testing_support::ScratchPictureFolder folder_;
};

// Every pixel of `area` must be `colour`; the first few that are not are reported.
void expect_plain(AdventureSession& s, const Rect& area, int colour) {
  int stray = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (s.pixel(x, y) != colour) {
        ADD_FAILURE() << "colour " << int{s.pixel(x, y)} << " at (" << x << ", " << y << ")";
        if (++stray == 5) return;
      }
    }
  }
}

// The box with the one-pixel ring around it, clipped to the place's picture.
Rect with_ring(const Rect& box) {
  constexpr int picture_right = 319;
  constexpr int picture_bottom = 165;
  return {std::max(box.left() - 1, 0), std::max(box.top() - 1, 0),
          std::min(box.right() + 1, picture_right), std::min(box.bottom() + 1, picture_bottom)};
}

struct EntryCase {
  const char* what;
  Target place;
  std::function<void(GameState&)> set_up;
  std::vector<geometry::PaintOverBox> hidden;
};

void PrintTo(const EntryCase& entry, std::ostream* out) {
  *out << entry.what;
}

const std::vector<EntryCase> entry_cases{
    {"bark carried", Target::tree, [](GameState& st) { st.has_bark = 1; }, {geometry::bark_taken}},
    {"yeti there",
     Target::yeti_bridge,
     [](GameState&) {},
     {geometry::pie_taken, geometry::small_yetis_taken}},
    {"yeti gone",
     Target::yeti_bridge,
     [](GameState& st) { st.yeti_gone = 1; },
     {geometry::pie_taken, geometry::small_yetis_taken, geometry::standing_yeti_gone}},
    {"bird gone",
     Target::bird_and_plant,
     [](GameState& st) { st.bird_gone = 1; },
     {geometry::bird_gone}},
    {"dog gone",
     Target::fishing_spot,
     [](GameState& st) { st.dog_gone = 1; },
     {geometry::dog_gone}},
    {"tiger gone",
     Target::tiger_room,
     [](GameState& st) { st.tiger_present = 0; },
     {geometry::tiger_gone}},
    {"dwarf awake",
     Target::cavern_entrance,
     [](GameState&) {},
     {geometry::sword_while_awake, geometry::sleeping_dwarf_while_awake}},
    {"dwarf asleep",
     Target::cavern_entrance,
     [](GameState& st) { st.dwarf_asleep = 1; },
     {geometry::standing_dwarf_asleep}},
    {"sword taken",
     Target::cavern_entrance,
     [](GameState& st) {
       st.dwarf_asleep = 1;
       st.has_sword = 1;
     },
     {geometry::standing_dwarf_asleep, geometry::sword_taken}},
    {"bucket taken",
     Target::mushroom_patch,
     [](GameState& st) { st.bucket_state = game::bucket_with_hole; },
     {geometry::bucket_taken}},
};

class PlaceEntryTest : public testing::TestWithParam<EntryCase> {
 protected:
  PictureFolderCopy folder_;
};

TEST_P(PlaceEntryTest, LeavesNothingOfWhatHasGone) {
  const EntryCase& entry = GetParam();
  AdventureSession s{entry.place, entry.set_up};
  for (const geometry::PaintOverBox& box : entry.hidden) {
    SCOPED_TRACE(box.picture);
    expect_plain(s, with_ring(box.rect), box.colour);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPlaces, PlaceEntryTest, testing::ValuesIn(entry_cases),
                         [](const testing::TestParamInfo<EntryCase>& param_info) {
                           return "entry_" + std::to_string(param_info.index);
                         });

class TigerGivenTheFishTest : public testing::TestWithParam<int> {
 protected:
  PictureFolderCopy folder_;
};

// The tiger steps draw it one row lower than it was cut out: the box that hides it must reach
// the tiger wherever it stood.
TEST_P(TigerGivenTheFishTest, LeavesPlainIceWhereverTheTigerStood) {
  const int steps = GetParam();
  AdventureSession s{Target::tiger_room, [](GameState& st) { st.has_fish = 1; }};
  s.advance(steps + 0.5);
  ASSERT_EQ(s.state().sprite_x, tiger_scene::left_edge_after[steps]);
  s.command("give fish");
  ASSERT_EQ(s.state().tiger_present, 0);
  expect_plain(s, tiger_scene::crossed_band, geometry::cyan);
}

// No step yet, one, and the thirteenth, the last the player survives.
INSTANTIATE_TEST_SUITE_P(TigerSteps, TigerGivenTheFishTest,
                         testing::Values(0, 1, tiger_scene::last_step_survived),
                         [](const testing::TestParamInfo<int>& param_info) {
                           return "after_" + std::to_string(param_info.param) + "_steps";
                         });

}  // namespace
}  // namespace picture_tests
