/*
 * Plays the mushroom patch and the well beside it, checking answers, state and the box that covers
 * the taken bucket. The bucket's state carries from one place to the other: it is taken with a
 * hole, plugged, filled and poisoned in that order. Hunger links the places too, because a
 * character who has not eaten is warned at the well and dies on leaving it west.
 */
#include <gtest/gtest.h>

#include <string>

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

class MushroomPatchAndWell : public testing::Test {
 protected:
  // The tests write no pictures into it and expect colour 0 wherever no box is painted.
  testing_support::ScratchPictureFolder folder_;
};

TEST_F(MushroomPatchAndWell, TheBucketIsCoveredOnceTaken) {
  // Steps through the bucket states by adding 1, which relies on their being consecutive whole
  // numbers with bucket_none first and bucket_of_poison last.
  for (float bucket = game::bucket_none; bucket <= game::bucket_of_poison; ++bucket) {
    SCOPED_TRACE(bucket);
    AdventureSession s{Target::mushroom_patch,
                       [bucket](game::GameState& st) { st.bucket_state = bucket; }};
    constexpr geometry::PaintOverBox box = geometry::bucket_taken;
    const int covered = bucket == game::bucket_none ? 0 : box.colour;
    EXPECT_EQ(s.pixel(box.rect.x1, box.rect.y1), covered);
    EXPECT_EQ(s.pixel(box.rect.x2, box.rect.y2), covered);
    // One column right of the box must stay 0 in every state, which fixes the box's right edge.
    EXPECT_EQ(s.pixel(box.rect.x2 + 1, box.rect.y2), 0);
    s.command("look");
    EXPECT_EQ(s.row(22), padded(bucket == game::bucket_none ? "YOU SEE A BUCKET AND SOME MUSHROOMS"
                                                            : "YOU SEE SOME MUSHROOMS"));
  }
}

TEST_F(MushroomPatchAndWell, TheBucketFromThePatchToThePoison) {
  // Without has_eaten the character would be warned at the well and die on the way back west,
  // before the end of the chain is reached.
  AdventureSession s{Target::mushroom_patch, [](game::GameState& st) { st.has_eaten = 1; }};
  s.command("get bucket");
  s.advance(1);
  EXPECT_EQ(s.row(22), padded("OK."));
  // A point inside the bucket's box, read again after the return from the well.
  EXPECT_EQ(s.pixel(30, 150), 1);
  EXPECT_EQ(s.state().bucket_state, game::bucket_with_hole);
  s.type("x");
  s.command("get bucket");
  EXPECT_EQ(s.row(22), padded("YOU ALREADY HAVE IT."));
  s.type("x");
  s.command("get mushroom");
  s.advance(1);
  EXPECT_EQ(s.row(22), padded("OK."));
  EXPECT_EQ(s.state().has_mushroom, 1);
  s.type("x");

  s.command("e");
  EXPECT_EQ(s.state().picture_name, "14");
  // Tried too early on purpose: the hole has to be plugged before the bucket can be filled.
  s.command("use bucket");
  EXPECT_EQ(s.row(22), padded("THERE IS A HOLE IN THE BUCKET"));
  s.type("x");
  s.command("use bung");
  s.advance(1);
  s.type("x");
  s.type("x");
  EXPECT_EQ(s.state().bucket_state, game::bucket_plugged);
  s.command("use bucket");
  EXPECT_EQ(s.row(22), padded("YOU FILL THE BUCKET"));
  EXPECT_EQ(s.state().bucket_state, game::bucket_of_water);
  s.type("x");
  s.command("use bucket");
  EXPECT_EQ(s.row(22), padded("IT'S ALREADY FULL"));
  s.type("x");
  // Needs a key before its tune and another after its text, and then a "HUH?" with a prompt of its
  // own follows, so three keys are pressed before the next command.
  s.command("use mushroom");
  s.type("x");
  s.advance(1);
  EXPECT_EQ(s.row(22), padded("YOU PUT THE MUSHROOM IN THE BUCKET"));
  s.type("x");
  EXPECT_EQ(s.row(22), padded("HUH?"));
  EXPECT_EQ(s.state().bucket_state, game::bucket_of_poison);
  EXPECT_EQ(s.state().has_mushroom, 0);
  s.type("x");

  s.command("w");
  EXPECT_EQ(s.state().picture_name, "13");
  EXPECT_EQ(s.pixel(30, 150), 1) << "the bucket showed again";
  // The mushroom was used up at the well, so has_mushroom can be 1 only through this second
  // picking.
  s.command("get mushroom");
  s.advance(1);
  EXPECT_EQ(s.state().has_mushroom, 1) << "the mushrooms ran out";
}

// All the answers come from one session, so none of these commands may move the player; the final
// "w" still has to start from the patch.
TEST_F(MushroomPatchAndWell, OtherCommandsOfThePatch) {
  const CommandAnswer cases[] = {
      {"south", "THAT WAY IS BLOCKED."},
      {"n", "YOU CAN'T GO THAT WAY."},
      {"use bucket", "HUH?"},
      {"get mushrooms", "HUH?"},
  };
  AdventureSession s{Target::mushroom_patch, [](game::GameState&) {}};
  testing_support::expect_answers_at_prompt(s, cases);
  s.command("w");
  EXPECT_EQ(s.state().picture_name, "3") << "west leads to the tree";
}

TEST_F(MushroomPatchAndWell, AHungryCharacterIsWarnedAtTheWellAndDiesLeavingIt) {
  const CommandAnswer cases[] = {
      {"look", "THERE IS A WELL HERE"}, {"look well", "WELL, IT'S A WELL. WELL DONE."},
      {"s", "THAT WAY IS BLOCKED."},    {"north", "YOU CAN'T GO THAT WAY."},
      {"east", "YOU CAN'T GO THERE"},   {"drink water", "HUH?"},
  };
  AdventureSession s{Target::well, [](game::GameState&) {}};
  EXPECT_EQ(s.row(22), padded("YOU ARE HUNGRY."));
  s.type("x");
  // The text is still expected after the key, so the key does not clear the warning.
  EXPECT_EQ(s.row(22), padded("YOU ARE HUNGRY.")) << "the warning went with its key";
  testing_support::expect_answers_at_prompt(s, cases);
  s.command("w");
  EXPECT_EQ(s.row(22), padded("YOU DIE OF HUNGER."));
  EXPECT_FALSE(s.prompt_shown());
  EXPECT_FALSE(s.row_starts_with(23, "DORN HAS DIED."));
  // The death text waits for a key, and only then does the closing message appear in row 23.
  s.type("x");
  EXPECT_TRUE(s.row_starts_with(23, "DORN HAS DIED.")) << s.screen_dump();
}

TEST_F(MushroomPatchAndWell, EatingAtTheWellOpensTheWayBack) {
  AdventureSession s{Target::well, [](game::GameState& st) { st.vegetables_count = 2; }};
  // Answers the hunger warning shown on arrival, so that the command is not taken for that key.
  s.type("x");
  s.command("eat vegetables");
  s.type("x");
  EXPECT_EQ(s.row(22), padded("HUH?"));
  s.type("x");
  s.command("w");
  EXPECT_EQ(s.state().picture_name, "13");
  // A second arrival at the well, now with an eaten meal; the blank row shows that the warning
  // depends on it.
  s.command("e");
  EXPECT_EQ(s.row(22), blank_row) << "an eaten character was warned";
}

}  // namespace
