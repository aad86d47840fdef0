// The game hides what has been taken or has gone by filling a box in one colour. Each box
// must melt into the picture around it, and must really cover the thing it hides.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/picture_geometry.h"
#include "picture_file.h"
#include "support/tiger_scene.h"

namespace picture_tests {
namespace {

namespace geometry = game::picture_geometry;
namespace tiger_scene = testing_support::tiger_scene;
using geometry::Capture;
using geometry::PaintOverBox;

struct Share {
  int matching = 0;
  int total = 0;
  double fraction() const { return total == 0 ? 0.0 : static_cast<double>(matching) / total; }
};

Share operator-(const Share& whole, const Share& part) {
  return {whole.matching - part.matching, whole.total - part.total};
}

// The one-pixel ring just outside `box`, clipped to the picture.
Share ring_share(const Picture& picture, const Rect& box, int colour) {
  Share share;
  for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
    for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
      if (box.contains(x, y) || !picture.contains(x, y)) continue;
      ++share.total;
      if (picture.at(x, y) == colour) ++share.matching;
    }
  }
  return share;
}

Share inside_share(const Picture& picture, const Rect& box, int colour) {
  Share share;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (!picture.contains(x, y)) continue;
      ++share.total;
      if (picture.at(x, y) == colour) ++share.matching;
    }
  }
  return share;
}

enum class Covers { picture_detail, drawn_sprite };

struct BoxCase {
  const char* what;
  PaintOverBox box;
  Covers covers;
};

void PrintTo(const BoxCase& box, std::ostream* out) {
  *out << box.box.picture << ": " << box.what;
}

// The pie's left edge in the flight's first and last frames, as the game's loop moves it.
constexpr int first_pie_x = 48;
constexpr int last_pie_x = 123;

// The union of the flight's boxes, from the first frame's to the last's.
constexpr PaintOverBox pie_flight_path{
    geometry::pie_flight.box_at(first_pie_x).picture,
    {geometry::pie_flight.box_at(first_pie_x).rect.x1, geometry::pie_flight.top,
     geometry::pie_flight.box_at(last_pie_x).rect.x2, geometry::pie_flight.bottom},
    geometry::pie_flight.colour};

const std::vector<BoxCase> box_cases{
    {"bark once taken", geometry::bark_taken, Covers::picture_detail},
    {"pie taken from the corner", geometry::pie_taken, Covers::picture_detail},
    {"the three small yetis", geometry::small_yetis_taken, Covers::picture_detail},
    {"standing yeti once gone", geometry::standing_yeti_gone, Covers::picture_detail},
    {"end of the pie's flight", geometry::yeti_struck, Covers::picture_detail},
    {"pie in flight", pie_flight_path, Covers::drawn_sprite},
    {"bird once gone", geometry::bird_gone, Covers::picture_detail},
    {"dog once gone", geometry::dog_gone, Covers::picture_detail},
    {"each tiger step", geometry::tiger_step, Covers::picture_detail},
    {"tiger once gone", geometry::tiger_gone, Covers::picture_detail},
    {"sword while the dwarf is awake", geometry::sword_while_awake, Covers::picture_detail},
    {"sleeping dwarf while awake", geometry::sleeping_dwarf_while_awake, Covers::picture_detail},
    {"standing dwarf once asleep", geometry::standing_dwarf_asleep, Covers::picture_detail},
    {"sword once taken", geometry::sword_taken, Covers::picture_detail},
    {"sword as it is taken", geometry::sword_being_taken, Covers::picture_detail},
    {"bucket once taken", geometry::bucket_taken, Covers::picture_detail},
};

template <typename Case, typename Keep>
std::vector<Case> cases_where(const std::vector<Case>& cases, Keep keep) {
  std::vector<Case> kept;
  std::copy_if(cases.begin(), cases.end(), std::back_inserter(kept), keep);
  return kept;
}

class PaintOverBoxTest : public testing::TestWithParam<BoxCase> {};

// Every pixel of the one-pixel ring just outside the box must be of the box's colour: a
// pixel of anything else there is either a piece of the hidden thing left standing beside the
// box or scenery that the box cuts off with a visible edge.
TEST_P(PaintOverBoxTest, MeltsIntoThePictureAroundIt) {
  const BoxCase& box = GetParam();
  const Share ring = ring_share(load_picture(box.box.picture), box.box.rect, box.box.colour);
  EXPECT_EQ(ring.matching, ring.total)
      << ring.total - ring.matching << " of " << ring.total << " ring pixels differ from the box";
}

