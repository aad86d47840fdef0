// The real binary where OpenAL Soft finds no audio device: it ends at once with code 111.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "harness/child_process.h"
#include "harness/environment.h"
#include "harness/x_server.h"

namespace no_audio_device {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A display to open, so that only the audio device can be missing.
TEST(NoAudioDevice, EndsWithCode111AndSaysWhy) {
  const real_testing::XServer server{640, 480};
  ASSERT_TRUE(server.display()) << "Xvfb did not start";
  const fs::path error_file =
      fs::temp_directory_path() / ("adventure_no_audio_" + std::to_string(getpid()) + ".stderr");
  // OpenAL Soft tries only the back ends named here; none has this name.
  real_testing::Child adventure{{ADVENTURE_BINARY},
                                real_testing::environment_with({"ALSOFT_DRIVERS=no_such_back_end",
                                                                "DISPLAY=" + *server.display()}),
                                error_file};
  ASSERT_TRUE(adventure.started());
  EXPECT_EQ(adventure.wait_for_exit(10s), 111);
  const std::string output = adventure.error_output();
  EXPECT_NE(output.find("No audio device could be opened"), std::string::npos) << output;
  fs::remove(error_file);
}

}  // namespace
}  // namespace no_audio_device
