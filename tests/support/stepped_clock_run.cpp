/*
 * Runs the game on the calling thread against a fake clock and turns the exception that stops it
 * into a test result. A screen watch has to be set before the run starts, because control comes
 * back only when the run is over.
 */
#include "support/stepped_clock_run.h"

#include <gtest/gtest.h>

#include "support/run_from_entry.h"

namespace testing_support {

SteppedClockRun::SteppedClockRun(FakeBackend::Options options)
    : backend_{options}, runtime_{backend_}, game_{runtime_} {
  backend_.listen_to(runtime_.keys());
}

void SteppedClockRun::watch_screen(ScreenWatch watch) {
  watch_ = std::move(watch);
  backend_.on_clock_read([this] {
    const std::uint64_t version = runtime_.screen().version();
    if (version != seen_version_) {
      // Stored before the call, so a clock read made inside the watch does not call it again for
      // the same version.
      seen_version_ = version;
      watch_(*this, runtime_.screen());
    }
  });
}

void SteppedClockRun::run(game::Target first, const std::function<void(game::GameState&)>& set_up,
                          double end_seconds, Ending expected) {
  backend_.end_at(end_seconds);
  try {
    run_from_entry(game_, first, set_up);
  } catch (const FakeBackend::OutOfTime&) {
    // ADD_FAILURE records the failure without throwing, so the caller can still inspect the
    // stopped game.
    if (expected != Ending::still_going) {
      ADD_FAILURE() << "the program was still going when the clock passed " << end_seconds << " s";
    }
  } catch (const platform::ProgramEnd&) {
    program_ended_ = true;
    if (expected != Ending::program_end) ADD_FAILURE() << "the program ended at " << now() << " s";
  }
}

}  // namespace testing_support