INSTANTIATE_TEST_SUITE_P(AllBoxes, PaintOverBoxTest, testing::ValuesIn(box_cases),
                         [](const testing::TestParamInfo<BoxCase>& param_info) {
                           return "box_" + std::to_string(param_info.index);
                         });

class HidingBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(HidingBoxTest, HidesSomethingThePictureShows) {
  const BoxCase& box = GetParam();
  const Share inside = inside_share(load_picture(box.box.picture), box.box.rect, box.box.colour);
  EXPECT_GE(1.0 - inside.fraction(), 0.1)
      << inside.total - inside.matching << " of " << inside.total << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(BoxesOverPictureDetail, HidingBoxTest,
                         testing::ValuesIn(cases_where(box_cases,
                                                       [](const BoxCase& box) {
                                                         return box.covers ==
                                                                Covers::picture_detail;
                                                       })),
                         [](const testing::TestParamInfo<BoxCase>& param_info) {
                           return "box_" + std::to_string(param_info.index);
                         });

// Where the game's boxes wipe more than the thing they hide, the rest must already be plain,
// or scenery would vanish with the thing.
struct WipedAreaCase {
  const char* picture;
  const char* what;
  Rect area;
  int colour;
  std::vector<Rect> things;
};

void PrintTo(const WipedAreaCase& area, std::ostream* out) {
  *out << area.picture << ": " << area.what;
}

// The small yetis' box starts below the first one's rectangle; what it leaves of that
// rectangle is part of the thing.
constexpr Rect first_small_yeti_under_its_box{
    geometry::small_yeti1.rect.x1, geometry::small_yetis_taken.rect.y1,
    geometry::small_yeti1.rect.x2, geometry::small_yeti1.rect.y2};

const WipedAreaCase wiped_area_cases[] = {
    {geometry::tiger.picture,
     "band the tiger crosses",
     tiger_scene::crossed_band,
     geometry::cyan,
     {tiger_scene::captured}},
    {geometry::yeti_struck.picture,
     "around the standing yeti",
     geometry::yeti_struck.rect,
     geometry::yeti_struck.colour,
     {geometry::standing_yeti_gone.rect}},
    {geometry::small_yetis_taken.picture,
     "around the small yetis",
     {geometry::small_yetis_taken.rect.x1, geometry::small_yeti1.rect.y1,
      geometry::small_yetis_taken.rect.x2, geometry::small_yetis_taken.rect.y2},
     geometry::small_yetis_taken.colour,
     {first_small_yeti_under_its_box, geometry::small_yeti2.rect, geometry::small_yeti3.rect}},
    {pie_flight_path.picture, "path of the pie", pie_flight_path.rect, pie_flight_path.colour, {}},
    {geometry::sword_while_awake.picture,
     "around the sword",
     geometry::sword_while_awake.rect,
     geometry::sword_while_awake.colour,
     {geometry::sword_taken.rect}},
};

class WipedAreaTest : public testing::TestWithParam<WipedAreaCase> {};

TEST_P(WipedAreaTest, IsPlainAroundTheThingsItHides) {
  const WipedAreaCase& area = GetParam();
  const Picture picture = load_picture(area.picture);
  int stray = 0;
  for (int y = area.area.top(); y <= area.area.bottom(); ++y) {
    for (int x = area.area.left(); x <= area.area.right(); ++x) {
      bool in_thing = false;
      for (const Rect& thing : area.things) in_thing = in_thing || thing.contains(x, y);
      if (!in_thing && picture.at(x, y) != area.colour) {
        ADD_FAILURE() << "stray colour " << picture.at(x, y) << " at (" << x << ", " << y << ")";
        if (++stray == 5) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllWipedAreas, WipedAreaTest, testing::ValuesIn(wiped_area_cases),
                         [](const testing::TestParamInfo<WipedAreaCase>& param_info) {
                           return "area_" + std::to_string(param_info.index);
                         });

// Each tiger step draws the captured tiger one row lower than it was cut out, over a box that
// clears the band above the tiger's bottom row only; once the tiger has gone, the rows just
// outside the box that hides it keep the top and bottom rows of its last drawing. Those rows
// must be plain ice or a trail is left behind.
TEST(TigerTrailTest, TopAndBottomRowsOfTheCapturedTigerArePlain) {
  const Picture picture = load_picture(geometry::tiger.picture);
  const Rect& tiger = tiger_scene::captured;
  for (const int row : {tiger.top(), tiger.bottom()}) {
    for (int x = tiger.left(); x <= tiger.right(); ++x) {
      ASSERT_EQ(picture.at(x, row), geometry::cyan) << "at (" << x << ", " << row << ")";
    }
  }
}

// The tiger room as the scene paints it: the tiger cut out, `steps` tiger steps, then the
// fish given and the tiger hidden.
Picture tiger_room_after_the_fish(int steps) {
  Picture screen = load_picture(geometry::tiger.picture);
  const Picture tiger = screen.crop(tiger_scene::captured);
  for (int step = 1; step <= steps; ++step) {
    screen.fill(tiger_scene::step_box, geometry::cyan);
    screen.draw(tiger, tiger_scene::left_edge_after[step], tiger_scene::drawn_top);
  }
  screen.fill(tiger_scene::gone_box, geometry::cyan);
  return screen;
}

class TigerGoneTest : public testing::TestWithParam<int> {};

// Wherever the tiger stood when it took the fish, nothing of it may be left on the ice.
TEST_P(TigerGoneTest, LeavesPlainIceWhereverTheTigerStood) {
  const Picture screen = tiger_room_after_the_fish(GetParam());
  const Rect& band = tiger_scene::crossed_band;
  int stray = 0;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) {
      if (screen.at(x, y) != geometry::cyan) {
        ADD_FAILURE() << "tiger left at (" << x << ", " << y << ")";
        if (++stray == 5) return;
      }
    }
  }
}

// No step yet, one, and the thirteenth, the last the player survives.
INSTANTIATE_TEST_SUITE_P(TigerSteps, TigerGoneTest,
                         testing::Values(0, 1, tiger_scene::last_step_survived),
                         [](const testing::TestParamInfo<int>& param_info) {
                           return "after_" + std::to_string(param_info.param) + "_steps";
                         });

// The game cuts these out of the drawn picture and animates them over a box of `background`.
struct CaptureCase {
  const char* what;
  Capture capture;
  int background;
  bool moves_over_background;  // big enough that a frame of other colours would show
};

void PrintTo(const CaptureCase& capture, std::ostream* out) {
  *out << capture.capture.picture << ": " << capture.what;
}

const std::vector<CaptureCase> capture_cases{
    {"tiger", geometry::tiger, geometry::tiger_step.colour, true},
    {"pie", geometry::pie, geometry::pie_flight.colour, false},
    {"first small yeti", geometry::small_yeti1, geometry::yeti_struck.colour, true},
    {"second small yeti", geometry::small_yeti2, geometry::yeti_struck.colour, false},
    {"third small yeti", geometry::small_yeti3, geometry::yeti_shrinking.colour, false},
};

class CaptureTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTest, HoldsAPictureOfTheThing) {
  const CaptureCase& capture = GetParam();
  const Share inside =
      inside_share(load_picture(capture.capture.picture), capture.capture.rect, capture.background);
  EXPECT_GE(1.0 - inside.fraction(), 0.1)
      << inside.total - inside.matching << " of " << inside.total << " pixels show the thing";
}

INSTANTIATE_TEST_SUITE_P(AllCaptures, CaptureTest, testing::ValuesIn(capture_cases),
                         [](const testing::TestParamInfo<CaptureCase>& param_info) {
                           return "capture_" + std::to_string(param_info.index);
                         });

class MovingCaptureTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(MovingCaptureTest, CarriesItsBackgroundAtItsEdges) {
  const CaptureCase& capture = GetParam();
  const Rect& area = capture.capture.rect;
  const Rect inner{area.x1 + 1, area.y1 + 1, area.x2 - 1, area.y2 - 1};
  const Picture picture = load_picture(capture.capture.picture);
  const Share edge = inside_share(picture, area, capture.background) -
                     inside_share(picture, inner, capture.background);
  EXPECT_GE(edge.fraction(), 0.8) << edge.matching << " of " << edge.total << " edge pixels";
}

INSTANTIATE_TEST_SUITE_P(CapturesLargerThanTheirThing, MovingCaptureTest,
                         testing::ValuesIn(cases_where(capture_cases,
                                                       [](const CaptureCase& capture) {
                                                         return capture.moves_over_background;
                                                       })),
                         [](const testing::TestParamInfo<CaptureCase>& param_info) {
                           return "capture_" + std::to_string(param_info.index);
                         });

}  // namespace
}  // namespace picture_tests
