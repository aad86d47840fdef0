// The wizard, the melting wizard and the ice cube are drawn over the wizard's cavern.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/picture_geometry.h"
#include "picture_file.h"

namespace picture_tests {
namespace {

using Placed = game::picture_geometry::SpritePlace;
using game::picture_geometry::ice_cube;
using game::picture_geometry::melting_wizard;
using game::picture_geometry::wizard;

Picture cavern_with(std::initializer_list<Placed> sprites) {
  Picture screen = load_picture("0");
  for (const Placed& sprite : sprites) screen.draw(load_picture(sprite.sprite), sprite.x, sprite.y);
  return screen;
}

// The victory screen draws the melting wizard over the standing one: no part of the standing
// wizard may be left beside it.
TEST(CavernSpritesTest, MeltingWizardCoversEveryPixelOfTheStandingOne) {
  const Picture cavern = load_picture("0");
  const Picture with_wizard = cavern_with({wizard});
  const Picture melting = load_picture(melting_wizard.sprite);
  const Rect melting_area{melting_wizard.x, melting_wizard.y,
                          melting_wizard.x + melting.width() - 1,
                          melting_wizard.y + melting.height() - 1};
  int left_over = 0;
  for (int y = 0; y < cavern.height(); ++y) {
    for (int x = 0; x < cavern.width(); ++x) {
      if (with_wizard.at(x, y) != cavern.at(x, y) && !melting_area.contains(x, y)) ++left_over;
    }
  }
  EXPECT_EQ(left_over, 0);
}

struct EdgeCase {
  Placed place;
  std::vector<Placed> beneath;  // drawn over the cavern before the sprite
};

void PrintTo(const EdgeCase& edge, std::ostream* out) {
  *out << edge.place.sprite;
}

class SpriteEdgeTest : public testing::TestWithParam<EdgeCase> {};

// A sprite is a rectangle; where its outermost pixels differ from what it covers, the player
// sees a box around the figure.
TEST_P(SpriteEdgeTest, OutermostPixelsMatchWhatTheSpriteCovers) {
  const EdgeCase& edge = GetParam();
  Picture beneath = load_picture("0");
  for (const Placed& earlier : edge.beneath) {
    beneath.draw(load_picture(earlier.sprite), earlier.x, earlier.y);
  }
  const Picture sprite = load_picture(edge.place.sprite);
  int matching = 0;
  int total = 0;
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      const bool outermost =
          x == 0 || y == 0 || x == sprite.width() - 1 || y == sprite.height() - 1;
      if (!outermost) continue;
      ++total;
      if (sprite.at(x, y) == beneath.at(edge.place.x + x, edge.place.y + y)) ++matching;
    }
  }
  EXPECT_GE(matching, total * 9 / 10) << matching << " of " << total;
}

INSTANTIATE_TEST_SUITE_P(CavernSprites, SpriteEdgeTest,
                         testing::Values(EdgeCase{wizard, {}}, EdgeCase{ice_cube, {}},
                                         EdgeCase{melting_wizard, {wizard}}),
                         [](const testing::TestParamInfo<EdgeCase>& param_info) {
                           return std::string(param_info.param.place.sprite);
                         });

}  // namespace
}  // namespace picture_tests
