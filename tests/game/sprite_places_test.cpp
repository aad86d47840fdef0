// Where the wizard's cavern draws its sprites: each sprite's top left corner on the pixel it
// belongs on, over the cavern's picture.
#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"

namespace {

using game::Target;
using testing_support::AdventureSession;

constexpr int cavern_colour = 1;
constexpr int sprite_colour = 3;

TEST(SpritePlaces, EachSpriteStandsWithItsTopLeftCornerOnItsPixel) {
  struct Case {
    const char* sprite;
    Target entry;
    const char* keys_until_drawn;
    int x;
    int y;
  };
  const Case cases[] = {
      {"AA1", Target::wizards_cavern, "", 109, 65},
      {"CUBE", Target::hesitancy_death, "xx", 139, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    // The pictures are written before the session is built, because the session draws the place
    // while it is being set up.
    testing_support::ScratchPictureFolder folder;
    folder.write_plain_picture("0", 320, 166, cavern_colour);
    folder.write_plain_picture(c.sprite, 4, 4, sprite_colour);
    AdventureSession s{c.entry, [](game::GameState&) {}};
    // AA1 is looked for as soon as the place is entered, so its key string is empty; CUBE is
    // looked for after two keys.
    s.type(c.keys_until_drawn);
    EXPECT_EQ(s.pixel(c.x, c.y), sprite_colour);
    // The sprite is 4 by 4 pixels, so with its corner at 109, 65 it covers columns 109 to 112 and
    // rows 65 to 68, and the pixel at 113, 69 is cavern again.
    EXPECT_EQ(s.pixel(c.x + 3, c.y + 3), sprite_colour);
    EXPECT_EQ(s.pixel(c.x - 1, c.y), cavern_colour) << "drawn further left";
    EXPECT_EQ(s.pixel(c.x, c.y - 1), cavern_colour) << "drawn higher";
    EXPECT_EQ(s.pixel(c.x + 4, c.y + 4), cavern_colour) << "drawn further right or lower";
  }
}

}  // namespace
