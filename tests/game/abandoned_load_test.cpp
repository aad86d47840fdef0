// A tick whose move abandons a picture load half way must not leave file 1 open behind it:
// the wizard's last tick falls due while GO END reloads the cavern's pictures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/fake_backend.h"
#include "support/scratch_picture_folder.h"
#include "support/screen_text.h"
#include "support/stepped_clock_run.h"

namespace {

using game::Target;
using testing_support::FakeBackend;
using testing_support::SteppedClockRun;

constexpr int cyan = 1;
constexpr int magenta = 2;
constexpr double end_of_run_seconds = 120;

// A clock that moves only while the game idles. Once the wizard has one tick left, it types
// GO END, and when the reload that follows has read `element` elements of `picture` it jumps
// past the next beat, so the last tick is served between two reads of that loader.
class TickInsideTheLoader {
 public:
  TickInsideTheLoader(std::string picture, float element)
      : picture_{std::move(picture)}, element_{element} {
    FakeBackend& backend = run_.backend();
    backend.on_clock_read([this] {
      const game::GameState& s = run_.state();
      if (!jumped_ && keys_.empty() && s.picture_name == picture_ && s.load_index == element_) {
        // Whatever the beat, two seconds on the next tick is due.
        run_.jump(2.5);
        jumped_ = true;
      }
    });
    backend.on_idle([this] {
      if (keys_.empty()) return;
      // The two opening texts take a key each; GO END waits for the wizard's last tick.
      const bool opening = keys_.size() > go_end_keys.size();
      if (opening || run_.state().wizard_ticks_left == 1) {
        run_.runtime().keys().push(std::string(1, keys_.front()));
        keys_.erase(0, 1);
      }
    });
  }

  void run() {
    run_.run(
        Target::wizards_cavern, [](game::GameState&) {}, end_of_run_seconds,
        SteppedClockRun::Ending::still_going);
  }

  const platform::FourColourScreen& screen() { return run_.screen(); }
  const std::vector<std::string>& error_messages() const { return run_.error_messages(); }
  bool jumped() const { return jumped_; }

 private:
  static inline const std::string go_end_keys = "go end\r";

  std::string picture_;
  float element_;
  SteppedClockRun run_{{.longest_idle = 0.01}};
  std::string keys_ = "xx" + go_end_keys;
  bool jumped_ = false;
};

struct AbandonedLoad {
  const char* picture;
  float element;
};

void PrintTo(const AbandonedLoad& load, std::ostream* out) {
  *out << load.picture << " at element " << load.element;
}

class AbandonedLoadTest : public testing::TestWithParam<AbandonedLoad> {
 protected:
  testing_support::ScratchPictureFolder folder_;
};

TEST_P(AbandonedLoadTest, LeavesNoFileOpenForTheHesitancyDeath) {
  folder_.write_plain_picture("0", 320, 166, cyan);
  folder_.write_plain_picture("AA1", 40, 40, cyan);
  folder_.write_plain_picture("12", 320, 166, magenta);
  TickInsideTheLoader run{GetParam().picture, GetParam().element};
  run.run();

  ASSERT_TRUE(run.jumped()) << "the load of " << GetParam().picture << " was never reached";
  EXPECT_TRUE(run.error_messages().empty()) << run.error_messages().front();
  EXPECT_EQ(testing_support::text_row(run.screen(), 22).substr(0, 35),
            "YOUR HESITANCY HAS COST YOU DEARLY.");
  EXPECT_EQ(run.screen().pixel(10, 10), magenta) << "the death's picture was not read afresh";
}

INSTANTIATE_TEST_SUITE_P(WizardsLastTick, AbandonedLoadTest,
                         testing::Values(AbandonedLoad{"0", 100}, AbandonedLoad{"AA1", 10}),
                         [](const testing::TestParamInfo<AbandonedLoad>& case_info) {
                           return std::string{"During"} +
                                  (case_info.param.picture == std::string{"0"} ? "Room" : "Sprite");
                         });

}  // namespace
