// A death that comes from a command, not from a tick, reaches the tomb with the timer still
// running: the tomb screen has to switch it off itself.

#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"

namespace {

using testing_support::AdventureSession;

struct RunningSceneCase {
  const char* what;
  game::Target place;
  // The keys that take the place to where the scene runs and a command is read.
  const char* keys_to_the_command_line;
  // What each tick changes.
  float game::GameState::*ticked;
};

void PrintTo(const RunningSceneCase& scene, std::ostream* out) {
  *out << scene.what;
}

class TombTimerTest : public testing::TestWithParam<RunningSceneCase> {
 protected:
  testing_support::ScratchPictureFolder folder_;
};

TEST_P(TombTimerTest, EatingTheMushroomWhileTheSceneRunsStopsItAtTheTomb) {
  const RunningSceneCase& scene = GetParam();
  AdventureSession s{scene.place, [](game::GameState& st) { st.has_mushroom = 1; }};
  s.type(scene.keys_to_the_command_line);
  s.command("eat mushroom");
  s.type("x");
  ASSERT_TRUE(s.row_starts_with(23, "DORN HAS DIED.")) << s.screen_dump();
  const float at_the_tomb = s.state().*scene.ticked;

  s.advance(20);
  EXPECT_EQ(s.state().*scene.ticked, at_the_tomb) << "a tick came over the tomb screen";
  EXPECT_TRUE(s.row_starts_with(23, "DORN HAS DIED.")) << s.screen_dump();
  s.type("f");
  s.advance(20);
  EXPECT_EQ(s.state().*scene.ticked, at_the_tomb) << "a tick came during the question";
  EXPECT_TRUE(s.row_starts_with(23, "DO YOU WANT TO PLAY AGAIN")) << s.screen_dump();
}

INSTANTIATE_TEST_SUITE_P(
    Tomb, TombTimerTest,
    testing::Values(RunningSceneCase{"TheTigerAdvancing", game::Target::tiger_room, "",
                                     &game::GameState::sprite_x},
                    RunningSceneCase{"TheWizardCountingDown", game::Target::wizards_cavern, "xx",
                                     &game::GameState::wizard_ticks_left}),
    [](const testing::TestParamInfo<RunningSceneCase>& param) {
      return std::string{param.param.what};
    });

}  // namespace
