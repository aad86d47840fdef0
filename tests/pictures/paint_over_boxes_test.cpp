// The game hides what has been taken or has gone by filling a box in one colour. Each box
// must melt into the picture around it, and must really cover the thing it hides.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "picture_file.h"

namespace picture_tests {
namespace {

constexpr int cyan = 1;
constexpr int grey = 3;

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
  for (int y = box.y1 - 1; y <= box.y2 + 1; ++y) {
    for (int x = box.x1 - 1; x <= box.x2 + 1; ++x) {
      if (box.contains(x, y) || !picture.contains(x, y)) continue;
      ++share.total;
      if (picture.at(x, y) == colour) ++share.matching;
    }
  }
  return share;
}

Share inside_share(const Picture& picture, const Rect& box, int colour) {
  Share share;
  for (int y = box.y1; y <= box.y2; ++y) {
    for (int x = box.x1; x <= box.x2; ++x) {
      if (!picture.contains(x, y)) continue;
      ++share.total;
      if (picture.at(x, y) == colour) ++share.matching;
    }
  }
  return share;
}

enum class Covers { picture_detail, drawn_sprite };

struct BoxCase {
  const char* picture;
  const char* what;
  Rect box;
  int colour;
  Covers covers;
};

void PrintTo(const BoxCase& box, std::ostream* out) {
  *out << box.picture << ": " << box.what;
}

const std::vector<BoxCase> box_cases{
    {"3", "bark once taken", {172, 92, 187, 107}, grey, Covers::picture_detail},
    {"4", "pie taken from the corner", {1, 1, 4, 10}, grey, Covers::picture_detail},
    {"4", "the three small yetis", {183, 53, 234, 87}, grey, Covers::picture_detail},
    {"4", "standing yeti once gone", {125, 21, 178, 87}, grey, Covers::picture_detail},
    {"4", "end of the pie's flight", {118, 21, 180, 87}, grey, Covers::picture_detail},
    // The union of the flight's sixteen boxes (x - 5, 49)-(x, 59) for x = 48 to 123.
    {"4", "pie in flight", {43, 49, 123, 59}, grey, Covers::drawn_sprite},
    {"5", "bird once gone", {203, 121, 241, 150}, grey, Covers::picture_detail},
    {"7", "dog once gone", {150, 47, 218, 104}, grey, Covers::picture_detail},
    {"8", "each tiger step", {92, 31, 320, 93}, cyan, Covers::picture_detail},
    {"8", "tiger once gone", {81, 38, 319, 93}, cyan, Covers::picture_detail},
    {"9", "sword while the dwarf is awake", {59, 105, 83, 135}, grey, Covers::picture_detail},
    {"9", "sleeping dwarf while awake", {183, 125, 213, 152}, grey, Covers::picture_detail},
    {"9", "standing dwarf once asleep", {89, 95, 134, 134}, grey, Covers::picture_detail},
    {"9", "sword once taken", {61, 107, 81, 132}, grey, Covers::picture_detail},
    {"9", "sword as it is taken", {61, 107, 83, 133}, grey, Covers::picture_detail},
    {"13", "bucket once taken", {23, 137, 40, 156}, cyan, Covers::picture_detail},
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
  const Share ring = ring_share(load_picture(box.picture), box.box, box.colour);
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
  const Share inside = inside_share(load_picture(box.picture), box.box, box.colour);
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

const WipedAreaCase wiped_area_cases[] = {
    // Rows 30 and 94 too: the tiger is drawn one row lower than it was captured.
    {"8", "band the tiger crosses", {81, 30, 319, 94}, cyan, {{222, 36, 319, 93}}},
    {"4", "around the standing yeti", {118, 21, 180, 87}, grey, {{125, 21, 178, 87}}},
    {"4",
     "around the small yetis",
     {183, 51, 234, 87},
     grey,
     {{183, 53, 208, 87}, {213, 68, 224, 87}, {228, 78, 233, 87}}},
    {"4", "path of the pie", {43, 49, 123, 59}, grey, {}},
    {"9", "around the sword", {59, 105, 83, 135}, grey, {{61, 107, 81, 132}}},
};

class WipedAreaTest : public testing::TestWithParam<WipedAreaCase> {};

TEST_P(WipedAreaTest, IsPlainAroundTheThingsItHides) {
  const WipedAreaCase& area = GetParam();
  const Picture picture = load_picture(area.picture);
  int stray = 0;
  for (int y = area.area.y1; y <= area.area.y2; ++y) {
    for (int x = area.area.x1; x <= area.area.x2; ++x) {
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
// clears rows 31 to 93 only; once the tiger has gone, rows 37 and 94 keep the top and bottom
// rows of its last drawing. Those rows must be plain ice or a trail is left behind.
TEST(TigerTrailTest, TopAndBottomRowsOfTheCapturedTigerArePlain) {
  const Picture picture = load_picture("8");
  for (const int row : {36, 93}) {
    for (int x = 222; x <= 319; ++x) {
      ASSERT_EQ(picture.at(x, row), cyan) << "at (" << x << ", " << row << ")";
    }
  }
}

// The game cuts these out of the drawn picture and animates them over a box of `background`.
struct CaptureCase {
  const char* picture;
  const char* what;
  Rect area;
  int background;
  bool moves_over_background;  // big enough that a frame of other colours would show
};

void PrintTo(const CaptureCase& capture, std::ostream* out) {
  *out << capture.picture << ": " << capture.what;
}

const std::vector<CaptureCase> capture_cases{
    {"8", "tiger", {222, 36, 319, 93}, cyan, true},
    {"4", "pie", {1, 1, 4, 10}, grey, false},
    {"4", "first small yeti", {183, 51, 208, 87}, grey, true},
    {"4", "second small yeti", {213, 68, 224, 87}, grey, false},
    {"4", "third small yeti", {228, 78, 233, 87}, grey, false},
};

class CaptureTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTest, HoldsAPictureOfTheThing) {
  const CaptureCase& capture = GetParam();
  const Share inside =
      inside_share(load_picture(capture.picture), capture.area, capture.background);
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
  const Rect& area = capture.area;
  const Rect inner{area.x1 + 1, area.y1 + 1, area.x2 - 1, area.y2 - 1};
  const Picture picture = load_picture(capture.picture);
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
